#pragma once

#include "game/state/behaviour.h"

namespace game {

/// Saves work: an animator runs only while the renderer on this object is in view.
class Otz : public Behaviour {
public:
    /// Nothing is in view before the first frame, so the animator begins at rest.
    Otz(Object& object, Game& game, Component& anim) : Behaviour(object, game, "Otz"), anim_(anim) {
        anim_.disable();
    }

    void onVisible() override { anim_.enable(); }
    void onInvisible() override { anim_.disable(); }

private:
    Component& anim_; ///< The animator.
};

} // namespace game
