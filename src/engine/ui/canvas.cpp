#include "engine/ui/canvas.h"

#include "engine/ui/placement.h"

#include <algorithm>
#include <utility>

namespace engine::ui {
namespace {

/// Real seconds after a tap on a hammered control during which a finger that lands where it was, once it
/// has gone, is still taken as meant for it: longer than the gaps in the fastest hammering, and shorter
/// than it takes to see what has come in its place.
constexpr double StrayTapSeconds = 0.5;

/// Calls `visit(widget, placement)` for each enabled `T` on and under an element, back to front.
template <class T, class Visit>
void forEach(const Element& element, const Placement& placement, const Visit& visit) {
    for (Component* component : element.object().components())
        if (auto* widget = dynamic_cast<T*>(component); widget && widget->enabled())
            visit(*widget, placement);
    forEachChild(element, placement,
                 [&](const Element& child, const Placement& placed) { forEach<T>(child, placed, visit); });
}

bool isSeen(const Text& text) {
    float opacity = text.style.color.a;
    for (const Element* at = &text.element(); at; at = at->parent()) opacity *= at->opacity;
    return opacity > 0 && !text.text().empty();
}

bool isUnder(const Element& element, const Element* above) {
    for (const Element* at = &element; at; at = at->parent())
        if (at == above) return true;
    return false;
}

bool overlap(const Box& one, const Box& other) {
    return !one.within(other).empty();
}

ScrollList* listAround(const Control& control) {
    for (const Element* at = control.element().parent(); at; at = at->parent())
        if (auto* list = at->object().find<ScrollList>()) return list;
    return nullptr;
}

} // namespace

Canvas::Canvas(Scene& scene)
    : scene_(scene), root_(scene.create("Canvas").add<Element>(Layout{.pivot = anchor::BottomLeft})) {}

Canvas::~Canvas() = default;

Element& Canvas::root() {
    return root_;
}

float Canvas::pixelsPerUnit() const {
    const Vec2 ratio = glm::max(screenSize(), 1.0f) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::handle(const PointerEvent& event) {
    releaseHidden();
    const auto finger = std::ranges::find(fingers_, event.id, &Finger::id);
    const auto index = static_cast<std::size_t>(finger - fingers_.begin());
    const bool known = finger != fingers_.end();
    if (event.kind == PointerEvent::Kind::Down) {
        if (known) release(index, false); // Its lift was lost.
        press(event);
    } else if (known && event.kind == PointerEvent::Kind::Move) {
        drag(*finger, event.position);
    } else if (known) {
        const Control& control = *finger->control;
        release(index, control.usable && Placement::of(control.element()).contains(event.position));
    }
}

void Canvas::press(const PointerEvent& event) {
    if (strayTap(event.position)) return;
    Control* control = controlAt(event.position);
    if (openField_ && control != openField_) openField_->close();
    if (control && !control->usable) control = listAround(*control);
    if (!control) return;
    if (control->hammered()) rememberHammered(*control);
    if (std::ranges::count(fingers_, control, &Finger::control) > 0)
        return control->onPressAgain(event.position);
    fingers_.push_back({event.id, control, event.position});
    control->onPress(event.position);
}

bool Canvas::strayTap(Vec2 point) {
    const double now = scene_.clock.realNow();
    std::erase_if(hammered_, [&](const Hammered& tapped) { return now - tapped.at > StrayTapSeconds; });
    for (Hammered& tapped : hammered_) {
        if (tapped.control->active() || !tapped.box.contains(point)) continue;
        // The hammering goes on, and so does the time that it may go on for.
        tapped.at = now;
        return true;
    }
    return false;
}

void Canvas::rememberHammered(const Control& control) {
    std::erase_if(hammered_, [&](const Hammered& tapped) { return tapped.control == &control; });
    hammered_.push_back({&control, Placement::of(control.element()).bounds(), scene_.clock.realNow()});
}

void Canvas::drag(Finger& finger, Vec2 point) {
    ScrollList* list = finger.control->yieldsToScrolling() ? listAround(*finger.control) : nullptr;
    if (!list || !list->isScroll(point - finger.downAt)) return finger.control->onDrag(point);
    std::exchange(finger.control, list)->onRelease(false);
    list->onPress(point);
}

void Canvas::release(std::size_t index, bool inside) {
    Control* control = fingers_[index].control;
    // Forgotten first: what the control then does may take other fingers away.
    fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(index));
    control->onRelease(inside);
}

void Canvas::releaseAll() {
    while (!fingers_.empty()) release(0, false);
}

void Canvas::releaseHidden() {
    for (std::size_t index = 0; index < fingers_.size();) {
        if (fingers_[index].control->active())
            ++index;
        else
            release(index, false);
    }
    if (openField_ && !openField_->active()) openField_->close();
}

void Canvas::afterFrame(float) {
    releaseHidden();
    // Last, once the rules have put everything where it goes in this frame.
    clearAll();
}

void Canvas::forget(const Control& control) {
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.control == &control; });
    std::erase_if(hammered_, [&](const Hammered& tapped) { return tapped.control == &control; });
    if (openField_ == &control) openField_ = nullptr;
}

void Canvas::handle(const TextEvent& event) {
    if (openField_) openField_->type(event.text);
}

bool Canvas::typing() const {
    return openField_ != nullptr;
}

Control* Canvas::controlAt(Vec2 pixels) {
    Control *topmost = nullptr, *topmostNotStick = nullptr;
    forEach<Control>(root_, Placement::of(root_), [&](Control& control, const Placement& placement) {
        if (!placement.contains(pixels)) return;
        topmost = &control;
        if (!dynamic_cast<const StickArea*>(&control)) topmostNotStick = &control;
    });
    return topmostNotStick ? topmostNotStick : topmost;
}

std::vector<PlacedControl> Canvas::visibleControls() {
    std::vector<PlacedControl> controls;
    forEach<Control>(root_, Placement::of(root_), [&](Control& control, const Placement& placement) {
        const Box bounds = placement.bounds();
        if (control.usable && !bounds.empty()) controls.push_back({&control, bounds.min, bounds.max});
    });
    return controls;
}

std::vector<std::string> Canvas::visibleTexts() {
    std::vector<std::string> texts;
    for (PlacedText& label : visibleLabels()) texts.push_back(std::move(label.text));
    return texts;
}

std::vector<PlacedText> Canvas::visibleLabels() {
    std::vector<PlacedText> labels;
    forEach<Text>(root_, Placement::of(root_), [&](const Text& text, const Placement& placement) {
        const Box bounds = placement.bounds();
        if (text.style.font != Font::Icons && isSeen(text) && !bounds.empty())
            labels.push_back({text.text(), bounds.min, bounds.max});
    });
    return labels;
}

void Canvas::keepClear(Element& element, const Element* family, bool fromHome) {
    clearings_.push_back(
        {&element, family ? family : &element, fromHome ? std::optional(element.position()) : std::nullopt});
}

void Canvas::gatherKept() {
    // Refilled every frame into the same vector, which keeps its room.
    std::vector<Kept>& kept = kept_;
    kept.clear();
    const Placement root = Placement::of(root_);
    // Sticks' areas and pages have no face of their own.
    forEach<Button>(root_, root, [&](const Button& button, const Placement& placement) {
        if (button.usable && button.sinks) kept.push_back({placement.bounds(), &button.element()});
    });
    forEach<Text>(root_, root, [&](const Text& text, const Placement& placement) {
        if (isSeen(text)) kept.push_back({placement.bounds(), &text.element()});
    });
    std::erase_if(kept, [](const Kept& each) { return each.box.empty(); });
}

/// Pixels between what is kept clear and what it is kept clear of, more than the rounding of a turned
/// element's corners.
constexpr float Gap = 2;

std::optional<Vec2> Canvas::clearOf(Vec2 at, Vec2 half, const Element& family) {
    std::vector<Box>& boxes = boxes_;
    boxes.clear();
    for (const auto& [box, element] : kept_)
        if (!isUnder(*element, &family)) boxes.push_back(box);
    // Its middle stays on the screen, as that of a marker held at the edge does.
    const Box screen{{}, screenSize()};
    const auto isClear = [&](Vec2 point) {
        const Box around{point - half - Gap, point + half + Gap};
        return screen.contains(point) &&
               std::ranges::none_of(boxes, [&](const Box& box) { return overlap(around, box); });
    };
    if (isClear(at)) return at;
    // Just beside one of the boxes, straight across from where it was.
    std::optional<Vec2> nearest;
    for (const Box& box : boxes) {
        const Box grown{box.min - half, box.max + half};
        for (const Vec2 beside : {Vec2(grown.min.x - 2 * Gap, at.y), Vec2(grown.max.x + 2 * Gap, at.y),
                                  Vec2(at.x, grown.min.y - 2 * Gap), Vec2(at.x, grown.max.y + 2 * Gap)})
            if (isClear(beside) && (!nearest || glm::distance(beside, at) < glm::distance(*nearest, at)))
                nearest = beside;
    }
    return nearest;
}

bool Canvas::clear(const Clearing& clearing) {
    Element& element = *clearing.element;
    if (clearing.home) element.setPosition(*clearing.home);
    // All of it, even where it reaches past the edge of the screen.
    const Box extent = Placement::of(element).extent();
    const auto clearSpot = clearOf(extent.centre(), extent.size() / 2.0f, *clearing.family);
    // Where no place on the screen is clear, it is put out of sight for the frame: covering nothing.
    const Vec2 spot = clearSpot.value_or(-extent.size() - screenSize());
    if (spot == extent.centre()) return false;
    element.setScreenPosition(element.screenPosition() + spot - extent.centre());
    return true;
}

void Canvas::clearAll() {
    gatherKept();
    for (const Clearing& clearing : clearings_) {
        if (!clearing.element->object().shown() || !clear(clearing)) continue;
        // What it holds has moved with it.
        if (std::ranges::any_of(kept_,
                                [&](const Kept& each) { return isUnder(*each.element, clearing.element); }))
            gatherKept();
    }
}

} // namespace engine::ui
