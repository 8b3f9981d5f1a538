#pragma once

#include "engine/math/math.h"

#include <limits>

namespace engine {

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    Bounds grown(float margin) const { return {min - margin, max + margin}; }

    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    bool contains(Vec3 point) const { return overlaps({point, point}); }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                              glm::abs(Vec3(matrix[2])));
        return around(transformPoint(matrix, centre()), reach * size());
    }
};

} // namespace engine
