/*
 * Solves the triangle of two bones and the distance to the target by the law of cosines, then
 * points each bone along its side.
 */
#include "engine/anim/two_bone.h"

#include <algorithm>

namespace engine {

TwoBoneLimb::Solution TwoBoneLimb::reach(Vec3 target, Vec3 pole) const {
    constexpr float Margin = 1e-3f;
    // The margin keeps the root below positive: lengths 0.5 and 0.4 limit the distance to
    // 0.101..0.899.
    const float distance = std::clamp(glm::length(target), std::abs(upperLength - lowerLength) + Margin,
                                      upperLength + lowerLength - Margin);
    const Vec3 along = glm::normalize(target);
    const Vec3 across = glm::normalize(pole - along * glm::dot(pole, along));

    const float ahead =
        (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    const Vec3 hinge = along * ahead + across * std::sqrt(upperLength * upperLength - ahead * ahead);

    const Vec3 x = glm::cross(-along, across * hingeFacing);
    const auto pointing = [&](Vec3 direction) {
        // Bones hang along -y, so y is the reverse of where they point.
        const Vec3 y = -glm::normalize(direction);
        return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    };
    return {pointing(hinge), pointing(along * distance - hinge)};
}

} // namespace engine
