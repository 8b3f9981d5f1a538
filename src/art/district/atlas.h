#pragma once

#include "art/common/mesh_builder.h"
#include "art/common/painter.h"

#include <array>

/// The two sheets of pictures that everything in the district is mapped onto. Pale cells are meant to be
/// tinted by the vertices' colours.
namespace art {

/// A rectangle of a sheet.
struct Cell {
    static constexpr float Unit = 128;

    /// In units, from the top left.
    Vec2 corner;
    Vec2 size{1, 1};

    /// The cell that many of its own widths to the right, wrapping after `perRow`.
    constexpr Cell next(int steps, int perRow = 16) const {
        const int row = steps / perRow;
        return {corner + size * Vec2(steps % perRow, row), size};
    }
    /// Kept a little inside the cell, so that filtering does not bring in its neighbours.
    UvRect on(Vec2 sheet) const { return {(corner + 0.025f) / sheet, (corner + size - 0.025f) / sheet}; }
};

/// The opaque sheet.
namespace cell {
constexpr Vec2 Sheet{16, 8};

constexpr Cell Plaster{{0, 0}, {2, 2}};
constexpr Cell WornPlaster{{2, 0}, {2, 2}};
constexpr Cell Concrete{{4, 0}, {2, 2}};
constexpr Cell Corrugated{{6, 0}, {2, 2}};
constexpr Cell GlazedTiles{{8, 0}, {2, 2}};
constexpr Cell Brick{{10, 0}, {2, 2}};
constexpr Cell RoofTiles{{12, 0}, {2, 2}};
constexpr Cell Shelves{{14, 0}, {2, 2}};

constexpr Cell Plain{{0, 2}};
constexpr Cell Wood{{1, 2}};
constexpr Cell Bark{{2, 2}};
constexpr Cell Stone{{3, 2}};
constexpr Cell Stripes{{4, 2}};
constexpr Cell Fruit{{5, 2}};
constexpr Cell Door{{6, 2}};
constexpr int DoorCount = 3;
constexpr Cell Window{{9, 2}};
constexpr int WindowCount = 7;

/// A whole wall with its windows, for houses that are only seen from afar.
constexpr Cell FarWall{{0, 3}};
constexpr int FarWallCount = 3;
constexpr Cell Hedge{{3, 3}};
constexpr Cell Gate{{4, 3}, {2, 1}};
constexpr int GateCount = 3;
constexpr Cell ShopFront{{10, 3}, {2, 1}};
constexpr int ShopFrontCount = 2;
constexpr Cell Clock{{14, 3}};
constexpr Cell Arch{{15, 3}};

/// The boards of the landmarks; the rest, from `Trader` on, hang over any shop.
enum class Sign { KiteShop, KiteStall, Market, Club, Park, Clothes, Roadworks, Trader };
constexpr int TraderCount = 9;
constexpr Cell sign(Sign first, int steps = 0) {
    return Cell{{0, 4}, {4, 0.5f}}.next(static_cast<int>(first) + steps, 4);
}

constexpr Cell Mural{{0, 6}, {4, 2}};
constexpr int MuralCount = 4;
} // namespace cell

/// The sheet of thin things with holes in them.
namespace cutout {
constexpr Vec2 Sheet{8, 3};

constexpr Cell Leaves{{0, 0}, {2, 2}};
constexpr Cell Frond{{2, 0}, {4, 1}};
constexpr Cell Railing{{6, 0}, {2, 1}};
constexpr Cell Grass{{2, 1}};
constexpr Cell Flowers{{3, 1}};
constexpr Cell Net{{4, 1}};
/// A shirt, shorts and a towel.
constexpr Cell Garment{{5, 1}};
constexpr int GarmentCount = 3;
constexpr Cell Kite{{0, 2}};
constexpr int KiteCount = 4;
constexpr Cell Bunting{{4, 2}, {4, 0.5f}};
} // namespace cutout

/// Calls `paint` with the painter clipped to a cell and measuring in pixels from its top left.
template <class Paint>
void inCell(Painter& painter, const Cell& cell, Paint&& paint) {
    painter.save();
    painter.translate(cell.corner * Cell::Unit);
    painter.rect({}, cell.size * Cell::Unit).clip();
    paint();
    painter.restore();
}

void paintSurfaces(Painter& painter);
void paintOpenings(Painter& painter);
void paintSignsAndMurals(Painter& painter);
Bitmap paintCutouts();

/// Bright paint, for whatever is meant to catch the eye.
inline constexpr std::array<Color, 7> FestiveColours{
    rgb(0xF0453A), rgb(0xFFC629), rgb(0x23B26D), rgb(0x2C8BEA), rgb(0xF55FA6), rgb(0xFF8A24), rgb(0x8B5BD9)};

/// A paper kite of four panels, `size` tall.
void paintKite(Painter& painter, Vec2 centre, float size, Color first, Color second);

} // namespace art
