#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

/// The keys of a development run, on the bicycle and in the car.
class PcJoyVehicles : public Behaviour {
public:
    struct Links {
        DriveButtons btnVeic; ///< The buttons that the keys stand in for.
        const Object& wheelieButton;
        ui::Text& hudVelo; ///< The speed readout.
    };

    PcJoyVehicles(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "PcJoy"), links_(links) {}

    void frame(float dt) override;

private:
    void showSpeed(const VehicleState& vehicle);
    void drive(VehicleState& vehicle, bool mayAccelerate);
    void ride();
    /// A key that is up clears its flag, unless a finger holds the button.
    void apply(char key, const Object& button, bool& flag, bool allowed = true) const;

    Links links_;
    bool velocimetro_ = false; ///< The readout is on.
};

} // namespace game
