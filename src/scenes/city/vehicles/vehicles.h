#pragma once

#include "scenes/city/city.h"

namespace scenes {

struct Vehicle {
    /// The root, on the ground.
    Object& body;
    /// To be enabled only while the player is near.
    Component& rules;
    ui::Operation mount;
};

struct Vehicles {
    Vehicle bicycle, car;
    /// Put it on the player to bring the vehicles back after a knock-down.
    Object& respawnTrigger;
};

/// The bicycle, the player's car, the parked cars, and their controls and camera. To be built before
/// whatever records the player's area.
Vehicles buildVehicles(const City& city);

} // namespace scenes
