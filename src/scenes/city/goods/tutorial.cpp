/*
 * Builds the tutorial that is laid over the real controls: a demonstration of the launch, one of
 * flight with a lesson for each control, and a bar with heading, progress and a close button. Pins
 * keep the hands, rings and bubbles on the controls by copying their screen positions in each late
 * frame, so no layout is repeated here. buildTutorial gathers the pieces into links for Tuto, then
 * gives Tuto to the close button and to MenuTutorial, which sits on the city's clock. The words
 * and the controls of the lessons are matched by index.
 */
#include "scenes/city/goods/tutorial.h"

#include "engine/ui/canvas.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::Phrase;
using game::Tuto;
namespace theme = art::theme;

constexpr Phrase Heading{"Tutorial de Pipa", "kite tutorial", "Tutorial de cometa"};
constexpr Phrase Launch{"Subir pipa", "Fly Kite", "Subir la cometa"};
constexpr Phrase Or{"ou", "or", "o"};
constexpr Phrase Steer{"Disbicar / Direcionar", "Give direction", "Dar direcciones"};
// In the order of the controls listed in addFlightDemo. With fewer phrases than LessonCount the
// rest would be blank, and the compiler would say nothing.
constexpr std::array<Phrase, Tuto::LessonCount> Lessons{{
    {"Recolher", "Collect", "Recolectar"},
    {"Puxar / Ataque", "Pull / Attack", "Tirar / Atacar"},
    {"Rodar pós puxar\r\nLiga / desliga", "Spins after pulling\r\nOn / Off",
     "Gira después de tirar\r\nEncendido / Apagado"},
    {"Trocar Câmera", "Change camera", "Cambia la cámara"},
    {"Zoom", "Zoom", "Zoom"},
    {"Movimento", "Move", "Mover"},
}};

/// Keeps its element on one of the real controls, however the two are anchored.
class Pin : public ui::Widget {
public:
    Pin(Object& object, const ui::Element& control) : Widget(object), control_(control) {}

    // Follows the position only. Size and visibility are not copied, so a control that is hidden
    // still leaves its pin showing.
    void lateFrame(float /*dt*/) override { element().setScreenPosition(control_.screenPosition()); }

private:
    const ui::Element& control_;
};

// The pin has no size, so whatever is put in it is placed relative to the middle of the control.
ui::Element& pinTo(ui::Element& parent, const ui::Element& control) {
    ui::Element& pin = parent.child("Pin", at({}, {}));
    pin.add<Pin>(control);
    return pin;
}

// The white ring is a child of the coloured one and reaches 7 beyond it on each side: 124 across
// for a ring of 110. Whatever is done to the element returned takes both along.
ui::Element& addRing(const art::Widgets& w, ui::Element& parent, float size) {
    ui::Element& ring = w.picture(parent, at({}, Vec2(size)), w.sprites.ring, theme::Accent).element();
    w.picture(ring, art::inset(-7, -7), w.sprites.ring, color::White);
    return ring;
}

void addBubble(const Fitting& f, ui::Element& parent, const ui::Layout& layout, const Phrase& words) {
    f.caption(f.w.patch(parent, layout, theme::Panel, 26).element(), art::inset(14, 6), words);
}

/// A finger whose tip rests on the element that is returned.
ui::Element& addHand(const art::Widgets& w, ui::Element& parent) {
    ui::Element& tip = parent.child("Hand", at({}, {}));
    w.picture(tip, at({}, Vec2(56)), w.sprites.disc, withAlpha(theme::Accent, 0.8f));
    // Moved by (10, -38) so that the fingertip, not the middle of the picture, is at the element's
    // origin. Moving that element is then moving the point that is touched.
    w.icon(tip, at({10, -38}, Vec2(100)), Icon::Hand);
    return tip;
}

// Rings the button that gives line, rests a hand on the steering stick, and joins the two with
// arrows on either side of a word.
Tuto::LaunchDemo addLaunchDemo(const Fitting& f, ui::Element& overlay) {
    ui::Element& group = overlay.child("LaunchDemo");
    ui::Element& marker = addRing(f.w, pinTo(group, f.kite.controls.give), 110);
    ui::Element& hand = addHand(f.w, pinTo(group, f.city.hud.sticks.steering.base));
    ui::Element& caption = group.child("Caption");
    addBubble(f, caption, at(ui::anchor::Bottom, {0, 72}, {320, 72}), Launch);

    // Two elements, one in the other. The outer holds the anchor at the bottom of the screen, and
    // the inner starts at zero, so Tuto can slide it without knowing the anchor.
    ui::Element& pointers =
        group.child("Pointers", at(ui::anchor::Bottom, {0, 0}, {})).child("Slide", at({}, {}));
    f.caption(pointers, at({0, 160}, {120, 60}), Or, theme::Title);
    // Each arrow's home is where its usual offset leaves it beside the word.
    const auto arrow = [&](Vec2 home, Vec2 offset, Icon icon) -> ui::Element& {
        // For the left arrow, home (-100, 160) less offset (-180, -60) puts the holder at (80,
        // 220). The icon, at its offset from there, ends up at (-100, 160) again.
        ui::Element& holder = pointers.child("ArrowHome", at(home - offset, {}));
        return f.w.icon(holder, at(offset, Vec2(88)), icon, theme::Accent).element();
    };
    ui::Element& atStick = arrow({-100, 160}, {-180, -60}, Icon::ArrowLeft);
    ui::Element& atButton = arrow({100, 160}, {260, -120}, Icon::ArrowRight);
    // Filled by position, and most of these are references to one type, so a changed order would
    // compile and move the wrong element.
    return {group.object(), hand, caption, pointers, marker, atStick, atButton};
}

Object& addLesson(const Fitting& f, ui::Element& group, const ui::Element& button, const Phrase& words) {
    ui::Element& pin = pinTo(group, button);
    // The button's size is read once, while building. A button 120 wide has a reach of 60: the
    // ring is 136 across, the arrow is at (-100, 84) and the bubble at (-200, 168), up and to the
    // left.
    const float reach = button.size.x / 2;
    addRing(f.w, pin, 2 * reach + 16);
    f.w.icon(pin, at({-reach - 40, reach + 24}, Vec2(72)), Icon::ArrowRight, theme::Accent)
        .element()
        .setAngle(-40);
    addBubble(f, pin, at({-reach - 140, reach + 108}, {330, 88}), words);
    return pin.object();
}

Tuto::FlightDemo addFlightDemo(const Fitting& f, ui::Element& overlay) {
    ui::Element& group = overlay.child("FlightDemo");
    ui::Element& stick = pinTo(group, f.city.hud.sticks.steering.base);
    addBubble(f, stick, at({40, 190}, {340, 72}), Steer);
    const PlayerKite::Controls& controls = f.kite.controls;
    // Lesson n uses control n here and phrase n of Lessons: reel in, pull, spin, view, zoom, walk.
    // Add or move a lesson in both lists.
    const Refs<ui::Element, Tuto::LessonCount> buttons{controls.reelIn,         controls.pull,
                                                       controls.spin,           f.kite.viewButton.element(),
                                                       f.city.hud.zoom.element, controls.walk};
    return {.group = group.object(),
            .stickPointer = stick.object(),
            .hand = addHand(f.w, stick),
            .btnTuto = Refs<Object, Tuto::LessonCount>::from([&](int n) -> auto& {
                return addLesson(f, group, buttons[n], Lessons.at(n));
            }),
            // A button's first child is its icon.
            .imgBtn = Refs<ui::Image, Tuto::LessonCount>::from([&](int n) -> ui::Image& {
                // Each control in the list must have a child, and the first child an Image,
                // because both are used directly.
                return *buttons[n].object().children().front()->find<ui::Image>();
            })};
}

} // namespace

game::MenuTutorial& buildTutorial(const Fitting& f) {
    // Among the controls that it explains, so that it goes when they do.
    ui::Element& overlay = f.city.hud.layers.top.child("Tutorial");
    ui::Element& bar =
        f.w.patch(overlay, at(ui::anchor::Top, {0, -130}, {380, 72}), theme::Panel, 28).element();
    // It shares the top of the screen with the notices, such as the kite shop's sign, and goes below them.
    f.city.scene.system<ui::Canvas>().keepClear(bar, &overlay, true);
    f.caption(bar, at({-14, 12}, {310, 40}), Heading);
    // The rules stand in the scene and not in the overlay, so Tuto can hide the overlay and go on
    // running.
    auto& tuto = f.city.scene.create("Tutorial")
                     .add<Tuto>(f.city.game,
                                Tuto::Links{.tutoGo = overlay.object(),
                                            .progress = f.w.progressBar(bar, at({-14, -22}, {300, 16})).bar,
                                            .launch = addLaunchDemo(f, overlay),
                                            .flight = addFlightDemo(f, overlay),
                                            .dimmed = withAlpha(color::White, 0.3f),
                                            .lit = color::White});
    // The heading and the progress bar are moved 14 to the left to make room for this button.
    const ui::Layout barEnd = at(ui::anchor::Right, {}, Vec2(80));
    f.bind(f.w.roundButton(bar, barEnd, Icon::Close, theme::Bad).button, OP(tuto, FechaTuto), Fitting::Back);
    return f.city.clock.add<game::MenuTutorial>(f.city.game, tuto);
}

} // namespace scenes
