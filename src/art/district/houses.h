#pragma once

#include "art/district/site.h"

/// Houses stand with the middle of their frontage at the origin of the site's frame, and reach back along z.
namespace art {

constexpr float StoreyHeight = 3.1f;
/// The bare concrete of a flat roof.
inline constexpr Color SlabConcrete = rgb(0xCFC6B8);

inline constexpr std::array<Color, 10> PlasterColours{
    rgb(0xFFD35E), rgb(0x74CFE0), rgb(0xFF9C8A), rgb(0xA8DE7C), rgb(0xFFF1D6),
    rgb(0xC9A6F0), rgb(0xFFAE5C), rgb(0x62CDAE), rgb(0xFFA9C8), rgb(0x86AEF2)};

/// How a storey's walls are finished.
struct Finish {
    Cell cell;
    Color colour;
};

/// Four walls, with nothing in them.
void addWalls(Site& site, const Plot& plot, float bottom, float top, const Finish& finish);
/// In the wall through the origin.
void addWindow(Site& site, float x, int style);
/// A shop's window, awning and board, in a wall of that width through the origin.
void addShopFront(Site& site, float width, const Cell& sign);
/// A tiled roof with its eaves.
void addTiledRoof(Site& site, const Plot& walls, float bottom, float rise);

/// A row of houses, no two neighbours alike, each as tall as the headroom allows.
void addTerrace(Site& site, float length, float depth);
/// A one-storey house, 9 by 12, with stairs up its right side to the roof slab.
void addSlabHouse(Site& site);
/// A house that is only seen from afar; its walls reach below the origin, for the sake of slopes.
void addFarHouse(MeshBuilder& builder, Random& random, Vec2 size, int storeys);

} // namespace art
