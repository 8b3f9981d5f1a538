#pragma once

#include "engine/control/camera_brain.h"
#include "game/player/camera_targets.h"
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
    game::CameraTargets targets;
};

Cameras buildCameras(const Workshop& workshop, const Player& player);

} // namespace scenes
