#include "art/district/hills.h"

#include "art/district/houses.h"
#include "art/district/shapes.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <optional>

namespace art {
namespace {

constexpr Vec2 Middle{128, 128};
/// From the middle to the edge of the paved ground, and from there to the farthest ridge.
constexpr float HalfSide = 127;
constexpr float Depth = 340;

struct Peak {
    Vec2 at;
    float radius;
    float height;
};

/// Bare granite domes.
constexpr std::array<Peak, 4> Peaks{
    {{{10, 500}, 88, 98}, {{300, 520}, 70, 76}, {{520, 60}, 84, 82}, {{-250, 120}, 92, 86}}};

/// The ground at a compass bearing from the middle, `beyond` metres outside the district.
Vec3 groundAt(float yaw, float beyond) {
    const Vec2 way{bearing(yaw).x, bearing(yaw).z};
    const float toEdge = HalfSide / std::max(std::abs(way.x), std::abs(way.y));
    const Vec2 point = Middle + way * (glm::mix(toEdge, HalfSide * 1.15f, beyond / Depth) + beyond);
    const float foothills = glm::smoothstep(0.0f, 110.0f, beyond) * (27 + 14 * glm::simplex(point / 150.0f));
    const float ridge =
        glm::smoothstep(150.0f, 300.0f, beyond) * (24 + 20 * glm::simplex(point / 190.0f + 7.0f));
    return lift(point, plan::StreetLevel - 0.1f + foothills + ridge);
}

/// The ground between two bearings, in degrees, in cells of the same width all round.
MeshRef slopes(float fromYaw, float toYaw) {
    constexpr float CellDegrees = 360 / 88.0f;
    const int cells = static_cast<int>(std::lround((toYaw - fromYaw) / CellDegrees));
    MeshBuilder builder;
    builder.surface({cells, 13},
                    [&](float u, float v) { return groundAt(glm::mix(fromYaw, toYaw, u), Depth * (1 - v)); });
    for (Vertex& vertex : builder.mesh().vertices) {
        const Vec2 point{vertex.position.x, vertex.position.z};
        const Color green = glm::mix(rgb(0x86B484), rgb(0xFFF8C0), 0.5f + 0.5f * glm::simplex(point / 45.0f));
        vertex.color = toBytes(green);
        vertex.uv = point / 40.0f;
    }
    return builder.finish();
}

/// It leans a little, and the woods climb its gullies.
void addDome(MeshBuilder& builder, const Peak& peak) {
    constexpr float Foot = plan::StreetLevel + 22;
    const std::size_t first = builder.mesh().vertices.size();
    builder.uv = cell::Concrete.on(cell::Sheet);
    builder.surface({18, 8}, [&](float u, float v) {
        const Vec3 out = bearing(-360 * u);
        const float rise = 1 - v * v, ribs = 1 + 0.1f * glm::simplex(out * 2.2f + peak.radius);
        const Vec3 flank = out * ribs * v * (1.15f - 0.75f * v + 0.6f * v * v) + Vec3(0.16f * rise, 0, 0);
        return lift(peak.at, Foot + peak.height * rise) + flank * peak.radius;
    });
    for (Vertex& vertex : std::span(builder.mesh().vertices).subspan(first)) {
        const Vec3 at = vertex.position;
        const float streak = glm::simplex(at / Vec3(17, 70, 17));
        const float bare = glm::smoothstep(0.5f, 0.7f, (at.y - Foot) / peak.height + 0.3f * streak);
        vertex.color = toBytes(glm::mix(rgb(0x3F9A48), shade(rgb(0xD8A888), 0.9f + 0.15f * streak), bare));
    }
}

void addCopse(MeshBuilder& builder, Random& random) {
    const float radius = random.real(4.5f, 8);
    builder.uv = cell::Hedge.on(cell::Sheet);
    builder.color = glm::mix(rgb(0x2F8A48), rgb(0x6CB844), random.real(0, 1));
    builder.lathe({{0, radius * 1.15f}, {radius * 0.8f, radius * 0.8f}, {radius, -1}}, 5);
}

/// The compass bearing up the slope of the ground at a place on it, in degrees.
float uphill(float yaw, float beyond) {
    constexpr float Step = 0.5f; // degrees round, and metres out
    const Vec3 along = groundAt(yaw + Step, beyond) - groundAt(yaw - Step, beyond);
    const Vec3 out = groundAt(yaw, beyond + Step) - groundAt(yaw, beyond - Step);
    const Vec3 cross = glm::cross(along, out);
    // The upward normal leans down the slope.
    const Vec3 normal = cross.y < 0 ? -cross : cross;
    return glm::degrees(std::atan2(-normal.x, -normal.z));
}

/// Metres along a terrace for each degree of bearing.
float metresPerDegree(float yaw, float beyond) {
    const Vec3 step = groundAt(yaw + 1, beyond) - groundAt(yaw, beyond);
    return glm::length(Vec2(step.x, step.z));
}

/// A house or, where nobody built, a copse, centred on a place of a terrace.
void addPlot(MeshBuilder& builder, Random& random, float yaw, float beyond, Vec2 size) {
    const Vec3 place = groundAt(yaw, beyond);
    const bool built = glm::simplex(place / 110.0f) + random.real(-0.3f, 0.3f) > beyond / 110 - 0.85f;
    // Its back to the slope, so that its frontage runs along the terrace and its front looks down the hill.
    builder.within({place + axis::Up * 0.5f, euler(0, uphill(yaw, beyond) + random.real(-3, 3), 0)}, [&] {
        if (!built) return addCopse(builder, random);
        addFarHouse(builder, random, size, random.between(1, 2));
    });
}

/// Where the houses stand, in metres outside the district.
constexpr float NearestHouse = 4, FarthestHouse = 105;

/// How far out, at a bearing, the ground comes up to a height; none if it stays lower where houses stand.
std::optional<float> reach(float yaw, float height) {
    constexpr int Halvings = 14;
    float low = 0, high = FarthestHouse;
    if (groundAt(yaw, high).y < height) return std::nullopt;
    for (int halving = 0; halving < Halvings; ++halving) {
        const float middle = (low + high) / 2;
        (groundAt(yaw, middle).y < height ? low : high) = middle;
    }
    if (high < NearestHouse) return std::nullopt;
    return high;
}

/// The middles of the plots taken so far, so that no two come too near where terraces draw together.
class Plots {
public:
    bool take(Vec3 place) {
        constexpr float Apart = 8; // metres
        const Vec2 middle{place.x, place.z};
        if (std::ranges::any_of(taken_, [&](Vec2 other) { return glm::distance(other, middle) < Apart; }))
            return false;
        taken_.push_back(middle);
        return true;
    }

private:
    std::vector<Vec2> taken_;
};

/// A row of plots along the contour of the ground at that height, between two bearings.
void addTerrace(MeshBuilder& builder, Random& random, Plots& plots, float fromYaw, float toYaw, float level) {
    constexpr float SkipDegrees = 1; // where the ground does not come up to the terrace
    for (float yaw = fromYaw + random.real(0, 2); yaw < toYaw;) {
        const Vec2 size{random.real(6, 9), random.real(6, 7.5f)};
        const std::optional<float> beyond = reach(yaw, level);
        if (!beyond) {
            yaw += SkipDegrees;
            continue;
        }
        const float degrees = size.x / metresPerDegree(yaw, *beyond);
        if (yaw + degrees > toYaw) return;
        const float middle = yaw + degrees / 2;
        if (const std::optional<float> at = reach(middle, level); at && plots.take(groundAt(middle, *at)))
            addPlot(builder, random, middle, *at, size);
        yaw += degrees + random.real(1, 5) / metresPerDegree(yaw, *beyond);
    }
}

/// Houses stand in rows on terraces cut level into the slope, one every dozen metres or so up it; they crowd
/// some slopes, and woods take the others.
MeshRef settlement(float fromYaw, float toYaw, Random& random) {
    const float middle = (fromYaw + toYaw) / 2;
    Plots plots;
    MeshBuilder builder;
    for (float out = NearestHouse; out < FarthestHouse; out += random.real(11, 14))
        addTerrace(builder, random, plots, fromYaw, toYaw, groundAt(middle, out).y);
    for (const Peak& peak : Peaks) {
        const Vec2 way = peak.at - Middle;
        const float yaw = std::fmod(glm::degrees(std::atan2(way.x, way.y)) + 360, 360.0f);
        if (yaw >= fromYaw && yaw < toYaw) addDome(builder, peak);
    }
    return builder.finish();
}

/// Gives each mesh an equal share of the horizon, made in order of bearing from 0 degrees.
template <std::size_t Count, class Make>
void shareTheHorizon(std::array<MeshRef, Count>& meshes, Make make) {
    const float share = 360.0f / Count;
    for (std::size_t i = 0; i < Count; ++i) meshes[i] = make(share * float(i), share * float(i + 1));
}

} // namespace

Hills modelHills() {
    Hills hills;
    shareTheHorizon(hills.slopes, slopes);
    Random random(17);
    shareTheHorizon(hills.settlements,
                    [&](float fromYaw, float toYaw) { return settlement(fromYaw, toYaw, random); });
    return hills;
}

} // namespace art
