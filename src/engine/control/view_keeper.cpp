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
/// Seconds that the way must stay clear before the eye goes back out, and the rate at which it does.
constexpr float LetOutAfter = 0.3f;
constexpr float LetOutRate = 2.5f;
/// Metres a second, at most, that the eye goes back out.
constexpr float LetOutSpeed = 3;
/// The picture is felt for by rays through a grid of points over it, reaching almost to its edges, and a
/// little farther than what they must find clear, since a surface may come nearer between them.
constexpr int SightGrid = 5;
constexpr float SightSpread = 0.97f;
constexpr float SightMargin = 1.3f;
/// Halvings of the way in search of the farthest eye whose view is clear.
constexpr int SightSearchSteps = 4;

} // namespace

ViewKeeper::ViewKeeper(Object& object, Links links)
    : Component(object), links_(std::move(links)), solidBody_(*links_.body.material) {}

void ViewKeeper::lateFrame(float dt) {
    const Camera* shown = scene().system<RenderWorld>().mainCamera();
    const Kept* keeping = nullptr;
    for (const Kept& kept : links_.cameras) {
        if (kept.camera == shown && links_.follows())
            keeping = &kept;
        else
            kept.camera->eyeShift = {}, kept.camera->seeThrough = 0;
    }
    const Camera* camera = keeping ? keeping->camera : nullptr;
    if (std::exchange(kept_, camera) != camera) share_ = 1, sinceBlocked_ = LetOutAfter;
    if (keeping) return keep(*keeping, dt);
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
    const Vec3 wanted = kept.camera->object().drawnPosition();
    const float distance = glm::distance(from, wanted);
    const float free = distance > 0 ? clearSightShare(kept, from, wanted, freeShare(from, wanted)) : 1;
    // In at once; out gently, once the way has stayed clear for a while.
    if (free < share_) {
        share_ = free;
        sinceBlocked_ = 0;
    } else if ((sinceBlocked_ += dt) >= LetOutAfter && distance > 0) {
        // A little more than the approach, so that the eye arrives rather than only nears.
        const float eased = approach(share_, free, LetOutRate, dt) + 1e-3f;
        share_ = std::min({free, eased, share_ + LetOutSpeed * dt / distance});
    }
    kept.camera->eyeShift = (from - wanted) * (1 - share_);
    const float eyeToHead = glm::distance(blend(from, wanted, share_), links_.head.drawnPosition());
    // Leaves between the eye and the player let the player be seen.
    kept.camera->seeThrough = SightShare * eyeToHead;
    fadeBody(eyeToHead);
}

float ViewKeeper::freeShare(Vec3 head, Vec3 wanted) const {
    PhysicsWorld& physics = scene().system<PhysicsWorld>();
    const float distance = glm::distance(head, wanted);
    float free = distance;
    // A sweep that begins touching a wall does not see it; a ray still does.
    if (const auto hit = physics.sphereCast(head, wanted, Clearance, links_.solids)) free = hit->distance;
    if (const auto hit = physics.raycast(head, wanted, links_.solids))
        free = std::min(free, hit->distance - Clearance);
    return std::max(free, 0.0f) / distance;
}

float ViewKeeper::clearSightShare(const Kept& kept, Vec3 focus, Vec3 wanted, float share) const {
    if (clearSight(kept, blend(focus, wanted, share))) return share;
    // The focus itself sees clear: halve the way between it and the nearest eye found blocked.
    float clear = 0, blocked = share;
    for (int step = 0; step < SightSearchSteps; ++step) {
        const float middle = (clear + blocked) / 2;
        (clearSight(kept, blend(focus, wanted, middle)) ? clear : blocked) = middle;
    }
    return clear;
}

bool ViewKeeper::clearSight(const Kept& kept, Vec3 eye) const {
    const float reach =
        std::min(SightShare * glm::distance(eye, links_.head.drawnPosition()), kept.sightReach);
    // Between the rays that feel for it, a surface may come a little nearer.
    return nearestInSight(*kept.camera, eye, reach * SightMargin) >= reach * SightMargin;
}

float ViewKeeper::nearestInSight(const Camera& camera, Vec3 eye, float reach) const {
    constexpr int Rays = SightGrid * SightGrid;
    const View view(camera);
    std::array<Vec3, Rays> ends;
    for (int ray = 0; ray < Rays; ++ray) {
        const Vec2 cell(ray % SightGrid, ray / SightGrid);
        const Vec2 through = (cell / float(SightGrid - 1) * 2.0f - 1.0f) * SightSpread * view.halfSize;
        ends[ray] = eye + glm::normalize(view.eye.rotation * Vec3(through, 1)) * reach;
    }
    std::array<std::optional<Hit>, Rays> hits;
    scene().system<PhysicsWorld>().raycasts(eye, ends, links_.solids, hits);
    float nearest = reach;
    for (const auto& hit : hits)
        if (hit) nearest = std::min(nearest, hit->distance);
    return nearest;
}

void ViewKeeper::fadeBody(float eyeToHead) {
    Material& look = *links_.body.material;
    const float opacity = glm::smoothstep(GoneAt, WholeFrom, eyeToHead);
    // As a cut-out it dissolves pixel by pixel, and still hides itself.
    look.blend = opacity < 1 ? Blend::Cutout : solidBody_.blend;
    look.color.a = solidBody_.color.a * opacity;
}

} // namespace engine
