/*
 * Each fixed step casts a ray per wheel, then moves the body toward the mean ground height and
 * tilts the sprung child to the slope. Gravity acts only while no wheel finds ground. Once
 * settled, the work is skipped until the object's revision changes.
 */
#include "engine/control/suspension.h"

namespace engine {

namespace {

constexpr float Stiffness = 14;

} // namespace

Suspension::Suspension(Object& object, RigidBody& body, Object& sprung, std::vector<Vec3> wheels,
                       ContactMask ground)
    : Component(object), body_(body), sprung_(sprung), physics_(object.scene().system<PhysicsWorld>()),
      wheels_(std::move(wheels)), heights_(wheels_.size()), ground_(ground) {
    // Tyres do not slide or spin on after a shove.
    body_.setFriction(0);
    body_.setAngularDrag(1 / Clock::FixedStep);
}

void Suspension::fixedStep(float dt) {
    if (object().revision() == restedAt_) return;
    const bool supported = feel();
    body_.setGravity(!supported);
    if (!supported) return body_.setVelocity({0, body_.velocity().y, 0});

    float sum = 0, count = 0;
    for (const auto& height : heights_) {
        sum += height.value_or(0);
        count += height.has_value();
    }
    const Quat tilt = euler(-slope(2), 0, slope(0));
    // A quaternion and its negative are one rotation, hence the absolute dot; the limit is about
    // 0.16 degrees.
    const bool settled =
        std::abs(sum) < 2e-3f && std::abs(glm::dot(tilt, sprung_.localRotation())) > 0.999999f;
    // Ground 0.1 m above the origin on average gives 1.4 m/s upward.
    body_.setVelocity({0, settled ? 0 : sum / count * Stiffness, 0});
    sprung_.approachLocalRotation(tilt, Stiffness, dt);
    if (settled) restedAt_ = object().revision();
}

bool Suspension::feel() {
    const Pose upright{object().position(), yawOnly(object().rotation())};
    // A fast fall must not carry the wheels through the ground between two steps.
    const float reach = Travel - std::min(body_.velocity().y, 0.0f) * Clock::FixedStep;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        const Vec3 wheel = upright * wheels_[i];
        const auto hit = physics_.raycast(wheel + axis::Up * Travel, wheel - axis::Up * reach, ground_);
        heights_[i] = hit ? std::optional(hit->point.y - wheel.y) : std::nullopt;
    }
    return std::ranges::any_of(heights_, [](const auto& height) { return height.has_value(); });
}

float Suspension::slope(int along) const {
    float middle = 0, rise = 0, spread = 0;
    for (Vec3 wheel : wheels_) middle += wheel[along] / static_cast<float>(wheels_.size());
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        const float offset = wheels_[i][along] - middle;
        // A wheel without ground counts as Travel down, so the child tips over an edge, though the
        // mean height leaves that wheel out.
        rise += offset * heights_[i].value_or(-Travel);
        spread += offset * offset;
    }
    return spread > 0 ? glm::degrees(std::atan(rise / spread)) : 0;
}

} // namespace engine
