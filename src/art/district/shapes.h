#pragma once

#include "art/district/site.h"

/// The sparing shapes that the district is made of: none has a face that cannot be seen.
namespace art {

constexpr Vec3 lift(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// A plot of that size about a point.
constexpr Plot around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

/// The level way at a compass bearing, in degrees.
Vec3 bearing(float yaw);

/// An upright rectangle that faces -z, standing on `foot`.
void panel(MeshBuilder& builder, Vec3 foot, Vec2 size);
/// A level rectangle that faces up.
void mat(MeshBuilder& builder, const Plot& plot, float height);
/// Four sides.
void sides(MeshBuilder& builder, const Plot& plot, float bottom, float top);
/// Four sides and a top.
void block(MeshBuilder& builder, const Plot& plot, float bottom, float top);
/// A bar without ends.
void stick(MeshBuilder& builder, Vec3 from, Vec3 to, float radius, int faces = 4);
/// Four slopes up to a ridge along x, or to a point if `ridge` is 0.
void hipRoof(MeshBuilder& builder, const Plot& eaves, float bottom, float top, float ridge = 0);
/// A level band along a line.
void stripe(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float height);

/// A closed line on the ground, clockwise from above.
using Outline = std::vector<Vec2>;
Outline rounded(const Plot& plot, float radius);
/// `wobble` makes it irregular.
Outline oval(Vec2 centre, Vec2 radii, int points, float wobble = 0);
/// Covers the inside of an outline, all of which its centre can see.
void fill(MeshBuilder& builder, const Outline& outline, float height);
/// Joins two outlines of as many points.
void band(MeshBuilder& builder, const Outline& outer, float outerHeight, const Outline& inner,
          float innerHeight);

/// Darkens the ground round the foot of something that covers `plot`.
void groundShade(Site& site, const Plot& plot, float reach = 1.1f);
/// Darkens the ground under something round.
void groundShade(Site& site, float radius);

/// Calls `model(side, width)` on the front, right, back and left of a plot, with the wall through the origin.
template <class Model>
void onEachWall(Site& site, const Plot& plot, float height, Model&& model) {
    for (int side = 0; side < 4; ++side) {
        const float yaw = -90 * float(side);
        const Vec3 foot = lift(plot.centre(), height) - bearing(yaw) * (plot.size()[1 - side % 2] / 2);
        site.at(foot, yaw, [&] { model(side, plot.size()[side % 2]); });
    }
}

/// Calls `model(middle, width)` for each of the equal bays, about `wanted` wide, of a length about 0.
template <class Model>
void inBays(float length, float wanted, Model&& model) {
    const int count = std::max(1, static_cast<int>(std::lround(length / wanted)));
    const float width = length / float(count);
    for (int bay = 0; bay < count; ++bay) model((float(bay) + 0.5f) * width - length / 2, width);
}

} // namespace art
