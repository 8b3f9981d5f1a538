/*
 * Paints the openings of buildings into cells of a sheet that the caller owns: windows, doors,
 * gates, shop fronts, the walls of far houses, a clock and an arch. Each kind has one function,
 * which takes a style number or a table row and builds the picture from back to front. glass and
 * bars are the shared pieces, used for panes, slats, ribs and planks alike. paintOpenings steps
 * through the cells of each kind, and only the shop fronts draw from its Random.
 */
#include "art/district/atlas.h"
#include "engine/math/random.h"

namespace art {
namespace {

constexpr Color Frame = rgb(0xFAF6EC);
constexpr Color Groove = rgb(0x000000, 0.28f);

void glass(Painter& p, Vec2 corner, Vec2 size) {
    p.save();
    p.rect(corner, size).clip();
    p.rect(corner, size)
        .fillLinear(corner, corner + Vec2(0, size.y), {{0, rgb(0x25405C)}, {1, rgb(0x6FB0D2)}});
    p.line(corner + size * Vec2(0.1f, 1), corner + size * Vec2(0.7f, 0))
        .stroke(rgb(0xFFFFFF, 0.17f), size.x / 5);
    p.rect(corner, {size.x, 6}).rect(corner, {3, size.y}).fill(Groove);
    p.restore();
}

/// Lines that part a rectangle into `count` columns and rows.
void bars(Painter& p, Vec2 corner, Vec2 size, IVec2 count, Color colour, float width) {
    // Counting from 1 draws only the inner divisions: a count of 4 gives three bars and a count of
    // 1 gives none. Half the width is taken off so that a bar sits centred on its division.
    for (int x = 1; x < count.x; ++x)
        p.rect(corner + Vec2(size.x * float(x) / float(count.x) - width / 2, 0), {width, size.y});
    for (int y = 1; y < count.y; ++y)
        p.rect(corner + Vec2(0, size.y * float(y) / float(count.y) - width / 2), {size.x, width});
    p.fill(colour);
}

void shutter(Painter& p, float x, float width, Color colour) {
    p.rect({x, 11}, {width, 106}).fill(colour);
    // One column and twelve rows give eleven slats and no upright. They stop 4 short of either
    // side, which leaves the shutter a plain border.
    bars(p, {x + 4, 11}, {width - 8, 106}, {1, 12}, Groove, 3);
    p.rect({x, 11}, {width, 106}).stroke(shade(colour, 0.7f), 2);
}

struct WindowStyle {
    IVec2 panes;
    /// The width of each shutter; curtains take their place if `curtains`.
    float shutters;
    Color colour;
    bool curtains = false;
    bool grille = false;
};

// The row number is the number of the window's cell. The third row looks shut, since two shutters
// of 53 cover the whole 106 of glass.
constexpr WindowStyle Windows[cell::WindowCount]{
    {{2, 3}, 28, rgb(0x2A7CC8)},
    {{2, 2}, 24, rgb(0xF7E3B0), true},
    {{2, 1}, 53, rgb(0x2E9668)},
    {{2, 1}, 0, {}, false, true},
    {{2, 2}, 28, rgb(0xA2532E)},
    {{4, 3}, 0, {}},
    {{2, 1}, 26, rgb(0xF08A8A), true, true},
};

void window(Painter& p, const WindowStyle& style) {
    p.wash(Frame);
    glass(p, Vec2(11), Vec2(106));
    if (style.curtains) {
        // The left curtain stays in the path and is filled along with the right one. The shutters
        // value sets how far they hang in at a height of 80: with 24 the edges lie at 35 and 93.
        p.polygon({{11, 11}, {56, 11}, {11 + style.shutters, 80}, {30, 117}, {11, 117}});
        p.polygon({{117, 11}, {72, 11}, {117 - style.shutters, 80}, {98, 117}, {117, 117}})
            .fill(style.colour);
    }
    // The pane bars come after the curtains, so those hang behind them, and before the shutters,
    // which cover them.
    bars(p, Vec2(11), Vec2(106), style.panes, Frame, 4);
    if (style.shutters > 0 && !style.curtains)
        for (const float x : {11.0f, 117 - style.shutters}) shutter(p, x, style.shutters, style.colour);
    if (!style.grille) return;
    // The grille goes on last and starts 3 outside the glass on each side, so it stands in front
    // of the whole window.
    bars(p, Vec2(8), Vec2(112), {8, 3}, rgb(0xEFEFE6), 2.5f);
    p.star(Vec2(64), 4, 30, 21).stroke(rgb(0xEFEFE6), 3);
}

void door(Painter& p, int style) {
    p.wash(rgb(0xB8B8B8));
    p.rect({13, 7}, {102, 121}).fillOutlined(rgb(0xF2F2F2), Groove, 2);
    if (style == 0) {
        for (const Vec2 at : {Vec2(26, 16), Vec2(70, 16), Vec2(26, 74), Vec2(70, 74)})
            p.rect(at, {32, 44}).fillOutlined(rgb(0xDADADA), Groove, 2.5f);
    } else if (style == 1) {
        glass(p, {28, 16}, {72, 48});
        bars(p, {28, 16}, {72, 48}, {3, 3}, color::White, 3);
        p.rect({28, 80}, {72, 38}).fillOutlined(rgb(0xDADADA), Groove, 2.5f);
    } else {
        // Any style other than 0 and 1 ends here: six columns over 102 put a groove every 17.
        bars(p, {13, 7}, {102, 121}, {6, 1}, Groove, 2.5f);
    }
    p.rect({96, 67}, {15, 3.5f}, 2).fillOutlined(color::White, rgb(0x222222), 1.5f);
}

void gate(Painter& p, int style) {
    // Columns and rows for each style: thirteen level ribs, twenty-one uprights 11 apart, or eight
    // panels. The style indexes this array, so it must stay below cell::GateCount.
    constexpr IVec2 Ribs[cell::GateCount]{{1, 14}, {22, 1}, {4, 2}};
    p.wash(rgb(0xA8A8A8));
    p.rect({7, 7}, {242, 121})
        .fillLinear({}, {0, 128}, {{0, rgb(0xCFCFCF)}, {0.2f, Frame}, {1, rgb(0xDDDDDD)}});
    bars(p, {7, 7}, {242, 121}, Ribs[style], Groove, 2.5f);
    if (style == 2)
        for (int i = 0; i < 4; ++i) p.star({37 + float(i) * 60.5f, 38}, 4, 22, 15).fill(Groove);
    p.rect({118, 84}, {20, 4}, 2).fill(rgb(0x333333));
}

void shopFront(Painter& p, Random& random, int style) {
    p.wash(Frame);
    p.rect({7, 7}, {242, 121}).fillLinear({}, {0, 128}, {{0, rgb(0x2B2228)}, {1, rgb(0x7C5C44)}});
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 40 + float(shelf) * 23;
        for (int item = 0; item < 20; ++item) {
            const float height = random.real(9, 17);
            // Taking the height off the shelf's y makes goods of any height stand on the shelf.
            // Style 0 gives square corners, and higher styles round them. The last item ends at
            // 248, just inside the front's edge at 249.
            p.rect({11 + float(item) * 12, y - height}, {9, height}, float(style) * 4)
                .fill(shade(random.pick(FestiveColours), 0.85f));
        }
        p.rect({7, y}, {242, 3}).fill(rgb(0xD8C0A0));
    }
    p.rect({7, 92}, {160, 36}).fill(style ? rgb(0xD8483C) : rgb(0x3A8FC0));
    p.rect({7, 88}, {163, 6}).fill(Frame);
    p.rect({184, 24}, {52, 104}).fillLinear({}, {0, 128}, {{0, rgb(0x18141A)}, {1, rgb(0x40343A)}});
    // Style 0 asks for a single column and so gets no uprights; the others get two.
    bars(p, {7, 7}, {242, 121}, {style ? 3 : 1, 1}, Frame, 4);
}

void farWall(Painter& p, int style) {
    const int storeys = style + 1;
    const float height = 128 / float(storeys);
    p.rect({}, Vec2(128)).fillLinear({}, {0, 128}, {{0, color::White}, {1, rgb(0xD8D2CC)}});
    for (int storey = 0; storey < storeys; ++storey) {
        const float y = float(storey) * height;
        p.rect({0, y}, {128, height * 0.08f}).fill(rgb(0x000000, 0.16f));
        for (int bay = 0; bay < 3; ++bay) {
            // Only the lowest storey has a door, in the bay with the same number as the style. A
            // style of 3 or more would match no bay and leave the wall without one.
            const bool isDoor = storey == storeys - 1 && bay == style;
            // The door's 0.3 and 0.7 add up to the full storey, so it reaches the ground, while a
            // window stops at 0.66.
            p.rect({14 + float(bay) * 39, y + height * 0.3f},
                   {isDoor ? 17 : 22, height * (isDoor ? 0.7f : 0.36f)})
                .fillOutlined(isDoor ? rgb(0x7A5540) : rgb(0x3F5F7F), color::White, 2);
        }
    }
}

void clock(Painter& p) {
    p.circle(Vec2(64), 52).fillOutlined(Frame, rgb(0x2A4A70), 7);
    for (int hour = 0; hour < 12; ++hour)
        p.arc(Vec2(64), 43, float(hour) * 30 - 1, float(hour) * 30 + 1).stroke(rgb(0x2A2A30), 6);
    // One stroke draws both hands through the centre. The long one points straight up and the
    // short one goes 23 right and 13 down, about 120 degrees round, so the clock shows four.
    p.moveTo({64, 27}).lineTo(Vec2(64)).lineTo({87, 77}).stroke(rgb(0x2A2A30), 5);
}

void arch(Painter& p) {
    p.arc({64, 50}, 38, 180, 360).lineTo({102, 128}).lineTo({26, 128}).close();
    p.fillOutlined(rgb(0x2F4460), rgb(0xF2C14E), 11);
    // The upper crossbar falls at 14 + 114 / 3 = 52, just below the level of 50 where the curve
    // ends. Any higher and its full width would stick out of the arch.
    bars(p, {26, 14}, {76, 114}, {2, 3}, rgb(0x8FB4D4), 2);
}

} // namespace

void paintOpenings(Painter& p) {
    Random random(11);
    const auto each = [&p](const Cell& first, int count, const auto& paint) {
        for (int i = 0; i < count; ++i) inCell(p, first.next(i), [&] { paint(i); });
    };
    each(cell::Window, cell::WindowCount, [&](int i) { window(p, Windows[i]); });
    each(cell::Door, cell::DoorCount, [&](int i) { door(p, i); });
    each(cell::Gate, cell::GateCount, [&](int i) { gate(p, i); });
    each(cell::ShopFront, cell::ShopFrontCount, [&](int i) { shopFront(p, random, i); });
    each(cell::FarWall, cell::FarWallCount, [&](int i) { farWall(p, i); });
    inCell(p, cell::Clock, [&] { clock(p); });
    inCell(p, cell::Arch, [&] { arch(p); });
}

} // namespace art
