#pragma once

#include "engine/anim/animator.h"
#include "engine/base/refs.h"
#include "engine/scene/object.h"

namespace art {

using namespace engine;

/// Turns its object about the vertical.
class Spin : public Component {
public:
    Spin(Object& object, float degreesPerSecond) : Component(object), rate_(degreesPerSecond) {}

    void frame(float dt) override { object().rotate(0, rate_ * dt, 0); }

private:
    float rate_;
};

/// Two leaves that slide apart along x while "Act" is 1 on its animator, or `opener` is shown.
class SlidingDoor : public Component {
public:
    SlidingDoor(Object& object, const Refs<Object, 2>& leaves, const Animator& animator, const Object& opener)
        : Component(object), leaves_(leaves), animator_(animator), opener_(opener) {}

    void frame(float dt) override {
        const float x = animator_.getInt("Act") == 1 || opener_.shown() ? 1.75f : 0.6f;
        leaves_[0].approachLocalPosition({-x, 0, 0}, 7, dt);
        leaves_[1].approachLocalPosition({x, 0, 0}, 7, dt);
    }

private:
    Refs<Object, 2> leaves_;
    const Animator& animator_;
    const Object& opener_;
};

} // namespace art
