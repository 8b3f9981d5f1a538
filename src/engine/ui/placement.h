#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// An upright rectangle.
struct Box {
    Vec2 min{}, max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Where an element is on the screen, worked out from the root down whenever it is needed.
struct Placement {
    /// The transforms that the rules last wrote, or those part of the way between two fixed steps.
    enum class Moment { Current, Drawn };

    /// The element's rectangle in its own units, counted from its pivot.
    Box box;
    /// From its own units to pixels.
    glm::mat2 axes{1};
    Vec2 origin{};
    /// The pixels to which the elements above it confine it.
    Box clip;
    bool edgeOn = false;

    static Placement of(const Element& element, Moment moment = Moment::Current);
    /// Of `child`, given that this is its parent's.
    Placement under(const Element& parent, const Element& child) const;

    Vec2 toScreen(Vec2 local) const { return origin + axes * local; }
    Vec2 toLocal(Vec2 pixels) const;
    /// The upright rectangle of pixels around it, as far as the clip lets it show.
    Box bounds() const;
    /// The same, however much of it the clip hides.
    Box extent() const;
    bool contains(Vec2 pixels) const;
    /// Shrinks it, and all that is placed under it, about its centre.
    void shrink(float factor);

private:
    Moment moment_ = Moment::Current;
    /// From the scene's space to pixels, with the shifts of all the anchors above.
    float zoom_ = 1;
    Vec2 shift_{};
};

/// Calls `visit(element, placement)` for the shown elements directly under `parent`, back to front.
template <class Visit>
void forEachChild(const Element& parent, const Placement& placement, Visit&& visit) {
    for (const Object* object : parent.object().children()) {
        auto* child = object->shown() ? object->find<Element>() : nullptr;
        if (!child) continue;
        if (const Placement placed = placement.under(parent, *child); !placed.edgeOn) visit(*child, placed);
    }
}

} // namespace engine::ui
