/*
 * Measures distances, sweeps and overlaps among capsules, boxes and triangles, in plain functions
 * without shared state. At the centre is the signed gap from a point to a piece: sweep moves a
 * sphere forward by it, and runInto and the capsule overlaps are built on sweep. Boxes meet boxes
 * and triangles by a search for a separating axis instead, and two moving capsules are followed
 * back through time by the clearance between them.
 */
#include "engine/physics/geometry.h"

#include <span>

namespace engine::physics {

namespace {

// Keeps divisions from zero and marks squared lengths and determinants too small to trust.
constexpr float Tiny = 1e-10f;
/// Nearer than this is touching. Metres.
constexpr float Tolerance = 5e-4f;

Gap gapAlong(Vec3 away, Vec3 fallback) {
    const float distance = glm::length(away);
    // On the surface itself there is no direction to normalise, so the caller's fallback stands
    // in.
    return {distance, distance > 1e-6f ? away / distance : fallback};
}

Vec3 nearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 along = b - a;
    // For a sphere, whose ends are the same, this is 0 / Tiny, which gives `a`. From (0,0,0) to
    // (4,0,0), the point (1,3,0) gives 4 / 16 and so (1,0,0).
    return a + along * std::clamp(glm::dot(point - a, along) / (glm::dot(along, along) + Tiny), 0.0f, 1.0f);
}

Gap gapTo(const Capsule& capsule, Vec3 point) {
    Gap gap = gapAlong(point - nearestOnSegment(capsule.a, capsule.b, point), axis::Right);
    gap.distance -= capsule.radius;
    return gap;
}

Gap gapTo(const Box& box, Vec3 point) {
    const Vec3 local = (point - box.centre) * box.axes;
    const Vec3 beyond = glm::abs(local) - box.half;
    // The axis with the greatest excess. Inside, that is the nearest face: with half sizes of 1,
    // the point (0.5, 0.9, 0) has excesses of -0.5, -0.1 and -1, so the gap is -0.1 along y.
    const int face = beyond.x > beyond.y ? (beyond.x > beyond.z ? 0 : 2) : (beyond.y > beyond.z ? 1 : 2);
    const Vec3 faceNormal = box.axes[face] * std::copysign(1.0f, local[face]);
    if (beyond[face] <= 0) return {beyond[face], faceNormal};
    return gapAlong(box.axes * (local - glm::clamp(local, -box.half, box.half)), faceNormal);
}

Gap gapTo(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    const Vec3 normal = frontOf(triangle);
    const float height = glm::dot(point - a, normal);
    // A triangle has two sides and no inside: the normal turns towards the point, and the distance
    // is never negative.
    Gap gap{std::abs(height), height < 0 ? -normal : normal};
    bool overFace = true;
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        if (glm::dot(glm::cross(to - from, point - from), normal) >= 0) continue;
        const Gap toEdge = gapAlong(point - nearestOnSegment(from, to, point), gap.normal);
        // The first edge that the point lies beyond replaces the height over the plane even if it
        // is farther, as the height holds only over the face. Later edges must be nearer.
        if (std::exchange(overFace, false) || toEdge.distance < gap.distance) gap = toEdge;
    }
    return gap;
}

/// The stretch of a line through the origin that a shape's shadow covers.
struct Shadow {
    float low, high;
};

Shadow shadowOf(const Box& box, Vec3 line) {
    const float middle = glm::dot(box.centre, line);
    // The line need not be of unit length, since both shadows stretch alike.
    const float reach = glm::dot(glm::abs(line * box.axes), box.half);
    return {middle - reach, middle + reach};
}

Shadow shadowOf(const Triangle& triangle, Vec3 line) {
    const auto [low, high] =
        std::minmax({glm::dot(triangle.a, line), glm::dot(triangle.b, line), glm::dot(triangle.c, line)});
    return {low, high};
}

/// The separating axis test, given the other shape's face normals and edge directions.
template <class Shape>
bool separable(const Box& box, const Shape& other, std::span<const Vec3> normals,
               std::span<const Vec3> edges) {
    const auto apartAlong = [&](Vec3 line) {
        const Shadow one = shadowOf(box, line), two = shadowOf(other, line);
        // Parallel edges give a cross product near zero, which can separate nothing. Shapes that
        // just touch are not apart.
        return glm::dot(line, line) > Tiny && (one.low > two.high || two.low > one.high);
    };
    if (std::ranges::any_of(normals, apartAlong)) return true;
    // With the normals given, this makes up to 15 lines for two boxes and 13 for a box and a
    // triangle.
    for (int i = 0; i < 3; ++i) {
        if (apartAlong(box.axes[i])) return true;
        for (Vec3 edge : edges)
            if (apartAlong(glm::cross(box.axes[i], edge))) return true;
    }
    return false;
}

Capsule partWay(const Capsule& from, const Capsule& to, float t) {
    return {glm::mix(from.a, to.a, t), glm::mix(from.b, to.b, t), to.radius};
}

// No point of the capsule moves farther than the farther-moving end, so this is an upper limit.
float travel(const Capsule& from, const Capsule& to) {
    return std::max(glm::distance(from.a, to.a), glm::distance(from.b, to.b));
}

float clearance(const Capsule& first, const Capsule& second) {
    const auto [onFirst, onSecond] = nearestPoints(first, second);
    return glm::distance(onFirst, onSecond) - first.radius - second.radius;
}

} // namespace

Bounds boundsOf(const Capsule& capsule) {
    return Bounds{glm::min(capsule.a, capsule.b), glm::max(capsule.a, capsule.b)}.grown(capsule.radius);
}

Bounds boundsOf(const Box& box) {
    // Each axis adds its share: a box with half sizes of 1, turned by 45 degrees about y, reaches
    // 1.41 along x and z.
    const Vec3 reach = glm::abs(box.axes[0]) * box.half.x + glm::abs(box.axes[1]) * box.half.y +
                       glm::abs(box.axes[2]) * box.half.z;
    return {box.centre - reach, box.centre + reach};
}

Gap gapBetween(const Piece& piece, Vec3 point) {
    return std::visit([&](const auto& shape) { return gapTo(shape, point); }, piece);
}

std::pair<Vec3, Vec3> nearestPoints(const Capsule& first, const Capsule& second) {
    const Vec3 u = first.b - first.a, v = second.b - second.a;
    const Vec3 across = glm::cross(u, v);
    const float skew = glm::dot(across, across);
    // Where the endless lines come nearest, as a share of the first segment. Parallel segments
    // have no such single place and start from 0; the two projections below then settle the points
    // within both ends.
    const float s = skew > Tiny ? glm::dot(glm::cross(second.a - first.a, v), across) / skew : 0;
    const Vec3 onSecond = nearestOnSegment(second.a, second.b, first.a + u * std::clamp(s, 0.0f, 1.0f));
    return {nearestOnSegment(first.a, first.b, onSecond), onSecond};
}

std::optional<Impact> sweep(const Capsule& path, const Piece& piece) {
    // Newton's method. The distance to a convex piece is a convex function, so no step overshoots.
    constexpr int MostSteps = 16;
    const Vec3 way = path.b - path.a;
    Impact impact{0, axis::Up};
    for (int step = 0; step < MostSteps; ++step) {
        const Gap gap = gapBetween(piece, path.a + way * impact.fraction);
        // On the very surface, rounding decides which side the normal points to.
        if (step == 0 || gap.distance > Tolerance) impact.normal = gap.normal;
        const float clear = gap.distance - path.radius;
        if (clear <= Tolerance) return impact;

        const float closing = -glm::dot(way, gap.normal);
        // The distance curve lies above its tangent, so if the present rate cannot close the gap
        // in the rest of the way, nothing will. This also catches a rate of zero before the
        // division. With 3.5 m clear, a straight way of 10 m goes on to 0.35, and one of 3 m is a
        // miss.
        if (closing * (1 - impact.fraction) < clear) return std::nullopt;
        impact.fraction += clear / closing;
    }
    return std::nullopt;
}

std::optional<Impact> runInto(const Capsule& path, const Piece& piece) {
    const auto impact = sweep(path, piece);
    // Sliding along the surface is no impact either, nor is a path of no length.
    if (!impact || glm::dot(impact->normal, path.b - path.a) >= 0) return std::nullopt;
    // It is the centre that counts: a sphere that overlaps the piece with its centre outside still
    // hits at 0.
    if (impact->fraction == 0 && gapBetween(piece, path.a).distance < 0) return std::nullopt;
    return impact;
}

std::optional<float> crossing(const Triangle& triangle, Vec3 from, Vec3 way) {
    // Solves from + way t = a + (b - a) u + (c - a) v by Cramer's rule.
    const auto& [a, b, c] = triangle;
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(way, ac);
    // Either sign is accepted, so both sides of the triangle count.
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < Tiny) return std::nullopt; // Along the triangle's plane.
    const Vec3 start = from - a;
    const float u = glm::dot(start, across) / determinant;
    const Vec3 up = glm::cross(start, ab);
    const float v = glm::dot(way, up) / determinant;
    const float t = glm::dot(ac, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || t < 0 || t > 1) return std::nullopt;
    return t;
}

Vec3 frontOf(const Triangle& triangle) {
    // The triangle needs an area, as a zero cross product cannot be normalised.
    return glm::normalize(glm::cross(triangle.b - triangle.a, triangle.c - triangle.a));
}

bool overlap(const Capsule& capsule, const Piece& piece) {
    // A capsule is the space that a sphere sweeps along its segment, so an impact anywhere means
    // overlap.
    return sweep(capsule, piece).has_value();
}

bool overlap(const Box& box, const Piece& piece) {
    if (const auto* capsule = std::get_if<Capsule>(&piece)) return overlap(*capsule, box);
    if (const auto* other = std::get_if<Box>(&piece)) {
        const std::array axes{other->axes[0], other->axes[1], other->axes[2]};
        // A box's face normals are also its edge directions.
        return !separable(box, *other, axes, axes);
    }
    const auto& triangle = std::get<Triangle>(piece);
    const std::array edges{triangle.b - triangle.a, triangle.c - triangle.b, triangle.a - triangle.c};
    return !separable(box, triangle, std::array{glm::cross(edges[0], edges[1])}, edges);
}

bool touchOnTheWay(const Capsule& firstBefore, const Capsule& first, const Capsule& secondBefore,
                   const Capsule& second) {
    // Goes back in time by as much as it would take them, at the very least, to close the gap.
    const float speed = travel(firstBefore, first) + travel(secondBefore, second) + Tiny;
    // Keeps the steps from shrinking to nothing near a touch: radii of 0.05 each give steps of at
    // least 0.025 m.
    const float shortestStep = std::max(first.radius + second.radius, 0.02f) / 4;
    for (float t = 1; t > 0;) {
        const float clear = clearance(partWay(firstBefore, first, t), partWay(secondBefore, second, t));
        if (clear <= 0) return true;
        // With 0.4 m clear and 1 m of joint travel, they cannot have touched between 1 and 0.6.
        t -= std::max(clear, shortestStep) / speed;
    }
    return false;
}

} // namespace engine::physics
