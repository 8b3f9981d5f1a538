/*
 * Paints the textures that the car's meshes read: one sheet for each look and two kinds of glass.
 * The sheet is washed in the car's paint, then each view is drawn around its own origin in metres,
 * at the positions the mesh projects to. Later strokes cover earlier ones, so the order within a
 * drawing matters. Windows are cut to a low alpha, which lets one sheet serve both tinted and
 * clear glazing.
 */
#include "art/vehicles/car_sheet.h"

#include "art/common/painter.h"
#include "art/vehicles/car.h"
#include "engine/math/random.h"

#include <array>

namespace art {

namespace {

struct Look {
    Color paint;
    Color roof;
    /// Clear for none.
    Color stripe;
    const char* plate;
};

constexpr Color Cream = rgb(0xfff4dc);
// Indexed by look, with one row for each of 0..car::Looks. A new look needs both a larger Looks
// and a row here; a missing row would compile and leave its plate a null pointer.
constexpr std::array<Look, car::Looks + 1> LookTable{{
    {rgb(0xffbe1a), rgb(0xffbe1a), rgb(0x23262e), "PIP 4A01"},
    {rgb(0xdd3730), Cream, color::Clear, "RAB 1O72"},
    {rgb(0x2b7fe0), rgb(0x2b7fe0), Cream, "CEU 7Z15"},
    {rgb(0x35b89a), Cream, color::Clear, "VEN 7O38"},
    {rgb(0xf3efe6), rgb(0x30343c), rgb(0xdd3730), "LIN 8A26"},
    {rgb(0xf5791f), rgb(0xf5791f), color::Clear, "SOL 3R94"},
    {rgb(0x8a4fc7), Cream, color::Clear, "LUA 5K60"},
}};

constexpr Color Rubber = rgb(0x1c1d22);
constexpr Color Chrome = rgb(0xe4e8ee);
constexpr Color Seam = rgb(0x000000, 0.45f);
constexpr Color Amber = rgb(0xffa31a);

/// Draws in the car's own metres, around a drawing's origin.
template <class Draw>
void inDrawing(Painter& p, Vec2 origin, float ySign, Draw&& draw) {
    p.save();
    p.translate(origin);
    // A sign of -1 turns y upwards for the views that measure height from the ground. Saving and
    // restoring keeps the shift, the flip and any turn made by the drawing from reaching the next
    // one.
    p.scale({1, ySign});
    draw();
    p.restore();
}

void window(Painter& p, std::initializer_list<Vec2> corners, Vec2 sky, Vec2 ground) {
    constexpr float Open = 0.3f;
    // The order matters: the seal is stroked along the edge, the erasing cuts away its inner half
    // and the paint, and the fill then leaves an alpha of 0.3. Without the erasing the pane would
    // stay opaque.
    p.polygon(corners).stroke(Rubber, 0.05f);
    p.polygon(corners).erase();
    // The colours change quickly between 0.45 and 0.5, which gives the glass a reflected horizon.
    p.polygon(corners).fillLinear(sky, ground,
                                  {{0, rgb(0x8fbbd8, Open)},
                                   {0.45f, rgb(0x3f6580, Open)},
                                   {0.5f, rgb(0x243a4e, Open)},
                                   {1, rgb(0x16222f, Open)}});
}

void shadeLow(Painter& p, float halfWidth) {
    // Darkens from nothing at a height of 0.62 to 0.4 at 0.2. It is called after the paint and
    // stripes but before lamps and trim, so those stay bright.
    p.rect({-halfWidth, 0}, {2 * halfWidth, 0.62f})
        .fillLinear({0, 0.62f}, {0, 0.2f}, {{0, rgb(0x1a1020, 0)}, {1, rgb(0x1a1020, 0.4f)}});
}

void drawSide(Painter& p, const Look& look) {
    // Begins just above the waist of the body at 0.94, so the second colour covers the cabin only.
    p.rect({-2, 0.96f}, {4, 0.59f}).fill(look.roof);
    // With a clear stripe this fill leaves the paint as it is.
    p.rect({-2, 0.38f}, {4, 0.08f}).rect({-2, 0.48f}, {4, 0.02f}).fill(look.stripe);
    shadeLow(p, 2);
    p.rect({-1, 0.15f}, {2, 0.13f}).fill(Rubber);
    // Wider than the mesh's arch of 0.37, so a dark lip of 0.04 is left around each opening.
    for (Vec3 wheel : {car::FrontWheel, car::RearWheel}) p.circle({wheel.z, wheel.y}, 0.41f).fill(Rubber);
    p.moveTo({0.74f, 0.95f})
        .lineTo({0.7f, 0.33f})
        .lineTo({-0.44f, 0.33f})
        .lineTo({-0.5f, 0.95f})
        .stroke(Seam, 0.014f);
    p.line({-1.72f, 0.945f}, {0.86f, 0.945f}).stroke(Chrome, 0.022f);
    p.rect({-0.42f, 0.79f}, {0.17f, 0.035f}, 0.017f).fillOutlined(Chrome, Seam, 0.012f);
    p.circle({-1.42f, 0.8f}, 0.05f).stroke(Seam, 0.012f);
    p.rect({1.52f, 0.64f}, {0.1f, 0.04f}, 0.015f).fill(Amber);
    window(p, {{-0.42f, 1}, {0.68f, 1}, {0.26f, 1.36f}, {0.16f, 1.39f}, {-0.42f, 1.4f}}, {0, 1.4f},
           {0.1f, 1});
    window(p, {{-1.4f, 1}, {-0.56f, 1}, {-0.56f, 1.4f}, {-1.04f, 1.385f}, {-1.13f, 1.35f}}, {-1, 1.4f},
           {-0.9f, 1});
}

void drawTop(Painter& p, const Look& look) {
    // Here x runs along the car and y across it. Only the right half is drawn, since the left
    // mirrors it, and shapes begin at -0.1 or so to run past the middle line and leave no seam.
    p.rect({-1.72f, -0.1f}, {2.58f, 1}).fill(look.roof);
    // Covers 0.05 to 0.22 from the middle, so mirroring gives two stripes with a gap of 0.1.
    p.rect({-2, 0.05f}, {4, 0.17f}).fill(look.stripe);
    p.moveTo({1, -0.1f})
        .lineTo({0.98f, 0.6f})
        .lineTo({1.76f, 0.5f})
        .lineTo({1.8f, -0.1f})
        .stroke(Seam, 0.014f);
    window(p, {{0.82f, -0.08f}, {0.82f, 0.6f}, {0.36f, 0.52f}, {0.36f, -0.08f}}, {0.36f, 0}, {0.82f, 0.1f});
    window(p, {{-1.66f, -0.08f}, {-1.66f, 0.57f}, {-1.3f, 0.5f}, {-1.3f, -0.08f}}, {-1.3f, 0},
           {-1.66f, 0.1f});
    p.line({0.85f, 0.1f}, {0.78f, 0.48f}).stroke(Rubber, 0.018f);
}

void drawFront(Painter& p) {
    shadeLow(p, 0.9f);
    p.rect({-0.7f, 0.5f}, {1.4f, 0.22f}, 0.1f).fillOutlined(Rubber, Chrome, 0.014f);
    for (float y : {0.56f, 0.61f, 0.66f}) p.line({-0.38f, y}, {0.38f, y}).stroke(rgb(0x8a9099), 0.014f);
    p.circle({0, 0.61f}, 0.05f).fillOutlined(Chrome, Rubber, 0.02f);
}

void drawBack(Painter& p, const Look& look) {
    // Covers 0.05 to 0.22 on each side, as in drawTop, so the stripes meet over the edge of the
    // tail.
    for (float side : {-1.0f, 1.0f}) p.rect({side * 0.135f - 0.085f, 0.68f}, {0.17f, 0.4f}).fill(look.stripe);
    shadeLow(p, 0.9f);
    p.rect({-0.36f, 0.47f}, {0.72f, 0.21f}, 0.04f).fill(Seam);
    for (float side : {-1.0f, 1.0f}) {
        p.rect({side * 0.56f - 0.14f, 0.56f}, {0.28f, 0.2f}, 0.04f)
            .fillOutlined(rgb(0xe81c24), Rubber, 0.018f);
        p.rect({side * 0.63f - 0.06f, 0.69f}, {0.12f, 0.06f}, 0.02f).fill(Amber);
        p.rect({side * 0.49f - 0.06f, 0.69f}, {0.12f, 0.06f}, 0.02f).fill(Cream);
        p.line({side * 0.46f, 0.62f}, {side * 0.66f, 0.62f}).stroke(rgb(0xff8a78), 0.025f);
    }
}

void drawHub(Painter& p) {
    // Goes past the wheel's disc, which ends at HubRadius + 0.015, so no body paint shows around
    // the hub.
    p.circle({}, sheet::HubRadius + 0.05f).fill(Rubber);
    p.circle({}, sheet::HubRadius - 0.018f).stroke(Chrome, 0.034f);
    for (int spoke = 0; spoke < 5; ++spoke) {
        // Each turn adds to the last, so the five spokes stand at even steps of a full circle.
        p.rotate(72);
        p.line({}, {0, sheet::HubRadius - 0.035f}).stroke(Chrome, 0.06f);
    }
    p.circle({}, 0.045f).fill(rgb(0x70767f));
}

void drawPlate(Painter& p, const char* number) {
    // Reaches 0.05 beyond the plate, so that smoothed reads at its border do not pick up the
    // paint.
    p.rect(Vec2(-0.05f), sheet::PlateSize + 0.1f).fill(Rubber);
    p.rect(Vec2(0.012f), sheet::PlateSize - 0.024f, 0.03f).fill(color::White);
    p.rect(Vec2(0.012f), {sheet::PlateSize.x - 0.024f, 0.055f}, 0.02f).fill(rgb(0x1f4fb0));
    // Fonts do not shape well at sizes below one unit.
    p.scale(Vec2(0.01f));
    // Positions are in hundredths now: 50 times the width is the middle of the plate, and 17 is
    // 0.17 down. Shapes measured in metres must come before the scaling.
    p.text(number, {sheet::PlateSize.x * 50, 17}, 20, ui::Font::Heading, 82).fill(Rubber);
}

/// A web of cracks around the place where something struck.
void drawCracks(Painter& p, Vec2 centre, float reach) {
    constexpr int Rays = 13;
    constexpr Color Crack = rgb(0xffffff, 0.9f);
    // A fixed seed, so the cracks are the same each time they are painted.
    Random random(7);
    std::array<Vec2, Rays> tips;
    for (int i = 0; i < Rays; ++i) {
        // Neighbouring rays are one step apart and each strays by at most 0.3 of a step, so gaps
        // stay between 0.4 and 1.6 steps and the rays keep their order. The rings rely on that to
        // go round without crossing themselves.
        const float angle = (static_cast<float>(i) + random.real(-0.3f, 0.3f)) * 2 * Pi / Rays;
        tips[i] = Vec2(std::cos(angle), std::sin(angle)) * reach * random.real(0.7f, 1.2f);
        p.line(centre, centre + tips[i]).stroke(Crack, 0.011f);
    }
    for (float ring : {0.18f, 0.38f, 0.62f})
        for (int i = 0; i < Rays; ++i)
            p.line(centre + tips[i] * ring, centre + tips[(i + 1) % Rays] * ring).stroke(Crack, 0.008f);
    p.circle(centre, reach / 3).fillRadial(centre, reach / 3, {{0, Crack}, {1, rgb(0xffffff, 0)}});
}

} // namespace

Bitmap paintCarLook(int number) {
    // Throws std::out_of_range for a number outside the table, negative ones included.
    const Look& look = LookTable.at(number);
    Painter p({512, 512}, Vec2(sheet::Size));
    // Comes first, since it covers the whole sheet; whatever is not drawn on keeps the paint.
    p.wash(look.paint);
    inDrawing(p, sheet::Side, -1, [&] { drawSide(p, look); });
    inDrawing(p, sheet::Top, 1, [&] { drawTop(p, look); });
    inDrawing(p, sheet::Front, -1, [&] { drawFront(p); });
    inDrawing(p, sheet::Back, -1, [&] { drawBack(p, look); });
    inDrawing(p, sheet::Hub, 1, [&] { drawHub(p); });
    inDrawing(p, sheet::Plate, 1, [&] { drawPlate(p, look.plate); });
    // The spot that plain shapes read by default. It is far larger than a single point, so blurred
    // reads still find pure white.
    p.rect(sheet::White - Vec2(0.4f, 0.22f), {0.8f, 0.44f}).fill(color::White);
    return p.finish();
}

Bitmap paintCarGlass(bool cracked) {
    // Whole glass is one even colour, so 4 pixels a side are enough; the cracks need the full 512.
    Painter p(IVec2(cracked ? 512 : 4), Vec2(sheet::Size));
    p.wash(rgb(0x6fa3c2, 0.38f));
    // Centred in the windscreen that drawTop places between 0.36 and 0.82. Both halves of the
    // cabin read this drawing, so the cracks appear on the left as well.
    if (cracked) inDrawing(p, sheet::Top, 1, [&] { drawCracks(p, {0.58f, 0.2f}, 0.42f); });
    return p.finish();
}

} // namespace art
