/*
 * Builds the whole on-screen display as one tree under the canvas root and returns references to
 * its parts. buildHud makes the tints first, then the layers, then the sticks and buttons within
 * those layers, and the order matters because what is made later lies in front. Each stick is
 * first built as plain pictures, and then its touch area is given the component that drives them.
 * The walking sticks work on the player's input, while the kite and vehicle sticks are given just
 * the game.
 */
#include "scenes/city/player/hud.h"

#include "art/hud/screen_art.h"
#include "art/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "game/player/sticks.h"

namespace scenes {
namespace {

using art::Icon;
namespace anchor = ui::anchor;

// Look, Move and Play are made as locals before the braces, because the struct lists `play` first
// and yet both sticks must lie behind it. The braces then run in written order, so moving a line
// there changes what covers what.
HudLayers addLayers(ui::Element& root) {
    ui::Element& look = root.child("Look");
    ui::Element& move = root.child("Move");
    ui::Element& play = root.child("Play");
    // Made in the order of the members, which is from the back to the front.
    return {.play = play,
            .markers = play.child("Markers"),
            .look = look,
            .move = move,
            .reel = play.child("Reel"),
            .vehicleLook = play.child("VehicleLook"),
            .vehicle = play.child("Vehicle"),
            .common = play.child("Common"),
            .top = play.child("Top"),
            .prompts = play.child("Prompts"),
            .panels = root.child("Panels"),
            .notices = root.child("Notices"),
            .cinematic = root.child("Cinematic"),
            .pause = root.child("Pause"),
            .front = root.child("Front")};
}

// The knob is a child of the base, so it travels along when the base is moved, and its own
// position is its offset from the base's centre. `baseAnchor` sets where in the area the base
// lies.
StickView addStickView(const art::Widgets& widgets, ui::Element& layer, const ui::Layout& area,
                       float baseSize, Vec2 baseAnchor = anchor::Centre) {
    ui::Element& touchArea = layer.child("StickArea", area);
    ui::Image& base =
        widgets.picture(touchArea, art::at(baseAnchor, {}, Vec2(baseSize)), widgets.sprites.stickBase);
    ui::Image& knob = widgets.picture(base.element(), art::at({}, Vec2(92)), widgets.sprites.stickKnob);
    return {touchArea, base.element(), knob.element(), base, knob};
}

// The last three values are the colour at rest, then the held colours of the base and of the
// handle.
game::FloatingStick::Links plainStick(const StickView& view) {
    return {view.base,   view.handle,     view.baseImage,   view.handleImage,
            stick::Rest, stick::HeldBase, stick::HeldHandle};
}

// Both images are fully transparent at rest. While held, both take the colour that a plain stick
// has at rest, so a look stick appears just under a finger.
game::FloatingStick::Links unseenStick(const StickView& view) {
    const Color unseen = withAlpha(color::White, 0);
    return {view.base, view.handle, view.baseImage, view.handleImage, unseen, stick::Rest, stick::Rest};
}

// The wardrobe is handed on to the look stick, so its element must exist before this is called.
Sticks addSticks(const Workshop& workshop, const HudLayers& layers, PlayerInput& input,
                 const Object& wardrobe) {
    const auto& widgets = workshop.kit<art::Widgets>();
    const ui::Layout lowerLeft{.anchor = anchor::BottomLeft, .size{560, 520}, .pivot = anchor::BottomLeft};
    // Initialisers run in order, so in the reel layer the kite's look area, which fills the layer,
    // is made before the steering area. Steering therefore lies in front and can take the touches
    // in its own corner. Swapping the two would bury it under the look area.
    const Sticks sticks{
        .move = addStickView(widgets, layers.move, lowerLeft, 190, anchor::BottomLeft),
        .look = addStickView(widgets, layers.look, {.anchor = anchor::Right, .pivot = anchor::Right}, 250),
        .kiteLook = addStickView(widgets, layers.reel, ui::Fill, 250),
        .steering =
            addStickView(widgets, layers.reel, art::at(anchor::BottomLeft, {310, 150}, {620, 420}), 240),
        .vehicleLook = addStickView(widgets, layers.vehicleLook, ui::Fill, 250)};

    using namespace game;
    // The component goes on the area, not on the base, so that a touch anywhere in the area can
    // start the stick.
    sticks.move.area.add<UiVirtJoyMove>(workshop.game, plainStick(sticks.move), input);
    sticks.look.area.add<UiVirtJoyLook>(workshop.game, unseenStick(sticks.look), input, wardrobe);
    sticks.steering.area.add<UiDesbic>(workshop.game, plainStick(sticks.steering));
    sticks.kiteLook.area.add<CameraStick>(workshop.game, CameraStick::UiPipaLook,
                                          unseenStick(sticks.kiteLook));
    sticks.vehicleLook.area.add<CameraStick>(workshop.game, CameraStick::UiVeicLook,
                                             unseenStick(sticks.vehicleLook));
    return sticks;
}

// The tint starts hidden, and the caller keeps the object in order to show it.
Object& addTint(const Workshop& workshop, ui::Element& root, Color color) {
    Object& tint = root.child("Tint").add<ui::Image>(workshop.kit<art::ScreenArt>().vignette, color).object();
    tint.hide();
    return tint;
}

/// `place` counts from the corner.
art::IconButton addCornerButton(const art::Widgets& widgets, ui::Element& layer, int place, Icon icon) {
    // Places run leftward from the corner in steps of 92, which leaves 10 between buttons 82 wide.
    // Place 0 is at x = -56, and place 3 at -56 - 276 = -332.
    const Vec2 position(-56 - 92 * place, -54);
    return widgets.roundButton(layer, art::at(anchor::TopRight, position, Vec2(82)), icon);
}

/// The zoom button is placed from the centre of a 16:9 screen, which is pinned under the right thumb.
ui::Element& addThumbFrame(ui::Element& layer) {
    // The frame keeps the reference size and hangs from the bottom right corner. On a wider screen
    // its centre stays half the reference width from the right edge, where the screen's own middle
    // would drift away from the thumb.
    return layer.child(
        "ThumbFrame",
        {.anchor = anchor::BottomRight, .size = ui::Canvas::ReferenceSize, .pivot = anchor::BottomRight});
}

} // namespace

Hud buildHud(const Workshop& workshop, PlayerInput& input) {
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& root = workshop.scene.system<ui::Canvas>().root();
    // Both tints are made before the layers, so they colour the view of the world but lie behind
    // every stick, button and panel.
    Object& zoomOverlay = addTint(workshop, root, withAlpha(art::theme::Ink, 0.75f));
    Object& slowMotionOverlay = addTint(workshop, root, rgb(0x6A4BFF, 0.55f));
    const HudLayers layers = addLayers(root);
    // Made ahead of the returned struct because the look stick needs it.
    ui::Element& wardrobe = layers.panels.child("Wardrobe");
    wardrobe.hide();

    const ui::Layout underThumb = art::at(anchor::BottomRight, {-86, 104}, Vec2(132));
    const ui::Layout underCorner{anchor::TopRight, {-16, -110}, {400, 220}, anchor::TopRight};
    // Zoom and pause go in the top layer and the other buttons in the common one, so hiding the
    // common layer in a vehicle leaves those two in place.
    return {.layers = layers,
            .sticks = addSticks(workshop, layers, input, wardrobe.object()),
            .kite = widgets.roundButton(layers.common, underThumb, Icon::Kite, art::theme::Accent),
            .clothes = addCornerButton(widgets, layers.common, 3, Icon::Shirt),
            .map = addCornerButton(widgets, layers.common, 2, Icon::Map),
            .zoom = widgets.roundButton(addThumbFrame(layers.top), art::at({}, Vec2(80)), Icon::Zoom),
            .quickBar = addCornerButton(widgets, layers.common, 1, Icon::Sun),
            .pause = addCornerButton(widgets, layers.top, 0, Icon::Pause),
            .quickBarPanel = widgets.panel(layers.common, underCorner),
            .wardrobe = wardrobe,
            .zoomOverlay = zoomOverlay,
            .slowMotionOverlay = slowMotionOverlay};
}

} // namespace scenes
