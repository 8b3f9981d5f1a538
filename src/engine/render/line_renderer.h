#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/polyline.h"

namespace engine {

/// How a ribbon that faces the camera looks. The texture's u runs 0..1 along it.
struct RibbonStyle {
    MaterialRef material;
    /// Metres.
    float width = 0.01f;
    /// However far away, it is drawn at least this wide.
    float minPixels = 1.2f;
};

/// A smooth ribbon through the drawn places of some knots, whose objects must outlive its drawing.
class LineRenderer : public Renderer {
public:
    LineRenderer(Object& object, std::vector<Knot> points, RibbonStyle style);

    std::vector<Knot> points;
    RibbonStyle style;

    Bounds worldBounds() const override;
    void accept(RendererVisitor& visitor) const override { visitor.visit(*this); }
};

/// A ribbon that its moving object leaves behind, fading with age.
class TrailRenderer : public Renderer {
public:
    TrailRenderer(Object& object, RibbonStyle style, float seconds);

    RibbonStyle style;
    /// The length of the trail.
    float seconds;

    /// A place that the object has passed, and how many seconds ago.
    struct Mark {
        Vec3 position;
        float age;
    };
    /// Oldest first; the last one travels with the object.
    const std::vector<Mark>& marks() const { return marks_; }

    void lateFrame(float dt) override;
    void onActiveChanged(bool) override { marks_.clear(); }
    Bounds worldBounds() const override;
    void accept(RendererVisitor& visitor) const override { visitor.visit(*this); }

private:
    std::vector<Mark> marks_;
};

} // namespace engine
