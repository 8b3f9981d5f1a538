#include "engine/anim/cloth.h"

#include "engine/scene/scene.h"

#include <utility>

namespace engine {
namespace {

constexpr float Stiffness = 110;
constexpr float Damping = 7;
constexpr float AirDrag = 0.5f;
/// The part of a jolt to its anchor that a flap fails to follow.
constexpr float Inertia = 0.35f;
/// The spring would blow up in a longer step, so slow frames play it slowly instead.
constexpr float LongestStep = 0.034f;
/// Anything faster, in metres a second, is the body being put somewhere else.
constexpr float FastestAnchor = 30;

/// Wind is never steady. Each flap has its own gusts, which average 1.
float gust(double seconds, int bone) {
    return float(1 + 0.7 * std::sin(seconds * 13 + bone * 2.1) + 0.6 * std::sin(seconds * 4.3 + bone));
}

} // namespace

Cloth::Cloth(Object& object, Armature& armature, std::span<const Flap> flaps)
    : Component(object), armature_(armature) {
    for (const Flap& flap : flaps) swings_.push_back({flap});
}

void Cloth::onActiveChanged(bool) {
    for (Swing& swing : swings_) {
        swing = {swing.flap, anchorOf(swing.flap)};
        armature_.shift(swing.flap.bone, {});
    }
}

Vec3 Cloth::anchorOf(const Flap& flap) const {
    const Skeleton& skeleton = armature_.skeleton();
    const Pose& parent = armature_.placed(skeleton.joints[flap.bone].parent);
    return transformPoint(object().drawnMatrix(), parent * skeleton.rest(flap.bone).position);
}

void Cloth::animate(float dt) {
    if (dt <= 0) return;
    const Quat toWorld = object().rotation();
    for (Swing& swing : swings_) {
        push(swing, dt);
        restrain(swing, toWorld * armature_.placed(swing.flap.bone).rotation * swing.flap.outward);
        armature_.shift(swing.flap.bone, glm::conjugate(toWorld) * swing.offset);
    }
}

void Cloth::push(Swing& swing, float dt) const {
    const Vec3 anchor = anchorOf(swing.flap);
    Vec3 anchorVelocity = (anchor - std::exchange(swing.anchor, anchor)) / dt;
    if (glm::length(anchorVelocity) > FastestAnchor) anchorVelocity = swing.anchorVelocity;
    const Vec3 jolt = anchorVelocity - std::exchange(swing.anchorVelocity, anchorVelocity);

    const Vec3 wind =
        (externalAcceleration - anchorVelocity * AirDrag) * gust(scene().clock.now(), swing.flap.bone);
    const float step = std::min(dt, LongestStep);
    swing.velocity += (wind - swing.offset * Stiffness - swing.velocity * Damping) * step - jolt * Inertia;
    swing.offset += swing.velocity * step;
}

void Cloth::restrain(Swing& swing, Vec3 outward) {
    if (const float depth = glm::dot(swing.offset, outward); depth < 0) {
        swing.offset -= outward * depth;
        swing.velocity -= outward * std::min(glm::dot(swing.velocity, outward), 0.0f);
    }
    if (const float reach = glm::length(swing.offset); reach > swing.flap.slack) {
        const Vec3 away = swing.offset / reach;
        swing.offset = away * swing.flap.slack;
        swing.velocity -= away * std::max(glm::dot(swing.velocity, away), 0.0f);
    }
}

} // namespace engine
