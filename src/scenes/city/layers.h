#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace scenes {

/// The city's contact layers. Keeping apart what has nothing to say to each other is what makes contacts
/// cheap.
namespace layer {
using engine::ContactMask;
constexpr ContactMask World = 1 << 0;        ///< The ground and all that stands on it.
constexpr ContactMask Zone = 1 << 1;         ///< Named triggers that people walk into.
constexpr ContactMask PlayerBody = 1 << 2;   ///< The player's solid capsule.
constexpr ContactMask PlayerSensor = 1 << 3; ///< Triggers that travel with the player.
constexpr ContactMask Foot = 1 << 4;
constexpr ContactMask Person = 1 << 5;  ///< Everybody else's body.
constexpr ContactMask Vehicle = 1 << 6; ///< The bicycle, the player's car and the parked ones.
constexpr ContactMask Traffic = 1 << 7;
constexpr ContactMask Probe = 1 << 8;  ///< Triggers that feel for the world and for what is in the way.
constexpr ContactMask PickUp = 1 << 9; ///< Landed kites and whatever else the player collects.
constexpr ContactMask Limb = 1 << 10;  ///< The rag-doll.
constexpr ContactMask Clock = 1 << 11;
/// Crowns, awnings, signs, eaves, balconies and all else drawn out of anyone's way, which stop nothing, but
/// which the view stays out of.
constexpr ContactMask ViewOnly = 1 << 12;

constexpr ContactMask Line = 1 << 16;
constexpr ContactMask Kite = 1 << 17;
constexpr ContactMask Tail = 1 << 18;
constexpr ContactMask LineTip = 1 << 19; ///< The end of the player's line, where tails tangle.
constexpr ContactMask Catch = 1 << 20;   ///< The part of a loose kite that the player's line can catch.
} // namespace layer

/// What each kind of collider is, and what it meets.
namespace filter {
using engine::ContactFilter;
constexpr ContactFilter World{layer::World, ~(layer::World | layer::Zone)};
constexpr ContactFilter Zone{layer::Zone, layer::PlayerSensor | layer::Person | layer::Probe};
constexpr ContactFilter PlayerBody{layer::PlayerBody, layer::World | layer::Person | layer::Vehicle};
constexpr ContactFilter PlayerSensor{layer::PlayerSensor,
                                     ~(layer::PlayerSensor | layer::PlayerBody | layer::World | layer::Foot)};
constexpr ContactFilter FloorSensor{layer::PlayerSensor, PlayerSensor.meets | layer::World | layer::Foot};
constexpr ContactFilter Foot{layer::Foot, layer::PlayerSensor};
/// Zones for the player alone and for the companion alone, and the body of somebody who is in the way.
constexpr ContactFilter ForPlayer{layer::Zone, layer::PlayerSensor};
constexpr ContactFilter ForCompanion{layer::Zone, layer::Person};
constexpr ContactFilter Bystander{layer::Person, layer::PlayerBody | layer::Vehicle};
constexpr ContactFilter WallProbe{layer::Probe, layer::World};
constexpr ContactFilter Clock{layer::Clock, layer::Clock};
constexpr ContactFilter ViewOnly{layer::ViewOnly, 0};
} // namespace filter

/// The city's drawing layers.
namespace view {
using engine::ViewMask;
constexpr ViewMask World = engine::DefaultView;
constexpr ViewMask Player = 1 << 1;
constexpr ViewMask MapOnly = 1 << 2;
constexpr ViewMask WardrobeOnly = 1 << 3;
constexpr ViewMask WheelOnly = 1 << 4;

constexpr ViewMask Play = World | Player;
} // namespace view

} // namespace scenes
