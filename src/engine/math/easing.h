#pragma once

#include "engine/math/math.h"

#include <algorithm>
#include <type_traits>

namespace engine {

template <class T>
T blend(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Quat blend(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

/// The linear approach: one step of `dt` seconds toward a target, at `rate` per second.
template <class T>
[[nodiscard]] T approach(const T& from, const std::type_identity_t<T>& to, float rate, float dt) {
    return blend(from, to, std::clamp(rate * dt, 0.0f, 1.0f));
}

/// The smooth approach. Much slower than the linear one: at rate 2 it covers about 21 % in a second.
template <class T>
[[nodiscard]] T smoothApproach(const T& from, const std::type_identity_t<T>& to, float rate, float dt) {
    const float t = std::clamp(rate * dt, 0.0f, 1.0f);
    return blend(from, to, t * t * (3 - 2 * t));
}

} // namespace engine
