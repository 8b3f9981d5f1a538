#include "engine/control/view_keeper.h"

#include "engine/math/easing.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_world.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// Metres from the eye to the head: the body is whole while the eye is farther than the first, and gone
/// once it is nearer than the second, which is about the body's own half width.
constexpr float WholeFrom = 0.8f;
constexpr float GoneAt = 0.35f;
/// What the eye needs, at the least, to film the player rather than look out of the head: a share of the
/// rig's distance, and never less than where the body is whole.
constexpr float LeastShare = 0.3f;
/// Metres of the eye's distance to the head that the head and shoulders fill, which the camera may see as
/// near as they are.
constexpr float HeadAndShoulders = 0.45f;
/// What the camera must find clear reaches a little beyond what it must keep clear, for the edges of the
/// picture and the rounding of what is felt.
constexpr float SightMargin = 1.15f;
/// Metres that murals, signs, trims and other panels stand off the solid that they are drawn on.
constexpr float Panels = 0.12f;
constexpr float WiderSight = 1.05f;
/// Seconds that the way must stay clear before the eye goes back out, and the rate at which it does.
constexpr float LetOutAfter = 0.3f;
constexpr float LetOutRate = 2.5f;
/// Metres a second, at most, that the eye goes back out.
constexpr float LetOutSpeed = 3;
/// Halvings of the way in search of the farthest eye whose view is clear.
constexpr int SightSearchSteps = 5;

/// Of the rig's distance, where the eye may stand without any turn being tried.
constexpr float Enough = 0.9f;
/// Worth lost for each degree of turn: a view from above reads better than one from the side, which
/// fights the look stick.
constexpr float RiseCost = 0.004f, SwingCost = 0.007f;
/// Worth kept by the turn already chosen, so that two that are nearly as good do not take turns.
constexpr float Stay = 0.15f;
/// The worth of looking out of the head, and of a view that not even the head has clear: far enough below
/// that a clear look out of the head, however far turned, is worth more than any that is not.
constexpr float LookingOut = -2, Blocked = -10;
/// Turns tried in a frame beyond the rig's own and the chosen one; all are tried after a jump.
constexpr std::size_t TriesPerFrame = 3;
/// Metres that the focus may move in a frame before the view counts as cut to a new place.
constexpr float JumpDistance = 2;
/// Of the picture's half sizes, the part that the player's head and middle are kept within, and the rate at
/// which the view turns to keep them there.
constexpr float Framed = 0.85f;
constexpr float FramingRate = 6;
/// Of the way from the feet to the head, the body's middle.
constexpr float BodyMiddle = 0.5f;
/// Degrees a second, at most, and the rate at which the eye glides from one turn to the next.
constexpr float GlideSpeed = 150;
constexpr float GlideRate = 5;

/// Degrees between two turns beyond which the eye cuts from one to the other where the way between is
/// blocked, rather than coming in toward the head on the way.
constexpr float CutBeyond = 15;

float apart(ViewTurn a, ViewTurn b) {
    return std::max(std::abs(a.rise - b.rise), std::abs(a.swing - b.swing));
}

/// Whether a turn of that worth leaves room for the eye, rather than only looking out of the head: no turn
/// costs as much as the worth of looking out lies below that of none.
bool hasRoom(float worth) {
    return worth > LookingOut;
}

float costOf(ViewTurn turn) {
    return RiseCost * std::abs(turn.rise) + SwingCost * std::abs(turn.swing);
}

float glide(float from, float to, float dt) {
    const float step = approach(from, to, GlideRate, dt) - from;
    return from + std::clamp(step, -GlideSpeed * dt, GlideSpeed * dt);
}

} // namespace

ViewKeeper::ViewKeeper(Object& object, Links links)
    : Component(object), links_(std::move(links)), solidBody_(*links_.body.material) {}

void ViewKeeper::lateFrame(float dt) {
    const Camera* shown = scene().system<RenderWorld>().mainCamera();
    const Kept* keeping = nullptr;
    if (links_.follows())
        for (const Kept& kept : links_.cameras)
            if (kept.camera == shown && (!kept.when || kept.when())) {
                keeping = &kept;
                break;
            }
    for (const Kept& kept : links_.cameras)
        if (!keeping || kept.camera != keeping->camera)
            kept.camera->eyeShift = {}, kept.camera->eyeTurn = {1, 0, 0, 0}, kept.camera->seeThrough = 0;
    if (keeping) return keep(*keeping, dt);
    kept_ = nullptr;
    firstPerson_ = false;
    fadeBody(WholeFrom);
}

Vec3 ViewKeeper::focus(const Kept& kept) const {
    const Vec3 axis = links_.axis.drawnPosition();
    const Vec3 level{axis.x, links_.head.drawnPosition().y, axis.z};
    if (kept.lift <= 0) return level;
    // Not up into a balcony or the eaves.
    const auto hit = scene().system<PhysicsWorld>().raycast(level, level + axis::Up * (kept.lift + Clearance),
                                                            links_.solids);
    return level + axis::Up * (hit ? std::max(hit->distance - Clearance, 0.0f) : kept.lift);
}

void ViewKeeper::keep(const Kept& kept, float dt) {
    const Vec3 from = focus(kept);
    const bool jumped =
        std::exchange(kept_, kept.camera) != kept.camera || glm::distance(from, focus_) > JumpDistance;
    focus_ = from;
    wanted_ = kept.camera->object().drawnPose();
    armLength_ = glm::distance(focus_, wanted_.position);
    halfSize_ = View(*kept.camera).halfSize * WiderSight;
    if (armLength_ <= 0) return;

    choose(kept, jumped);
    if (jumped) turn_ = target_;
    turn_ = {glide(turn_.rise, target_.rise, dt), glide(turn_.swing, target_.swing, dt)};
    frame(kept, blend(focus_, turned(turn_).position, share_), jumped, dt);
    Pose pose = framed(turned(turn_));
    float free = clearShare(kept, pose);
    // Rather than through the head on the way to a turn far off, the view cuts to it.
    const bool cut = free < roomShare() && hasRoom(targetWorth_) && apart(turn_, target_) > CutBeyond;
    if (cut) {
        turn_ = target_;
        frame(kept, turned(turn_).position, true, dt);
        pose = framed(turned(turn_));
        free = clearShare(kept, pose);
    }
    // Nearer the head than where the body is whole, the picture would be the inside of a shoulder.
    firstPerson_ = !hasRoom(targetWorth_) || free * armLength_ < WholeFrom;
    if (firstPerson_) {
        // Out of the head, the view turns at once to where it is clear, and need not frame the player.
        if (!hasRoom(targetWorth_)) turn_ = target_;
        framing_ = Vec2(0);
        pose = turned(turn_);
        free = 0;
    }
    moveAlongArm(kept, pose, free, jumped || cut, dt);
    const Vec3 eye = blend(focus_, pose.position, share_);
    kept.camera->eyeShift = eye - wanted_.position;
    kept.camera->eyeTurn = pose.rotation * glm::conjugate(wanted_.rotation);
    const float eyeToHead = glm::distance(eye, links_.head.drawnPosition());
    // Leaves between the eye and the player let the player be seen.
    kept.camera->seeThrough = SightShare * eyeToHead;
    fadeBody(firstPerson_ ? 0 : eyeToHead);
}

void ViewKeeper::moveAlongArm(const Kept& kept, const Pose& pose, float free, bool cut, float dt) {
    // In at once; out gently, once the way has stayed clear for a while.
    if (cut || free < share_) {
        sinceBlocked_ = cut ? LetOutAfter : 0;
        share_ = free;
    } else if ((sinceBlocked_ += dt) >= LetOutAfter) {
        // A little more than the approach, so that the eye arrives rather than only nears.
        const float eased = approach(share_, free, LetOutRate, dt) + 1e-3f;
        share_ = std::min({free, eased, share_ + LetOutSpeed * dt / armLength_});
    }
    // Short of the clear place found, the view may be blocked, as by the roof of the car below: there the
    // eye goes straight out to it.
    if (!firstPerson_ && share_ < free &&
        !clearSight(kept, {blend(focus_, pose.position, share_), pose.rotation}))
        share_ = free;
}

void ViewKeeper::choose(const Kept& kept, bool all) {
    const bool wide = all || target_ != ViewTurn{} || turn_ != ViewTurn{};
    gatherAround(kept, wide);
    // A rider pressed to a wall may lean into it.
    focus_ = surroundings_.pushedOut(focus_, Clearance);
    const float own = worth(kept, {});
    if (own >= Enough || kept.turns.empty()) {
        target_ = {}, targetWorth_ = own;
        return;
    }
    if (!wide) gatherAround(kept, true);
    ViewTurn best{};
    float bestWorth = own;
    const auto consider = [&](ViewTurn turn, float bonus) {
        const float value = worth(kept, turn) + bonus;
        if (value > bestWorth) best = turn, bestWorth = value;
    };
    if (!all && target_ != ViewTurn{}) consider(target_, Stay);
    const std::size_t count = kept.turns.size();
    for (std::size_t tried = 0; tried < count && (all || tried < TriesPerFrame || bestWorth < 0); ++tried)
        consider(kept.turns[nextTry_++ % count], 0);
    target_ = best, targetWorth_ = bestWorth;
}

float ViewKeeper::worth(const Kept& kept, ViewTurn turn) {
    const Pose pose = turned(turn);
    const float share = clearShare(kept, pose);
    if (share >= roomShare()) return share - costOf(turn);
    // Out of the head, the least bad view is the one that sees farthest.
    const float reach = sightReach(kept, 0);
    const float seen = surroundings_.nearestInSight({focus_, pose.rotation, halfSize_}, reach);
    return seen >= reach ? LookingOut - costOf(turn) : Blocked + seen;
}

Vec2 ViewKeeper::framingFor(Vec3 eye, Quat rotation) const {
    const Vec3 head = links_.head.drawnPosition(), feet = links_.axis.drawnPosition();
    const Vec2 limit = glm::degrees(glm::atan(halfSize_ / WiderSight)) * Framed;
    // Degrees across and up from the middle of the picture.
    Vec2 lowest{0}, highest{0};
    for (const Vec3 point : {head, blend(feet, head, BodyMiddle)}) {
        const Vec3 local = glm::conjugate(rotation) * (point - eye);
        const Vec2 angles = glm::degrees(Vec2(std::atan2(local.x, local.z), std::atan2(local.y, local.z)));
        lowest = glm::min(lowest, angles), highest = glm::max(highest, angles);
    }
    // Turned as little as brings both within the edges.
    const Vec2 over = glm::max(highest - limit, Vec2(0)) + glm::min(lowest + limit, Vec2(0));
    return {-over.y, over.x};
}

void ViewKeeper::frame(const Kept& kept, Vec3 eye, bool jumped, float dt) {
    // So near the head, the body is fading and has no place in the picture to keep.
    const bool near = glm::distance(eye, focus_) < WholeFrom;
    const Vec2 wanted = near || kept.filmsPast ? Vec2(0) : framingFor(eye, turned(turn_).rotation);
    framing_ = jumped ? wanted : approach(framing_, wanted, FramingRate, dt);
}

Pose ViewKeeper::framed(Pose pose) const {
    pose.rotation = pose.rotation * euler(framing_.x, framing_.y, 0);
    return pose;
}

float ViewKeeper::roomShare() const {
    return std::max(LeastShare, WholeFrom / armLength_);
}

Pose ViewKeeper::turned(ViewTurn turn) const {
    if (turn == ViewTurn{}) return wanted_;
    // Up about the level axis across the rig's view, and round the upright one.
    const Quat heading = euler(0, eulerOf(wanted_.rotation).y, 0);
    const Quat rotation =
        euler(0, turn.swing, 0) * heading * euler(turn.rise, 0, 0) * glm::conjugate(heading);
    return {focus_ + rotation * (wanted_.position - focus_), rotation * wanted_.rotation};
}

float ViewKeeper::clearShare(const Kept& kept, const Pose& pose) {
    const Vec3 end = pose.position;
    // A sweep that begins touching a wall does not see it; a ray still does.
    const float length = glm::distance(focus_, end), ray = surroundings_.sweep(focus_, end, 0);
    const float free =
        std::min(surroundings_.sweep(focus_, end, Clearance), ray < length ? ray - Clearance : ray);
    const float share = std::max(free, 0.0f) / armLength_;
    const auto at = [&](float part) { return Pose{blend(focus_, end, part), pose.rotation}; };
    if (clearSight(kept, at(share))) return share;
    float clear = 0, blocked = share;
    for (int step = 0; step < SightSearchSteps; ++step) {
        const float middle = (clear + blocked) / 2;
        (clearSight(kept, at(middle)) ? clear : blocked) = middle;
    }
    return clear;
}

float ViewKeeper::sightReach(const Kept& kept, float toHead) {
    const float keep = std::min({kept.sightReach, SightShare * toHead, toHead - HeadAndShoulders});
    return std::max(keep, LeastSight) * SightMargin + Panels;
}

bool ViewKeeper::clearSight(const Kept& kept, const Pose& eye) const {
    const float reach = sightReach(kept, glm::distance(eye.position, links_.head.drawnPosition()));
    return surroundings_.nearestInSight({eye.position, eye.rotation, halfSize_}, reach) >= reach;
}

void ViewKeeper::gatherAround(const Kept& kept, bool all) {
    const float reach =
        std::max(std::min(kept.sightReach, SightShare * armLength_), LeastSight) * SightMargin + Panels;
    const Bounds near = all ? Bounds::around(focus_, Vec3(2 * armLength_))
                            : Bounds{glm::min(focus_, wanted_.position), glm::max(focus_, wanted_.position)};
    scene().system<PhysicsWorld>().gather(near.grown(reach), links_.solids, surroundings_);
}

void ViewKeeper::fadeBody(float eyeToHead) {
    Material& look = *links_.body.material;
    const float opacity = glm::smoothstep(GoneAt, WholeFrom, eyeToHead);
    // As a cut-out it dissolves pixel by pixel, and still hides itself.
    look.blend = opacity < 1 ? Blend::Cutout : solidBody_.blend;
    look.color.a = solidBody_.color.a * opacity;
}

} // namespace engine
