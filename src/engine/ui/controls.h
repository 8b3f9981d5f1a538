#pragma once

#include "engine/ui/graphics.h"

namespace engine::ui {

class Canvas;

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
    /// Another finger came down on it while one already holds it; that one keeps it.
    virtual void onPressAgain(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    /// `inside` is false when the finger lifted elsewhere or was taken away.
    virtual void onRelease(bool /*inside*/) {}

    /// How far it is drawn pushed in, 0..1. This never touches its object's scale.
    virtual float depression() const { return 0; }
    /// Whether a scrolling list around it may take its finger away, once that has moved.
    virtual bool yieldsToScrolling() const { return false; }
    /// Whether fingers come down on it again and again, so that some may still land after it has gone.
    virtual bool hammered() const { return false; }

protected:
    Canvas& canvas() const { return canvas_; }

private:
    Canvas& canvas_;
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

    /// Off for a button that has no face of its own, such as a whole page.
    bool sinks = true;

    std::vector<std::string> operations() const override;
    void onPress(Vec2 point) override;
    /// A button that is hammered, and not held, takes each finger's tap.
    void onPressAgain(Vec2 point) override;
    void onRelease(bool inside) override;
    float depression() const override;
    bool yieldsToScrolling() const override { return onDown_.empty(); }
    bool hammered() const override { return !onDown_.empty(); }

private:
    void lift(bool inside);
    /// A finger that lifts in the very frame that it came down is let go a frame later, so that the
    /// rules see the button held at least once.
    Sequence liftNextFrame(bool inside);

    std::vector<Operation> onDown_, onUp_, onTap_;
    bool held_ = false;
    double releasedAt_ = -1;
    std::uint64_t pressedInFrame_ = 0;
};

/// Sets a value by dragging along the element's longer side, from the left or from the top.
class Slider : public Control {
public:
    /// `handle` is a child that is moved along with the value. Tools know the slider by `name`.
    Slider(Object& object, std::string name, Element& handle, float min, float max);

    float value() const;
    /// Held within the range.
    void setValue(float value);
    /// Has `image` show the share of the range that lies below the value.
    void setTrail(Image& image);

    std::vector<std::string> operations() const override;
    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;

private:
    bool upright() const;
    float share() const { return (value_ - min_) / (max_ - min_); }

    std::string name_;
    Element& handle_;
    Image* trail_ = nullptr;
    float min_, max_, value_;
};

/// A window onto a larger element, which is dragged past it and coasts on. A drag that begins on a button
/// in the list moves the list instead.
class ScrollList : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    /// `content` is a child, anchored and pivoted at the top left.
    ScrollList(Object& object, Element& content, Axis axis);

    /// 0 at the top or the left, 1 at the far end.
    float share() const;
    void setShare(float share);
    /// Keeps the list and a slider of range 0..1 together, whichever of them is moved.
    void setScrollbar(Slider& scrollbar) { scrollbar_ = &scrollbar; }
    /// Whether a finger that has come this far, in pixels, means to scroll.
    bool isScroll(Vec2 travel) const;

    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(bool inside) override;
    void frame(float dt) override;

private:
    float along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : -vector.x; }
    float range() const;
    void scrollTo(float offset);

    Element& content_;
    Axis axis_;
    Slider* scrollbar_ = nullptr;
    /// In canvas units, and units a second.
    float offset_ = 0, lastOffset_ = 0, grip_ = 0, speed_ = 0;
    bool held_ = false;
};

/// One line of typed text. A tap opens it; "\n", or a finger anywhere else, closes it.
class TextField : public Control {
public:
    static constexpr std::size_t MostBytes = 40;

    /// `view` shows what is typed. Tools know the field by `name`.
    TextField(Object& object, std::string name, Text& view);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Called when the typing is ended with "\n".
    TextField& onSubmit(Operation operation);

    bool isOpen() const;
    void open();
    void close();
    void type(std::string_view typed);

    std::vector<std::string> operations() const override;
    void onRelease(bool inside) override;

private:
    void refreshView();

    std::string name_;
    Text& view_;
    std::string text_;
    std::vector<Operation> onSubmit_;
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
