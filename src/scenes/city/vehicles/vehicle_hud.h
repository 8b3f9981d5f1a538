#pragma once

#include "game/vehicles/vehicle.h"
#include "scenes/city/player/shown_in_mode.h"

namespace scenes {

/// Steering is under the left thumb; going, stopping and the vehicle's own trick are under the right.
struct VehicleHud {
    art::IconButton accelerate, back, right, left;
    art::IconButton wheelie, dismount;
    art::IconButton nitro, leaveCar;
    art::IconButton camera;
    /// Holds the nitro button. Not the one for leaving, or a stranded driver would be shut in.
    ui::Element& carOnGround;
    ui::Element& nitroReady;
    ui::Text& nitroStock;
    ui::Element& fuelGauge;
    ui::Image& fuel;
    ui::Element& fuelSpark;
    ui::Text& speed;

    game::DriveButtons shared() const;
};

VehicleHud buildVehicleHud(const City& city);

} // namespace scenes
