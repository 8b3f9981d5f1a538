/*
 * Turns local bone poses into skin matrices and socket poses. Writers change the bones through
 * edit or shift, which raise a flag; apply does nothing until the flag is up, then places the
 * bones in order and the sockets after them. How often a new pose is wanted depends on the
 * distance and visibility of the renderer.
 */
#include "engine/anim/armature.h"

#include "engine/scene/scene.h"

#include <utility>

namespace engine {
namespace {

/// Within this many metres even somebody out of view may throw a shadow into it.
constexpr float NearDistance = 10;
/// Beyond this a person fills under a fifteenth of a 60-degree view's height, and every other pose is enough.
constexpr float MiddleDistance = 25;
// From MiddleDistance up to here a visible figure is posed in every second frame, and beyond it in
// every third.
constexpr float FarDistance = 45;

unsigned framesBetweenPoses(const Renderer& renderer) {
    if (renderer.distance() < NearDistance) return 1;
    if (!renderer.visible()) return 16;
    if (renderer.distance() < MiddleDistance) return 1;
    return renderer.distance() < FarDistance ? 2 : 3;
}

} // namespace

Armature::Armature(Object& object, const Skeleton& skeleton, MeshRenderer& renderer)
    : Component(object), skeleton_(skeleton), renderer_(renderer), shifts_(skeleton.size()),
      placed_(skeleton.size()), sizes_(skeleton.size()), skin_(skeleton.size()),
      turn_(scene().objects().size()) {
    for (int bone = 0; bone < skeleton.size(); ++bone) local_.push_back(skeleton.rest(bone));
    renderer.skin = &skin_;
    apply();
}

bool Armature::wantsPose() const {
    return alwaysPosed || (scene().clock.frame() + turn_) % framesBetweenPoses(renderer_) == 0;
}

std::span<Pose> Armature::edit() {
    changed_ = true;
    return local_;
}

void Armature::shift(int bone, Vec3 offset) {
    shifts_[bone] = offset;
    changed_ = true;
}

void Armature::attach(Object& socket, int bone, const Pose& asModelled) {
    // The joint's modelled position is taken off, so that a bone without turn or shift puts the
    // socket back where it was modelled.
    sockets_.push_back(
        {&socket, bone, {asModelled.position - skeleton_.joints[bone].position, asModelled.rotation}});
    changed_ = true;
}

void Armature::resizeWith(const Object& handle, int bone) {
    handle_ = {&handle, bone, handle.localScale().x};
}

void Armature::apply() {
    if (!std::exchange(changed_, false)) return;
    // A parent must come before its children in the skeleton, because place reads the parent's
    // finished pose and size.
    for (int bone = 0; bone < skeleton_.size(); ++bone) place(bone);
    for (const Socket& socket : sockets_) socket.object->setLocalPose(placed_[socket.bone] * socket.offset);
}

void Armature::place(int bone) {
    const auto& [parent, modelled] = skeleton_.joints[bone];
    Pose& pose = placed_[bone] = local_[bone];
    float& size = sizes_[bone] = parent == Skeleton::NoParent ? 1 : sizes_[parent];
    if (parent != Skeleton::NoParent) pose = placed_[parent] * Pose{pose.position * size, pose.rotation};
    pose.position += shifts_[bone];
    // Only the ratio counts: a handle that was at 2 when it was registered and is now at 3 makes
    // the bone 1.5 times as large. The bone's own position was scaled above by its parent's size
    // alone.
    if (handle_ && handle_->bone == bone) size *= handle_->object->localScale().x / handle_->usualScale;

    skin_[bone] = glm::mat3_cast(pose.rotation) * size;
    // Together with the line above, this takes a vertex to pose * ((vertex - modelled) * size), so
    // the bone turns and grows about its joint.
    skin_[bone][3] = Vec4(pose * (-modelled * size), 1);
}

} // namespace engine
