#pragma once

#include "art/vehicles/car.h"
#include "scenes/city/vehicles/vehicle_parts.h"
#include "scenes/city/vehicles/vehicles.h"

namespace scenes {

/// Round a car, the room in which the player can reach its doors.
constexpr Vec3 CarDoorZone{3.8f, 2, 4.6f};

struct PlayerCar {
    Vehicle vehicle;
    game::CamVeic::Mount cameraMount;
    MaterialRef look;
    art::CarGlass glass;
    Object& doorZone;
};

PlayerCar buildCar(const City& city, const VehicleHud& hud);

} // namespace scenes
