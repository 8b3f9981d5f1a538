/*
 * Runs the player's cameras, canvases and body switches from the shared state once per physics
 * step. A step has a playing part, skipped in a pause, and a held part for a pause or a control
 * lock. The playing part handles tint, wall probing, zoom and the view for the current mode; the
 * held part hides the controls, stops the walker and fixes the camera. The button handlers mostly
 * change shared state, and later steps act on it.
 */
#include "game/player/mov_player.h"

namespace game {
namespace {

constexpr float NormalGrading = 0.2f;
constexpr float SlowMotionGrading = 0.6f;

// Places under the player's root and the free-look rig, in tenths of a metre.
constexpr Vec3 FollowStanding{-8, 1, -3};
constexpr Vec3 FollowWalking{-8, 1, 5};
constexpr Vec3 FollowByWall{0, 0, -3};
constexpr Vec3 FixedPaused{1.5f, 21, -5};
constexpr Vec3 FixedLocked{1.5f, 17, -5};
constexpr float OpeningHeight = 100;
constexpr float KnockDownHeight = 40;
constexpr float DuelLens = 60;

void setFocusEffect(PostEffect& post, bool on) {
    post.blur = post.vignette = on;
}

} // namespace

MovPlayer::MovPlayer(Object& object, Game& game, const Links& links)
    : Behaviour(object, game, "MovPlayer"), links_(links) {}

void MovPlayer::start() {
    raiseAnchor(OpeningHeight);
}

void MovPlayer::fixedStep(float dt) {
    // Under a lock without a pause both parts run. The held part comes second, so its hidden
    // canvases and disabled walker override what the playing part has just set.
    if (!state.menu.pause) stepPlaying(dt);
    const bool held = state.menu.pause || state.menu.movOff == ControlLock::Locked;
    canv_.prompts.setShown(!held);
    if (held) stepHeld();
}

void MovPlayer::stepPlaying(float dt) {
    tintSlowMotion();
    clearCamera(dt);
    // While the player stands still the foot triggers stay where they were.
    if (inp_.moving())
        for (const Foot& foot : body_.feet) foot.trigger.setPosition(foot.bone.position());

    const PlayerMode mode = state.movPlayer.movAct;
    // Relies on the order of PlayerMode: for modes before CameraReturn these two camera packs are
    // left as they are here.
    if (mode >= PlayerMode::CameraReturn) {
        cam_.foot.pack.setShown(mode == PlayerMode::CameraReturn);
        cam_.kite.pack.setShown(mode == PlayerMode::Opening);
    }
    if (mode == PlayerMode::CameraReturn)
        cam_.foot.anchor.approachPosition(cam_.camTgt.head.position(), 0.2f, dt);
    if (state.menu.movOff == ControlLock::Free) {
        if (mode == PlayerMode::OnFoot) stepOnFoot(dt);
        if (mode == PlayerMode::Kite) stepWithKite(dt);
    }
    // An open inventory skips this because InventOn blurs the kite view itself, and an unzoomed
    // zoom step would clear that blur at once.
    if (!state.invent.open) zoom(dt);
    state.movPlayer.inVehicle() ? takeVehicleView() : leaveVehicleView(dt);
}

void MovPlayer::tintSlowMotion() {
    // At normal speed the tint is reset in each step. In slow motion the foot camera's grading
    // carries the tint if its effect is enabled, and the overlay stands in if not. A knocked-down
    // player with that effect enabled gets neither change.
    if (timeScale() >= 1) {
        setGrading(NormalGrading);
        links_.slowMotionOverlay.hide();
    } else if (!cam_.foot.post.enabled()) {
        links_.slowMotionOverlay.show();
    } else if (!state.movPlayer.knockedDown()) {
        cam_.foot.post.grading = SlowMotionGrading;
        links_.slowMotionOverlay.hide();
    }
}

void MovPlayer::clearCamera(float dt) {
    float& colEx = state.movPlayer.colEx;
    if (colEx > 0.1f) {
        // Above 0.1 this value is a timer that holds the camera at its wall position until it
        // passes 1. Starting from 0.2 that takes about 0.8 seconds. The step that resets it to 0
        // also reaches the test below and restores the normal position.
        colEx = colEx + dt > 1 ? 0 : colEx + dt;
        cam_.follow.setLocalPosition(FollowByWall);
    }
    // The exact comparison works because 0 is assigned and not counted down to. A value above 0
    // and up to 0.1 moves nothing.
    if (colEx == 0) cam_.follow.setLocalPosition(inp_.move.y < 0.1f ? FollowStanding : FollowWalking);

    const bool probing =
        state.eixo.embol != Rig::None || (state.movPlayer.onFoot() && links_.btImg.kite.shownSelf());
    body_.rotCol.setShown(probing);
    if (probing)
        body_.rotCol.rotate(0, 500 * dt, 0);
    else
        colEx = 0;
}

void MovPlayer::zoom(float dt) {
    const bool zoomed = state.movPlayer.zoomX;
    links_.zoomOverlay.setShown(zoomed);
    for (View* view : {&cam_.foot, &cam_.kite})
        if (!zoomed || (view->pack.shown() && view->post.enabled())) setFocusEffect(view->post, zoomed);
    if (!zoomed || !cam_.foot.pack.shown()) return;

    // With the brain enabled the lens is eased on the free-look rig. fixCamera disables the brain
    // and works on the camera directly, and then the camera's own lens is eased.
    if (cam_.cineB.enabled())
        cam_.fLook.fieldOfView = approach(cam_.fLook.fieldOfView, 30, 1, dt);
    else
        cam_.foot.camera.fieldOfView = approach(cam_.foot.camera.fieldOfView, 20, 1, dt);
}

void MovPlayer::leaveVehicleView(float dt) {
    cam_.vehicle.pack.hide();
    canv_.vehicle.hide();
    canv_.vehicleLook.hide();
    const Object& rest = cam_.camTgt.vehicleAtRest;
    // Only the heading is taken over, so a tilt of the resting point does not tip the vehicle
    // camera.
    cam_.vehicle.anchor.setPose({rest.position(), yawOnly(rest.rotation())});
    if (!state.uiVirtJoyLook.fadeMode) return;

    const StickFade& stick = links_.fadeJoy;
    const bool held = state.movPlayer.fadeMove;
    stick.base.color = approach(stick.base.color, held ? stick.heldBase : stick.rest, 2, dt);
    stick.handle.color = approach(stick.handle.color, held ? stick.heldHandle : stick.rest, 2, dt);
}

void MovPlayer::takeVehicleView() {
    for (Object* pack : {&cam_.foot.pack, &cam_.kite.pack, &cam_.wheelPack}) pack->hide();
    cam_.vehicle.pack.show();
    for (Object* canvas : {&canv_.common, &canv_.look, &canv_.move}) canvas->hide();
    canv_.reel.hide();
    for (Object* canvas : {&canv_.top, &canv_.vehicle, &canv_.vehicleLook}) canvas->show();
    for (ui::Element* button : {&links_.btImg.clothes, &links_.btImg.map, &links_.btImg.zoom}) button->hide();
    cam_.audListen.setPosition(cam_.foot.anchor.position());
    cam_.kite.anchor.setPose(cam_.camTgt.kiteInVehicle.pose());
    // It takes over at a crash, and must not begin by looking elsewhere.
    cam_.kite.camera.object().setRotation(cam_.vehicle.camera.object().rotation());
}

void MovPlayer::stepHeld() {
    for (Object* canvas :
         {&canv_.common, &canv_.look, &canv_.move, &canv_.top, &canv_.vehicle, &canv_.vehicleLook})
        canvas->hide();
    canv_.reel.hide();
    links_.mono.kiteBody.enable();
    // Restarts the idle count, so time spent held does not count toward it.
    pipOff_ = 0;
    // In a vehicle only the canvases and the kite body are touched; the walker, the animator and
    // the foot camera stay as they are.
    if (state.movPlayer.inVehicle()) return;

    body_.tpc.disable();
    body_.cctr.disable();
    // Clears the last input, which would otherwise go on moving the player or turning the view
    // while held.
    inp_.move = inp_.look = cam_.fLook.turn = {};
    if (state.menu.iniT != 0) return;
    // Latches: a pause alone does not set it, and a pause that follows a lock does not clear it.
    wasLocked_ = wasLocked_ || state.menu.movOff == ControlLock::Locked;
    body_.anim.disable();
    state.movPlayer.knockedDown() ? watchKnockDown() : fixCamera();
}

void MovPlayer::fixCamera() {
    cam_.cineB.disable();
    Object& camera = cam_.foot.camera.object();
    Object& point = cam_.camTgt.fixed;
    camera.setPosition(point.position());
    point.setLocalPosition(state.menu.pause ? FixedPaused : FixedLocked);
    // A pause takes precedence, so pausing during a duel gives the usual fixed view.
    const bool duelSetUp = !state.menu.pause && state.pipa.x1 != DuelState::None;
    camera.setRotation(duelSetUp ? euler(0, 90, 0) : point.rotation());
    // A duel begun in a dialogue would keep its close-up lens, and leave the rival out of the picture.
    if (duelSetUp) cam_.foot.camera.fieldOfView = DuelLens;
    camera.snap();
}

void MovPlayer::watchKnockDown() {
    // Written again in each held step of the knock-down. Pipa::fixedStep answers with watchFall,
    // which releases a kite that is out and sets the view to Behind.
    state.pipa.relo = KiteState::Cut;
    cam_.foot.pack.hide();
    cam_.kite.pack.show();
    raiseAnchor(KnockDownHeight);
}

void MovPlayer::InventOn() {
    setTimeScale(1);
    const bool inShop = state.invent.areaBuy;
    links_.mono.shop.setEnabled(inShop);
    // The two flags are written as opposites, so opening the shop closes the inventory and the
    // reverse.
    state.loja.open = inShop;
    state.invent.open = !inShop;
    if (inShop) return;

    state.movPlayer.movAct = PlayerMode::Kite;
    canv_.reel.hide();
    state.rabi.onOff = state.invent.rabiOpt;
    if (cam_.kite.post.enabled()) setFocusEffect(cam_.kite.post, true);
}

void MovPlayer::PipOn() {
    canv_.reel.hide();
    state.menu.tuto = TutorialState::Running;
}

void MovPlayer::mudaCam() {
    constexpr int ViewCount = 3;
    state.eixo.susp = false;
    // The view wraps round: 0, 1, 2, then 0 again. Outside kite mode only `susp` is cleared.
    if (state.movPlayer.movAct == PlayerMode::Kite)
        state.camPipa.ang = static_cast<KiteView>((static_cast<int>(state.camPipa.ang) + 1) % ViewCount);
}

void MovPlayer::ZoomTroca() {
    state.movPlayer.zoomX = !state.movPlayer.zoomX;
}

void MovPlayer::Normalize() {
    links_.btImg.kiteIcon.enable();
    // A pause stops tintSlowMotion, so a tint present when it began would stay. In play that
    // method sets the grading itself.
    if (state.menu.pause) setGrading(NormalGrading);
}

void MovPlayer::runKite() {
    const Switched& mono = links_.mono;
    for (Component* part : {&mono.reel, &mono.line, &mono.kiteBody, &mono.tail, &mono.contactSensor})
        part->enable();
    pipOff_ = 0;
}

void MovPlayer::allowWalking(bool allowed) {
    // The reel reads the 0 as "the player is walking".
    body_.cctr.minMoveDistance = allowed ? 0 : 1;
    body_.tpc.setEnabled(allowed);
}

void MovPlayer::feedFreeLook(float dt) {
    cam_.fLook.turn = inp_.look * dt;
    body_.tpc.viewYaw = cam_.fLook.yaw;
}

void MovPlayer::easeLens(float fieldOfView, float dt) {
    // While zoomed, zoom may be easing this same lens toward 30, and a second target would pull
    // against it.
    if (!state.movPlayer.zoomX) cam_.fLook.fieldOfView = approach(cam_.fLook.fieldOfView, fieldOfView, 1, dt);
}

void MovPlayer::setGrading(float amount) {
    cam_.foot.post.grading = cam_.kite.post.grading = amount;
}

void MovPlayer::raiseAnchor(float height) {
    const Vec3 place = cam_.foot.anchor.localPosition();
    // Only the height changes; the sideways and forward offsets are kept.
    cam_.foot.anchor.setLocalPosition({place.x, height, place.z});
}

} // namespace game
