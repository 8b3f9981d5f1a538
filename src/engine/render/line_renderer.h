#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// How a ribbon that faces the camera looks. The texture's u runs 0..1 along it.
struct RibbonStyle {
    MaterialRef material;
    /// Metres.
    float width = 0.01f;
    /// However far away, it is drawn at least this wide.
    float minPixels = 1.2f;
};

/// A smooth ribbon through the drawn places of some objects, which must outlive its drawing.
class LineRenderer : public Renderer {
public:
    LineRenderer(Object& object, std::vector<const Object*> points, RibbonStyle style);

    std::vector<const Object*> points;
    RibbonStyle style;

    Bounds worldBounds() const override;
};

/// A ribbon that its moving object leaves behind, fading with age.
class TrailRenderer : public Renderer {
public:
    TrailRenderer(Object& object, RibbonStyle style, float seconds);

    RibbonStyle style;
    /// The length of the trail.
    float seconds;

    Bounds worldBounds() const override;
};

} // namespace engine
