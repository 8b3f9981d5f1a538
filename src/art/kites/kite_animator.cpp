#include "art/kites/kite_animator.h"

#include "art/kites/kite_model.h"
#include "engine/math/easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace art {
namespace {

constexpr AnimName Act{"Act"};

struct Manner {
    /// Euler angles.
    Vec3 lean;
    /// The share of the slow rocking, and of the fast trembling of taut paper.
    float sway, shiver;
};

constexpr std::array<Manner, 5> Manners{{
    {{0, 0, 0}, 0, 0},
    {{-6, 0, 0}, 1, 0.25f},
    {{-20, 0, 0}, 0.2f, 1},
    {{-12, -22, 20}, 0.3f, 0.6f},
    {{4, 22, -20}, 0.3f, 0.4f},
}};
constexpr float BlendRate = 7;

/// Metres above the ground between which a kite grows, quickly at first, and the scale it reaches.
constexpr float GrowsFrom = 3;
constexpr float GrowsTo = 80;
constexpr float FullScale = 4.4f;

} // namespace

void KiteAnimator::animate(float dt) {
    const Manner& manner = Manners[std::clamp<int>(getInt(Act), 0, Manners.size() - 1)];
    lean_ = approach(lean_, manner.lean, BlendRate, dt);
    sway_ = approach(sway_, manner.sway, BlendRate, dt);
    shiver_ = approach(shiver_, manner.shiver, BlendRate, dt);
    time_ += dt;

    const auto wave = [this](float speed) { return std::sin(time_ * speed); };
    const Vec3 rocking{4 * wave(1.3f), 13 * wave(2.1f), 7 * wave(1.7f) + 3 * wave(4.3f)};
    const Vec3 trembling{2 * wave(31), 5 * wave(23), 2 * wave(37)};
    object().setLocalRotation(euler(lean_ + rocking * sway_ + trembling * shiver_));
    // The harder the paper trembles, the more wind is in it.
    sail_.setShapeWeight(kite::FlexShape, 80 * shiver_);
}

float loomingScale(float height) {
    const float rest = std::clamp((GrowsTo - height) / (GrowsTo - GrowsFrom), 0.0f, 1.0f);
    return blend(1.0f, FullScale, 1 - rest * rest * rest);
}

void Looming::fixedStep(float) {
    object().setLocalScale(loomingScale(object().position().y - groundLevel_));
}

} // namespace art
