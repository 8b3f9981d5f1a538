/*
 * Keeps a Detour nav mesh, cut into tiles, and the crowd that walks on it. The baked tiles go in
 * first, as the query and the crowd are set up over the finished polygons. Points from outside are
 * snapped to the mesh by `nearest` before Detour gets them, and polygon 0 stands for no ground
 * found. Holes are only queued when asked for; `step` works them into the tiles and then moves the
 * crowd.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <algorithm>
#include <array>
#include <bit>

namespace engine::nav {

namespace {

// `keepRight` goes through this many slots, so it must match the size that the crowd is made with.
constexpr int MostMembers = 48;
constexpr int MostHoles = 64;
constexpr int MostSearchNodes = 16384;
constexpr int LongestPath = 1024;

Vec3 vectorAt(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

void NavMesh::AllWalkable::process(dtNavMeshCreateParams* params, unsigned char* areas,
                                   unsigned short* flags) {
    // Each polygon needs a flag: Detour's default filter turns away those that have none.
    std::fill_n(areas, params->polyCount, 0);
    std::fill_n(flags, params->polyCount, 1);
}

NavMesh::NavMesh(std::span<const MeshRef> solids) {
    addTiles(bakeTiles(solids));
    query_.init(&polygons_, MostSearchNodes);
    crowd_.init(MostMembers, 1, &polygons_);
}

void NavMesh::addTiles(const BakedTiles& baked) {
    constexpr int ReferenceBits = 22; // Shared between the numbers of a tile and of a polygon in it.
    const Vec3 origin = baked.bounds.min;
    // A power of two, so that the tile number fills whole bits: 100 layers give 128 tiles, which
    // take 7 of the 22 bits and leave 15, or 32768 polygons a tile.
    const int mostTiles = static_cast<int>(std::bit_ceil(baked.layers.size() + 1));
    const dtTileCacheParams cacheParams{
        .orig = {origin.x, origin.y, origin.z},
        .cs = CellSize,
        .ch = CellHeight,
        .width = TileCells,
        .height = TileCells,
        .walkableHeight = PersonHeight,
        .walkableRadius = PersonRadius,
        .walkableClimb = PersonClimb,
        .maxSimplificationError = 1.1f,
        .maxTiles = mostTiles,
        .maxObstacles = MostHoles,
    };
    const dtNavMeshParams meshParams{
        .orig = {origin.x, origin.y, origin.z},
        .tileWidth = TileCells * CellSize,
        .tileHeight = TileCells * CellSize,
        .maxTiles = mostTiles,
        .maxPolys = (1 << ReferenceBits) / mostTiles,
    };
    cache_.init(&cacheParams, &allocator_, &packer_, &allWalkable_);
    polygons_.init(&meshParams);
    for (const BakedLayer& layer : baked.layers) {
        dtCompressedTileRef tile = 0;
        // The flag hands the layer's data to the cache, which frees it; the same baked tiles must
        // not be added twice or freed elsewhere.
        cache_.addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, &tile);
        cache_.buildNavMeshTile(tile, &polygons_);
    }
}

NavMesh::Place NavMesh::nearest(Vec3 point) const {
    Place place;
    // Half sizes of the box searched. The wide one is tried only when the narrow one finds
    // nothing, and if both fail the polygon stays 0.
    for (Vec3 reach : {Vec3(1, 2, 1), Vec3(6, 8, 6)}) {
        query_.findNearestPoly(&point.x, &reach.x, &anywhere_, &place.polygon, &place.point.x);
        if (place.polygon != 0) break;
    }
    return place;
}

bool NavMesh::connected(Vec3 from, Vec3 to, float reach) {
    const Place start = nearest(from), goal = nearest(to);
    std::array<dtPolyRef, LongestPath> path{};
    int length = 0;
    // Where the goal cannot be reached, Detour still gives a path to the polygon nearest to it, so
    // a path alone does not prove a connection. The distance left over at its end decides.
    query_.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &anywhere_, path.data(),
                    &length, LongestPath);
    if (length == 0) return false;
    Vec3 end;
    // Measured to the point asked for, not to its snapped place: a path that ends 3 m short fails
    // a reach of 1 m.
    query_.closestPointOnPoly(path[length - 1], &to.x, &end.x, nullptr);
    return glm::distance(end, to) <= reach;
}

std::optional<int> NavMesh::join(Vec3 position) {
    const Place place = nearest(position);
    if (place.polygon == 0) return std::nullopt;
    const dtCrowdAgentParams params{
        .radius = PersonRadius,
        .height = PersonHeight,
        .maxAcceleration = 8,
        .collisionQueryRange = 1.2f,
        .pathOptimizationRange = 12,
        .separationWeight = 1,
        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION,
    };
    // Negative when all the slots are taken.
    const int member = crowd_.addAgent(&place.point.x, &params);
    return member >= 0 ? std::optional(member) : std::nullopt;
}

void NavMesh::send(int member, Vec3 destination) {
    const Place place = nearest(destination);
    // With no ground near the destination the request is refused and the old target dropped. The
    // member is then `aimless`, which makes its agent ask again in the next step.
    if (!crowd_.requestMoveTarget(member, place.polygon, &place.point.x)) crowd_.resetMoveTarget(member);
}

bool NavMesh::aimless(int member) const {
    const int state = agent(member).targetState;
    return state == DT_CROWDAGENT_TARGET_NONE || state == DT_CROWDAGENT_TARGET_FAILED;
}

Vec3 NavMesh::position(int member) const {
    // A floor is rounded up to the top of its cell.
    return vectorAt(agent(member).npos) - axis::Up * (CellHeight / 2);
}

Vec3 NavMesh::velocity(int member) const {
    return vectorAt(agent(member).vel);
}

std::optional<std::uint32_t> NavMesh::cutHole(Vec3 centre, Vec3 size, float yaw) {
    // It reaches down to the floor even if its object hovers a little.
    const Vec3 half = size / 2.0f + Vec3(PersonRadius / 2, 1, PersonRadius / 2);
    // This only queues the box. It fails when the obstacle slots or the queue are full, and the
    // caller, left without a hole, may ask again.
    dtObstacleRef hole = 0;
    if (dtStatusFailed(cache_.addBoxObstacle(&centre.x, &half.x, glm::radians(yaw), &hole)))
        return std::nullopt;
    return hole;
}

void NavMesh::step(float dt) {
    // Before the crowd, so that it walks on the updated tiles. Detour rebuilds at most one tile a
    // call, so a hole across several tiles appears over several steps.
    cache_.update(dt, &polygons_);
    keepRight(dt);
    crowd_.update(dt, nullptr);
}

/// Two who meet exactly head on would otherwise push against each other for ever.
void NavMesh::keepRight(float dt) {
    // A share of the wished speed: at 1.5 m/s a walker shifts by 0.375 m/s.
    constexpr float Drift = 0.25f;
    for (int member = 0; member < MostMembers; ++member) {
        dtCrowdAgent& walker = *crowd_.getEditableAgent(member);
        if (!walker.active || walker.nneis == 0) continue;
        // Neighbours and wishes are those of the last crowd update, as this runs before the next
        // one.
        const Vec3 wish = vectorAt(walker.dvel);
        // Only the nearest neighbour counts, and only if it wants to go against this walker; one
        // that stands still gives 0 and is passed over.
        if (glm::dot(wish, vectorAt(agent(walker.neis[0].idx).dvel)) >= 0) continue;
        // Up crossed with the wish points to the walker's own right: (0, 0, 1) gives (1, 0, 0).
        // Two who meet thus drift to opposite sides.
        const Vec3 aside = glm::cross(axis::Up, wish) * Drift;
        walker.npos[0] += aside.x * dt;
        walker.npos[2] += aside.z * dt;
    }
}

} // namespace engine::nav
