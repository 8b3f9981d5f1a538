#include "game/kite/link_chain.h"

#include "engine/math/easing.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// How a tail would hang, were it not dragged: down, and away with the wind.
constexpr float Droop = 0.36f;
constexpr float Lee = 0.22f;

/// The wave that runs down it: radians a second, radians from link to link, and its strength at the
/// root and more for each link.
constexpr float RippleSpeed = 6.5f;
constexpr float RippleStep = 0.8f;
constexpr float RippleAtRoot = 0.25f;
constexpr float RippleGain = 0.05f;

constexpr float TurnRate = 4;

Vec3 directionOf(Vec3 offset) {
    return offset / std::max(glm::length(offset), 1e-4f);
}

} // namespace

LinkChain::LinkChain(Links links)
    : links_(std::move(links)), ribbonWidth_(links_.linR.style.width), facing_(size(), axis::Up),
      // Any number that differs from tail to tail keeps them from waving in step.
      ripple_(static_cast<float>(links_.kite.scene().objects().size() % 360)) {
    setShown(false);
}

void LinkChain::gather() {
    for (int k = 1; k < size(); ++k) place(k, at(0));
    links_.rest.snap();
}

void LinkChain::blow(float heading, float dt) {
    const float radians = glm::radians(heading);
    const Vec3 downwind{std::sin(radians), 0, std::cos(radians)};
    stream_ = downwind * Lee - axis::Up * Droop;
    across_ = {downwind.z, 0, -downwind.x};
    ripple_ = std::fmod(ripple_ + RippleSpeed * dt, 2 * Pi);

    const float scale = links_.kite.localScale().x;
    reach_ = links_.spacing * scale;
    links_.linR.style.width = ribbonWidth_ * scale;
    facing_[0] = root().up();
}

void LinkChain::trail(int k, int ahead, float rate, float dt) {
    moveToward(k, restBehind(ahead), rate, dt);
    face(k, at(ahead), dt);
}

void LinkChain::moveToward(int k, Vec3 target, float rate, float dt) {
    place(k, approach(at(k), target, rate, dt));
}

void LinkChain::face(int k, Vec3 target, float dt) {
    facing_[k] = approach(facing_[k], directionOf(target - at(k)), TurnRate, dt);
}

Vec3 LinkChain::restBehind(int k) const {
    const auto along = static_cast<float>(k);
    const float sway = (RippleAtRoot + RippleGain * along) * std::sin(ripple_ - RippleStep * along);
    return at(k) + directionOf(stream_ + across_ * sway - facing_[k]) * reach_;
}

} // namespace game
