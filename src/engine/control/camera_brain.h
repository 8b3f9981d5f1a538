#pragma once

#include "engine/control/free_look.h"
#include "engine/render/camera.h"

namespace engine {

/// Puts a camera where a free-look rig says, gliding there from whatever was on screen before. While it
/// or the rig is disabled, the camera is left to others.
class CameraBrain : public Component {
public:
    /// `others` are the cameras that may have had the screen.
    CameraBrain(Object& object, Camera& camera, FreeLook& rig, std::vector<const Camera*> others)
        : Component(object), camera_(camera), rig_(rig), others_(std::move(others)) {}

    void lateFrame(float dt) override;
    void onActiveChanged(bool active) override;

private:
    void glideFromScreen();
    void glideFrom(const Camera& source);

    Camera& camera_;
    FreeLook& rig_;
    std::vector<const Camera*> others_;
    Pose from_;
    float fromFieldOfView_ = 60;
    /// Of the glide, 0..1.
    float progress_ = 1;
    bool otherHadScreen_ = false;
};

} // namespace engine
