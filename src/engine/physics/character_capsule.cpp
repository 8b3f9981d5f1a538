#include "engine/physics/character_capsule.h"

#include "engine/physics/simulation.h"

namespace engine {

namespace {

using physics::Piece;

/// The upward part of the normal of the steepest slope that can be stood on.
constexpr float SteepestFloor = 0.5f;
/// The share of a kerb that is still to be taken after each move.
constexpr float LagKept = 0.6f;
/// The body is in a solid only where a core of this share of its girth is, so that leaning on a wall or
/// standing on a slope is not being in one.
constexpr float CoreShare = 0.5f;
/// How far a body put into a solid looks for room to stand, in metres, and in how many ways round.
constexpr float MostRoom = 4;
constexpr int Bearings = 16;

/// A body that floats a step's height above its feet. Walls push it out sideways, so nothing can wedge it,
/// and feelers under it find the floor.
struct Walker {
    std::span<const Piece> solids;
    float radius;
    float height;
    float stepHeight;
    Vec3 feet;
    bool grounded;

    void stride(Vec3 offset) {
        feet += Vec3(offset.x, 0, offset.z);
        constexpr int MostPushes = 4;
        for (int i = 0; i < MostPushes && leaveWalls();) ++i;
        if (offset.y > 0)
            rise(offset.y);
        else
            settle(-offset.y);
    }

    /// Returns whether any wall pushed.
    bool leaveWalls() {
        const float lowest = stepHeight + radius;
        const float span = std::max(height - radius - lowest, 0.0f);
        const int gaps = std::max(static_cast<int>(std::ceil(span / radius)), 1);
        bool pushed = false;
        for (const Piece& solid : solids) {
            for (int i = 0; i <= gaps; ++i) {
                const auto gap = gapBetween(solid, feet + axis::Up * (lowest + span * i / gaps));
                const Vec3 sideways(gap.normal.x, 0, gap.normal.z);
                if (gap.distance >= radius - 1e-3f || glm::length(sideways) < 0.1f) continue;
                feet += glm::normalize(sideways) * (radius - gap.distance);
                pushed = true;
            }
        }
        return pushed;
    }

    void rise(float distance) {
        const Vec3 head = feet + axis::Up * (height - radius);
        for (const Piece& solid : solids) {
            const auto impact = sweep({head, head + axis::Up * distance, radius}, solid);
            if (impact && impact->normal.y < -SteepestFloor) distance *= impact->fraction;
        }
        feet.y += distance;
        grounded = false;
    }

    void settle(float distance) {
        const auto floor =
            highestFloor(feet, stepHeight, grounded ? std::max(distance, stepHeight) : distance);
        feet.y = floor.value_or(feet.y - distance);
        grounded = floor.has_value();
    }

    /// Whether the body, above what the feet step over, is in a solid. It may also lie wholly within a mesh,
    /// touching none of its faces, if the nearest face is less than `depth` in front of it.
    bool buried(Vec3 at, float depth) const {
        const float lowest = stepHeight + radius;
        const physics::Capsule core{at + axis::Up * lowest, at + axis::Up * std::max(height - radius, lowest),
                                    radius * CoreShare};
        return std::ranges::any_of(solids, [&](const Piece& solid) { return overlap(core, solid); }) ||
               behindNearest(core.a, depth);
    }

    /// Whether the point lies behind the face nearest to it, within `depth`. Where two solids meet face to
    /// face, it lies within one of them.
    bool behindNearest(Vec3 point, float depth) const {
        constexpr float Tie = 1e-3f;
        float nearest = depth;
        bool behind = false;
        for (const Piece& solid : solids) {
            const float distance = gapBetween(solid, point).distance;
            if (distance > nearest + Tie) continue;
            const auto* triangle = std::get_if<physics::Triangle>(&solid);
            const bool back = triangle && glm::dot(point - triangle->a, frontOf(*triangle)) < 0;
            behind = distance < nearest - Tie ? back : behind || back;
            nearest = std::min(nearest, distance);
        }
        return behind;
    }

    /// Moves a body that is in a solid to the nearest place where it stands clear, on top of what holds it
    /// or beside it, a climb counting as much as a walk. Returns whether it found one.
    bool getOut() {
        std::optional<Vec3> best;
        float shortest = MostRoom;
        const auto tryAt = [&](Vec2 offset) {
            const Vec3 column = feet + Vec3(offset.x, 0, offset.y);
            const auto floor = highestFloor(column, height, stepHeight);
            const Vec3 at = floor ? Vec3(column.x, *floor, column.z) : column;
            const float way = glm::length(offset) + std::abs(at.y - feet.y);
            if (way >= shortest || buried(at, MostRoom)) return;
            best = at;
            shortest = way;
        };
        tryAt({});
        for (float ring = radius; ring < shortest; ring += radius)
            for (int i = 0; i < Bearings; ++i)
                tryAt(ring * Vec2(std::sin(glm::two_pi<float>() * float(i) / Bearings),
                                  std::cos(glm::two_pi<float>() * float(i) / Bearings)));
        if (!best) return false;
        feet = *best;
        return true;
    }

    /// The highest floor under a point, feeling from `above` it to `depth` below it.
    std::optional<float> highestFloor(Vec3 at, float above, float depth) const {
        constexpr std::array<Vec3, 5> Feelers{{{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
        const float length = above + depth + 0.01f;
        std::optional<float> highest;
        for (Vec3 feeler : Feelers) {
            const Vec3 top = at + feeler * radius * 0.5f + axis::Up * above;
            for (const Piece& solid : solids) {
                const auto impact = sweep({top, top - axis::Up * length}, solid);
                if (!impact || impact->fraction == 0) continue;
                // Straight down, any slope holds: nobody sinks through a bank that is too steep to climb.
                if (impact->normal.y < SteepestFloor && feeler != Vec3(0)) continue;
                const float level = top.y - length * impact->fraction;
                highest = std::max(highest.value_or(level), level);
            }
        }
        return highest;
    }
};

} // namespace

CharacterCapsule::CharacterCapsule(Object& object, float radius, float height, ContactFilter filter)
    : CapsuleCollider(object, radius, height, Touch::Solid, filter, axis::Up * height / 2.0f) {}

void CharacterCapsule::move(Vec3 offset) {
    const float distance = glm::length(offset);
    if (!active() || distance < minMoveDistance) return;
    const bool put = glm::distance(object().position(), leftAt_) > 0.01f;
    if (put) lag_ = 0;

    const Vec3 scale = object().scale();
    Vec3 from = object().position() - axis::Up * lag_;
    const float girth = std::max(radius() * std::max(scale.x, scale.z), 0.05f);
    const float stature = height() * scale.y;
    Bounds near{from, from + axis::Up * stature};
    near = near.grown(distance + 2 * girth + stepHeight);
    Walker walker{simulation().solidsNear(near, proxy()), girth, stature, stepHeight, from, grounded_};
    // Put into a solid, or walled in by one that came to it, the body would stay there. Walking, it can only
    // come to touch one; put somewhere, it may lie wholly within one.
    if (walker.buried(from, put ? 2 * girth : 0)) {
        walker.solids = simulation().solidsNear(near.grown(MostRoom), proxy());
        // Where it gets out is no kerb to smooth over.
        if (walker.getOut()) {
            from = walker.feet;
            lag_ = 0;
        }
    }

    // In strides too short to get the axis through a wall.
    const int strides = static_cast<int>(glm::length(Vec2(offset.x, offset.z)) / (girth / 2)) + 1;
    for (int i = 0; i < strides; ++i) walker.stride(offset / static_cast<float>(strides));

    const float stepped = grounded_ && walker.grounded ? from.y - walker.feet.y : 0;
    lag_ = std::clamp((lag_ + stepped) * LagKept, -stepHeight / 2, stepHeight / 2);
    if (std::abs(lag_) < 1e-3f) lag_ = 0;
    grounded_ = walker.grounded;
    leftAt_ = walker.feet + axis::Up * lag_;
    object().setPosition(leftAt_);
}

} // namespace engine
