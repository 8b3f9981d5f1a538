#pragma once

#include "engine/render/mesh.h"

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <span>

/// The inner workings of navigation, which only its own components use.
namespace engine::nav {

// The person for whom ways are found. Metres.
constexpr float PersonRadius = 0.3f;
constexpr float PersonHeight = 1.8f;
constexpr float PersonClimb = 0.4f;

constexpr float CellSize = 0.3f;
constexpr float CellHeight = 0.04f;
constexpr int TileCells = 48;

/// Packs a layer, which is mostly level floor, as pairs of a count and a byte.
struct RunLengths : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return 2 * size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room,
                      int* written) override;
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) override;
};

/// One storey of walkable cells in one tile, as the tile cache takes it over.
struct BakedLayer {
    unsigned char* data;
    int size;
};

struct BakedTiles {
    Bounds bounds;
    IVec2 count;
    std::vector<BakedLayer> layers;
};

/// Finds the walkable cells among some solids, on all processors. The result is the same in every run.
BakedTiles bakeTiles(std::span<const MeshRef> solids);

} // namespace engine::nav
