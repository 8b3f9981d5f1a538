/*
 * Runs one frame of flying the kite. After the common setup it calls runKite() and then looks at
 * the kite's state: unless the kite is on its line, the frame ends with the steering hidden.
 * Otherwise the chosen view takes over, from behind, from the side or free, and the free view
 * splits again into walking and standing. Each view sets the canvases it needs, because the view
 * before it may have left others showing.
 */
#include "game/player/mov_player.h"

namespace game {
namespace {

constexpr AnimName AndaTras{"AndaTras"}; ///< Walking backwards.
constexpr int BaseLayer = 0;
constexpr Vec2 ZoomButtonPlace{294, -148};

} // namespace

void MovPlayer::stepWithKite(float dt) {
    const Buttons& buttons = links_.btImg;
    canv_.common.show();
    cam_.audListen.setPosition(cam_.kite.anchor.position());
    // The flag is worked out by sprint(), which belongs to the step on foot. One left true there
    // would last through the whole flight.
    inp_.sprint = false;
    body_.cctr.enable();
    body_.anim.enable();
    for (ui::Element* button : {&buttons.kite, &buttons.clothes, &buttons.map}) button->hide();
    buttons.zoom.setPosition(ZoomButtonPlace);
    // Must come before the test below, which has to see the kite's state as this call leaves it.
    runKite();

    if (state.pipa.relo != KiteState::OnLine) {
        canv_.reel.hide();
        buttons.zoom.hide();
        canv_.move.show(); // A touch of it ends the watch over the falling kite.
        return;
    }
    state.eixo.ativo = true;
    // Edge-on, and so unseen, while the player walks with the kite.
    buttons.zoom.object().setLocalRotation(euler(0, state.eixo.anda ? 90 : 0, 0));
    switch (state.camPipa.ang) {
    case KiteView::Behind: return viewFromBehind(dt);
    case KiteView::Side: return viewFromSide(dt);
    case KiteView::Free: return viewFreely(dt);
    }
}

void MovPlayer::viewFromBehind(float dt) {
    canv_.look.hide();
    canv_.move.hide();
    cam_.foot.pack.hide();
    // The foot camera is hidden here, but its anchor is parked at the flying position, so that a
    // change to the free view glides to the head from there.
    cam_.foot.anchor.setPosition(cam_.camTgt.flying.position());
    cam_.fLook.fieldOfView = 40;
    faceKite(dt);
    // With the inventory open and the wheel camera wanted, the wheel pack takes the kite pack's
    // place; exactly one of the two is shown.
    const bool choosing = state.invent.open && cam_.wantsWheelCamera.enabled();
    cam_.wheelPack.setShown(choosing);
    cam_.kite.pack.setShown(!choosing);

    // Walking is allowed only while the backwards animation plays, and that case also comes first
    // in choosing the anchor's target, ahead of the focus flag.
    const bool backing = body_.anim.inState(BaseLayer, AndaTras);
    allowWalking(backing);
    if (backing)
        cam_.kite.anchor.approachPosition(cam_.camTgt.backing.position(), 8, dt);
    else if (state.camPipa.foco)
        cam_.kite.anchor.approachPosition(cam_.camTgt.flying.position(), 10, dt);
    else
        cam_.kite.anchor.approachPosition(cam_.camTgt.lookingRound.position(), 2, dt);

    canv_.reel.setShown(!state.invent.open);
    canv_.top.setShown(!state.invent.open);
}

void MovPlayer::viewFromSide(float dt) {
    canv_.look.hide();
    canv_.move.hide();
    canv_.reel.show();
    canv_.top.show();
    faceKite(dt);
    allowWalking(false);
}

void MovPlayer::viewFreely(float dt) {
    canv_.look.show();
    canv_.top.show();
    cam_.foot.pack.show();
    cam_.kite.pack.hide();
    // The kite anchor waits at rest while its pack is hidden, so the view from behind starts its
    // approach there.
    cam_.kite.anchor.setPosition(cam_.camTgt.kiteAtRest.position());
    cam_.foot.anchor.approachPosition(cam_.camTgt.head.position(), 1, dt);
    feedFreeLook(dt);

    canv_.reel.setShown(!state.eixo.anda);
    canv_.move.setShown(state.eixo.anda);
    state.eixo.anda ? walkWithKite(dt) : standWithKite(dt);

    // Checked after walking or standing has run, so this frame finishes as it began and the view
    // from behind takes over in the next one.
    if (state.eixo.embol != Rig::None) {
        state.eixo.anda = false;
        state.camPipa.ang = KiteView::Behind;
    }
}

void MovPlayer::walkWithKite(float dt) {
    allowWalking(true);
    cam_.cineB.enable();
    easeLens(60, dt);
    const ArmGauge& gauge = links_.pnt;
    gauge.pivot.lookAt(links_.pipT.position());
    // Taken after the pivot has turned to the kite, so that the distance belongs to this frame. A
    // distance of exactly 1 does not count.
    state.eixo.susp = glm::distance(gauge.towardKite.position(), gauge.ahead.position()) > 1;
}

void MovPlayer::standWithKite(float dt) {
    const bool lookingRound = state.uiVirtJoyLook.camMove;
    // The look stick sets camMove while a finger holds it. Only without that finger does the code
    // below turn the camera itself, and cineB is off then.
    cam_.cineB.setEnabled(lookingRound);
    if (lookingRound) return body_.tpc.enable();

    allowWalking(false);
    faceKite(dt);
    Camera& camera = cam_.foot.camera;
    camera.object().approachLookAt(links_.pipT.position(), 4, dt);
    if (!state.movPlayer.zoomX) camera.fieldOfView = approach(camera.fieldOfView, 40, 1, dt);
}

void MovPlayer::faceKite(float dt) {
    object().approachRotation(headingTo(links_.pipT.position() - object().position()), 2, dt);
}

} // namespace game
