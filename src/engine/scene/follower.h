#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Keeps its object at another's place without being its child, and so without its scale or its switch.
class Follower : public Component {
public:
    enum class Takes { Position, PositionAndRotation };

    Follower(Object& object, const Object& leader, Takes takes = Takes::Position)
        : Component(object), leader_(leader), takes_(takes) {}

    const Object& leader() const { return leader_; }

    void start() override { follow(); }
    void fixedStep(float) override { follow(); }
    void lateFrame(float) override { follow(); }

private:
    void follow() {
        object().setPosition(leader_.position());
        if (takes_ == Takes::PositionAndRotation) object().setRotation(leader_.rotation());
    }

    const Object& leader_;
    Takes takes_;
};

} // namespace engine
