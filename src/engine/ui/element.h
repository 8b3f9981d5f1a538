#pragma once

#include "engine/scene/object.h"

/// Screens are trees of ordinary objects under the canvas, so they are shown, hidden, turned and scaled
/// like any other. They are laid out in canvas units, y up: the canvas is at least 1280 x 720, and grows
/// along one side to fill the screen. Later children are drawn over earlier ones.
namespace engine::ui {

/// Points of a rectangle, as fractions of its size from the bottom left.
namespace anchor {
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
} // namespace anchor

/// Where a new element goes.
struct Layout {
    /// The point of the parent that `position` counts from.
    Vec2 anchor = anchor::Centre;
    Vec2 position{};
    Vec2 size{};
    /// The point of the element that stands at `position`, and that it turns and scales about.
    Vec2 pivot = anchor::Centre;
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch{};
};

/// Covers the whole parent.
constexpr Layout Fill{.stretch{1, 1}};

/// A rectangle on the screen. Its anchored position is its object's local x and y. Turned edge-on, it
/// and all under it are neither drawn nor hit; a z scale of 0 is harmless.
class Element : public Component {
public:
    /// The object's parent must be an element too.
    Element(Object& object, const Layout& layout);

    Vec2 anchor;
    Vec2 size;
    Vec2 pivot;
    Vec2 stretch;
    /// Cuts off what is under it at its own edges.
    bool clips = false;
    /// Multiplies the opacity of everything on and under it.
    float opacity = 1;

    /// Makes a new element, on a new object, under this one.
    Element& child(std::string name, const Layout& layout = Fill);
    /// Null for the canvas's root.
    Element* parent() const;
    /// Adds a graphic or a control to this element.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return object().add<T>(std::forward<Args>(args)...);
    }

    void setShown(bool shown) { object().setShown(shown); }
    void show() { object().show(); }
    void hide() { object().hide(); }
    bool shown() const { return object().shown(); }
    bool shownSelf() const { return object().shownSelf(); }

    Vec2 position() const { return Vec2(object().localPosition()); }
    void setPosition(Vec2 position) { object().setLocalPosition(Vec3(position, 0)); }
    float scale() const { return object().localScale().x; }
    void setScale(float scale) { object().setLocalScale(Vec3(scale, scale, 1)); }
    /// Degrees, anticlockwise.
    void setAngle(float angle) { object().setLocalRotation(euler(0, 0, angle)); }
    void turn(float angle) { object().rotate(0, 0, angle); }

    // One step of the linear approach.
    void approachPosition(Vec2 to, float rate, float dt) {
        object().approachLocalPosition({to, 0}, rate, dt);
    }
    void approachScale(float to, float rate, float dt) { object().approachLocalScale({to, to, 1}, rate, dt); }
    void approachAngle(float to, float rate, float dt) {
        object().approachLocalRotation(euler(0, 0, to), rate, dt);
    }

    /// The size in canvas units with the stretch added, before any scale.
    Vec2 fullSize() const;
    /// Where the pivot is, in screen pixels from the bottom left.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);
    /// A screen point in this element's own units, counted from its pivot.
    Vec2 toLocal(Vec2 pixels) const;
};

/// A graphic or a control: something on an element.
class Widget : public Component {
public:
    explicit Widget(Object& object) : Component(object), element_(*object.find<Element>()) {}

    Element& element() const { return element_; }

private:
    Element& element_;
};

} // namespace engine::ui
