#pragma once

#include "engine/anim/animator.h"
#include "engine/input/player_input.h"
#include "engine/physics/character_capsule.h"

namespace engine {

/// Walks, sprints and drops a character as its input asks, relative to a camera. It sets the animator's
/// "Speed" (metres a second) and "Grounded".
class Walker : public Component {
public:
    /// Metres a second.
    static constexpr float WalkSpeed = 2.2f;
    static constexpr float SprintSpeed = 5.3f;

    Walker(Object& object, CharacterCapsule& capsule, Animator& animator)
        : Component(object), capsule_(capsule), animator_(animator) {}

    PlayerInput input;
    /// The yaw that "forward" means, in degrees.
    float viewYaw = 0;

    /// False only in a real fall, not over a kerb or a step.
    bool grounded() const;

    void frame(float dt) override;
    void onActiveChanged(bool active) override;

private:
    Vec3 steer(float dt);

    CharacterCapsule& capsule_;
    Animator& animator_;
    float speed_ = 0;
    Vec3 direction_ = axis::Forward;
    float fallSpeed_ = 0;
    float secondsOffGround_ = 0;
};

} // namespace engine
