/*
 * Works out where the eye stands and projects world points through a `View` made from the camera.
 */
#include "engine/render/view.h"
#include "engine/scene/scene.h"

namespace engine {

Pose Camera::eye() const {
    Pose pose = object().drawnPose();
    pose.position += eyeShift;
    pose.rotation = eyeTurn * pose.rotation;
    return pose;
}

Vec3 Camera::toViewport(Vec3 worldPoint) const {
    const View view(*this);
    const Vec3 local = glm::conjugate(view.eye.rotation) * (worldPoint - view.eye.position);
    const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
    const Vec2 half = view.orthographic ? view.halfSize : view.halfSize * depth;
    // Half the view's width grows with depth: at 10 m, a `halfSize` of 0.5 spans 5 m, so a point
    // 2.5 m to the right lands at 0.75.
    return {0.5f + 0.5f * Vec2(local) / half, local.z};
}

Vec3 Camera::toScreen(Vec3 worldPoint) const {
    return toViewport(worldPoint) * Vec3(scene().screenSize, 1);
}

} // namespace engine
