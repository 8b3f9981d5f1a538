/*
 * Turns named operations into pointer, key and text events for the app. A name is matched against
 * the controls now on the canvas, a finger lands on the one found, and frames run so that the game
 * can react. Fingers that stay down between calls are kept in `fingers_` under the name they hold,
 * until a lift or a new press takes them out. Stick moves, raw touches, keys and text run no frame
 * themselves, so the caller has to.
 */
#include "drive/driver.h"

#include <fmt/format.h>

namespace drive {
namespace {

using Pointer = PointerEvent::Kind;

Vec2 centreOf(const ui::PlacedControl& placed) {
    return (placed.min + placed.max) / 2.0f;
}

bool boundTo(const ui::Control& control, std::string_view operation) {
    const std::vector<std::string> names = control.operations();
    // The list is kept in a variable so that both iterators belong to the same vector.
    return std::ranges::find(names, operation) != names.end();
}

/// The point of a control, nearest to its centre, at which a finger would reach it.
std::optional<Vec2> openPoint(ui::Canvas& canvas, const ui::PlacedControl& placed) {
    // Reach 0 tries the centre itself. The others go out along each axis by a share of the size,
    // 15, 30 and 45 pixels for a width of 100, and so stay inside the edge at 50.
    for (const float reach : {0.0f, 0.15f, 0.3f, 0.45f})
        for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            if (const Vec2 point = centreOf(placed) + way * reach * (placed.max - placed.min);
                canvas.controlAt(point) == placed.control)
                return point;
    return std::nullopt;
}

} // namespace

// Only the centre is tested for cover, since that is where `tap` and `press` put the finger. On a
// tie the control listed first stays.
std::optional<ui::PlacedControl> Driver::uncoveredControl(std::string_view operation) {
    std::optional<ui::PlacedControl> found;
    for (const ui::PlacedControl& placed : app_.canvas().visibleControls()) {
        if (!boundTo(*placed.control, operation) ||
            app_.canvas().controlAt(centreOf(placed)) != placed.control)
            continue;
        // A control that is there for this operation goes before one that calls it in passing.
        if (!found || placed.control->operations().size() < found->control->operations().size())
            found = placed;
    }
    return found;
}

ui::PlacedControl Driver::requireControl(std::string_view operation) {
    if (const auto placed = uncoveredControl(operation)) return *placed;
    for (const ui::PlacedControl& placed : app_.canvas().visibleControls())
        if (boundTo(*placed.control, operation))
            throw Refusal(fmt::format("the control for {} is covered by another", operation));
    throw Refusal(fmt::format("no usable control for {} is on screen", operation));
}

bool Driver::canTap(std::string_view operation) {
    return uncoveredControl(operation).has_value();
}

void Driver::touch(std::int64_t id, Pointer kind, Vec2 point) {
    app_.handle(PointerEvent{kind, id, point});
}

Driver::Finger Driver::putFinger(Vec2 point) {
    // Ids count down from the first one and are not used again, so a new finger is not mistaken
    // for an earlier one.
    const Finger finger{nextFingerId_--, point};
    touch(finger.id, Pointer::Down, point);
    return finger;
}

void Driver::liftFinger(const std::string& holding) {
    // Does nothing if no finger holds that name.
    const auto held = fingers_.extract(holding);
    if (held) touch(held.mapped().id, Pointer::Up, held.mapped().landedAt);
}

void Driver::tap(std::string_view operation) {
    const Finger finger = putFinger(centreOf(requireControl(operation)));
    // One frame passes with the finger down, and another after it is up.
    runFrame();
    touch(finger.id, Pointer::Up, finger.landedAt);
    runFrame();
}

void Driver::press(const std::string& operation) {
    // Looked up before the old finger is lifted, so a refusal leaves the earlier hold as it was.
    const Vec2 point = centreOf(requireControl(operation));
    liftFinger(operation);
    fingers_[operation] = putFinger(point);
    runFrame();
}

void Driver::release(const std::string& operation) {
    if (!fingers_.contains(operation)) throw Refusal(operation + " is not pressed");
    liftFinger(operation);
    runFrame();
}

void Driver::stick(const std::string& name, Vec2 value) {
    for (const ui::PlacedControl& placed : app_.canvas().visibleControls()) {
        const auto* area = dynamic_cast<const ui::StickArea*>(placed.control);
        if (!area || !boundTo(*area, name)) continue;
        // A stick that was hidden in between has let go of its finger.
        if (!area->held() || !fingers_.contains(name)) {
            const auto point = openPoint(app_.canvas(), placed);
            if (!point) throw Refusal(name + " is covered by another control");
            liftFinger(name);
            fingers_[name] = putFinger(*point);
        }
        const Finger& finger = fingers_[name];
        // Counted from where the finger landed, not from its last position, so a second call
        // replaces the value instead of adding to it.
        return touch(finger.id, Pointer::Move, finger.landedAt + area->travelFor(value));
    }
    throw Refusal(name + " is not on screen");
}

void Driver::liftStick(const std::string& name) {
    liftFinger(name);
}

void Driver::slide(std::string_view name, float fraction) {
    const ui::PlacedControl placed = requireControl(name);
    const Vec2 size = placed.max - placed.min;
    // The y axis points up, so a vertical track runs downwards from the top. From the centre of a
    // slider 200 wide, fraction 0.75 moves 50 to the right; on one 200 high, fraction 0 moves 100
    // up.
    const Vec2 track = size.x >= size.y ? Vec2(size.x, 0) : Vec2(0, -size.y);
    const Finger finger = putFinger(centreOf(placed));
    const Vec2 end = finger.landedAt + track * (fraction - 0.5f);
    touch(finger.id, Pointer::Move, end);
    runFrame();
    touch(finger.id, Pointer::Up, end);
    runFrame();
}

void Driver::key(char key, bool down) {
    app_.handle(KeyEvent{key, down});
}

void Driver::type(std::string_view text) {
    if (!app_.canvas().typing()) throw Refusal("no text field is open");
    app_.handle(TextEvent{std::string(text)});
}

} // namespace drive
