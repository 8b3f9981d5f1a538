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

void addTiledRoof(Site& site, const Plot& walls, float bottom, float rise) {
    constexpr float Overhang = 0.5f;
    constexpr float Fascia = 0.14f;
    const Plot eaves = walls.grown(Overhang);
    const float ridge = std::max(eaves.size().x - eaves.size().y * 0.7f, 0.0f);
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
    builder.color = random.chance(0.3f) ? BareBrick : random.pick(PlasterColours);
    builder.uv = cell::FarWall.next(storeys - 1).on(cell::Sheet);
    sides(builder, plot, 0, height);
    builder.uv = cell::Concrete.on(cell::Sheet);
    panel(builder, {0, -4, plot.min.y}, {size.x, 4});
    builder.color = color::White;
    if (random.chance(0.45f)) return mat(builder, plot, height);
    builder.uv = cell::RoofTiles.on(cell::Sheet);
    hipRoof(builder, plot.grown(0.5f), height, height + 1.8f);
}

} // namespace art
