#pragma once

#include "game/kite/line_shape.h"
#include "game/rivals/rig_part.h"

namespace game {

/// A rig's line: lays it, and judges its contacts with the ground and with rivals' lines. Those with the
/// player's line are judged over there. It lives on the object of the line's collider.
class RigLin : public RigPart {
public:
    RigLin(Object& object, Game& game, Rig rig, const LineShape::Links& shape)
        : RigPart(object, game, rig, "lin"), shape_(shape) {}

    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// The line is lost.
    void Perdeu();

private:
    /// Wears the line after a win.
    Sequence Pos();

    LineShape shape_;
};

} // namespace game
