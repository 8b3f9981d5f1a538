#include "engine/anim/armature.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr unsigned FramesBetweenUnseenPoses = 16;

} // namespace

Armature::Armature(Object& object, const Skeleton& skeleton, MeshRenderer& renderer)
    : Component(object), skeleton_(skeleton), renderer_(renderer), shifts_(skeleton.size()),
      placed_(skeleton.size()), skin_(skeleton.size()), turn_(scene().objects().size()) {
    for (int bone = 0; bone < skeleton.size(); ++bone) local_.push_back(skeleton.rest(bone));
    renderer.skin = &skin_;
    apply();
}

bool Armature::wantsPose() const {
    return alwaysPosed || renderer_.visible() ||
           (scene().clock.frame() + turn_) % FramesBetweenUnseenPoses == 0;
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
    sockets_.push_back(
        {&socket, bone, {asModelled.position - skeleton_.joints[bone].position, asModelled.rotation}});
    changed_ = true;
}

void Armature::apply() {
    if (!std::exchange(changed_, false)) return;
    for (int bone = 0; bone < skeleton_.size(); ++bone) {
        const auto& [parent, modelled] = skeleton_.joints[bone];
        Pose& pose = placed_[bone] =
            parent == Skeleton::NoParent ? local_[bone] : placed_[parent] * local_[bone];
        pose.position += shifts_[bone];
        skin_[bone] = glm::mat4_cast(pose.rotation);
        skin_[bone][3] = Vec4(pose * -modelled, 1);
    }
    for (const Socket& socket : sockets_) socket.object->setLocalPose(placed_[socket.bone] * socket.offset);
}

} // namespace engine
