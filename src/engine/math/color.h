#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <glm/gtc/type_precision.hpp>

namespace engine {

/// Red, green, blue and opacity in 0..1, as a screen shows them (sRGB, not premultiplied).
using Color = Vec4;
/// The same in a byte a channel.
using Color8 = glm::u8vec4;

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

constexpr Color withAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

/// Darker below 1 and lighter above it, with the same opacity.
constexpr Color shade(Color color, float factor) {
    return {color.x * factor, color.y * factor, color.z * factor, color.w};
}

inline Color8 toBytes(Color color) {
    return Color8(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

namespace color {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
} // namespace color

} // namespace engine
