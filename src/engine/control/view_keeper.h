#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <functional>

namespace engine {

/// Keeps the eye of whichever of its cameras fills the screen out of solids and out of the body that it
/// follows. Where something stands between the eye and the head, the eye comes in front of it; where it
/// must come nearer the head than the body is wide, the body fades rather than the view looking out of
/// it. It must be made after every rig that it keeps, so that it sees where they put their cameras.
class ViewKeeper : public Component {
public:
    struct Links {
        std::vector<Camera*> cameras;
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

    ViewKeeper(Object& object, Links links);

    void lateFrame(float dt) override;

private:
    /// How much of the way from the head to `wanted` the eye may go, 0..1.
    float freeShare(Vec3 head, Vec3 wanted) const;
    /// Where on the body the eye is kept in sight of.
    Vec3 focus() const;
    void keep(Camera& camera, float dt);
    void fadeBody(float eyeToHead);

    Links links_;
    const Material solidBody_;
    Camera* kept_ = nullptr;
    /// How much of the way from the head to where its rig put it the eye goes, 0..1.
    float share_ = 1;
    /// Seconds since the eye was last pulled in; it lets out only after a while, so as not to shake at an
    /// edge that comes and goes.
    float sinceBlocked_ = 0;
};

} // namespace engine
