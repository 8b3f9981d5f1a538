#pragma once

#include "engine/ui/element.h"

namespace engine::ui {

/// Something that a control does, under the name by which tools know it, such as "Eixo.vaiOn".
struct Operation {
    std::string name;
    std::function<void()> call;
};

/// Takes the fingers that come down on its element; by itself it only shields what lies behind it. The
/// topmost control gets a finger and keeps it until it lifts or the control is hidden, which releases it.
class Control : public Widget {
public:
    explicit Control(Object& object);
    ~Control() override;

    /// An unusable control is drawn dimmed. It still shields, but does nothing.
    bool usable = true;

    /// The names of all that it is bound to, in the order of calling.
    virtual std::vector<std::string> operations() const { return {}; }

    // Screen pixels from the bottom left.
    virtual void onPress(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    /// `inside` is false when the finger lifted elsewhere or was taken away.
    virtual void onRelease(bool /*inside*/) {}
};

class Button : public Control {
public:
    using Control::Control;

    /// Called in the order of binding, when a finger that came down on the button lifts on it.
    Button& onTap(Operation operation);
    /// For a button that is held: one call as the finger comes down, and one however it leaves.
    Button& onHold(Operation press, Operation release);
    /// Called as the finger comes down, for a button that is hammered.
    Button& onDown(Operation operation);

    std::vector<std::string> operations() const override;
};

/// Sets a value by dragging along the element's longer side, from the left or from the top.
class Slider : public Control {
public:
    /// `handle` is a child that is moved along with the value. Tools know the slider by `name`.
    Slider(Object& object, std::string name, Element& handle, float min, float max);

    float value() const;
    /// Held within the range.
    void setValue(float value);

    std::vector<std::string> operations() const override;
};

/// The touch area of a stick. The subclass gives the pointer callbacks their meaning.
class StickArea : public Control {
public:
    using Control::Control;

    /// Whether it has a finger.
    virtual bool held() const = 0;
    /// How far, in pixels, a finger must move from where it came down to give that stick value.
    virtual Vec2 travelFor(Vec2 value) const = 0;
};

} // namespace engine::ui
