#pragma once

#include "engine/nav/tile_baker.h"

#include <DetourCrowd.h>
#include <optional>

namespace engine::nav {

/// The walkable polygons, the holes that obstacles cut in them, and the crowd that walks on them.
class NavMesh {
public:
    explicit NavMesh(std::span<const MeshRef> solids);

    bool connected(Vec3 from, Vec3 to, float reach);

    /// Empty if there is no ground near, or no room in the crowd.
    std::optional<int> join(Vec3 position);
    void leave(int member) { crowd_.removeAgent(member); }
    void send(int member, Vec3 destination);
    void setSpeed(int member, float speed) { crowd_.getEditableAgent(member)->params.maxSpeed = speed; }
    /// Whether a new hole has left the member with nothing to stand on.
    bool stranded(int member) const { return agent(member).state == DT_CROWDAGENT_STATE_INVALID; }
    /// Whether the member's destination has been lost to a hole.
    bool aimless(int member) const;
    Vec3 position(int member) const;
    Vec3 velocity(int member) const;

    std::optional<std::uint32_t> cutHole(Vec3 centre, Vec3 size, float yaw);
    void closeHole(std::uint32_t hole) { cache_.removeObstacle(hole); }

    void step(float dt);

private:
    struct AllWalkable : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;
    };
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{};
    };

    void addTiles(const BakedTiles& baked);
    void keepRight(float dt);
    Place nearest(Vec3 point) const;
    const dtCrowdAgent& agent(int member) const { return *crowd_.getAgent(member); }

    dtTileCacheAlloc allocator_;
    RunLengths packer_;
    AllWalkable allWalkable_;
    dtNavMesh polygons_;
    dtTileCache cache_;
    dtNavMeshQuery query_;
    dtQueryFilter anywhere_;
    /// Detour's getters are not const.
    mutable dtCrowd crowd_;
};

} // namespace engine::nav
