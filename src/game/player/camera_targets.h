#pragma once

#include "engine/scene/object.h"

namespace game {

using engine::Object;

/// Points that travel with the player, for the cameras' anchors to go to.
struct CameraTargets {
    Object& head;
    /// The kite camera: flying, resting, backing out of a tangle, turned by hand, and in a vehicle.
    Object& flying;
    Object& kiteAtRest;
    Object& backing;
    Object& lookingRound;
    Object& kiteInVehicle;
    /// The fixed view of a pause or a control lock.
    Object& fixed;
    Object& vehicleAtRest;
};

} // namespace game
