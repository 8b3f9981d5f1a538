#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/object.h"

namespace engine {

/// A set of drawing layers, a bit each. A camera sees the renderers that share a bit with its mask.
using ViewMask = std::uint32_t;
constexpr ViewMask DefaultView = 1;

class LineRenderer;
class MeshRenderer;
class ParticleRenderer;
class TrailRenderer;

/// Whoever draws a scene meets its renderers through this.
class RendererVisitor {
public:
    virtual ~RendererVisitor() = default;
    virtual void visit(const MeshRenderer&) = 0;
    virtual void visit(const LineRenderer&) = 0;
    virtual void visit(const TrailRenderer&) = 0;
    virtual void visit(const ParticleRenderer&) = 0;
};

/// Something that cameras see. Its object's components hear `onVisible` and `onInvisible`. What the
/// visibility of a frame reads of it is in its first `HotBytes`.
class alignas(64) Renderer : public Component {
public:
    explicit Renderer(Object& object);
    ~Renderer() override;

    /// Two cache lines: the component's own, then the renderer's.
    static constexpr std::size_t HotBytes = 128;

    ViewMask layers = DefaultView;
    bool castsShadow = true;
    /// Farther than this from the camera it is neither drawn nor visible. Metres, at the default quality.
    float viewDistance = std::numeric_limits<float>::infinity();

    /// Whether an active camera had it in view at the end of the last frame. Needs no drawing.
    bool visible() const { return visible_; }
    /// Metres from the nearest camera at the end of the last frame, scaled by that camera's zoom.
    float distance() const { return distance_; }
    virtual Bounds worldBounds() const = 0;
    /// Tells `visitor` what there is to draw.
    virtual void accept(RendererVisitor& /*visitor*/) const {}

private:
    friend class RenderWorld;

    float distance_ = 0;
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
