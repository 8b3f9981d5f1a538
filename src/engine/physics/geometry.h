#pragma once

#include "engine/math/bounds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <variant>

/// The inner workings of physics, which only its own components use.
namespace engine::physics {

/// All points within `radius` of a segment. A sphere is one whose ends are the same.
struct Capsule {
    Vec3 a, b;
    float radius = 0;
};

struct Box {
    Vec3 centre;
    glm::mat3 axes{1};
    Vec3 half;
};

struct Triangle {
    Vec3 a, b, c;
};

/// A convex part of a collider, in world coordinates.
using Piece = std::variant<Capsule, Box, Triangle>;

/// How far a point is from a piece, and the way out from it. Inside a piece the distance is negative.
struct Gap {
    float distance;
    Vec3 normal;
};

/// Where a moving sphere first touches a piece.
struct Impact {
    /// Of the way, 0..1.
    float fraction;
    Vec3 normal;
};

Bounds boundsOf(const Capsule& capsule);
Bounds boundsOf(const Box& box);

Gap gapBetween(const Piece& piece, Vec3 point);
/// The nearest points of two capsules' segments: on the first, then on the second.
std::pair<Vec3, Vec3> nearestPoints(const Capsule& first, const Capsule& second);

/// Moves a sphere from `path.a` to `path.b`. One that begins by touching has an impact at 0.
std::optional<Impact> sweep(const Capsule& path, const Piece& piece);
/// The same, but only where the sphere runs into the piece from outside: not where it moves away from it,
/// nor from within it.
std::optional<Impact> runInto(const Capsule& path, const Piece& piece);

/// How far along `way` from `from`, 0..1, a segment passes through a triangle from either side.
std::optional<float> crossing(const Triangle& triangle, Vec3 from, Vec3 way);
/// The way that a triangle's front faces: the side from which its corners run clockwise (see `Mesh`).
Vec3 frontOf(const Triangle& triangle);

bool overlap(const Capsule& capsule, const Piece& piece);
bool overlap(const Box& box, const Piece& piece);

/// Whether two capsules touched at any moment while their ends went straight from one place to the next.
bool touchOnTheWay(const Capsule& firstBefore, const Capsule& first, const Capsule& secondBefore,
                   const Capsule& second);

} // namespace engine::physics
