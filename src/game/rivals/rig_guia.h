#pragma once

#include "game/rivals/rig_part.h"

namespace game {

/// The attack-sector sensor: an arrow that swings round after the player's kite, as the flyers see it, and
/// tells the reel the nearest of eight rolls that point its own kite's nose that way. It lives on the kite
/// point.
class RigGuia : public RigPart {
public:
    RigGuia(Object& object, Game& game, Rig rig, const Object& euPip)
        : RigPart(object, game, rig, "guia"), euPip_(euPip) {}

    void fixedStep(float dt) override;

private:
    void follow(Vec3 toTarget, float dt);
    /// 0, 45, ... 315.
    float sector() const;

    const Object& euPip_;   ///< The player's kite.
    Quat seta_{1, 0, 0, 0}; ///< The arrow.
};

} // namespace game
