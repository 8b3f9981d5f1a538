/*
 * Finds an element's place by recursing to the root, which sets the pixel scale and the screen as
 * clip, then stepping back down one child at a time. The results serve both drawing and the
 * mapping of screen points to local ones.
 */
#include "engine/ui/placement.h"

#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

/// Whether it is turned within half a degree of its edge, or scaled away to nothing.
bool isEdgeOn(const Mat4& matrix) {
    const float area = std::abs(glm::determinant(glm::mat2(matrix)));
    // The ratio of area to the axes' full lengths falls with tilt whatever the scale. The fixed
    // floor catches a zero scale, where both sides would be 0.
    return area < 1e-8f || area < 0.01f * glm::length(Vec3(matrix[0])) * glm::length(Vec3(matrix[1]));
}

} // namespace

Placement Placement::of(const Element& element, Moment moment) {
    if (const Element* parent = element.parent()) return of(*parent, moment).under(*parent, element);
    const Canvas& canvas = element.scene().system<Canvas>();
    Placement root;
    root.box = {{}, element.fullSize()};
    root.clip = {{}, canvas.screenSize()};
    root.moment_ = moment;
    root.zoom_ = canvas.pixelsPerUnit();
    root.axes = glm::mat2(root.zoom_);
    return root;
}

Placement Placement::under(const Element& parent, const Element& child) const {
    const Mat4& matrix = moment_ == Moment::Drawn ? child.object().drawnMatrix() : child.object().matrix();
    const Vec2 size = child.size + child.stretch * box.size();
    Placement placed = *this;
    placed.box = {-child.pivot * size, (1.0f - child.pivot) * size};
    // The object's matrix knows nothing of anchors, so their offsets gather here in pixels.
    placed.shift_ += axes * (box.min + child.anchor * box.size());
    placed.axes = glm::mat2(matrix) * zoom_;
    placed.origin = Vec2(matrix[3]) * zoom_ + placed.shift_;
    placed.edgeOn = edgeOn || isEdgeOn(matrix);
    // The parent's bounds are already cut by its own clip, so nested clips only ever narrow.
    if (parent.clips) placed.clip = bounds();
    return placed;
}

Vec2 Placement::toLocal(Vec2 pixels) const {
    // Edge-on axes have no usable inverse.
    return edgeOn ? Vec2(0) : glm::inverse(axes) * (pixels - origin);
}

Box Placement::bounds() const {
    return clip.within(extent());
}

Box Placement::extent() const {
    const Vec2 half = box.size() / 2.0f;
    // Half sizes of 30 and 10, turned by 90 degrees, reach 10 across and 30 up.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    const Vec2 centre = toScreen(box.centre());
    return {centre - reach, centre + reach};
}

bool Placement::contains(Vec2 pixels) const {
    return !edgeOn && clip.contains(pixels) && box.contains(toLocal(pixels));
}

void Placement::shrink(float factor) {
    const Vec2 centre = toScreen(box.centre());
    origin = centre + (origin - centre) * factor;
    // Children are placed from the shift and zoom, not the origin, so these must shrink too.
    shift_ = centre + (shift_ - centre) * factor;
    axes *= factor;
    zoom_ *= factor;
}

} // namespace engine::ui
