#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/surroundings.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <functional>
#include <span>

namespace engine {

/// A turn of a rig's whole pose about the point that the eye is kept in sight of, so that the player keeps
/// its place in the picture: up over the head, looking down as much, and round it.
struct ViewTurn {
    /// Degrees: the eye goes up over the head.
    float rise = 0;
    /// Degrees: the eye goes round the head to the right.
    float swing = 0;

    bool operator==(const ViewTurn&) const = default;
};

/// Keeps the eye of whichever of its cameras fills the screen out of solids, clear of what it looks at, and
/// out of the body that it follows. Where the rig's own place gives no clear view, it turns the rig's pose
/// about the head to one that does, by the least turn that the camera allows, gliding there; along the
/// way the eye comes in toward the head wherever something would stand before it. Only where no turn
/// leaves room for the eye does it look out of the head itself, where the body has faded. It must be made
/// after every rig that it keeps, so that it sees where they put their cameras in the frame.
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
        /// The turns that may be tried where the rig's own place is blocked, besides none.
        std::span<const ViewTurn> turns = {};
        /// Whether the rig films something past the player, as a kite high up, that keeps its place in the
        /// picture: the view is then not turned to keep the player in it.
        bool filmsPast = false;
        /// Where one camera serves two pursuits, the first kept whose condition holds keeps it.
        std::function<bool()> when = {};
    };

    struct Links {
        std::vector<Kept> cameras;
        /// The eye is kept in sight of the body's upright axis at the height of its head.
        const Object& axis;
        const Object& head;
        MeshRenderer& body;
        ContactMask solids;
        /// False while the view films something other than the player, as over the opening.
        std::function<bool()> follows;
    };

    /// Metres between the line of sight from the head to the eye and any solid. Thin, so that a view
    /// along a wall that the player touches still passes; what the eye sees is felt for as a whole.
    static constexpr float Clearance = 0.1f;
    /// Of the eye's distance to the head: nothing that the camera looks at comes nearer the eye.
    static constexpr float SightShare = 0.8f;
    /// Metres: nothing that the camera looks at ever comes nearer the eye, even looking out of the head.
    static constexpr float LeastSight = 0.3f;

    ViewKeeper(Object& object, Links links);

    void lateFrame(float dt) override;

private:
    /// Where the eye is kept in sight of.
    Vec3 focus(const Kept& kept) const;
    void keep(const Kept& kept, float dt);
    /// Brings the eye in at once toward the focus where the way is blocked, or out gently, up to `free`
    /// of the way; straight there after a cut.
    void moveAlongArm(const Kept& kept, const Pose& pose, float free, bool cut, float dt);
    /// The turn to glide to: the rig's own where it gives room, else the best of the tried ones.
    void choose(const Kept& kept, bool all);
    /// Of a turn, how good a view it gives: how much of the rig's distance the eye keeps, less a cost for
    /// turning, below 0 where not even the head sees clear.
    float worth(const Kept& kept, ViewTurn turn);
    /// The rig's pose, turned about the focus.
    Pose turned(ViewTurn turn) const;
    /// Degrees of pitch and yaw that the view must turn to keep the player in the picture from that eye.
    Vec2 framingFor(Vec3 eye, Quat rotation) const;
    /// Eases the framing toward what keeps the player in the picture from that eye.
    void frame(const Kept& kept, Vec3 eye, bool jumped, float dt);
    /// The pose, turned as the framing says.
    Pose framed(Pose pose) const;
    /// Of the rig's distance, the least that the eye needs to film the player from.
    float roomShare() const;
    /// The farthest clear place along the turned rig's arm, 0 at the focus.
    float clearShare(const Kept& kept, const Pose& pose);
    /// Metres that what the camera sees must keep from an eye that far from the head.
    static float sightReach(const Kept& kept, float toHead);
    /// Whether nothing that the camera would see from that pose lies too near it.
    bool clearSight(const Kept& kept, const Pose& eye) const;
    void fadeBody(float eyeToHead);
    void gatherAround(const Kept& kept, bool all);

    Links links_;
    const Material solidBody_;
    Surroundings surroundings_;
    const Camera* kept_ = nullptr;
    /// This frame's.
    Vec3 focus_{};
    Pose wanted_;
    Vec2 halfSize_{1};
    float armLength_ = 0;

    ViewTurn turn_{}, target_{};
    /// Degrees of pitch and yaw by which the view is turned to keep the player in it.
    Vec2 framing_{};
    float targetWorth_ = 0;
    /// The next of the camera's turns to try.
    std::size_t nextTry_ = 0;
    /// How much of the way from the focus to where the turned rig would put it the eye goes, 0..1.
    float share_ = 1;
    bool firstPerson_ = false;
    /// Seconds since the eye was last pulled in; it lets out only after a while, so as not to shake at an
    /// edge that comes and goes.
    float sinceBlocked_ = 0;
};

} // namespace engine
