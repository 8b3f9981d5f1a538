#pragma once

#include "art/district/site.h"

/// Models for `addProp`.
namespace art {

/// The travelling kite stall; the origin is under its counter.
void modelKiteStall(Site& site);
/// One leaf of the shop's door, 1.2 wide.
void modelShopDoor(Site& site);
/// Kites on threads, hanging from the origin.
void modelKiteMobile(Site& site);
/// Strings of lamps for the bandstand.
void modelFairyLights(Site& site);

/// The reward chest's hinge, from the ground under its middle, in the prop's frame.
constexpr Vec3 ChestHinge{0, 0.5f, -0.3f};
void modelChest(Site& site);
/// From the hinge.
void modelChestLid(Site& site);
/// The heap of coins in the chest.
void modelTreasure(Site& site);
/// A fan of banknotes.
void modelCash(Site& site);

struct Birds {
    Color plumage;
    /// Beak to tail, in metres.
    float length;
    /// Of the legs and the neck, in lengths.
    float stilts;
    int count;
    /// How far from the origin they keep.
    float radius;
};

void modelStandingBirds(Site& site, const Birds& birds);
/// They fly clockwise when the prop is spun.
void modelFlyingBirds(Site& site, const Birds& birds);

} // namespace art
