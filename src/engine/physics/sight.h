#pragma once

#include "engine/physics/geometry.h"

namespace engine::physics {

/// What an eye sees ahead of it: the four-sided pyramid from `apex` whose sides pass, in the frame of
/// `rotation`, through (±halfSize.x, ±halfSize.y, 1).
struct Pyramid {
    Vec3 apex;
    Quat rotation;
    Vec2 halfSize;
};

/// Metres from the apex to the nearest point of a piece that lies within the pyramid, or `reach` if none
/// lies nearer. A piece that holds the apex is at 0. A capsule is taken as its segment, found within the
/// pyramid widened by its radius, which can only make it seem a little nearer.
float nearestInSight(const Piece& piece, const Pyramid& pyramid, float reach);

} // namespace engine::physics
