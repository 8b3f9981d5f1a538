#include "engine/physics/dynamics.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

using physics::Piece;
using physics::Proxy;

/// The level rays round the compass from a point that may be inside a mesh.
constexpr int Rays = 16;
/// How far each ray looks, in metres: across the largest building.
constexpr float Reach = 40;

/// Where a ray first meets a solid, as a share of its length, and whether it meets the back of a triangle.
struct Meeting {
    float fraction;
    bool back;
};

std::optional<Meeting> meetingWith(const Piece& piece, Vec3 from, Vec3 way) {
    if (const auto* triangle = std::get_if<physics::Triangle>(&piece)) {
        const auto fraction = crossing(*triangle, from, way);
        if (!fraction) return std::nullopt;
        return Meeting{*fraction, glm::dot(frontOf(*triangle), way) > 0};
    }
    // From outside, since a point within a box or a capsule has been answered already.
    const auto impact = sweep({from, from + way, 0}, piece);
    if (!impact) return std::nullopt;
    return Meeting{impact->fraction, false};
}

/// The first meeting of a ray with any of the solids.
std::optional<Meeting> firstMeeting(std::span<const Proxy* const> solids, Vec3 from, Vec3 way,
                                    std::vector<Piece>& pieces) {
    std::optional<Meeting> first;
    for (const Proxy* solid : solids) {
        pieces.clear();
        solid->collect(physics::Capsule{from, from + way, 0}, pieces);
        for (const Piece& piece : pieces)
            if (const auto meeting = meetingWith(piece, from, way);
                meeting && (!first || meeting->fraction < first->fraction))
                first = meeting;
    }
    return first;
}

/// Whether most of the rays that meet anything meet a back first.
bool mostRaysMeetBacks(std::span<const Proxy* const> solids, Vec3 point) {
    std::vector<Piece> pieces;
    int met = 0, backs = 0;
    for (int ray = 0; ray < Rays; ++ray) {
        const float bearing = glm::two_pi<float>() * float(ray) / Rays;
        const Vec3 way = Vec3(std::sin(bearing), 0, std::cos(bearing)) * Reach;
        if (const auto meeting = firstMeeting(solids, point, way, pieces)) {
            ++met;
            backs += meeting->back ? 1 : 0;
        }
    }
    return 2 * backs > met;
}

} // namespace

bool PhysicsWorld::insideSolid(Vec3 point, const std::function<bool(const Collider&)>& counts,
                               ContactMask layers) {
    std::vector<const Proxy*> solids;
    const Bounds around{point - Vec3(Reach, 0, Reach), point + Vec3(Reach, 0, Reach)};
    simulation_->dynamics().forSolidsNear(around, layers, [&](const Proxy& solid) {
        if (!counts || counts(solid.collider)) solids.push_back(&solid);
    });
    const auto holds = [point](const Proxy* solid) {
        return solid->form != physics::Form::Mesh && gapBetween(solid->piece(), point).distance < 0;
    };
    return std::ranges::any_of(solids, holds) || mostRaysMeetBacks(solids, point);
}

} // namespace engine
