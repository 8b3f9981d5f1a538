/*
 * Plays a motion in two steps: advance moves a phase on, and sample writes the bones at that
 * phase. Both ask locate for the same two clips and their share.
 */
#include "engine/anim/anim_graph.h"

#include "engine/math/easing.h"

namespace engine {

Motion::Between Motion::locate(const Animator& parameters) const {
    if (!parameter_) return {*points_.front().clip, *points_.front().clip, 0};
    const float value = parameters.getFloat(*parameter_);
    // With points at 0, 2 and 5, a value of 3 gives the last two and a share of 1/3. This needs at
    // least two points.
    auto high = points_.begin() + 1;
    while (high + 1 != points_.end() && high->at <= value) ++high;
    const auto low = high - 1;
    return {*low->clip, *high->clip, std::clamp((value - low->at) / (high->at - low->at), 0.0f, 1.0f)};
}

float Motion::advance(float phase, float dt, const Animator& parameters) const {
    if (empty()) return 0;
    if (woundBy) return glm::fract(parameters.getFloat(*woundBy) / 360);
    const auto [low, high, share] = locate(parameters);
    phase += dt / blend(low.seconds(), high.seconds(), share);
    return loops() ? glm::fract(phase) : std::min(phase, 1.0f);
}

void Motion::sample(std::span<Pose> bones, float phase, const Animator& parameters) const {
    const auto [low, high, share] = locate(parameters);
    // The low clip goes in at full weight first, since the high one is mixed into it.
    if (share < 1) low.mixInto(bones, phase, 1);
    if (share > 0) high.mixInto(bones, phase, share);
}

} // namespace engine
