#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. A unit is a metre and angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265358979f;

namespace axis {
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};
} // namespace axis

/// Turns about z (roll), then x (pitch), then y (yaw). Positive pitch points down, positive yaw turns
/// right and positive roll tips the top to the left.
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}

/// (pitch, yaw, roll), each in [0, 360); the pitch lies within 0..90 or 270..360.
Vec3 eulerOf(Quat rotation);

/// Points z along `forward` with y as near to `up` as can be. No direction gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = axis::Up);

/// The turn about the vertical alone that faces `direction`.
Quat headingTo(Vec3 direction);

/// The rotation with its pitch and roll dropped.
Quat yawOnly(Quat rotation);

/// An angle brought into [0, 360).
float wrapDegrees(float angle);

/// Whether `value` lies in the open interval: a value on a limit is outside.
constexpr bool between(float value, float low, float high) {
    return value > low && value < high;
}

/// A place and a facing.
struct Pose {
    Vec3 position{};
    Quat rotation{};

    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
};

/// Scales, then turns, then moves.
Mat4 matrixOf(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

} // namespace engine
