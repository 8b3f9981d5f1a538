/*
 * Lets the keyboard work the same flags as the touch buttons, for whichever vehicle is being
 * ridden. Each frame it shows the speed if wanted, then passes each key through apply, which
 * weighs it against the button on the screen.
 */
#include "game/vehicles/pc_joy_vehicles.h"

#include <fmt/format.h>

namespace game {

void PcJoyVehicles::frame(float) {
    if (state.menu.pause) return;
    if (state.movPlayer.movAct == PlayerMode::Bike) {
        showSpeed(state.bike);
        ride();
    } else if (state.movPlayer.movAct == PlayerMode::Car) {
        showSpeed(state.car);
        drive(state.car, true);
    }
}

void PcJoyVehicles::showSpeed(const VehicleState& vehicle) {
    if (game.keyboard.pressed('V')) velocimetro_ = !velocimetro_;
    links_.hudVelo.set(velocimetro_ ? fmt::format("{:.1f}", vehicle.acel) : "");
}

void PcJoyVehicles::drive(VehicleState& vehicle, bool mayAccelerate) {
    apply('W', links_.btnVeic[DriveButton::Acel], vehicle.goAcel, mayAccelerate);
    apply('S', links_.btnVeic[DriveButton::Back], vehicle.goBack);
    apply('D', links_.btnVeic[DriveButton::Right], vehicle.goRight);
    apply('A', links_.btnVeic[DriveButton::Left], vehicle.goLeft);
}

void PcJoyVehicles::ride() {
    BikeState& bike = state.bike;
    const bool walked = bike.chaoCheck >= 1;
    // Called even when walked is false: a held key then cannot set the flag, but a key and button
    // both up still clear it.
    apply('D', links_.btnVeic[DriveButton::Right], bike.goPeRight, walked);
    apply('A', links_.btnVeic[DriveButton::Left], bike.goPeLeft, walked);
    if (walked) return;
    drive(bike, !bike.goGrau);
    apply(' ', links_.wheelieButton, bike.goGrau);
}

void PcJoyVehicles::apply(char key, const Object& button, bool& flag, bool allowed) const {
    if (game.keyboard.held(key))
        flag = flag || allowed;
    else if (!isHeld(button))
        flag = false;
}

} // namespace game
