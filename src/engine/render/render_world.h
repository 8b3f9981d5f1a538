#pragma once

#include "engine/render/light.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"

namespace engine {

/// A scene's renderers, cameras and lights. At the end of each frame it works out what is in view.
class RenderWorld : public System {
public:
    explicit RenderWorld(Scene&) {}

    /// In the order they were made, active or not.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<const Light*>& lights() const { return lights_; }
    /// The active camera of the highest priority, and of several the last made; null if there is none.
    const Camera* mainCamera() const;
    /// Null if no sun is active.
    const Light* sun() const;

    void afterFrame(float dt) override;

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    bool measure(Renderer& renderer) const;

    std::vector<Renderer*> renderers_;
    std::vector<const Camera*> cameras_;
    std::vector<const Light*> lights_;
    std::vector<View> views_;
};

} // namespace engine
