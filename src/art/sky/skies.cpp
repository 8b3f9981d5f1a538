/*
 * Turns a table of colours into one daylight for each hour, and picks five of them for the title,
 * each with its own sun direction. The hour is an index shared by the table, the skies and the
 * title's choices. Showing a backdrop writes its sky, light colour and sun direction into the
 * light's scene.
 */
#include "art/sky/skies.h"

#include "art/sky/clouds.h"

namespace art {
namespace {

// The values index Rows and `city`, so the order here has to match the table's rows.
enum Hour { Morning, Noon, EarlyAfternoon, LateAfternoon, GoldenHour, Sunset, Dusk };

/// Colours are 0xRRGGBB.
struct Row {
    std::uint32_t zenith, middle, horizon, glow;
    float glowStrength;
    std::uint32_t cloudLight, cloudShade;
    float cloudCover;
    std::uint32_t sunlight, fromAbove, fromBelow;
    float exposure, fogDistance;
};

// clang-format off
constexpr std::array<Row, 7> Rows{{
    // zenith  middle    horizon   glow             clouds                     sun       above     below
    {0x2F86DE, 0x72C2F2, 0xF0F2DF, 0xFFF6D8, 0.50f, 0xFFFDF4, 0xB9CCEC, 0.35f, 0xFFEEC8, 0xE2ECFF, 0xFAEEDC, 0.95f, 420},
    {0x125CD0, 0x3D9BF0, 0xBDE4FA, 0xF0FAFF, 0.45f, 0xFFFFFF, 0xB0C8EC, 0.27f, 0xFFF4D2, 0xDCE8FF, 0xFFF2E0, 0.95f, 620},
    {0x1580D8, 0x45BAEB, 0xD0F2F2, 0xFFFBE6, 0.45f, 0xFFFFFF, 0xA6C0E2, 0.42f, 0xFFF0C8, 0xDAEAFF, 0xFCECD8, 1.00f, 560},
    {0x2A62C8, 0x6CA8EC, 0xFBE6C4, 0xFFE9B8, 0.60f, 0xFFF6E2, 0xB6BCE0, 0.34f, 0xFFE2A4, 0xDEE0FF, 0xFFE0BE, 1.15f, 520},
    {0x2A74C0, 0x86C2DC, 0xFFD685, 0xFFD57A, 0.85f, 0xFFEBB8, 0xD6A6A0, 0.35f, 0xFFD078, 0xF0E6F0, 0xEBCDB0, 1.80f, 480},
    {0x3C48A8, 0xC982B4, 0xFFAE62, 0xFFB860, 0.90f, 0xFFCC9A, 0xA868A4, 0.39f, 0xFFAC60, 0xE0CDF0, 0xD6B0AA, 1.80f, 460},
    {0x171C52, 0x54479A, 0xE8826B, 0xFF8F4D, 0.90f, 0xF0909A, 0x52428A, 0.31f, 0xFF8A48, 0x9EA0DC, 0x8F80A6, 1.50f, 520},
}};
// clang-format on

Daylight makeDaylight(Library& library, Hour hour) {
    const Row& row = Rows[hour];
    // The hours share one cloud picture but start at different spots in it: Sunset has the value 5
    // and shifts it by (1.85, 3.05), which Wrap::Repeat allows to pass 1.
    const Sky sky{.zenith = rgb(row.zenith),
                  .middle = rgb(row.middle),
                  .horizon = rgb(row.horizon),
                  .glow = rgb(row.glow, row.glowStrength),
                  .clouds = library.texture("Clouds", paintClouds, Wrap::Repeat),
                  .cloudLight = rgb(row.cloudLight),
                  .cloudShade = rgb(row.cloudShade),
                  .cloudCover = row.cloudCover,
                  .cloudOffset = Vec2(0.37f, 0.61f) * static_cast<float>(hour),
                  .lightFromAbove = rgb(row.fromAbove),
                  .lightFromBelow = rgb(row.fromBelow),
                  .exposure = row.exposure,
                  .fogDistance = row.fogDistance};
    return {std::make_shared<Sky>(sky), rgb(row.sunlight)};
}

} // namespace

// Needs a light that already belongs to a scene, as the environment is reached through it.
void Backdrop::showWith(Light& sun) const {
    sun.scene().system<Environment>().sky = sky;
    sun.color = sunlight;
    sun.object().setRotation(euler(sunPitch, sunYaw, 0));
}

Skies::Skies(Library& library) {
    for (std::size_t hour = 0; hour < city.size(); ++hour)
        city[hour] = makeDaylight(library, static_cast<Hour>(hour));
    // Copies from `city`, so the loop has to come first. A copy shares its Sky with the city's
    // entry.
    title = {{{city[EarlyAfternoon], 42, 215},
              {city[GoldenHour], 14, 150},
              {city[Morning], 30, 145},
              {city[Sunset], 9, 208},
              {city[Dusk], 4, 155}}};
}

} // namespace art
