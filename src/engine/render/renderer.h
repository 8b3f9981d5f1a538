#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace engine {

/// A set of drawing layers, a bit each. A camera sees the renderers that share a bit with its mask.
using ViewMask = std::uint32_t;
constexpr ViewMask DefaultView = 1;

/// Something that cameras see. Its object's components hear `onVisible` and `onInvisible`.
class Renderer : public Component {
public:
    explicit Renderer(Object& object);
    ~Renderer() override;

    ViewMask layers = DefaultView;
    bool castsShadow = true;
    /// Farther than this from the camera it is neither drawn nor visible. Metres, at the default quality.
    float viewDistance = std::numeric_limits<float>::infinity();

    /// Whether an active camera had it in view at the end of the last frame. Needs no drawing.
    bool visible() const { return visible_; }
    virtual Bounds worldBounds() const = 0;

private:
    friend class RenderWorld;

    bool visible_ = false;
};

/// Draws nothing: a box whose only job is to be in view or not.
class VisibilityProbe : public Renderer {
public:
    VisibilityProbe(Object& object, Bounds localBounds) : Renderer(object), bounds_(localBounds) {}

    Bounds worldBounds() const override { return bounds_.transformed(object().matrix()); }

private:
    Bounds bounds_;
};

} // namespace engine
