/*
 * Converts vectors and poses between the engine's types and Bullet's, with no change of units or
 * axes.
 */
#pragma once

#include "engine/math/math.h"

#include <btBulletDynamicsCommon.h>

namespace engine::physics {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Quat is built with w first, btQuaternion with w last.
    return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

} // namespace engine::physics
