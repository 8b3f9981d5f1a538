#include "engine/control/free_look.h"

#include "engine/math/easing.h"

namespace engine {
namespace {

constexpr Vec2 DegreesPerSecond{210, 120};
/// Kites are overhead, so the view goes far up.
constexpr float HighestPitch = -62;
constexpr float LowestPitch = 55;
constexpr float RestingPitch = 3;
constexpr float Distance = 3.9f;
/// Looking up, the camera comes closer and sinks only this far round, instead of digging into the ground.
constexpr float DistanceLookingUp = 1.9f;
constexpr float OrbitLookingUp = -24;

} // namespace

void FreeLook::steer(float dt) {
    yaw = wrapDegrees(yaw + turn.x * DegreesPerSecond.x * dt);
    pitch_ = std::clamp(pitch_ - turn.y * DegreesPerSecond.y * dt, HighestPitch, LowestPitch);
    secondsSinceTurn_ = turn == Vec2(0) ? secondsSinceTurn_ + dt : 0;
    if (secondsSinceTurn_ > recentreWait) pitch_ = approach(pitch_, RestingPitch, 1.2f, dt);
}

void FreeLook::lateFrame(float dt) {
    steer(dt);

    // Kerbs and stairs lift the head in jumps; the camera glides over them.
    Vec3 head = head_.drawnPosition();
    headHeight_ = std::abs(head.y - headHeight_) > 1 ? head.y : approach(headHeight_, head.y, 12, dt);
    head.y = headHeight_;

    const Quat heading = euler(0, yaw, 0);
    object().setPose({head, heading});
    offset_ = approach(offset_, glm::conjugate(heading) * (follow_.position() - head), 2.5f, dt);

    const float upward = std::clamp(pitch_ / HighestPitch, 0.0f, 1.0f);
    const Quat orbit = euler(pitch_ < 0 ? OrbitLookingUp * upward : pitch_, yaw, 0);
    const Vec3 place =
        head + heading * offset_ - orbit * axis::Forward * blend(Distance, DistanceLookingUp, upward);
    view_ = {place, euler(pitch_, yaw, 0)};
}

} // namespace engine
