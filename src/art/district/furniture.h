#pragma once

#include "art/district/site.h"

/// The small things of the streets. Each stands at the origin of the site's frame and faces -z.
namespace art {

/// A pole with a lamp, as tall as the headroom allows. Returns its height: 0 if there is no room for one.
float addPole(Site& site);
void addWires(Site& site, Vec3 from, Vec3 to);
/// A string of paper flags.
void addBunting(Site& site, Vec3 from, Vec3 to);
/// A washing line along x.
void addWashing(Site& site, float length);
/// The plastic of the tanks on the roofs.
inline constexpr Color TankBlue = rgb(0x2E86DE);
void addWaterTank(Site& site);
void addGardenLamp(Site& site);
/// One that somebody is to sit on must not be solid.
void addBench(Site& site, bool solid = true);
/// A table under a parasol, with two stools.
void addParasol(Site& site, Color colour);
/// A raised round bed with a tree or a palm in it.
void addPlanter(Site& site, bool palm);
/// The hooded public telephone that marks a save point.
void addTelephone(Site& site);
/// A rail of second-hand clothes.
void addClothesRail(Site& site);
/// Closes a road.
void addBarrier(Site& site);
/// A striped canopy that slopes down toward -z from `back`, with a valance.
void addAwning(Site& site, Vec3 back, Vec2 size, Color colour);
/// A board with the same lettering on both faces.
void addBoard(Site& site, const Cell& sign, Vec3 foot, float width);

} // namespace art
