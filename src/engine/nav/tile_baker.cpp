/*
 * Turns the triangles of solid meshes into compressed layers of walkable cells for Detour's tile
 * cache. bakeTiles lays a grid round the vertices and deals the triangles out to its tiles.
 * Threads then bake one tile at a time: Recast rasterises it, trims the floor by the person's
 * radius and splits it into storeys, which RunLengths packs. The finished blocks leave as raw
 * dtAlloc memory, so the receiver of BakedTiles has to free them or hand them on.
 */
#include "engine/nav/tile_baker.h"

#include <DetourAlloc.h>
#include <Recast.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <thread>

namespace engine::nav {

namespace {

constexpr int RadiusCells = 1;
// The casts round down, so a measure that is no multiple of CellHeight loses the rest: 1.8 m gives
// 45 cells and 0.4 m gives 10.
constexpr int HeightCells = static_cast<int>(PersonHeight / CellHeight);
constexpr int ClimbCells = static_cast<int>(PersonClimb / CellHeight);
/// A tile looks this far into its neighbours, so that their edges match.
constexpr int BorderCells = RadiusCells + 2;
constexpr float TileSize = TileCells * CellSize;
constexpr float Border = BorderCells * CellSize;
/// The upward part of the normal of the steepest slope that can be walked.
constexpr float SteepestFloor = 0.65f;

using Triangle = std::array<Vec3, 3>;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<std::vector<Triangle>> sortIntoTiles(std::span<const MeshRef> solids, const BakedTiles& grid) {
    const auto tileAt = [&](Vec3 point) {
        const Vec3 at = (point - grid.bounds.min) / TileSize;
        return glm::clamp(IVec2(at.x, at.z), IVec2(0), grid.count - 1);
    };
    std::vector<std::vector<Triangle>> tiles(grid.count.x * grid.count.y);
    for (const MeshRef& mesh : solids) {
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            Triangle triangle;
            Bounds around;
            for (int k = 0; k < 3; ++k)
                around.include(triangle[k] = mesh->vertices[mesh->indices[i + k]].position);
            const IVec2 first = tileAt(around.min - Border), last = tileAt(around.max + Border);
            for (int z = first.y; z <= last.y; ++z)
                for (int x = first.x; x <= last.x; ++x) tiles[z * grid.count.x + x].push_back(triangle);
        }
    }
    return tiles;
}

Owned<rcHeightfield> rasterise(rcContext& context, const std::vector<Triangle>& triangles,
                               const Bounds& bounds) {
    constexpr int Cells = TileCells + 2 * BorderCells;
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, Cells, Cells, &bounds.min.x, &bounds.max.x, CellSize, CellHeight);
    for (const auto& [a, b, c] : triangles) {
        const Vec3 normal = glm::cross(b - a, c - a);
        // Comparing with the length avoids a division, and a triangle without area yields 0 > 0
        // and is no floor.
        const bool floor = normal.y > SteepestFloor * glm::length(normal);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, floor ? RC_WALKABLE_AREA : RC_NULL_AREA, *field,
                            ClimbCells);
    }
    // This can make low obstacles on a floor walkable, so the headroom check has to follow to
    // cover them too.
    rcFilterLowHangingWalkableObstacles(&context, ClimbCells, *field);
    rcFilterWalkableLowHeightSpans(&context, HeightCells, *field);
    return field;
}

/// A layer is built in a block that would hold the worst case.
BakedLayer fitted(BakedLayer roomy) {
    auto* data = static_cast<unsigned char*>(dtAlloc(roomy.size, DT_ALLOC_PERM));
    std::copy_n(roomy.data, roomy.size, data);
    dtFree(roomy.data);
    return {data, roomy.size};
}

BakedLayer pack(const rcHeightfieldLayer& layer, IVec2 tile, int storey) {
    const auto byte = [](int value) { return static_cast<unsigned char>(value); };
    dtTileCacheLayerHeader header{
        .magic = DT_TILECACHE_MAGIC,
        .version = DT_TILECACHE_VERSION,
        .tx = tile.x,
        .ty = tile.y,
        .tlayer = storey,
        .hmin = static_cast<unsigned short>(layer.hmin),
        .hmax = static_cast<unsigned short>(layer.hmax),
        .width = byte(layer.width),
        .height = byte(layer.height),
        .minx = byte(layer.minx),
        .maxx = byte(layer.maxx),
        .miny = byte(layer.miny),
        .maxy = byte(layer.maxy),
    };
    std::ranges::copy(layer.bmin, header.bmin);
    std::ranges::copy(layer.bmax, header.bmax);
    RunLengths packer;
    BakedLayer roomy{};
    dtBuildTileCacheLayer(&packer, &header, layer.heights, layer.areas, layer.cons, &roomy.data, &roomy.size);
    return fitted(roomy);
}

std::vector<BakedLayer> bakeTile(const std::vector<Triangle>& triangles, const Bounds& all, IVec2 tile) {
    if (triangles.empty()) return {};
    const Vec3 corner = all.min + Vec3(tile.x, 0, tile.y) * TileSize;
    // The border widens x and z only. Its three cells exceed the one that erosion eats from the
    // field's rim, so that false edge does not reach the tile itself.
    const Bounds bounds{corner - Vec3(Border, 0, Border),
                        {corner.x + TileSize + Border, all.max.y, corner.z + TileSize + Border}};
    rcContext context(false);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcBuildCompactHeightfield(&context, HeightCells, ClimbCells, *rasterise(context, triangles, bounds),
                              *open);
    rcErodeWalkableArea(&context, RadiusCells, *open);
    const Owned<rcHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    rcBuildHeightfieldLayers(&context, *open, BorderCells, HeightCells, *storeys);

    std::vector<BakedLayer> layers;
    for (int i = 0; i < storeys->nlayers; ++i) layers.push_back(pack(storeys->layers[i], tile, i));
    return layers;
}

} // namespace

dtStatus RunLengths::compress(const unsigned char* from, int size, unsigned char* to, int, int* written) {
    *written = 0;
    for (int i = 0; i < size;) {
        // A run ends at 255 because its count is one byte: 600 equal bytes become runs of 255, 255
        // and 90. Without repeats each byte takes two, which is the bound that maxCompressedSize
        // gives.
        unsigned char count = 1;
        while (count < UCHAR_MAX && i + count < size && from[i + count] == from[i]) ++count;
        to[(*written)++] = count;
        to[(*written)++] = from[i];
        i += count;
    }
    return DT_SUCCESS;
}

dtStatus RunLengths::decompress(const unsigned char* from, int size, unsigned char* to, int, int* written) {
    unsigned char* end = to;
    for (int i = 0; i + 1 < size; i += 2) end = std::fill_n(end, from[i], from[i + 1]);
    *written = static_cast<int>(end - to);
    return DT_SUCCESS;
}

BakedTiles bakeTiles(std::span<const MeshRef> solids) {
    BakedTiles baked;
    for (const MeshRef& mesh : solids)
        for (const Vertex& vertex : mesh->vertices) baked.bounds.include(vertex.position);
    // Without vertices the bounds have no usable size; a single point gives one tile, which stays
    // without layers.
    if (baked.bounds.empty()) baked.bounds.include({});
    // A level floor then lies in the middle of a cell, where rounding cannot roughen it.
    baked.bounds.min.y -= CellHeight / 2;
    baked.bounds.max.y += PersonHeight;
    const Vec3 size = baked.bounds.size();
    // Truncating and adding one covers the remainder: 30 m is 2.08 tiles and makes 3.
    baked.count = IVec2(Vec2(size.x, size.z) / TileSize) + 1;

    const auto triangles = sortIntoTiles(solids, baked);
    std::vector<std::vector<BakedLayer>> tiles(triangles.size());
    std::atomic<int> next = 0;
    // Each index is handed out once, so no two threads write the same element, and the vector
    // keeps its size meanwhile.
    const auto work = [&] {
        for (int i = next++; i < std::ssize(tiles); i = next++)
            tiles[i] = bakeTile(triangles[i], baked.bounds, {i % baked.count.x, i / baked.count.x});
    };
    std::vector<std::jthread> workers;
    // The calling thread works too, hence the start at 1; a reported count of 0 leaves it to work
    // alone.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so all tiles are complete before they are read.
    workers.clear();

    // Gathering by tile index makes the order independent of which thread finished first.
    for (const auto& tile : tiles) baked.layers.insert(baked.layers.end(), tile.begin(), tile.end());
    return baked;
}

} // namespace engine::nav
