#include "art/sky/skies.h"

#include "art/sky/clouds.h"

namespace art {
namespace {

enum Hour { Morning, Noon, EarlyAfternoon, LateAfternoon, GoldenHour, Sunset, Dusk };

/// Colours are 0xRRGGBB.
struct Row {
    std::uint32_t zenith, middle, horizon, glow;
    float glowStrength;
    std::uint32_t cloudLight, cloudShade;
    float cloudCover;
    std::uint32_t sunlight, fromAbove, fromBelow;
    float fogDistance;
};

// clang-format off
constexpr std::array<Row, 7> Rows{{
    // zenith  middle    horizon   glow             clouds                     sun       above     below     fog
    {0x3E8FDC, 0x86CBF0, 0xF2F0DC, 0xFFF6D8, 0.60f, 0xFFFDF4, 0xBFD0EA, 0.36f, 0xFFF0D0, 0xDCE8FF, 0xDDD0C2, 300},
    {0x125CD0, 0x3D9BF0, 0xBDE4FA, 0xF0FAFF, 0.45f, 0xFFFFFF, 0xB0C8EC, 0.26f, 0xFFF8E2, 0xD0E0FF, 0xDCCDBA, 480},
    {0x1B7FD6, 0x4DBDEB, 0xD0F2F2, 0xFFFBE6, 0.45f, 0xFFFFFF, 0x9DB8DC, 0.47f, 0xFFF2CF, 0xD8E8FF, 0xE0D0BA, 420},
    {0x3468C4, 0x7FB0E6, 0xFBE6C4, 0xFFE9B8, 0.60f, 0xFFF3DC, 0xAAB0D6, 0.40f, 0xFFE2A8, 0xE0E2FF, 0xE6CDB4, 380},
    {0x3F78B8, 0x9DBBCB, 0xFFD98C, 0xFFD57A, 0.85f, 0xFFE6AE, 0xB39CA6, 0.37f, 0xFFD27E, 0xFFEDE6, 0xF0CDAA, 340},
    {0x4A4FA6, 0xD98BA6, 0xFFB26B, 0xFFB860, 0.90f, 0xFFC79A, 0x96679E, 0.43f, 0xFFAE6B, 0xF5D6EB, 0xE0B4A6, 320},
    {0x171C52, 0x54479A, 0xE8826B, 0xFF8F4D, 0.90f, 0xF0909A, 0x453A7A, 0.34f, 0xFF8A52, 0xA39ED6, 0x94809E, 380},
}};
// clang-format on

Daylight makeDaylight(Library& library, Hour hour) {
    const Row& row = Rows[hour];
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
                  .fogDistance = row.fogDistance};
    return {std::make_shared<Sky>(sky), rgb(row.sunlight)};
}

} // namespace

void Backdrop::showWith(Light& sun) const {
    sun.scene().system<Environment>().sky = sky;
    sun.color = sunlight;
    sun.object().setRotation(euler(sunPitch, sunYaw, 0));
}

Skies::Skies(Library& library) {
    for (std::size_t hour = 0; hour < city.size(); ++hour)
        city[hour] = makeDaylight(library, static_cast<Hour>(hour));
    title = {{{city[EarlyAfternoon], 42, 215},
              {city[GoldenHour], 14, 150},
              {city[Morning], 30, 145},
              {city[Sunset], 9, 208},
              {city[Dusk], 4, 155}}};
}

} // namespace art
