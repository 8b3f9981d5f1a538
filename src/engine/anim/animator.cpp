/*
 * Keeps the parameters as a list of pairs that is searched from the front. Writing adds a missing
 * name; reading does not.
 */
#include "engine/anim/animator.h"

#include "engine/math/easing.h"

namespace engine {

float& Animator::slot(AnimName parameter) {
    for (auto& [name, value] : parameters_)
        if (name == parameter) return value;
    return parameters_.emplace_back(parameter, 0.0f).second;
}

void Animator::setFloat(AnimName parameter, float value) {
    slot(parameter) = value;
}

void Animator::dampFloat(AnimName parameter, float target, float dampTime, float dt) {
    float& value = slot(parameter);
    // With a positive dampTime the share stays below 1, so a long frame cannot overshoot: 0.1 and
    // 0.025 give 0.2.
    value = blend(value, target, dt / (dampTime + dt));
}

float Animator::getFloat(AnimName parameter) const {
    for (const auto& [name, value] : parameters_)
        if (name == parameter) return value;
    return 0;
}

} // namespace engine
