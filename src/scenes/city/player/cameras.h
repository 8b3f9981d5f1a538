#pragma once

#include "engine/control/camera_brain.h"
#include "scenes/city/player/player.h"

namespace scenes {

/// One of the three cameras of play. It is used while its pack is shown.
struct ViewCamera {
    Object& pack;
    /// What the mode controller moves. A rig may put pivots between it and the camera.
    Object& anchor;
    Camera& camera;
    PostEffect& post;
    AmbientOcclusion& occlusion;
};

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

struct Cameras {
    /// Priority 0, like the other two; a screen's own camera goes above.
    ViewCamera foot;
    ViewCamera kite;
    ViewCamera vehicle;
    /// Shown instead of the kite camera's pack while a kite is chosen.
    Object& wheelPack;
    FreeLook& freeLook;
    CameraBrain& brain;
    /// What the free-look rig circles.
    Object& follow;
    Object& listener;
    CameraTargets targets;
};

Cameras buildCameras(const Workshop& workshop, const Player& player);

} // namespace scenes
