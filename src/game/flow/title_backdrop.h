#pragma once

#include "engine/base/refs.h"
#include "engine/render/material.h"
#include "engine/ui/graphics.h"
#include "game/state/game.h"

namespace game {

/// What moves behind the title's pages: two kites that fly through five skies, twelve seconds in each.
class TitleBackdrop {
public:
    static constexpr int SkyCount = 5;
    static constexpr int SpawnPairCount = 8;

    struct Kite {
        /// Flies along its z, and turns about its y.
        Object& object;
        MaterialRef myMat; ///< Wears the design.
        std::vector<TextureRef> designs;
    };

    struct Links {
        Object& cam;
        Kite pip;   ///< The diamond kite.
        Kite rai;   ///< The second model.
        float puxa; ///< Their speed.
        float gira; ///< Their first rate of turn, in degrees a second.
        /// Where they start: the diamond at 1..8 in turn, and the second model four places further on.
        Numbered<Object, SpawnPairCount + 4> respPoint;
        /// Puts sky 0..4 and its light in place.
        std::function<void(int)> showSky;
        ui::Image& transit; ///< The veil under which the sky changes.
        Color open, veiled;
    };

    TitleBackdrop(Random& random, Links links) : random_(random), links_(std::move(links)) {}

    /// Draws the veil, and gives the kites new designs behind it.
    void veil();
    void advance(float dt);

private:
    void changeSky();

    Random& random_;
    Links links_;
    float tempSky_ = 0; ///< Seconds under this sky.
    int skyTipe_ = 0;   ///< Which sky it is.
    int respInt_ = 0;   ///< The last pair of starting places.
};

} // namespace game
