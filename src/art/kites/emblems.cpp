/*
 * Draws the emblems that sit in the middle of a kite, each as a body in the ink colour with
 * borders and details in the trim colour. They are drawn around the origin at roughly unit size,
 * some reaching a little beyond, and the caller sets place and scale beforehand. Shapes gather in
 * the painter's path until a fill or stroke uses them, so the order of calls decides which parts
 * share a colour and which lie on top.
 */
#include "art/kites/motifs.h"

namespace art::motif {
namespace {

constexpr float Border = 0.11f;

// Starts at the tip below and passes the notch at the top. The path is left unfilled, so that
// spade can add a stem before colouring it.
Painter& heartShape(Painter& painter) {
    painter.moveTo({0, 0.95f}).curveTo({-1.7f, -0.2f}, {-0.6f, -1.35f}, {0, -0.45f});
    return painter.curveTo({0.6f, -1.35f}, {1.7f, -0.2f}, {0, 0.95f}).close();
}

/// Adds a polygon of which only the right half is given, from the top down.
Painter& symmetric(Painter& painter, std::initializer_list<Vec2> half) {
    std::vector<Vec2> corners(half);
    // Walks the given half backwards with x negated, which closes the shape from the bottom up.
    // The crown's 4 corners become 8; a corner on the axis is then repeated, which does not alter
    // the shape. Counting down inside the condition keeps the unsigned index from wrapping below
    // zero.
    for (std::size_t i = half.size(); i-- > 0;) corners.push_back(corners[i] * Vec2(-1, 1));
    return painter.polygon(corners);
}

} // namespace

void star(Painter& painter, Color ink, Color trim) {
    painter.star({}, 5, 1.1f, 0.46f).fillOutlined(ink, trim, Border);
}

void target(Painter& painter, Color ink, Color trim) {
    painter.circle({}, 0.85f).fillOutlined(ink, trim, Border);
    // Covers radii from 0.31 to 0.53, leaving a bull's-eye of ink inside.
    painter.circle({}, 0.42f).stroke(trim, 0.22f);
}

void heart(Painter& painter, Color ink, Color trim) {
    heartShape(painter).fillOutlined(ink, trim, Border);
}

void sun(Painter& painter, Color ink, Color trim) {
    painter.star({}, 12, 1.1f, 0.68f).fillOutlined(ink, trim, Border / 2);
    painter.circle({}, 0.5f).stroke(trim, Border);
}

void moon(Painter& painter, Color ink, Color trim) {
    // The outer arc runs through the bottom from the right horn to the left one, and the inner arc
    // returns the other way. Their ends nearly meet, at about (-0.72, -0.6) and (-0.70, -0.6), so
    // the horns come out sharp.
    painter.moveTo({0.72f, -0.6f}).arc({}, 0.94f, -40, 220).arc({0, -0.32f}, 0.76f, 202, -22).close();
    painter.fillOutlined(ink, trim, Border);
    painter.star({0, -0.35f}, 5, 0.45f, 0.19f).fillOutlined(ink, trim, Border / 2);
}

void bolt(Painter& painter, Color ink, Color trim) {
    painter.polygon(
        {{0.4f, -1.2f}, {0.18f, -0.25f}, {0.7f, -0.25f}, {-0.4f, 1.2f}, {-0.18f, 0.25f}, {-0.7f, 0.25f}});
    painter.fillOutlined(ink, trim, Border);
}

void eyes(Painter& painter, Color ink, Color trim) {
    // The eyeballs are white whatever the papers, so the pupils take whichever of the two colours
    // has less green.
    const Color dark = ink.g < trim.g ? ink : trim;
    mirrored(painter, [&] {
        painter.moveTo({0.18f, 0.05f})
            .lineTo({1.35f, -0.6f})
            .curveTo({1.4f, 0.5f}, {0.5f, 0.6f}, {0.18f, 0.05f});
        painter.fillOutlined(color::White, dark, Border);
        painter.circle({0.78f, -0.02f}, 0.24f).fill(dark);
    });
}

void flower(Painter& painter, Color ink, Color trim) {
    // The petals collect in one path and are coloured together after the loop.
    around(painter, 6, [&](int) { painter.ellipse({0, -0.58f}, {0.3f, 0.42f}); });
    painter.fillOutlined(ink, trim, Border);
    painter.circle({}, 0.3f).fill(trim);
}

void crown(Painter& painter, Color ink, Color trim) {
    symmetric(painter, {{0, -0.9f}, {0.4f, -0.1f}, {1, -0.6f}, {0.75f, 0.7f}})
        .fillOutlined(ink, trim, Border);
    painter.line({-0.75f, 0.36f}, {0.75f, 0.36f}).stroke(trim, Border);
}

void bird(Painter& painter, Color ink, Color trim) {
    symmetric(painter, {{0, -0.95f},
                        {0.2f, -0.45f},
                        {0.7f, -0.7f},
                        {1.45f, 0.1f},
                        {0.7f, -0.12f},
                        {0.2f, 0.2f},
                        {0.5f, 1.15f},
                        {0, 0.65f}});
    painter.fillOutlined(ink, trim, Border);
}

void butterfly(Painter& painter, Color ink, Color trim) {
    mirrored(painter, [&] {
        painter.moveTo({}).curveTo({0.2f, 1.5f}, {1.5f, 0.6f}, {0, 0}).fillOutlined(ink, trim, Border);
        painter.moveTo({}).curveTo({0.6f, -1.9f}, {2.2f, 0.1f}, {0, 0}).fillOutlined(ink, trim, Border);
        painter.circle({0.65f, -0.45f}, 0.17f).fill(trim);
    });
}

void skull(Painter& painter, Color ink, Color trim) {
    // Head and jaw share one path and are coloured before the sockets and teeth, which would
    // otherwise be covered.
    painter.ellipse({0, -0.2f}, {0.85f, 0.75f}).rect({-0.48f, 0.2f}, {0.96f, 0.75f}, 0.15f);
    painter.fillOutlined(ink, trim, Border);
    mirrored(painter, [&] {
        // Half the nose, with its straight side on the axis; the mirrored half completes it.
        painter.circle({0.37f, -0.12f}, 0.25f).polygon({{0, 0.12f}, {0.15f, 0.42f}, {0, 0.42f}}).fill(trim);
        painter.line({0.2f, 0.68f}, {0.2f, 0.95f}).stroke(trim, 0.08f);
    });
}

void ball(Painter& painter, Color ink, Color trim) {
    painter.circle({}, 0.9f).fillOutlined(ink, trim, Border);
    // An inner radius of 0.31 is about 0.38 * cos 36°, which puts the notches on the straight
    // lines between the points and turns the star into a pentagon.
    painter.star({}, 5, 0.38f, 0.31f).fill(trim);
    around(painter, 5, [&](int) {
        painter.line({}, {0, -0.7f}).stroke(trim, 0.07f);
        painter.polygon({{0, -0.6f}, {0.32f, -0.86f}, {0, -0.95f}, {-0.32f, -0.86f}}).fill(trim);
    });
}

void anchor(Painter& painter, Color ink, Color trim) {
    // Strokes have no area to outline, so the whole shape is drawn twice: first 0.46 wide in trim,
    // then 0.24 wide in ink, which leaves a border of 0.11 on both sides.
    for (const auto& [width, color] : {std::pair(0.24f + 2 * Border, trim), std::pair(0.24f, ink)}) {
        painter.arc({0, 0.15f}, 0.8f, 5, 175)
            .line({0, -0.55f}, {0, 0.95f})
            .line({-0.45f, -0.3f}, {0.45f, -0.3f});
        painter.circle({0, -0.8f}, 0.22f).stroke(color, width);
    }
}

void gem(Painter& painter, Color ink, Color trim) {
    // The first corner lies off the axis, so the mirrored copy gives the stone a flat top 1.1
    // wide.
    symmetric(painter, {{0.55f, -0.7f}, {1, -0.2f}, {0, 1}}).fillOutlined(ink, trim, Border);
    mirrored(painter, [&] {
        painter.moveTo({1, -0.2f})
            .lineTo({0, -0.2f})
            .moveTo({0, -0.7f})
            .lineTo({0.42f, -0.2f})
            .lineTo({0, 1});
        painter.stroke(trim, 0.07f);
    });
}

void cat(Painter& painter, Color ink, Color trim) {
    symmetric(painter, {{0.3f, -0.55f}, {0.9f, -1}, {0.98f, 0.25f}, {0.4f, 0.85f}})
        .fillOutlined(ink, trim, Border);
    mirrored(painter, [&] {
        // Left unfilled here: the fill after the nose colours both.
        painter.polygon({{0.18f, 0.1f}, {0.72f, -0.22f}, {0.58f, 0.2f}});
        painter.polygon({{0, 0.35f}, {0.2f, 0.35f}, {0, 0.6f}}).fill(trim);
    });
}

void fish(Painter& painter, Color ink, Color trim) {
    // The tail starts at 0.35, inside the body that reaches 0.6, so no gap opens between them.
    painter.ellipse({-0.25f, 0}, {0.85f, 0.55f})
        .polygon({{0.35f, 0}, {1.15f, -0.6f}, {0.95f, 0}, {1.15f, 0.6f}});
    painter.fillOutlined(ink, trim, Border);
    painter.circle({-0.65f, -0.1f}, 0.13f).fill(trim);
}

void spade(Painter& painter, Color ink, Color trim) {
    // The negative scale turns the heart upside down, so the stem's -1.15 ends up at the bottom.
    // The scale stays on the painter, and the caller has to restore it.
    painter.scale({0.95f, -0.95f});
    heartShape(painter)
        .polygon({{0, -0.2f}, {-0.35f, -1.15f}, {0.35f, -1.15f}})
        .fillOutlined(ink, trim, Border);
}

} // namespace art::motif
