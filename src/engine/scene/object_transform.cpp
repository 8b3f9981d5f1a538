/*
 * Stores transforms relative to the parent and derives world and drawn matrices when they are
 * read. Changes pass through `write`, which keeps the values from before the current fixed step
 * and marks the subtree stale. The next read of a world matrix refreshes stale ancestors first,
 * then this object, and raises its revision. Drawing blends the kept values toward the current
 * ones by the clock's step fraction and caches the result for the frame.
 */
#include "engine/math/easing.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include "engine/base/prefetch.h"

namespace engine {
namespace {

/// `parent * local`, sparing the bottom row, which is known.
Mat4 under(const Mat4& parent, const Mat4& local) {
    // Leaves out the translation, so the first three columns stay directions; the fourth adds it
    // back.
    const auto turned = [&](const Vec4& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
    return {turned(local[0]), turned(local[1]), turned(local[2]), turned(local[3]) + parent[3]};
}

} // namespace

template <class T>
void Object::write(T Local::*part, const T& value) {
    if (local_.*part == value) return;
    const Clock& clock = scene_.clock;
    if (!clock.inFixedStep()) {
        before_.*part = value; // What a frame sets is drawn as it is.
    } else if (movedInStep_ != clock.step()) {
        // Only the first write of a step saves the old values: moving x from 0 to 1 and then to 3
        // in one step keeps 0 as the start.
        before_ = local_;
        movedInStep_ = clock.step();
    }
    local_.*part = value;
    markStale();
}

void Object::markStale() {
    // Everything under a stale object is stale already.
    if (worldStale_) return;
    worldStale_ = true;
    // Requests all children before visiting the first, so that their memory can load in the
    // meantime.
    for (const Object* below : children_) prefetch(*below, HotBytes);
    for (Object* below : children_) below->markStale();
}

void Object::refreshWorld() const {
    const Mat4 local = matrixOf(local_.position, local_.rotation, local_.scale);
    if (parent_) {
        // Refreshing the parent first keeps the rule that `markStale` relies on: nothing fresh
        // hangs under a stale object.
        const World& above = parent_->world();
        world_ = {under(above.matrix, local), above.rotation * local_.rotation};
    } else {
        world_ = {local, local_.rotation};
    }
    ++revision_;
    worldStale_ = false;
}

void Object::setLocalPosition(Vec3 position) {
    write(&Local::position, position);
}

void Object::setLocalRotation(Quat rotation) {
    write(&Local::rotation, rotation);
}

void Object::setLocalScale(Vec3 scale) {
    write(&Local::scale, scale);
}

void Object::setLocalPose(const Pose& pose) {
    setLocalPosition(pose.position);
    setLocalRotation(pose.rotation);
}

Vec3 Object::scale() const {
    const Mat4& axes = matrix();
    return {glm::length(Vec3(axes[0])), glm::length(Vec3(axes[1])), glm::length(Vec3(axes[2]))};
}

void Object::setPosition(Vec3 position) {
    if (!parent_) return setLocalPosition(position);
    const glm::mat3 axes(parent_->matrix());
    const Vec3 offset = position - parent_->position();
    if (std::abs(glm::determinant(axes)) > 1e-20f) return setLocalPosition(glm::inverse(axes) * offset);

    // A flattened parent, as on screens: nothing can move along the axis that has no length.
    Vec3 local = local_.position;
    for (int i = 0; i < 3; ++i) {
        const float squaredLength = glm::dot(axes[i], axes[i]);
        // With an axis of length 2 and an offset of 4 along it, 8 / 4 gives 2; a flat axis keeps
        // its old local coordinate.
        if (squaredLength > 1e-12f) local[i] = glm::dot(offset, axes[i]) / squaredLength;
    }
    setLocalPosition(local);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void Object::rotate(float pitch, float yaw, float roll) {
    setLocalRotation(glm::normalize(local_.rotation * euler(pitch, yaw, roll)));
}

void Object::approachPosition(Vec3 target, float rate, float dt) {
    setPosition(approach(position(), target, rate, dt));
}

void Object::approachRotation(Quat target, float rate, float dt) {
    setRotation(approach(rotation(), target, rate, dt));
}

void Object::approachLocalPosition(Vec3 target, float rate, float dt) {
    setLocalPosition(approach(local_.position, target, rate, dt));
}

void Object::approachLocalRotation(Quat target, float rate, float dt) {
    setLocalRotation(approach(local_.rotation, target, rate, dt));
}

void Object::approachLocalScale(Vec3 target, float rate, float dt) {
    setLocalScale(approach(local_.scale, target, rate, dt));
}

void Object::approachLookAt(Vec3 target, float rate, float dt) {
    approachRotation(lookRotation(target - position()), rate, dt);
}

Object::Local Object::drawnLocal() const {
    // An object that did not move in the latest step, or was snapped, is drawn where it is.
    if (movedInStep_ != scene_.clock.step()) return local_;
    const float t = scene_.clock.stepFraction();
    // A quaternion and its negative are the same rotation; picking the nearer sign turns the short
    // way round.
    const Quat to = glm::dot(before_.rotation, local_.rotation) < 0 ? -local_.rotation : local_.rotation;
    return {blend(before_.position, local_.position, t), glm::normalize(before_.rotation * (1 - t) + to * t),
            blend(before_.scale, local_.scale, t)};
}

const Mat4& Object::drawnMatrix() const {
    const std::uint64_t frame = scene_.clock.frame();
    // The frame is checked because the blend moves on even when nothing is written; the revision,
    // because a write or a snap, here or above, may follow an earlier read in the same frame.
    if (drawnAt_ != frame || drawnRevision_ != revision()) {
        const Local local = drawnLocal();
        drawn_ = matrixOf(local.position, local.rotation, local.scale);
        if (parent_) drawn_ = under(parent_->drawnMatrix(), drawn_);
        drawnAt_ = frame;
        drawnRevision_ = revision();
    }
    return drawn_;
}

Pose Object::drawnPose() const {
    Quat rotation;
    for (const Object* at = this; at; at = at->parent_) rotation = at->drawnLocal().rotation * rotation;
    return {drawnPosition(), rotation};
}

void Object::snap() {
    // Matches no step, so `drawnLocal` stops blending until the next write in a fixed step.
    movedInStep_ = Never;
    markStale();
}

} // namespace engine
