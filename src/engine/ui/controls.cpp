/*
 * Turns fingers and typing into operations, values, offsets and text. A press stores what the
 * later drag or release needs, such as a button's frame or a list's grip, so the callbacks rely on
 * coming in that order. Sliders and lists pass each change through one function that clamps it and
 * moves what is seen. Which text field is open is known by the canvas alone, so opening one closes
 * another.
 */
#include "engine/ui/controls.h"

#include "engine/math/easing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace engine::ui {
namespace {

/// Real seconds that a button takes to come back up, so that the shortest tap is seen.
constexpr double RiseTime = 0.14;
/// Canvas units that a finger may slip on a button in a list.
constexpr float Slip = 14;
constexpr float CoastingDrag = 4;

// The list must not change while its operations run, since the loop walks the vector itself.
void callAll(const std::vector<Operation>& operations) {
    for (const Operation& operation : operations) operation.call();
}

void addNames(std::vector<std::string>& names, const std::vector<Operation>& operations) {
    for (const Operation& operation : operations) names.push_back(operation.name);
}

// Continuation bytes go first and then the lead byte, so a letter of two bytes leaves as a whole.
// An empty string stays empty.
void dropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

} // namespace

Control::Control(Object& object) : Widget(object), canvas_(object.scene().system<Canvas>()) {}

Control::~Control() {
    // The canvas keeps plain pointers to controls. The subclass is already destroyed here, so a
    // virtual call would reach only `Control`'s own version.
    canvas_.forget(*this);
}

Button& Button::onTap(Operation operation) {
    onTap_.push_back(std::move(operation));
    return *this;
}

// Binding a release also changes how the button treats second fingers and very short taps, as both
// look at `onUp_`.
Button& Button::onHold(Operation press, Operation release) {
    onUp_.push_back(std::move(release));
    return onDown(std::move(press));
}

Button& Button::onDown(Operation operation) {
    onDown_.push_back(std::move(operation));
    return *this;
}

std::vector<std::string> Button::operations() const {
    std::vector<std::string> names;
    for (const auto* operations : {&onDown_, &onUp_, &onTap_}) addNames(names, *operations);
    return names;
}

void Button::onPress(Vec2) {
    held_ = true;
    pressedInFrame_ = scene().clock.frame();
    callAll(onDown_);
}

void Button::onPressAgain(Vec2) {
    // A held button ignores further fingers, so that a press is not repeated without its release.
    if (onUp_.empty()) callAll(onDown_);
}

void Button::onRelease(bool inside) {
    held_ = false;
    releasedAt_ = scene().clock.realNow();
    // A button that is held counts only in the frames that it is held through.
    if (!onUp_.empty() && scene().clock.frame() == pressedInFrame_) return run(liftNextFrame(inside));
    lift(inside);
}

// The flag is taken by value because the coroutine goes on after `onRelease` has returned.
Sequence Button::liftNextFrame(bool inside) {
    co_await nextFrame();
    // Unless a finger has come down on it again, which will lift in its turn.
    if (!held_) lift(inside);
}

void Button::lift(bool inside) {
    callAll(onUp_);
    if (inside) callAll(onTap_);
}

float Button::depression() const {
    if (!sinks) return 0;
    // Halfway through the rise, 0.07 seconds after the release, this gives 0.5.
    return held_ ? 1
                 : static_cast<float>(std::max(0.0, 1 - (scene().clock.realNow() - releasedAt_) / RiseTime));
}

Slider::Slider(Object& object, std::string name, Element& handle, float min, float max)
    : Control(object), name_(std::move(name)), handle_(handle), min_(min), max_(max), value_(min) {
    // Puts the handle at its starting place. `max` must differ from `min`, as the share divides by
    // their difference.
    setValue(min);
}

bool Slider::upright() const {
    const Vec2 size = element().fullSize();
    return size.y > size.x;
}

float Slider::value() const {
    return value_;
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, min_, max_);
    // With its pivot at its anchor, the handle stays inside the element whatever their sizes become.
    handle_.anchor = handle_.pivot = upright() ? Vec2(0.5f, 1 - share()) : Vec2(share(), 0.5f);
    if (trail_) trail_->setFill(share());
}

void Slider::setTrail(Image& image) {
    trail_ = &image;
    // Brings the new image up to the present value at once.
    setValue(value_);
}

std::vector<std::string> Slider::operations() const {
    return {name_};
}

void Slider::onDrag(Vec2 point) {
    const Placement placement = Placement::of(element());
    const Vec2 handle = handle_.fullSize();
    // The handle's middle can travel only the element's length less the handle's. With 200 and 40,
    // a finger at 100 gives (100 - 20) / 160 = 0.5. The floor of 1 prevents a division by zero.
    const Vec2 travel = glm::max(placement.box.size() - handle, 1.0f);
    const Vec2 shares = (placement.toLocal(point) - placement.box.min - handle / 2.0f) / travel;
    setValue(blend(min_, max_, upright() ? 1 - shares.y : shares.x));
}

ScrollList::ScrollList(Object& object, Element& content, Axis axis)
    : Control(object), content_(content), axis_(axis) {
    element().clips = true;
}

float ScrollList::range() const {
    // Zero when the content fits, so such a list cannot scroll.
    const Vec2 hidden = glm::max(content_.fullSize() - element().fullSize(), 0.0f);
    return std::abs(along(hidden));
}

float ScrollList::share() const {
    return range() > 0 ? offset_ / range() : 0;
}

void ScrollList::setShare(float share) {
    // Otherwise the list would coast away from the place just set.
    speed_ = 0;
    scrollTo(share * range());
}

void ScrollList::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, range());
    content_.setPosition(axis_ == Axis::Vertical ? Vec2(0, offset_) : Vec2(-offset_, 0));
    // Keeps the slider equal to the list, so that `frame` takes a difference between them for a
    // move of the slider.
    if (scrollbar_) scrollbar_->setValue(share());
}

bool ScrollList::isScroll(Vec2 travel) const {
    return range() > 0 && std::abs(along(travel)) > Slip * canvas().pixelsPerUnit();
}

void ScrollList::onPress(Vec2 point) {
    held_ = true;
    speed_ = 0;
    // Holds the offset relative to the finger, so the list does not jump: at offset 50 with the
    // finger at 200 the grip is -150, and a finger at 230 gives 80.
    grip_ = offset_ - along(element().toLocal(point));
}

void ScrollList::onDrag(Vec2 point) {
    scrollTo(grip_ + along(element().toLocal(point)));
}

void ScrollList::onRelease(bool) {
    held_ = false;
}

void ScrollList::frame(float dt) {
    if (dt <= 0) return;
    // Comes first, so that a moved slider wins over coasting.
    if (scrollbar_ && std::abs(scrollbar_->value() - share()) > 1e-4f) setShare(scrollbar_->value());
    if (held_) {
        speed_ = blend(speed_, (offset_ - lastOffset_) / dt, 0.5f);
    } else {
        scrollTo(offset_ + speed_ * dt);
        speed_ = approach(speed_, 0, CoastingDrag, dt);
    }
    // Taken last, so that the next frame measures what drags have moved since.
    lastOffset_ = offset_;
}

TextField::TextField(Object& object, std::string name, Text& view)
    : Control(object), name_(std::move(name)), view_(view) {}

void TextField::setText(std::string_view text) {
    text_ = text;
    refreshView();
}

TextField& TextField::onSubmit(Operation operation) {
    onSubmit_.push_back(std::move(operation));
    return *this;
}

bool TextField::isOpen() const {
    return canvas().openField_ == this;
}

void TextField::open() {
    // Done while the other field still counts as open; its closing then redraws it without the
    // cursor.
    if (canvas().openField_) canvas().openField_->close();
    canvas().openField_ = this;
    refreshView();
}

void TextField::close() {
    if (isOpen()) canvas().openField_ = nullptr;
    refreshView();
}

void TextField::type(std::string_view typed) {
    // Only what comes before the first line break is typed: "ab\ncd" adds "ab", submits, and drops
    // the rest.
    const std::size_t end = typed.find('\n');
    for (const char byte : typed.substr(0, end)) {
        if (byte == '\b')
            dropLastCharacter(text_);
        else
            text_ += byte;
    }
    while (text_.size() > MostBytes) dropLastCharacter(text_);
    if (end == std::string_view::npos) return refreshView();
    // Closed before the operations run, so that one of them may open a field and have it stay
    // open.
    close();
    callAll(onSubmit_);
}

void TextField::refreshView() {
    // The cursor exists only in the view and never enters `text_`.
    view_.set(isOpen() ? text_ + '|' : text_);
}

std::vector<std::string> TextField::operations() const {
    std::vector<std::string> names{name_};
    addNames(names, onSubmit_);
    return names;
}

void TextField::onRelease(bool inside) {
    if (inside) open();
}

} // namespace engine::ui
