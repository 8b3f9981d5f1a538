/*
 * Runs one frame of the player's time on foot. The step first puts the cameras, canvases and
 * shared kite state into their walking setup, whatever the last mode left there, and then calls
 * its helpers in a fixed order. They share the input, the shop flags and the camera's lens, so a
 * later helper can override an earlier one. Dialogue comes last for that reason: it pulls the lens
 * and turns the buttons after the others have set them.
 */
#include "game/player/mov_player.h"

#include <utility>

namespace game {
namespace {

constexpr AnimName LookX{"LookX"};
constexpr AnimName BkAct{"BkAct"};
constexpr AnimName InAir{"InAir"};
constexpr int BaseLayer = 0;
constexpr int LeanLayer = 2;

constexpr Vec2 ZoomButtonPlace{440, -220};
constexpr float KiteRestSeconds = 6;

// Under the player's root, in tenths of a metre.
constexpr Vec3 SensorOnGround{0, 0.2f, 0.8f};
constexpr Vec3 SensorInAir{0, 0.2f, 0.5f};
constexpr Vec3 HeadHigh{0, 16, -0.5f};
constexpr Vec3 HeadLow{0, 8, -0.5f};
constexpr float StandingRadius = 2.6f;
constexpr float FallingRadius = 1.2f;

} // namespace

void MovPlayer::stepOnFoot(float dt) {
    cam_.cineB.enable();
    canv_.reel.hide();
    cam_.foot.pack.show();
    cam_.kite.pack.hide();
    cam_.wheelPack.hide();
    links_.btImg.zoom.show();
    links_.btImg.zoom.setPosition(ZoomButtonPlace);
    state.eixo.ativo = false;
    state.eixo.embol = Rig::None;
    state.camPipa.ang = KiteView::Behind;

    // A turn-back or a respawn faces the player a new way, and forward on the stick must lead there.
    if (std::exchange(wasLocked_, false)) cam_.fLook.yaw = eulerOf(object().rotation()).y;
    feedFreeLook(dt);
    cam_.foot.anchor.approachPosition(cam_.camTgt.head.position(), 1, dt);
    // Kept at its rest pose in every frame on foot, so that the kite views later ease the anchor
    // away from a known place.
    cam_.kite.anchor.setPose(cam_.camTgt.kiteAtRest.pose());
    cam_.audListen.setPosition(cam_.foot.anchor.position());
    body_.anim.setFloat(LookX, inp_.look.x);
    body_.anim.setInt(BkAct, 0);
    allowWalking(true);
    body_.cctr.enable();
    body_.anim.enable();

    restKite(dt);
    offerButtons(dt);
    lean(dt);
    frameWalk(dt);
    sprint();
    timeFall(dt);
    frameDialogue(dt);
}

// While one of the three conditions holds, the frame goes to runKite() before the timer counts.
// Otherwise the time adds up, and the kite's parts are switched off only once it has passed six
// seconds.
void MovPlayer::restKite(float dt) {
    if (state.save.x1Load || links_.dial.shown() || state.pipa.x1 != DuelState::None) return runKite();
    pipOff_ += dt;
    if (pipOff_ <= KiteRestSeconds) return;

    links_.mono.reel.disable();
    links_.mono.contactSensor.disable();
    links_.mono.line.setEnabled(state.loja.open);
    // A cut kite finishes its fall, with or without a tail.
    if (state.rabi.onOff || state.pipa.falling) return;
    links_.mono.kiteBody.disable();
    links_.mono.tail.disable();
}

void MovPlayer::offerButtons(float dt) {
    const Buttons& buttons = links_.btImg;
    for (Object* canvas : {&canv_.look, &canv_.move, &canv_.top}) canvas->setShown(!state.loja.open);
    if (state.loja.open)
        buttons.kite.hide();
    else
        canv_.common.show();

    // The return comes before the stillness timer, so invTime_ keeps its value in the air.
    // Somebody who had stood long enough and lands without moving gets the kite button back at
    // once.
    if (!body_.tpc.grounded()) {
        body_.sbFake.hide();
        buttons.kite.hide();
        buttons.clothes.hide();
        return body_.colT.setCentre(SensorInAir);
    }
    if (state.loja.open) return;

    body_.colT.setCentre(SensorOnGround);
    const bool duel = state.pipa.x1 != DuelState::None;
    buttons.clothes.setShown(!duel);
    buttons.map.setShown(!duel && !state.piso.map);
    // One test decides both sbFake and the icon's colour, so the two cannot disagree.
    const bool shaded = state.grafico.somb == 0 || state.invent.areaBuy;
    body_.sbFake.setShown(shaded);
    buttons.kiteIcon.color = shaded ? buttons.kiteInShade : buttons.kiteInSun;

    const bool still = !inp_.moving() && state.pipa.relo == KiteState::Stowed;
    // The kite button appears after more than 0.4 seconds without moving. With steps of 0.125 the
    // timer reads 0.125, 0.25, 0.375 and 0.5, so it shows on the fourth. Moving sets the timer to
    // 0 and hides the button in the same frame.
    invTime_ = still ? invTime_ + dt : 0;
    cam_.fLook.recentreWait = still ? 4 : 1;
    if (!still) buttons.kite.hide();
    if (!buttons.kite.shownSelf() && invTime_ > 0.4f) {
        buttons.kite.show();
        invTime_ = 0;
    }
}

void MovPlayer::lean(float dt) {
    const bool turning = std::abs(inp_.move.y) >= 0.1f && std::abs(inp_.look.x) >= 0.1f;
    // Standing, going straight or being in the air gives 0. Moving at (0, 0.5) with a look of 0.3
    // to the side gives 0.6, and 0.4 in a sprint. The sprint flag is still the one from before
    // this frame's sprint().
    const float weight = !turning || !body_.tpc.grounded() ? 0 : inp_.sprint ? 0.4f : 0.6f;
    laySpeed_ = approach(laySpeed_, weight, 4, dt);
    body_.anim.setLayerWeight(LeanLayer, laySpeed_);
}

void MovPlayer::frameWalk(float dt) {
    const bool inShop = state.invent.areaBuy;
    cam_.foot.post.bloom = inShop && cam_.foot.post.enabled();
    easeLens(inShop ? 40 : 60, dt);
    // The lens has been eased by now, but a zoom outside the shop leaves the head target where it
    // is. In the shop the target goes on moving, zoomed or not.
    if (!inShop && state.movPlayer.zoomX) return;

    const bool companionClose =
        state.npc01.cmd == CompanionCommand::Follow && between(state.npc01.dist, 1, 2.8f);
    cam_.camTgt.head.approachLocalPosition(companionClose && !inShop ? HeadLow : HeadHigh, 1, dt);
}

void MovPlayer::sprint() {
    // Each axis is tested alone, not the length: (0.95, 0) sprints, while the diagonal (0.7, 0.7)
    // does not, though its length is about 0.99. Walking by keys gives whole numbers, so it
    // sprints.
    inp_.sprint = std::abs(inp_.move.x) > 0.9f || std::abs(inp_.move.y) > 0.9f;
    body_.audPass.pitch = inp_.sprint ? 1.2f : 1;
    body_.audPass.volume = inp_.sprint ? 0.8f : 0.6f;
}

void MovPlayer::timeFall(float dt) {
    float& airTime = state.movPlayer.airTime;
    if (body_.anim.inState(BaseLayer, InAir)) {
        // Thin and nudged forward, the body cannot stay hanging on an edge.
        body_.cctr.setRadius(FallingRadius);
        airTime += dt;
        // The forward push starts with the first airborne frame; the sideways one joins in after
        // 0.4 seconds of falling.
        object().translate({airTime >= 0.4f ? 0.01f : 0, 0, 0.02f});
    } else {
        airTime = 0;
        // After a fall the radius grows back gradually from 1.2 to 2.6. The small margin ends the
        // easing once the difference no longer matters.
        if (body_.cctr.radius() < StandingRadius - 1e-3f)
            body_.cctr.setRadius(approach(body_.cctr.radius(), StandingRadius, 4, dt));
    }
}

void MovPlayer::frameDialogue(float dt) {
    const bool talking = links_.dial.shown();
    cam_.fLook.setEnabled(!talking);
    const Buttons& buttons = links_.btImg;
    // A quarter turn sets the buttons edge-on, which makes them invisible without touching the
    // shown flags that offerButtons() manages. The same loop turns them back when the talk ends.
    for (ui::Element* button :
         {&buttons.kite, &buttons.clothes, &buttons.map, &buttons.quickBar, &buttons.zoom})
        button->object().setLocalRotation(euler(0, talking ? 90 : 0, 0));
    if (!talking) return;

    Camera& camera = cam_.foot.camera;
    camera.fieldOfView = approach(camera.fieldOfView, 20, 2, dt);
    const Vec3 place = camera.object().position();
    // Only the height is eased toward the head; x and z are the camera's own, so it does not
    // travel sideways.
    camera.object().approachPosition({place.x, cam_.camTgt.head.position().y, place.z}, 4, dt);
    camera.object().approachLookAt(cam_.speaker.position(), 4, dt);
}

} // namespace game
