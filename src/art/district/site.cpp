/*
 * Hands out the district's mesh builders and tells how high and where things may stand. What is
 * drawn is sorted into chunks by the origin of the current frame, so a model that reaches over an
 * edge stays with the chunk it started in. Builders are shared: asking for one again resets its
 * frame, texture and colour, also for whoever still holds a reference.
 */
#include "art/district/site.h"

#include "art/district/shapes.h"

#include <algorithm>

namespace art {
namespace {

constexpr float ChunkSide = 256.0f / Site::ChunksAcross;

/// Lines leave the hand at this height, and hardly ever fly lower than 15 degrees within 60 of north. An
/// attack swings them out to 80, though higher. The angles have some slack, because a plot is only sampled.
constexpr float HandHeight = 1.4f;
// The slack in numbers: 15 degrees is a slope of 0.268, and the cosines of 60 and 80 degrees are
// 0.5 and 0.17. Each limit lies a little below its true value.
constexpr float LowestSlope = 0.26f;
constexpr float WidestCosine = 0.45f;
constexpr float FlankSlope = 0.33f;
constexpr float FlankCosine = 0.1f;
constexpr float SampleSpacing = 1.5f;

} // namespace

MeshBuilder& Site::shell(const Cell& cell, Color colour) {
    return prepared(chunkHere().shell, cell.on(cell::Sheet), colour);
}

MeshBuilder& Site::trim(const Cell& cell, Color colour) {
    return prepared(chunkHere().trim, cell.on(cell::Sheet), colour);
}

MeshBuilder& Site::leaves(const Cell& cell, Color colour) {
    return prepared(chunkHere().leaves, cell.on(cutout::Sheet), colour);
}

MeshBuilder& Site::smallLeaves(const Cell& cell, Color colour) {
    return prepared(chunkHere().smallLeaves, cell.on(cutout::Sheet), colour);
}

MeshBuilder& Site::ground(Ground kind, Color colour) {
    // Grounds and solids are not split into chunks: one mesh of each kind serves the whole
    // district.
    return prepared(grounds[static_cast<int>(kind)], {}, colour);
}

MeshBuilder& Site::solid(Solid kind) {
    return prepared(solids[static_cast<int>(kind)], {}, color::White);
}

void Site::keepViewOut(const Plot& plot, float bottom, float top) {
    MeshBuilder& builder = solid(Solid::ViewOnly);
    block(builder, plot, bottom, top);
    // It faces up: the world faces these boxes both ways.
    mat(builder, plot, bottom);
}

float Site::headroom(const Plot& plot) const {
    // At least one step each way, so that a plot without size does not divide by zero. Both edges
    // are sampled: a plot of 4 by 1 takes 3 steps by 1, which is 8 points.
    const IVec2 steps = glm::max(IVec2(glm::ceil(plot.size() / SampleSpacing)), 1);
    float lowest = std::numeric_limits<float>::max();
    for (int x = 0; x <= steps.x; ++x) {
        for (int z = 0; z <= steps.y; ++z) {
            const Vec2 sample = plot.min + plot.size() * Vec2(x, z) / Vec2(steps);
            lowest = std::min(lowest, ceilingAt(frame_ * Vec3(sample.x, 0, sample.y)));
        }
    }
    // Measured from the frame's origin, so it is negative where the lines pass below it.
    return lowest - frame_.position.y;
}

bool Site::isFree(float radius) const {
    // Height counts in the distance too. With nothing reserved, every place is free.
    return std::ranges::none_of(reserved_,
                                [&](Vec3 place) { return glm::distance(place, frame_.position) < radius; });
}

Chunk& Site::chunkHere() {
    const Vec3 position = frame_.position;
    // Places outside the district go to the nearest chunk at its edge. A side is 51.2, so x = 60
    // and z = 110 give column 1, row 2 and index 11.
    const IVec2 square = glm::clamp(IVec2(Vec2(position.x, position.z) / ChunkSide), 0, ChunksAcross - 1);
    return chunks[square.y * ChunksAcross + square.x];
}

MeshBuilder& Site::prepared(MeshBuilder& builder, UvRect uv, Color colour) const {
    builder.frame = matrixOf(frame_.position, frame_.rotation);
    builder.uv = uv;
    builder.color = colour;
    return builder;
}

float Site::ceilingAt(Vec3 point) const {
    // The answer where no flyer's lines pass.
    float ceiling = 100;
    for (const Vec3 flyer : flyers_) {
        const Vec2 away{point.x - flyer.x, point.z - flyer.z};
        const float distance = glm::length(away);
        // Skips what lies south of the flyer or too far to the side. Due north, 20 away from a
        // flyer at height 10, the ceiling is 10 + 1.4 + 20 * 0.26 = 16.6; at the same distance on
        // the flank it is 18.
        if (away.y < distance * FlankCosine) continue;
        const float slope = away.y >= distance * WidestCosine ? LowestSlope : FlankSlope;
        ceiling = std::min(ceiling, flyer.y + HandHeight + distance * slope);
    }
    return ceiling;
}

} // namespace art
