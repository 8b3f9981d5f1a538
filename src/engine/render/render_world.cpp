/*
 * Keeps the lists of a scene's renderers, cameras and lights, and decides after each frame which
 * renderers are in view. Components enter their list when constructed and leave it when destroyed.
 * `afterFrame` builds a view for each active camera, measures the active renderers against those
 * views, and tells an object's components when the answer for one of its renderers changes.
 */
#include "engine/render/render_world.h"

#include "engine/base/prefetch.h"
#include "engine/render/mesh_renderer.h"

#include <utility>

namespace engine {
namespace {

void announce(Object& object, bool visible) {
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& listener = *object.components()[i];
        visible ? listener.onVisible() : listener.onInvisible();
    }
}

} // namespace

Renderer::Renderer(Object& object) : Component(object) {
    scene().system<RenderWorld>().renderers_.push_back(this);
}

Renderer::~Renderer() {
    // Erasing keeps the order of the others, on which `mainCamera` and `sun` rely to choose among
    // equals.
    std::erase(scene().system<RenderWorld>().renderers_, this);
}

Camera::Camera(Object& object) : Component(object) {
    scene().system<RenderWorld>().cameras_.push_back(this);
}

Camera::~Camera() {
    std::erase(scene().system<RenderWorld>().cameras_, this);
}

Light::Light(Object& object, Kind kind) : Component(object), kind(kind) {
    scene().system<RenderWorld>().lights_.push_back(this);
}

Light::~Light() {
    std::erase(scene().system<RenderWorld>().lights_, this);
}

const Camera* RenderWorld::mainCamera() const {
    const Camera* best = nullptr;
    for (const Camera* camera : cameras_)
        if (camera->active() && (!best || camera->priority >= best->priority)) best = camera;
    return best;
}

// Of several active suns, the first made wins.
const Light* RenderWorld::sun() const {
    for (const Light* light : lights_)
        if (light->kind == Light::Kind::Sun && light->active()) return light;
    return nullptr;
}

void RenderWorld::afterFrame(float) {
    // Without an active camera there are no views, so every renderer that was visible turns
    // invisible and its object hears of it.
    views_.clear();
    for (const Camera* camera : cameras_)
        if (camera->active()) views_.emplace_back(*camera);

    // By index, since a callback may add renderers.
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        // Two steps, because finding the object means reading the renderer: the renderer is
        // fetched two strides ahead, and one stride later its object can be reached without
        // waiting.
        if (i + 2 * PrefetchAhead < renderers_.size()) {
            prefetch(*renderers_[i + 2 * PrefetchAhead], Renderer::HotBytes);
            if (const Renderer& soon = *renderers_[i + PrefetchAhead]; soon.active())
                prefetch(soon.object(), Object::HotBytes);
        }
        Renderer& renderer = *renderers_[i];
        // An inactive renderer is not measured, so it keeps its last distance.
        const bool visible = renderer.active() && measure(renderer);
        // The new state is stored before the callbacks run, so they already read it from
        // `visible()`. Renderers that they add are reached later in this same loop.
        if (visible != std::exchange(renderer.visible_, visible)) announce(renderer.object(), visible);
    }
}

/// Notes the renderer's distance, and tells whether any camera sees it.
bool RenderWorld::measure(Renderer& renderer) const {
    const Bounds box = renderer.worldBounds();
    bool seen = false;
    renderer.distance_ = std::numeric_limits<float>::infinity();
    for (const View& view : views_) {
        // A renderer that no view's mask admits, or whose box is empty, keeps an infinite
        // distance.
        if (!(view.mask & renderer.layers) || box.empty()) continue;
        const float distance = view.apparentDistance(box);
        renderer.distance_ = std::min(renderer.distance_, distance);
        // The distance is noted above even for a box outside the frustum. Once one view has seen
        // the box, the others only serve to find the nearest distance.
        seen = seen || (distance <= renderer.viewDistance && view.frustum.touches(box));
    }
    return seen;
}

} // namespace engine
