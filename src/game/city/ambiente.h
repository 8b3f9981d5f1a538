#pragma once

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The time of day: one of seven skies, with its sun and its light.
class Ambiente : public Behaviour {
public:
    static constexpr int SkyCount = 7;

    struct Look {
        SkyRef ceu;     ///< The sky.
        Color corLuz;   ///< The colour of the sunlight.
        TextureRef spt; ///< The icon.
    };

    struct Links {
        /// From morning to dusk.
        std::array<Look, SkyCount> looks;
        Light& luz;     ///< The sun.
        ui::Image& img; ///< Shows the icon.
        ui::Text& txt;  ///< Shows the number of the sky.
    };

    Ambiente(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Ambiente"), links_(std::move(links)) {}

    /// Begins on any sky but dusk.
    void start() override { show(random.between(1, SkyCount - 1)); }

    /// The next sky, and the one before.
    void CeuVai() { show(mySky_ % SkyCount + 1); }
    void CeuVem() { show(mySky_ > 1 ? mySky_ - 1 : SkyCount); }
    /// Shows the same sky again, as after a change of language.
    void RefreshSky() { show(mySky_); }

private:
    void show(int sky);
    /// Applies whichever sky is the current one a moment from now.
    Sequence CheckCeu();

    Links links_;
    int mySky_ = 1; ///< The current sky, 1..7.
};

} // namespace game
