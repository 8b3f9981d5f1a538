/*
 * Gathers references from the finished HUD, cameras and player into the one set of links that
 * MovPlayer takes, and adds that component to the player's root. Each helper translates one group
 * of parts from the city's names to the controller's. In a development run the keyboard component
 * is added first. Little is created here besides the arm gauge and the keys' own stick handle, so
 * the rest must already be built.
 */
#include "scenes/city/player/mode_controller.h"

#include "game/player/pc_joy.h"

namespace scenes {
namespace {

using game::MovPlayer;

// Just the layers that change with the player's mode are handed over. Panels, notices, the
// cinematic, pause and front sheets are not among them, and neither is the markers sheet.
MovPlayer::Canvases canvasesOf(const HudLayers& layers) {
    return {.common = layers.common.object(),
            .look = layers.look.object(),
            .reel = layers.reel.object(),
            .move = layers.move.object(),
            .top = layers.top.object(),
            .vehicle = layers.vehicle.object(),
            .vehicleLook = layers.vehicleLook.object(),
            .prompts = layers.prompts.object()};
}

// The kite button passes its icon as well as its element, since the icon has one colour for sun
// and another for shade.
MovPlayer::Buttons buttonsOf(const Hud& hud) {
    return {.kite = hud.kite.element,
            .clothes = hud.clothes.element,
            .map = hud.map.element,
            .quickBar = hud.quickBar.element,
            .zoom = hud.zoom.element,
            .kiteIcon = hud.kite.icon,
            .kiteInSun = color::White,
            .kiteInShade = rgb(0xE2FFD6)};
}

// The three views have the same four parts, so one lambda serves them all. The wheel adds just a
// pack, with the component whose enabled state asks for it.
MovPlayer::Cameras camerasOf(const Cameras& cameras, const ModeLinks& links) {
    const auto viewOf = [](const ViewCamera& view) {
        return MovPlayer::View{view.pack, view.anchor, view.camera, view.post};
    };
    return {.foot = viewOf(cameras.foot),
            .kite = viewOf(cameras.kite),
            .vehicle = viewOf(cameras.vehicle),
            .wheelPack = cameras.wheelPack,
            .wantsWheelCamera = links.wantsWheelCamera,
            .fLook = cameras.freeLook,
            .cineB = cameras.brain,
            .follow = cameras.follow,
            .audListen = cameras.listener,
            .camTgt = cameras.targets,
            .speaker = links.speaker};
}

// Each foot's trigger is paired with the socket of the same foot on the skeleton, right foot
// first. Mixing the pairs would make the steps sound from the wrong leg.
MovPlayer::Body bodyOf(const Player& player) {
    const art::Sockets& sockets = player.person.sockets;
    return {.cctr = player.capsule,
            .tpc = player.walker,
            .anim = player.person.animator,
            .colT = player.floorSensor,
            .sbFake = player.blobShadow,
            .feet{{{player.rightFoot, sockets.rightFoot}, {player.leftFoot, sockets.leftFoot}}},
            .rotCol = player.wallProbe,
            .audPass = player.footsteps};
}

/// Two points a metre from the shoulder: they are a metre apart when the kite is 60 degrees off.
MovPlayer::ArmGauge addArmGauge(Object& root) {
    // The root is scaled by 0.1, so 14 is a height of 1.4 metres and 10 is one metre. Turning the
    // pivot swings TowardKite round the shoulder, while Ahead stays fixed to the root, pitched by
    // 25 degrees. At an angle of 60 degrees the gap is 2 * sin(30) = 1 metre, so a plain distance
    // between the two stands in for an angle.
    constexpr Vec3 Shoulder{0, 14, 0}, Metre{0, 0, 10};
    Object& pivot = root.child("ArmGauge", Shoulder);
    return {pivot, pivot.child("TowardKite", Metre),
            root.child("Ahead", Shoulder + euler(-25, 0, 0) * Metre)};
}

// The keys get a handle of their own on the movement stick's base, with the size and texture of
// the real one but the held colour. It starts hidden.
void addKeys(const City& city) {
    const Sticks& sticks = city.hud.sticks;
    ui::Element& keyHandle = sticks.move.base.child("KeyHandle", {.size = sticks.move.handle.size});
    keyHandle.add<ui::Image>(sticks.move.handleImage.texture, stick::HeldHandle);
    keyHandle.hide();
    // The result of `find` is dereferenced at once, so the steering area must already carry its
    // stick component. buildHud adds it, and so has to run before this.
    city.player.root.add<game::PcJoy>(
        city.game, game::PcJoy::Links{.inp = city.player.input,
                                      .moveHandle = sticks.move.handle,
                                      .keyHandle = keyHandle,
                                      .steering = *sticks.steering.area.object().find<ui::StickArea>(),
                                      .joyPip = sticks.steering.handle});
}

} // namespace

MovPlayer& buildModeController(const City& city, const ModeLinks& links) {
    if (city.game.developmentRun) addKeys(city);
    // Stick fading is wired for the movement stick alone.
    const StickView& move = city.hud.sticks.move;
    return city.player.root.add<MovPlayer>(
        city.game, MovPlayer::Links{.mono = links.switched,
                                    .canv = canvasesOf(city.hud.layers),
                                    .btImg = buttonsOf(city.hud),
                                    .fadeJoy{move.baseImage, move.handleImage, stick::Rest, stick::FadedBase,
                                             stick::FadedHandle},
                                    .zoomOverlay = city.hud.zoomOverlay,
                                    .slowMotionOverlay = city.hud.slowMotionOverlay,
                                    .cam = camerasOf(city.cameras, links),
                                    .body = bodyOf(city.player),
                                    .pnt = addArmGauge(city.player.root),
                                    .pipT = links.kite,
                                    .dial = links.dialogue});
}

} // namespace scenes
