#pragma once

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using namespace engine;

/// Rocks a kite about its bridle by its "Act": 0 still, 1 flying, 2 pulled, 3 and 4 thrown to each side by
/// the flyer's tugs.
class KiteAnimator : public Animator {
public:
    /// Kites of different `phase` do not move in step.
    KiteAnimator(Object& object, MeshRenderer& sail, float phase)
        : Animator(object), sail_(sail), time_(phase) {}

    void animate(float dt) override;

private:
    MeshRenderer& sail_;
    float time_;
    Vec3 lean_{};
    float sway_ = 0;
    float shiver_ = 0;
};

/// How many times its true size a kite is drawn at that height above the ground.
float loomingScale(float height);

/// Makes a kite larger the higher it flies, as it seems to whoever holds its line. At its true size it
/// would be a few pixels across.
class Looming : public Component {
public:
    /// `groundLevel` is the height at which it has its true size.
    Looming(Object& object, float groundLevel) : Component(object), groundLevel_(groundLevel) {}

    void fixedStep(float dt) override;

private:
    float groundLevel_;
};

} // namespace art
