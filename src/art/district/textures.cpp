/*
 * Paints the district's textures and derives the ground's normal maps from the finished pictures.
 * A ground is a plain function from a point in 0..1 to a colour: `paint` runs it over every texel,
 * `normalsOf` turns brightness into slopes, and the constructor hands both to the library under
 * names from Coverings. The patterns must repeat at the edges, which rests on whole cell counts
 * and wrapped cells.
 */
#include "art/district/textures.h"

#include "art/district/atlas.h"
#include "engine/math/random.h"

#include <glm/gtc/noise.hpp>

namespace art {
namespace {

constexpr int Side = 256;

/// Smooth noise in about -1..1 that repeats with the texture, `cells` times finer than it.
float noise(Vec2 at, float cells) {
    // The period is `cells` itself, so it must be a whole number for the edges to match.
    return glm::perlin(at * cells, Vec2(cells));
}

/// A number in 0..1 that is always the same for a cell.
float lot(IVec2 cell, int salt = 0) {
    // The factors keep seeds apart: the last texel, 255 by 255, gives 1,045,500, still below the
    // 16,777,259 that one step of salt adds.
    return Random(std::uint64_t(cell.x + cell.y * 4099 + salt * 16777259)).real(0, 1);
}

float grain(Vec2 at) {
    return lot(IVec2(at * float(Side))) - 0.5f;
}

/// The stone of a mosaic that a point lies on.
struct Pebble {
    Vec2 centre;
    float tone;
    /// 0 in a joint, rising to 1 on the stone.
    float body;
};

Pebble pebbleAt(Vec2 at, int count) {
    const Vec2 point = at * float(count);
    Pebble pebble{};
    float nearest = 9;
    float second = 9;
    for (int i = 0; i < 9; ++i) {
        const IVec2 cell = IVec2(point) + IVec2(i % 3 - 1, i / 3 - 1);
        // A neighbour may be cell -1, which % alone would leave negative; adding `count` first
        // turns it into count - 1. The draws use the wrapped cell, so a stone cut by one edge goes
        // on at the other.
        const IVec2 wrapped = (cell + count) % count;
        const Vec2 centre = Vec2(cell) + 0.25f + Vec2(lot(wrapped, 1), lot(wrapped, 2)) / 2.0f;
        const float distance = glm::distance(point, centre);
        // Must come before `nearest` is lowered. With 0.5 and 0.8 so far, a distance of 0.3 moves
        // 0.5 into `second`, while 0.6 goes there itself.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) pebble = {centre / float(count), lot(wrapped, 3), 0};
        nearest = std::min(nearest, distance);
    }
    pebble.body = glm::smoothstep(0.0f, 0.22f, second - nearest);
    return pebble;
}

Color asphalt(Vec2 at) {
    return shade(rgb(0x77757A), 1 + 0.045f * noise(at, 3) + 0.03f * noise(at, 16) + 0.13f * grain(at));
}

Color paving(Vec2 at) {
    const Vec2 inSlab = glm::fract(at * 4.0f);
    const float joint = std::min(inSlab.x, inSlab.y) < 0.03f ? 0.78f : 1;
    const float tone = 0.95f + 0.08f * lot(IVec2(at * 4.0f)) + 0.04f * noise(at, 6) + 0.06f * grain(at);
    return shade(rgb(0xC6B9A6), joint * tone);
}

Color waves(Vec2 at) {
    const Pebble pebble = pebbleAt(at, 40);
    // Pulling the point towards its stone's centre makes the border between dark and light step
    // round stones more than cut through them.
    const Vec2 place = glm::mix(at, pebble.centre, 0.6f);
    const bool dark = glm::fract(place.y * 2 + 0.3f * std::sin(place.x * 2 * Pi)) < 0.42f;
    return shade(dark ? rgb(0x6E6C78) : rgb(0xEEDABC),
                 (0.93f + 0.1f * pebble.tone) * (0.85f + 0.15f * pebble.body));
}

Color cobbles(Vec2 at) {
    const Pebble pebble = pebbleAt(at, 14);
    return shade(glm::mix(rgb(0xC9A486), rgb(0xB9AFA4), pebble.tone),
                 0.68f + 0.26f * pebble.body + 0.06f * grain(at));
}

Color earth(Vec2 at) {
    const Color soil = glm::mix(rgb(0xBF7E4E), rgb(0xD29E68), 0.5f + 0.5f * noise(at, 4));
    // Grain stays below 0.5, so about 8 texels in 1000 get the light speck.
    return shade(soil, 1 + 0.05f * noise(at, 24) + 0.1f * grain(at) + (grain(at) > 0.492f ? 0.15f : 0));
}

Color grass(Vec2 at) {
    const Color green = glm::mix(rgb(0x5CA23C), rgb(0x88BC48), 0.5f + 0.45f * noise(at, 4));
    return shade(green, 1 + 0.1f * noise(at, 48) + 0.15f * grain(at));
}

Color water(Vec2 at) {
    // The absolute value folds the noise at 0, which draws thin light lines where it changes sign.
    const float ripple = std::abs(noise(at, 5) + 0.4f * noise(at, 11));
    return glm::mix(rgb(0x8FDCE6), rgb(0x3AA8CC), glm::smoothstep(-0.08f, 0.14f, ripple));
}

struct Covering {
    const char* name;
    float repeat;
    Color (*colourAt)(Vec2);
};

/// In the order of `Ground`.
constexpr std::array<Covering, TexturedGroundCount> Coverings{{
    {"Asphalt", 6, asphalt},
    {"Paving", 4, paving},
    {"Waves", 4.5f, waves},
    {"Cobbles", 3.5f, cobbles},
    {"Earth", 6, earth},
    {"Grass", 6, grass},
    {"Water", 7, water},
}};

Bitmap paint(const Covering& covering) {
    Bitmap bitmap{IVec2(Side)};
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            bitmap.at(x, y) = toBytes(covering.colourAt((Vec2(x, y) + 0.5f) / float(Side)));
    return bitmap;
}

/// Takes what is lighter to be higher.
Bitmap normalsOf(const Bitmap& picture) {
    const auto height = [&](int x, int y) { return float(picture.at(x % Side, y % Side).g) / 160; };
    Bitmap normals{IVec2(Side)};
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Positive where the ground drops towards the next texel, which tilts the normal that
            // way. Neighbours wrap round, so slopes join at the edges.
            const Vec2 fall = height(x, y) - Vec2(height(x + 1, y), height(x, y + 1));
            normals.at(x, y) =
                toBytes({glm::normalize(Vec3(glm::clamp(fall * 4.5f, -0.8f, 0.8f), 1)) / 2.0f + 0.5f, 1});
        }
    }
    return normals;
}

Bitmap paintSheet() {
    Painter painter(IVec2(cell::Sheet * Cell::Unit));
    paintSurfaces(painter);
    paintOpenings(painter);
    paintSignsAndMurals(painter);
    return painter.finish();
}

} // namespace

float repeatOf(Ground ground) {
    return ground < Ground::Paint ? Coverings[static_cast<int>(ground)].repeat : 1;
}

DistrictTextures::DistrictTextures(Library& library)
    : sheet(library.texture("DistrictSheet", paintSheet)),
      cutouts(library.texture("DistrictCutouts", paintCutouts)) {
    for (int i = 0; i < TexturedGroundCount; ++i) {
        const std::string name = Coverings[i].name;
        ground[i] = library.texture(
            name, [i] { return paint(Coverings[i]); }, Wrap::Repeat);
        // Needs ground[i] to be set already; the callback keeps its own copy of that reference and
        // reads the picture through it.
        groundNormals[i] = library.texture(
            name + "Normals", [picture = ground[i]] { return normalsOf(*picture->bitmap()); }, Wrap::Repeat);
    }
}

} // namespace art
