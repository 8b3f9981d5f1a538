#pragma once

#include "engine/render/line_renderer.h"
#include "game/state/game.h"

namespace game {

/// The links of a kite's tail. Each trails another with a lag, and streams and ripples in the wind.
class LinkChain {
public:
    struct Links {
        /// Link 0, which may hang on a kite.
        Object& root;
        /// Links 1 and on, in the world.
        Polyline& rest;
        LineRenderer& linR;
        /// The tail grows and shrinks with this object's scale.
        const Object& kite;
        /// Metres from link to link, at scale 1.
        float spacing;
    };

    explicit LinkChain(Links links);

    int size() const { return links_.rest.size() + 1; }
    Object& root() const { return links_.root; }
    Vec3 at(int k) const { return k == 0 ? root().position() : links_.rest.local(k - 1); }
    /// Link 0 only where it has no parent.
    void place(int k, Vec3 position) {
        if (k == 0) return root().setLocalPosition(position);
        links_.rest.setLocal(k - 1, position);
    }

    bool shown() const { return links_.linR.enabled(); }
    void setShown(bool shown) { links_.linR.setEnabled(shown); }
    /// Puts every link at the first, from where the tail unfurls.
    void gather();

    /// Begins a step, in a wind of that heading.
    void blow(float heading, float dt);
    /// Link k goes to the place of rest behind link `ahead`, and turns toward that link.
    void trail(int k, int ahead, float rate, float dt);
    void moveToward(int k, Vec3 target, float rate, float dt);
    void face(int k, Vec3 target, float dt);

private:
    Vec3 restBehind(int k) const;

    Links links_;
    float ribbonWidth_;
    /// The direction that each link looks in.
    std::vector<Vec3> facing_;
    Vec3 stream_{}, across_{};
    float reach_ = 0;
    /// The phase of the ripple, in radians.
    float ripple_;
};

} // namespace game
