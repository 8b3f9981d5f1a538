#include "engine/control/camera_brain.h"

#include "engine/math/easing.h"

namespace engine {
namespace {

constexpr float GlideSeconds = 0.7f;
/// From farther away a glide would sweep through houses, so the view cuts instead.
constexpr float LongestGlide = 12;

} // namespace

void CameraBrain::glideFrom(const Camera& source) {
    from_ = source.object().drawnPose();
    fromFieldOfView_ = source.fieldOfView;
    progress_ = 0;
    otherHadScreen_ = &source != &camera_;
}

void CameraBrain::glideFromScreen() {
    if (camera_.active()) return glideFrom(camera_);
    for (const Camera* other : others_)
        if (other->active()) glideFrom(*other);
}

void CameraBrain::onActiveChanged(bool active) {
    if (active) glideFromScreen();
}

void CameraBrain::lateFrame(float dt) {
    if (!camera_.active() || !rig_.active()) return glideFromScreen();

    const Pose& view = rig_.view();
    // Coming back from another camera, keep looking the same way.
    if (std::exchange(otherHadScreen_, false) && glm::distance(from_.position, view.position) < LongestGlide)
        rig_.yaw = eulerOf(from_.rotation).y;
    progress_ =
        glm::distance(from_.position, view.position) > LongestGlide ? 1 : progress_ + dt / GlideSeconds;

    const float t = glm::smoothstep(0.0f, 1.0f, progress_);
    camera_.object().setPose(
        {blend(from_.position, view.position, t), blend(from_.rotation, view.rotation, t)});
    camera_.fieldOfView = blend(fromFieldOfView_, rig_.fieldOfView, t);
}

} // namespace engine
