#include "engine/control/view_keeper.h"

#include "engine/math/easing.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

/// Metres from the eye to the head: the body is whole while the eye is farther than the first, and gone
/// once it is nearer than the second, which is about the body's own half width.
constexpr float WholeFrom = 0.7f;
constexpr float GoneAt = 0.32f;
/// Seconds that the way must stay clear before the eye goes back out, and the rate at which it does.
constexpr float LetOutAfter = 0.3f;
constexpr float LetOutRate = 2.5f;

} // namespace

ViewKeeper::ViewKeeper(Object& object, Links links)
    : Component(object), links_(std::move(links)), solidBody_(*links_.body.material) {}

void ViewKeeper::lateFrame(float dt) {
    const Camera* shown = scene().system<RenderWorld>().mainCamera();
    Camera* keeping = nullptr;
    for (Camera* camera : links_.cameras) {
        if (camera == shown && links_.follows())
            keeping = camera;
        else
            camera->eyeShift = {};
    }
    if (std::exchange(kept_, keeping) != keeping) share_ = 1, sinceBlocked_ = LetOutAfter;
    if (keeping) return keep(*keeping, dt);
    fadeBody(WholeFrom);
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

Vec3 ViewKeeper::focus() const {
    const Vec3 axis = links_.axis.drawnPosition();
    return {axis.x, links_.head.drawnPosition().y, axis.z};
}

void ViewKeeper::keep(Camera& camera, float dt) {
    const Vec3 head = focus();
    const Vec3 wanted = camera.object().drawnPosition();
    const float distance = glm::distance(head, wanted);
    const float free = distance > 0 ? freeShare(head, wanted) : 1;
    // In at once; out gently, once the way has stayed clear for a while.
    if (free < share_) {
        share_ = free;
        sinceBlocked_ = 0;
    } else if ((sinceBlocked_ += dt) >= LetOutAfter) {
        share_ = std::min(free, approach(share_, free, LetOutRate, dt) + 1e-3f);
    }
    camera.eyeShift = (head - wanted) * (1 - share_);
    fadeBody(distance * share_);
}

void ViewKeeper::fadeBody(float eyeToHead) {
    Material& look = *links_.body.material;
    const float opacity = glm::smoothstep(GoneAt, WholeFrom, eyeToHead);
    look.blend = opacity < 1 ? Blend::Alpha : solidBody_.blend;
    look.color.a = solidBody_.color.a * opacity;
}

} // namespace engine
