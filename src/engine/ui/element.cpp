/*
 * Sizes and screen places are worked out afresh on each call by walking up the parents to the
 * root, and no result is kept between calls.
 */
#include "engine/ui/element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace engine::ui {

Element::Element(Object& object, const Layout& layout)
    : Component(object), anchor(layout.anchor), size(layout.size), pivot(layout.pivot),
      stretch(layout.stretch) {
    setPosition(layout.position);
}

Element& Element::child(std::string name, const Layout& layout) {
    return object().child(std::move(name)).add<Element>(layout);
}

Element* Element::parent() const {
    return object().parent() ? object().parent()->find<Element>() : nullptr;
}

Vec2 Element::fullSize() const {
    if (const Element* above = parent())
        return stretch == Vec2(0) ? size : size + stretch * above->fullSize();
    const Canvas& canvas = scene().system<Canvas>();
    return canvas.screenSize() / canvas.pixelsPerUnit();
}

Vec2 Element::screenPosition() const {
    return Placement::of(*this).origin;
}

void Element::setScreenPosition(Vec2 pixels) {
    // Needs a parent. Its local point counts from its pivot, so the anchor's own place is
    // subtracted to leave a position.
    const Placement above = Placement::of(*parent());
    setPosition(above.toLocal(pixels) - (above.box.min + anchor * above.box.size()));
}

Vec2 Element::toLocal(Vec2 pixels) const {
    return Placement::of(*this).toLocal(pixels);
}

} // namespace engine::ui
