#include "drive/driver.h"

#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"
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

/// What the player's hand holds of the kite: the reel is no part of the body.
constexpr std::string_view Reel = "Reel";

/// Whether the object or any above it passes the test.
bool fromUp(const Object& object, const std::function<bool(const Object&)>& test) {
    for (const Object* at = &object; at; at = at->parent())
        if (test(*at)) return true;
    return false;
}

/// Takes every other renderer out of the picture for as long as it lives, and then puts it back.
class Alone {
public:
    Alone(std::span<Renderer* const> renderers, std::span<Renderer* const> kept) {
        for (Renderer* renderer : renderers)
            if (std::ranges::find(kept, renderer) == kept.end())
                hidden_.emplace_back(renderer, std::exchange(renderer->layers, ViewMask{0}));
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;
    ~Alone() {
        for (const auto& [renderer, layers] : hidden_) renderer->layers = layers;
    }

private:
    std::vector<std::pair<Renderer*, ViewMask>> hidden_;
};

/// The share of the pixels in which the model alone drew the very surface that the whole picture shows.
float shareShowing(const DistanceMap& whole, const DistanceMap& alone) {
    if (whole.metres.empty() || whole.metres.size() != alone.metres.size()) return 0;
    std::size_t showing = 0;
    for (std::size_t pixel = 0; pixel < whole.metres.size(); ++pixel)
        showing += std::isfinite(alone.metres[pixel]) && alone.metres[pixel] == whole.metres[pixel];
    return static_cast<float>(showing) / static_cast<float>(whole.metres.size());
}

} // namespace

std::vector<Renderer*> Driver::modelOf(std::string_view name) {
    const bool body = name == "Player";
    const Object& root = object(name);
    std::vector<Renderer*> model;
    for (Renderer* renderer : scene().system<RenderWorld>().renderers()) {
        const Object& holder = renderer->object();
        // A rider's body sits on the vehicle's seat, out from under the player's object.
        const bool belongs = body ? (renderer->layers & scenes::view::Player) &&
                                        !fromUp(holder, [](const Object& at) { return at.name == Reel; })
                                  : fromUp(holder, [&](const Object& at) { return &at == &root; });
        if (belongs && !dynamic_cast<const LineRenderer*>(renderer)) model.push_back(renderer);
    }
    return model;
}

DistanceMap Driver::distancesOfAlone(std::span<Renderer* const> model) {
    const Alone alone(scene().system<RenderWorld>().renderers(), model);
    drawForDepth();
    return screen().drawer.distances();
}

float Driver::seen(std::string_view name) {
    return sight(name).seen;
}

Sight Driver::sight(std::string_view seenName) {
    const std::vector<Renderer*> model = modelOf(seenName);
    drawForDepth();
    DistanceMap whole = screen().drawer.distances();
    if (whole.metres.empty()) throw Refusal("no camera draws the picture");
    const float share = shareShowing(whole, distancesOfAlone(model));
    return {eye(), std::move(whole), share};
}

void Driver::drawForDepth() {
    // With one sample to a pixel, what thins out before the eye leaves out as many whole pixels as it is
    // thinned, where with several it would still hold the first sample of most, whose depth is the one read.
    GraphicsSettings& settings = app_.game().graphics;
    const int samples = std::exchange(settings.samples, 0);
    draw();
    settings.samples = samples;
}

float Driver::near(float metres) {
    return distances().shareNearerThan(metres);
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
