#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A camera rig that circles a point. A `CameraBrain` puts a camera where it says, and a `ViewKeeper` keeps
/// it out of walls.
class FreeLook : public Component {
public:
    /// The rig keeps `head` in sight and circles `follow`. Its own object stands at the head and takes the
    /// rig's yaw, so a `follow` under it keeps its place on the screen.
    FreeLook(Object& object, const Object& head, const Object& follow)
        : Component(object), head_(head), follow_(follow) {}

    float fieldOfView = 60;
    /// How hard the view is being turned: x to the right and y upward, about 1 at full speed.
    Vec2 turn{};
    /// Seconds after the last turn until the pitch drifts back to level.
    float recentreWait = 1;
    /// Degrees.
    float yaw = 0;

    /// Where the camera belongs.
    const Pose& view() const { return view_; }

    void lateFrame(float dt) override;

private:
    void steer(float dt);

    const Object& head_;
    const Object& follow_;
    Pose view_;
    float pitch_ = 0;
    float secondsSinceTurn_ = 0;
    /// From the head to the circled point, in the rig's own frame.
    Vec3 offset_{};
    float headHeight_ = 0;
};

} // namespace engine
