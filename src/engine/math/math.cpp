/*
 * Converts rotations between Euler angles in degrees, quaternions, facing directions and matrices,
 * with the quaternion as the form in between. `euler` and `eulerOf` undo each other, so the
 * turning order and signs of one must match the other. The functions that take a direction build
 * on the z axis as forward.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), axis::Up) * glm::angleAxis(glm::radians(pitch), axis::Right) *
           glm::angleAxis(glm::radians(roll), axis::Forward);
}

float wrapDegrees(float angle) {
    // Floor rather than a remainder, so that negative angles wrap too: -90 gives -90 + 360 = 270.
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle rounds to exactly 360, which lies outside the range.
    return wrapped < 360 ? wrapped : 0;
}

Vec3 eulerOf(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    // Pointing straight up or down, yaw and roll are the same turn; it is reported as yaw.
    const bool vertical = level < 1e-5f;
    // A pitch of 30 turns forward to (0, -0.5, 0.866), and atan2(0.5, 0.866) reads 30 back.
    const Vec3 angles{std::atan2(-forward.y, level),
                      vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                      vertical ? 0 : std::atan2(right.y, up.y)};
    // Rounding noise just below zero must not read back as almost 360.
    const auto readBack = [](float radians) {
        return std::abs(radians) < 1e-6f ? 0 : wrapDegrees(glm::degrees(radians));
    };
    return {readBack(angles.x), readBack(angles.y), readBack(angles.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    constexpr float Tiny = 1e-12f;
    if (glm::dot(forward, forward) < Tiny) return {};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `up` along `forward` the cross product vanishes; x is then the part of a reference axis
    // square to z, and the reference is one that z does not run along.
    if (glm::dot(x, x) < Tiny)
        x = glm::cross(z, glm::cross(std::abs(z.x) < 0.9f ? axis::Right : axis::Up, z));
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat headingTo(Vec3 direction) {
    // Height is ignored: (1, 5, 0) gives a yaw of 90.
    return glm::angleAxis(std::atan2(direction.x, direction.z), axis::Up);
}

Quat yawOnly(Quat rotation) {
    return headingTo(rotation * axis::Forward);
}

Mat4 matrixOf(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace engine
