#include "engine/control/walker.h"

#include "engine/math/easing.h"

namespace engine {
namespace {

constexpr AnimName Speed{"Speed"};
constexpr AnimName Grounded{"Grounded"};

constexpr float Gravity = 9.81f;
constexpr float FastestFall = 40;
/// A drop that is over sooner is a step down. The rest of a fall from one storey up must last long enough to
/// knock the walker over.
constexpr float StepDownSeconds = 0.12f;
constexpr float AccelerationRate = 10;
constexpr float TurnRate = 12;

} // namespace

bool Walker::grounded() const {
    return secondsOffGround_ < StepDownSeconds;
}

Vec3 Walker::steer(float dt) {
    const float push = std::min(glm::length(input.move), 1.0f);
    speed_ = approach(speed_, push * (input.sprint ? SprintSpeed : WalkSpeed), AccelerationRate, dt);
    if (input.moving()) {
        const Quat heading = euler(0, viewYaw, 0) * headingTo({input.move.x, 0, input.move.y});
        direction_ = heading * axis::Forward;
        object().approachRotation(heading, TurnRate, dt);
    } else if (speed_ < 0.05f) {
        speed_ = 0;
    }
    return direction_ * speed_;
}

void Walker::frame(float dt) {
    if (!capsule_.active()) return;
    const Vec3 velocity = steer(dt);
    fallSpeed_ = std::min((capsule_.grounded() ? 0 : fallSpeed_) + Gravity * dt, FastestFall);
    capsule_.move((velocity - axis::Up * fallSpeed_) * dt);
    secondsOffGround_ = capsule_.grounded() ? 0 : secondsOffGround_ + dt;

    animator_.setFloat(Speed, speed_);
    animator_.setInt(Grounded, grounded());
}

void Walker::onActiveChanged(bool) {
    speed_ = fallSpeed_ = secondsOffGround_ = 0;
    animator_.setFloat(Speed, 0);
    animator_.setInt(Grounded, true);
}

} // namespace engine
