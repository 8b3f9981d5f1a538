/*
 * Lays the district's ground and lines its streets. A solid floor at street level goes down first,
 * then the asphalt and markings of each stretch, then the blocks and outskirts, whose kerbs rise
 * from that floor. Both public functions walk the list from stretches() and work in a frame at a
 * stretch's middle, with z along the street. Blocks come from the Courts table, where `level`
 * decides whether the inside is flush with the pavement or sunk to the street.
 */
#include "art/district/streets.h"

#include "art/district/furniture.h"
#include "art/district/plants.h"
#include "art/district/shapes.h"

#include <glm/gtc/noise.hpp>
#include <optional>

namespace art {
namespace {

using namespace plan;

constexpr float CornerRadius = 3.5f;
constexpr float PaintLevel = StreetLevel + 0.02f;
constexpr Color KerbPaint = rgb(0xDEDAD0);
constexpr Color WhiteLine = rgb(0xE9E6DE);
constexpr Color YellowLine = rgb(0xF2C034);
/// Wheels meet a longer slope than the eye sees, and so ride over it.
constexpr float KerbRun = 0.16f;
constexpr float KerbRamp = 0.55f;

/// The raised ground outside the outermost streets, parted by the four roads out.
constexpr std::array<Plot, 8> Outskirts{{
    {{-4, -4}, {91, 37}},
    {{101, -4}, {260, 37}},
    {{231, 29}, {260, 91}},
    {{231, 101}, {260, 239}},
    {{165, 231}, {260, 260}},
    {{-4, 231}, {155, 260}},
    {{-4, 165}, {25, 239}},
    {{-4, 29}, {25, 155}},
}};

/// What a block's pavement runs round.
struct Court {
    Plot block;
    Ground ground;
    // Either PavementLevel or StreetLevel: layCourt treats whatever isn't PavementLevel as sunk,
    // and the kerb it then lays ends at StreetLevel.
    float level;
    Plot inside = block.grown(-PavementWidth);
};

constexpr std::array<Court, 9> Courts{{
    {plan::block(0, 0), Ground::Cobbles, PavementLevel},
    {Square, Ground::Waves, PavementLevel},
    {plan::block(2, 0), Ground::Asphalt, StreetLevel, CarPark},
    {Market, Ground::Cobbles, PavementLevel},
    {Garden, Ground::Cobbles, PavementLevel},
    {Pitch, Ground::Grass, StreetLevel},
    {plan::block(0, 2), Ground::Cobbles, PavementLevel},
    {Park, Ground::Grass, StreetLevel},
    {plan::block(2, 2), Ground::Cobbles, PavementLevel},
}};

/// The kerb outside `edge` or, with `way` -1, inside it.
void kerb(Site& site, const Plot& edge, float radius, float way) {
    const auto slope = [&](MeshBuilder& builder, float run) {
        // The radius changes along with the edge, so both outlines turn round the same corner
        // centres and the slope keeps its width. With `way` -1 the radius must exceed the 0.55 of
        // KerbRamp; a court's 1.2 leaves 0.65.
        const Outline top = rounded(edge, radius);
        const Outline foot = rounded(edge.grown(run * way), radius + run * way);
        // band takes the outer outline first, which is the foot for an outside kerb but the top
        // for an inside one.
        if (way > 0)
            band(builder, foot, StreetLevel, top, PavementLevel);
        else
            band(builder, top, PavementLevel, foot, StreetLevel);
    };
    slope(site.ground(Ground::Paint, KerbPaint), KerbRun);
    slope(site.solid(Solid::Paved), KerbRamp);
}

/// Ground in patches of slightly different tone, which hide the texture's repeats.
void mottled(Site& site, Ground ground, const Plot& plot, float level) {
    MeshBuilder& builder = site.ground(ground);
    // The builder is shared by everything laid with this ground, so the tint must begin at the
    // first new vertex. An index is kept because adding vertices may move them in memory.
    const std::size_t first = builder.mesh().vertices.size();
    builder.surface(glm::max(IVec2(plot.size() / 9.0f), 1),
                    [&](float u, float v) { return lift(plot.min + plot.size() * Vec2(u, 1 - v), level); });
    for (Vertex& vertex : std::span(builder.mesh().vertices).subspan(first))
        vertex.color = toBytes(shade(color::White, 0.93f + 0.12f * glm::simplex(vertex.position / 17.0f)));
}

void layCourt(Site& site, const Court& court) {
    constexpr float InnerRadius = 1.2f;
    const Outline outer = rounded(court.block, CornerRadius);
    const Outline inner = rounded(court.inside, InnerRadius);
    kerb(site, court.block, CornerRadius, 1);
    band(site.ground(Ground::Paving), outer, PavementLevel, inner, PavementLevel);
    if (court.level == PavementLevel) {
        fill(site.ground(court.ground), inner, court.level);
        fill(site.solid(Solid::Paved), outer, court.level);
    } else {
        // The middle gets no solid of its own here; the floor that layStreets lays at street level
        // carries it.
        mottled(site, court.ground, court.inside, court.level);
        band(site.solid(Solid::Paved), outer, PavementLevel, inner, PavementLevel);
        kerb(site, court.inside, InnerRadius, -1);
    }
}

/// From crossing to crossing.
struct Stretch {
    Vec2 from;
    Vec2 to;

    float length() const { return glm::distance(from, to); }
    /// In its middle, with z along it.
    Pose pose(float level) const { return {lift((from + to) / 2.0f, level), headingTo(lift(to - from, 0))}; }
};

std::vector<Stretch> stretches() {
    std::vector<Stretch> all{
        {{96, -4}, {96, 42}}, {{226, 96}, {260, 96}}, {{160, 226}, {160, 260}}, {{-4, 160}, {30, 160}}};
    // Four streets each way in three parts make 24 stretches, and the roads out bring them to 28.
    // `from` must be the lower corner, since layStreets takes the two ends for a plot's min and
    // max.
    for (int street = 0; street < 4; ++street) {
        for (int part = 0; part < 3; ++part) {
            all.push_back({{StreetsX[street], StreetsZ[part]}, {StreetsX[street], StreetsZ[part + 1]}});
            all.push_back({{StreetsX[part], StreetsZ[street]}, {StreetsX[part + 1], StreetsZ[street]}});
        }
    }
    return all;
}

void markStretch(Site& site, float length) {
    constexpr float Height = PaintLevel - StreetLevel;
    // Dashes keep 12 m from either end. The crossing's stripes lie 6 to 8.8 m from it, so the two
    // don't meet.
    inBays(length - 24, 6, [&](float z, float) {
        mat(site.ground(Ground::Paint, YellowLine), around({0, z}, {0.18f, 3}), Height);
    });
    for (const float end : {-1.0f, 1.0f}) {
        inBays(8.6f, 1.2f, [&](float x, float) {
            mat(site.ground(Ground::Paint, WhiteLine), around({x, end * (length / 2 - 7.4f)}, {0.6f, 2.8f}),
                Height);
        });
    }
    fill(site.ground(Ground::Paint, rgb(0x4C4848)), oval({2.2f, site.random.real(-9, 9)}, Vec2(0.45f), 8),
         Height);
}

/// Poles down the right-hand kerb and trees down the left.
void lineStretch(Site& site, float length) {
    constexpr float Kerbside = HalfStreet + 0.5f;
    // The way into each block, at the middle of its side, stays open.
    constexpr float OffAxis = 3.5f;
    std::optional<Vec3> lastTop;
    inBays(length - 8, 18, [&](float middle, float) {
        // An odd number of bays puts one at 0, right before the way in, so poles move 3.5 m one
        // way and trees 3.5 m the other.
        const float z = middle + OffAxis;
        std::optional<Vec3> top;
        site.at({Kerbside, 0, z}, 90, [&] {
            if (const float height = addPole(site); height > 0) top = Vec3(Kerbside, height, z);
        });
        if (top && lastTop) addWires(site, *lastTop, *top);
        // A missing pole clears this too, so no wire spans the gap it leaves and the next pole
        // starts a new run.
        lastTop = top;
    });
    inBays(length - 16, 16, [&](float z, float) {
        site.at({-Kerbside - 0.2f, 0, z - OffAxis}, 0,
                [&] { site.random.chance(0.3f) ? addPalm(site) : addTree(site, 5.5f); });
    });
}

} // namespace

void layStreets(Site& site) {
    mat(site.solid(Solid::Earth), {Vec2(-4), Vec2(260)}, StreetLevel);
    for (const Stretch& stretch : stretches()) {
        // Rounding a corner at 3.5 m cuts it back by 3.5 - 3.5 / sqrt 2, about 1.03 m, from both
        // sides at its deepest. The extra 1.5 m of asphalt fills that notch.
        mat(site.ground(Ground::Asphalt), Plot{stretch.from, stretch.to}.grown(HalfStreet + 1.5f),
            StreetLevel);
        site.at(stretch.pose(StreetLevel), [&] { markStretch(site, stretch.length()); });
    }
    for (const Court& court : Courts) layCourt(site, court);
    for (const Plot& plot : Outskirts) {
        kerb(site, plot, CornerRadius, 1);
        fill(site.ground(Ground::Paving), rounded(plot, CornerRadius), PavementLevel);
        fill(site.solid(Solid::Paved), rounded(plot, CornerRadius), PavementLevel);
    }
}

void lineStreets(Site& site) {
    for (const Stretch& stretch : stretches())
        site.at(stretch.pose(PavementLevel), [&] { lineStretch(site, stretch.length()); });
}

} // namespace art
