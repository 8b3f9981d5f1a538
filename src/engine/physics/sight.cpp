#include "engine/physics/sight.h"

namespace engine::physics {
namespace {

/// A triangle cut by the pyramid's four sides has at most seven corners; a few more spare a check.
constexpr int MostCorners = 10;

struct Polygon {
    std::array<Vec3, MostCorners> corners;
    int count = 0;
};

/// The pyramid's sides as planes through the apex, their normals outward: inside, a point lies behind all.
std::array<Vec3, 4> sidesOf(const Pyramid& pyramid) {
    const float x = pyramid.halfSize.x, y = pyramid.halfSize.y;
    const std::array<Vec3, 4> local{Vec3(1, 0, -x), Vec3(-1, 0, -x), Vec3(0, 1, -y), Vec3(0, -1, -y)};
    std::array<Vec3, 4> sides;
    for (int side = 0; side < 4; ++side) sides[side] = pyramid.rotation * glm::normalize(local[side]);
    return sides;
}

/// Keeps the part of a polygon, around the apex, that lies behind a plane through it, `margin` beyond.
Polygon clip(const Polygon& polygon, Vec3 outward, float margin) {
    Polygon kept;
    for (int corner = 0; corner < polygon.count; ++corner) {
        const Vec3 from = polygon.corners[corner], to = polygon.corners[(corner + 1) % polygon.count];
        const float a = glm::dot(outward, from) - margin, b = glm::dot(outward, to) - margin;
        if (a <= 0) kept.corners[kept.count++] = from;
        if ((a < 0) != (b < 0) && a != b && kept.count < MostCorners)
            kept.corners[kept.count++] = from + (to - from) * (a / (a - b));
    }
    return kept;
}

Vec3 nearestOnSegment(Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float length = glm::dot(along, along);
    return length > 0 ? a + along * std::clamp(-glm::dot(a, along) / length, 0.0f, 1.0f) : a;
}

/// Of a flat, convex polygon around the apex, the distance of its nearest point to the apex.
float distanceTo(const Polygon& polygon, Vec3 normal) {
    const float height = glm::dot(polygon.corners[0], normal);
    bool over = true;
    float nearest = std::numeric_limits<float>::max();
    for (int corner = 0; corner < polygon.count; ++corner) {
        const Vec3 from = polygon.corners[corner], to = polygon.corners[(corner + 1) % polygon.count];
        // The apex's foot on the plane lies outside this edge.
        if (glm::dot(glm::cross(to - from, normal * height - from), normal) < 0) over = false;
        nearest = std::min(nearest, glm::length(nearestOnSegment(from, to)));
    }
    return over ? std::abs(height) : nearest;
}

float nearestOf(const Triangle& triangle, const std::array<Vec3, 4>& sides, Vec3 apex) {
    Polygon polygon{{triangle.a - apex, triangle.b - apex, triangle.c - apex}, 3};
    for (const Vec3 side : sides)
        if ((polygon = clip(polygon, side, 0)).count < 3) return std::numeric_limits<float>::max();
    return distanceTo(polygon, frontOf(triangle));
}

float nearestOf(const Box& box, const std::array<Vec3, 4>& sides, Vec3 apex) {
    float nearest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 middle = box.centre + box.axes[axis] * (box.half[axis] * side);
            const Vec3 u = box.axes[(axis + 1) % 3] * box.half[(axis + 1) % 3];
            const Vec3 v = box.axes[(axis + 2) % 3] * box.half[(axis + 2) % 3];
            const Vec3 a = middle - u - v, b = middle + u - v, c = middle + u + v, d = middle - u + v;
            nearest = std::min({nearest, nearestOf(Triangle{a, b, c}, sides, apex),
                                nearestOf(Triangle{a, c, d}, sides, apex)});
        }
    return nearest;
}

float nearestOf(const Capsule& capsule, const std::array<Vec3, 4>& sides, Vec3 apex) {
    Vec3 a = capsule.a - apex, b = capsule.b - apex;
    for (const Vec3 side : sides) {
        const float beyondA = glm::dot(side, a) - capsule.radius,
                    beyondB = glm::dot(side, b) - capsule.radius;
        if (beyondA > 0 && beyondB > 0) return std::numeric_limits<float>::max();
        if (beyondA > 0) a += (b - a) * (beyondA / (beyondA - beyondB));
        if (beyondB > 0) b += (a - b) * (beyondB / (beyondB - beyondA));
    }
    return std::max(glm::length(nearestOnSegment(a, b)) - capsule.radius, 0.0f);
}

} // namespace

float nearestInSight(const Piece& piece, const Pyramid& pyramid, float reach) {
    const float gap = gapBetween(piece, pyramid.apex).distance;
    if (gap >= reach) return reach;
    if (gap <= 0) return 0;
    const auto sides = sidesOf(pyramid);
    const float seen =
        std::visit([&](const auto& shape) { return nearestOf(shape, sides, pyramid.apex); }, piece);
    return std::min(seen, reach);
}

} // namespace engine::physics
