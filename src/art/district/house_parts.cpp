#include "art/district/furniture.h"
#include "art/district/houses.h"
#include "art/district/shapes.h"

namespace art {

void addWalls(Site& site, const Plot& plot, float bottom, float top, const Finish& finish) {
    const bool patterned = finish.cell.corner != cell::Plaster.corner;
    onEachWall(site, plot, bottom, [&](int, float length) {
        inBays(length, patterned ? 4.2f : 20, [&](float x, float width) {
            panel(site.shell(finish.cell, finish.colour), {x, 0, 0}, {width, top - bottom});
        });
    });
}

void addWindow(Site& site, float x, int style) {
    constexpr Vec2 Size{1.45f, 1.3f};
    constexpr float Sill = 1.05f;
    panel(site.shell(cell::Window.next(style)), {x, Sill, -0.05f}, Size);
    MeshBuilder& ledge = site.trim(cell::Plain, rgb(0xF4EEE0));
    mat(ledge, around({x, -0.09f}, {Size.x + 0.2f, 0.18f}), Sill);
    panel(ledge, {x, Sill - 0.09f, -0.18f}, {Size.x + 0.2f, 0.09f});
    panel(site.trim(cell::Plain, rgb(0x8C8078)), {x, Sill - 0.16f, -0.04f}, {Size.x + 0.14f, 0.16f});
}

void addShopFront(Site& site, float width, const Cell& sign) {
    const float span = std::min(width - 0.8f, 5.8f);
    panel(site.shell(cell::ShopFront.next(site.random.below(cell::ShopFrontCount))), {0, 0, -0.06f},
          {span, 2.45f});
    addAwning(site, {0, 2.6f, 0}, {span + 0.3f, 1.1f}, site.random.pick(FestiveColours));
    addBoard(site, sign, {0, 2.62f, -0.2f}, span + 0.3f);
}

namespace {

/// The eaves stand out this far from the walls.
constexpr float Overhang = 0.5f;

/// The length of the ridge of a hip roof over those eaves: its slopes are about as steep all round.
float ridgeOver(const Plot& eaves) {
    return std::max(eaves.size().x - eaves.size().y * 0.7f, 0.0f);
}

/// A bare slab within a parapet in the walls' colour, with a water tank near a back corner, as the flat roofs
/// of the district look from above.
void addFarSlab(MeshBuilder& builder, const Plot& plot, float height, Color walls) {
    constexpr float Parapet = 0.6f, Sunk = 0.12f; // metres, the width of its top and the slab below it
    constexpr Vec2 Tank{1.5f, 1.2f};              // metres across and high
    builder.color = walls;
    builder.uv = cell::Plain.on(cell::Sheet);
    mat(builder, plot, height);
    builder.color = SlabConcrete;
    builder.uv = cell::Concrete.on(cell::Sheet);
    mat(builder, plot.grown(-Parapet), height + Sunk);
    builder.color = TankBlue;
    builder.uv = cell::Plain.on(cell::Sheet);
    block(builder, around({plot.min.x + 1.4f, plot.max.y - 1.4f}, Vec2(Tank.x)), height, height + Tank.y);
}

} // namespace

void addTiledRoof(Site& site, const Plot& walls, float bottom, float rise) {
    constexpr float Fascia = 0.14f;
    const Plot eaves = walls.grown(Overhang);
    const float ridge = ridgeOver(eaves);
    hipRoof(site.shell(cell::RoofTiles, shade(color::White, site.random.real(0.82f, 1))), eaves, bottom,
            bottom + rise, ridge);
    MeshBuilder& boards = site.trim(cell::Plain, rgb(0xF2E8D8));
    sides(boards, eaves, bottom - Fascia, bottom);
    boards.within({}, [&] { mat(boards, eaves, Fascia - bottom); }, {1, -1, 1});
    hipRoof(site.solid(Solid::Wall), walls, bottom, bottom + rise, ridge);
    // The roof's solid stops at the walls, and the eaves stand out past it, up to where the slope that
    // rises to the ridge passes over the walls.
    const float slope = std::min(eaves.size().y / 2, (eaves.size().x - ridge) / 2);
    site.keepViewOut(eaves, bottom - Fascia, bottom + rise * Overhang / slope);
}

void addFarHouse(MeshBuilder& builder, Random& random, Vec2 size, int storeys) {
    constexpr Color BareBrick = rgb(0xE58A55);
    const Plot plot = around({}, size);
    const float height = float(storeys) * StoreyHeight;
    const Color walls = random.chance(0.3f) ? BareBrick : random.pick(PlasterColours);
    builder.color = walls;
    builder.uv = cell::FarWall.next(storeys - 1).on(cell::Sheet);
    sides(builder, plot, 0, height);
    builder.uv = cell::Concrete.on(cell::Sheet);
    panel(builder, {0, -4, plot.min.y}, {size.x, 4});
    if (random.chance(0.45f)) return addFarSlab(builder, plot, height, walls);
    const Plot eaves = plot.grown(Overhang);
    builder.color = color::White;
    builder.uv = cell::RoofTiles.on(cell::Sheet);
    hipRoof(builder, eaves, height, height + 1.8f, ridgeOver(eaves));
}

} // namespace art
