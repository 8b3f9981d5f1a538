/*
 * Turns a finger's touches into stick values. A press brings the base under the finger, a drag
 * measures the finger's distance from it, and a release zeroes the value and may send the base
 * home. The base class does this geometry and the lighting, while each kind of stick receives
 * onHeld() and onValue() and passes them on to the player's input or the shared state.
 */
#include "game/player/sticks.h"

#include "engine/ui/canvas.h"

namespace game {
namespace {

/// The stick's value when the finger is one base width from the centre.
constexpr float ValuePerBase = 2.5f;
// So far out that it sets no limit on that side.
constexpr float Any = 1e9f;

// The last two corners bound where the base may stay: let go at (700, 0), it lies beyond 640 and
// goes home to (270, 140).
constexpr FloatingStick::Shape Move{"UiVirtJoyMove", 50, {270, 140}, {-Any, -Any}, {640, 640}};
constexpr FloatingStick::Shape Look{"UiVirtJoyLook", 100, {0, 0}, {-440, -400}, {Any, Any}};
constexpr FloatingStick::Shape Steering{"UiDesbic", 100, {-120, 20}, {-Any, -Any}, {400, 190}};

} // namespace

const FloatingStick::Shape CameraStick::UiPipaLook{"UiPipaLook", 100, {390, 0}, {-Any, -210}, {Any, Any}};
const FloatingStick::Shape CameraStick::UiVeicLook{"UiVeicLook", 100, {450, 0}, {-Any, -210}, {Any, Any}};

FloatingStick::FloatingStick(Object& object, Game& game, const Shape& shape, const Links& links)
    : StickArea(object), state(game.state), shape_(shape), links_(links) {
    object.name = shape.name;
    light(false);
    goHome();
}

Vec2 FloatingStick::travelFor(Vec2 value) const {
    // The reverse of onDrag(). For a base 200 wide, a value of 1 is 200 / 2.5 = 80 units of
    // travel, which are then turned into pixels.
    return value * links_.containerRect.fullSize() / ValuePerBase *
           scene().system<ui::Canvas>().pixelsPerUnit();
}

void FloatingStick::onPress(Vec2 point) {
    held_ = true;
    // First, since it may resize the touch area, which would pull the base from under the finger.
    onHeld(true);
    links_.containerRect.setScreenPosition(point);
    links_.handleRect.setPosition({});
    // The base is now centred on the finger, so a press alone moves nothing; the value grows only
    // with a drag.
    onValue({});
}

void FloatingStick::onDrag(Vec2 point) {
    const Vec2 value = links_.containerRect.toLocal(point) / links_.containerRect.fullSize() * ValuePerBase;
    // Dividing by at least 1 stops the handle at its range but leaves the value free. On a base
    // 200 wide, a finger 200 units away gives 2.5 while the handle stays at full throw.
    links_.handleRect.setPosition(value / std::max(glm::length(value), 1.0f) * shape_.joystickRange);
    onValue(value);
}

void FloatingStick::onRelease(bool) {
    links_.handleRect.setPosition({});
    onValue({});
    held_ = false;
    onHeld(false);
    const Vec2 base = links_.containerRect.position();
    // Clamping changes only a point outside the corners, so any difference means that the base was
    // left too far out.
    if (glm::clamp(base, shape_.keptFrom, shape_.keptTo) != base) goHome();
}

void FloatingStick::light(bool lit) {
    links_.baseImage.color = lit ? links_.heldBase : links_.rest;
    links_.handleImage.color = lit ? links_.heldHandle : links_.rest;
}

void FloatingStick::lightOrFade(bool held, bool& fading) {
    // In fade mode the colours are not touched here; only the flag tells that the stick is held.
    if (state.uiVirtJoyLook.fadeMode)
        fading = held;
    else
        light(held);
}

void FloatingStick::goHome() {
    links_.containerRect.setPosition(shape_.home);
    links_.handleRect.setPosition({});
}

UiVirtJoyMove::UiVirtJoyMove(Object& object, Game& game, const Links& links, PlayerInput& input)
    : FloatingStick(object, game, Move, links), input_(input) {}

void UiVirtJoyMove::TesteCtr() {
    goHome();
    // Calls only the hook, so held() goes on telling whether a finger is really there.
    onHeld(true);
}

UiVirtJoyLook::UiVirtJoyLook(Object& object, Game& game, const Links& links, PlayerInput& input,
                             const Object& persoPack)
    : FloatingStick(object, game, Look, links), input_(input), persoPack_(persoPack) {
    CheckMovAct();
}

void UiVirtJoyLook::CheckMovAct() {
    // Outside the on-foot modes the area keeps its last size.
    if (state.movPlayer.onFoot()) element().size = persoPack_.shown() ? Vec2(1280, 1280) : Vec2(880, 800);
}

void UiVirtJoyLook::onHeld(bool held) {
    CheckMovAct();
    // Recorded even when viewEye is off, since standWithKite() relies on it; that setting affects
    // only the light.
    state.uiVirtJoyLook.camMove = held;
    light(held && state.uiVirtJoyLook.viewEye);
}

UiDesbic::UiDesbic(Object& object, Game& game, const Links& links)
    : FloatingStick(object, game, Steering, links) {}

void UiDesbic::onHeld(bool held) {
    state.eixo.desb = held;
    lightOrFade(held, state.eixo.fadeDesbic);
}

} // namespace game
