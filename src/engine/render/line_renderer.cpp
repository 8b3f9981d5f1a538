/*
 * Keeps the trail of a moving object as a list of ageing marks, and gives the world boxes of
 * trails and lines by which they are judged to be in view.
 */
#include "engine/render/line_renderer.h"

namespace engine {
namespace {

/// Seconds between the marks of a trail.
constexpr float MarkInterval = 0.04f;

} // namespace

LineRenderer::LineRenderer(Object& object, std::vector<Knot> points, RibbonStyle style)
    : Renderer(object), points(std::move(points)), style(std::move(style)) {}

Bounds LineRenderer::worldBounds() const {
    Bounds box;
    for (const Knot& point : points) box.include(point.position());
    // With no points the box stays empty, and `RenderWorld::measure` then counts the line as
    // unseen.
    return box.empty() ? box : box.grown(style.width);
}

TrailRenderer::TrailRenderer(Object& object, RibbonStyle style, float seconds)
    : Renderer(object), style(std::move(style)), seconds(seconds) {
    marks_.reserve(static_cast<std::size_t>(seconds / MarkInterval) + 3);
}

void TrailRenderer::lateFrame(float dt) {
    for (Mark& mark : marks_) mark.age += dt;
    std::erase_if(marks_, [&](const Mark& mark) { return mark.age > seconds; });

    const std::size_t count = marks_.size();
    // The last mark is replaced until it is old enough to stay. With frames of 0.016 s the gap to
    // the mark before it grows 0.016, 0.032, 0.048, and at 0.048 it is kept and a new one starts.
    if (count >= 2 && marks_[count - 2].age - marks_.back().age < MarkInterval) marks_.pop_back();
    marks_.push_back({object().drawnPosition(), 0});
}

Bounds TrailRenderer::worldBounds() const {
    Bounds box;
    for (const Mark& mark : marks_) box.include(mark.position);
    return box.empty() ? box : box.grown(style.width);
}

} // namespace engine
