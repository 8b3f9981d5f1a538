#include "drive/driver.h"

#include "engine/physics/physics_world.h"
#include "engine/render/render_world.h"
#include "engine/scene/follower.h"
#include "scenes/city/layers.h"

namespace drive {
namespace {

/// Whether an object is one of `roots`, hangs under one, or follows one about, as a vehicle's barrier does.
bool goesWith(const Object& object, std::span<const Object* const> roots) {
    const auto among = [&](const Object& candidate) {
        return std::ranges::find(roots, &candidate) != roots.end();
    };
    for (const Object* at = &object; at; at = at->parent()) {
        const Follower* follower = at->find<Follower>();
        if (among(*at) || (follower && among(follower->leader()))) return true;
    }
    return false;
}

} // namespace

float Driver::near(float metres) {
    return distances().shareNearerThan(metres);
}

void Driver::drawForDepth() {
    // With one sample to a pixel, what thins out before the eye leaves out as many whole pixels as it is
    // thinned, where with several it would still hold the first sample of most, whose depth is the one read.
    GraphicsSettings& settings = app_.game().graphics;
    const int samples = std::exchange(settings.samples, 0);
    draw();
    settings.samples = samples;
}

DistanceMap Driver::distances() {
    drawForDepth();
    DistanceMap distances = screen().drawer.distances();
    if (distances.metres.empty()) throw Refusal("no camera draws the picture");
    return distances;
}

Eye Driver::eye() {
    const Vec3 at = drawingCamera().eye().position;
    const std::vector<const Object*> own = playersOwn();
    const auto counts = [&](const Collider& solid) { return !goesWith(solid.object(), own); };
    // Leaves and awnings stop nothing, though the view keeps out of them.
    return {at, scene().system<PhysicsWorld>().insideSolid(at, counts, ~scenes::layer::ViewOnly)};
}

const Camera& Driver::drawingCamera() {
    const Camera* camera = scene().system<RenderWorld>().mainCamera();
    if (!camera) throw Refusal("no camera draws the picture");
    return *camera;
}

std::vector<const Object*> Driver::playersOwn() {
    std::vector<const Object*> own;
    if (const Object* player = scene().findObject("Player")) own.push_back(player);
    const game::MovPlayerState& mode = state().movPlayer;
    if (mode.inVehicle())
        if (const Object* vehicle =
                scene().findObject(mode.movAct == game::PlayerMode::Car ? "MyCar" : "MyBike"))
            own.push_back(vehicle);
    return own;
}

} // namespace drive
