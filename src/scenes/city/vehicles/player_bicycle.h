/*
 * Offers the player's bicycle as a vehicle to board and a mount for its camera.
 */
#pragma once

#include "scenes/city/vehicles/vehicle_parts.h"
#include "scenes/city/vehicles/vehicles.h"

namespace scenes {

struct PlayerBicycle {
    Vehicle vehicle;
    game::CamVeic::Mount cameraMount;
};

PlayerBicycle buildBicycle(const City& city, const VehicleHud& hud);

} // namespace scenes
