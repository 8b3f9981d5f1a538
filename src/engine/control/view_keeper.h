#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <functional>

namespace engine {

/// Keeps the eye of whichever of its cameras fills the screen out of solids, clear of what it looks at, and
/// out of the body that it follows. Where something stands between the eye and the head, or fills the view
/// right in front of the eye, the eye comes in toward the head; where it must come nearer the head than
/// the body is wide, the body fades rather than the view looking out of it. It must be made after every
/// rig that it keeps, so that it sees where they put their cameras in the frame.
class ViewKeeper : public Component {
public:
    struct Kept {
        Camera* camera;
        /// Metres: what the camera looks at keeps most of the eye's distance to the head away from the
        /// eye, but never needs to keep farther than this.
        float sightReach;
        /// Metres above the head of the point that the eye is kept in sight of: over the roof of a car,
        /// so that the eye never comes into the car round the driver.
        float lift = 0;
    };

    struct Links {
        std::vector<Kept> cameras;
        /// The eye is kept in sight of the body's upright axis at the height of its head: walls keep
        /// farther from that axis than `Clearance`, even where the head leans toward them.
        const Object& axis;
        const Object& head;
        MeshRenderer& body;
        ContactMask solids;
        /// False while the view films something other than the player, as over the opening.
        std::function<bool()> follows;
    };

    /// Metres between the eye and any surface that it is drawn in front of.
    static constexpr float Clearance = 0.24f;
    /// Of the eye's distance to the head: nothing that the camera looks at comes nearer the eye.
    static constexpr float SightShare = 0.8f;

    ViewKeeper(Object& object, Links links);

    void lateFrame(float dt) override;

private:
    /// Where the eye is kept in sight of.
    Vec3 focus(const Kept& kept) const;
    void keep(const Kept& kept, float dt);
    /// How much of the way from the head to where the rig wants the eye it may go, 0..1, with nothing in
    /// between.
    float freeShare(Vec3 head, Vec3 wanted) const;
    /// The most of that share with which nothing in the view lies too near the eye.
    float clearSightShare(const Kept& kept, Vec3 focus, Vec3 wanted, float share) const;
    /// Whether nothing that the camera would see from that eye lies too near it.
    bool clearSight(const Kept& kept, Vec3 eye) const;
    /// Metres to the nearest solid in the picture from an eye, as far as `reach`.
    float nearestInSight(const Camera& camera, Vec3 eye, float reach) const;
    void fadeBody(float eyeToHead);

    Links links_;
    const Material solidBody_;
    const Camera* kept_ = nullptr;
    /// How much of the way from the head to where its rig put it the eye goes, 0..1.
    float share_ = 1;
    /// Seconds since the eye was last pulled in; it lets out only after a while, so as not to shake at an
    /// edge that comes and goes.
    float sinceBlocked_ = 0;
};

} // namespace engine
