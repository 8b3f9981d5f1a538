/*
 * Drives the kite camera in two passes. The fixed step picks what to film from the shared state:
 * the flight, a control lock or the fall of a cut kite. The late frame then adds the look stick
 * and places the pivot, working from wherever the base now stands. The two meet in camPipa.foco:
 * while it is set, the flight view aims itself by the row for the line's length band, and a moved
 * stick clears it until the stick rests.
 */
#include "game/kite/cam_pipa.h"

#include "game/kite/flight_axis.h"

namespace game {

struct CamPipa::Aim {
    /// The camera looks this many metres ahead of the kite's nose.
    float lead;
    float lookRate;
    /// Fields of view, and the rate at which they are reached.
    float normal, zoomed, lensRate;
};

namespace {

// The aims for one length band. The first row's steer entry has a lens rate of 0, so the lens
// stays put and does not ease toward its zero fields of view.
struct BandAims {
    CamPipa::Aim idle, pull, steer;
    float tangled, tangledRate;
};

// clang-format off
constexpr std::array<BandAims, BandCount> AimTable{{
    {{0, 1,    42, 34, 2},    {15, 0.8f, 52, 44, 2},    {5,  0.1f, 0,  0,  0},    50, 2},
    {{0, 0.8f, 32, 24, 1},    {25, 0.6f, 42, 34, 1},    {10, 0.2f, 44, 36, 2},    42, 2},
    {{0, 0.7f, 22, 16, 0.4f}, {45, 0.5f, 32, 26, 0.4f}, {15, 0.3f, 34, 28, 0.4f}, 30, 0.8f},
    {{0, 0.6f, 12, 8,  0.4f}, {65, 0.3f, 22, 18, 0.4f}, {20, 0.4f, 24, 20, 0.4f}, 20, 0.8f},
    {{0, 0.6f, 12, 8,  0.4f}, {65, 0.3f, 22, 18, 0.4f}, {20, 0.4f, 24, 20, 0.4f}, 20, 0.8f},
}};
// clang-format on

constexpr Vec3 OpeningViewpoint{128.2f, 15, 123.95f};
/// The steepest that the view can be turned up by hand.
constexpr float UpLimit = 280;

} // namespace

void CamPipa::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (state.eixo.ativo)
        filmFlight(dt);
    else if (state.menu.movOff == ControlLock::Locked)
        filmLocked(dt);
    else if (state.menu.movOff == ControlLock::Free && state.pipa.relo == KiteState::Cut)
        filmFall(dt);
}

void CamPipa::filmFlight(float dt) {
    CamPipaState& own = state.camPipa;
    if (own.ang == KiteView::Side) links_.camB.setPosition(links_.targets.side.position());
    if (own.ang != KiteView::Free)
        own.foco ? aimByItself(dt) : easeLens(state.movPlayer.zoomX ? 40 : 60, 2, dt);
    downLmt_ = own.ang == KiteView::Side ? 30 : 45;
    // Comes after the aim, so it takes effect in the next step at the earliest; a look stick that
    // is still held takes the view back in the late frame.
    if (state.invent.open) own.foco = true;
}

void CamPipa::aimByItself(float dt) {
    const EixoState& eixo = state.eixo;
    // stow() sets band 0 once the line is all in; the camera then keeps its aim and lens.
    if (eixo.distInt == 0) return;
    const BandAims& aims = inBand(AimTable, eixo.distInt);
    if (eixo.puxa) aim(aims.pull, aims.pull.lookRate, dt);
    if (eixo.desb) aim(aims.steer, aims.steer.lookRate, dt);
    if (eixo.puxa || eixo.desb) return;

    if (eixo.embol == Rig::None) return aim(aims.idle, state.invent.open ? 8 : aims.idle.lookRate, dt);
    camT_.approachLookAt(links_.targets.tgT2.position(), 2, dt);
    if (state.movPlayer.zoomX) return easeLens(aims.idle.zoomed, aims.idle.lensRate, dt);
    easeLens(aims.tangled, aims.tangledRate, dt);
}

void CamPipa::aim(const Aim& row, float lookRate, float dt) {
    // The lead turns with the kite: at 15, a kite rolled by 90 degrees is framed 15 metres to its
    // side, not above it.
    camT_.approachLookAt(links_.targets.kite.pose() * Vec3(0, row.lead, 0), lookRate, dt);
    easeLens(state.movPlayer.zoomX ? row.zoomed : row.normal, row.lensRate, dt);
}

void CamPipa::filmFall(float dt) {
    camT_.approachLookAt(links_.targets.kite.position(), 1, dt);
    easeLens(60, 0.2f, dt);
}

void CamPipa::filmLocked(float dt) {
    if (state.movPlayer.movAct == PlayerMode::Opening) {
        links_.camB.setPosition(OpeningViewpoint);
        camT_.rotate(0, 30 * dt, 0);
    } else {
        const Vec3 base = links_.camB.position();
        // Only the height follows: with the player at 10, the base eases toward 13.4 and keeps its
        // x and z.
        links_.camB.approachPosition({base.x, links_.eu.position().y + 3.4f, base.z}, 4, dt);
        const Targets& targets = links_.targets;
        const bool duel = state.pipa.x1 == DuelState::Running;
        camT_.approachLookAt((duel ? targets.lockedInDuel : targets.locked).position(), 4, dt);
    }
    styleSlowMotion(dt);
}

void CamPipa::styleSlowMotion(float dt) {
    const bool slow = timeScale() < 1;
    easeLens(slow ? 40 : 70, 1, dt);
    links_.exTela.setShown(slow && !links_.posP.enabled());
    if (!slow) links_.posP.grading = 0.2f;
    // Slow motion without a knockdown leaves the grading as it was.
    if (slow && state.movPlayer.knockedDown()) links_.posP.grading = 0.8f;
}

void CamPipa::lateFrame(float dt) {
    if (state.movPlayer.movAct != PlayerMode::Kite || state.camPipa.ang == KiteView::Free) swing_ = 0;
    if (state.movPlayer.movAct == PlayerMode::Kite && state.camPipa.ang != KiteView::Free) lookByHand(dt);
    swingRound();
}

void CamPipa::lookByHand(float dt) {
    const Vec2 stick = links_.joy.position();
    const bool resting = stick == Vec2(0);
    // Done once, on the first frame that the stick moves, because foco is false from then until it
    // rests.
    if (!resting && state.camPipa.foco) takeByHand();
    state.camPipa.foco = resting;
    if (!resting) return turnByHand(stick * dt, dt);
    links_.mouseH.approachRotation(euler(0, state.menu.vento, 0), 4, dt);
    swing_ = approach(swing_, 0.0f, 4, dt);
}

/// Hands the camera's yaw over to the pivot, so that the view goes on from where it is.
void CamPipa::takeByHand() {
    // The view must be read before the pivot turns, since the camera rides on the pivot. Its roll
    // is dropped.
    const Vec3 view = eulerOf(camT_.rotation());
    links_.mouseH.setRotation(euler(0, view.y, 0));
    camT_.setLocalRotation(euler(view.x, 0, 0));
}

void CamPipa::turnByHand(Vec2 degrees, float dt) {
    links_.mouseH.rotate(0, degrees.x, 0);
    // Within half a turn either way, so that it swings back the short way.
    swing_ = wrapDegrees(swing_ + degrees.x + 180) - 180;
    const float pitch = camT_.localEuler().x;
    // Looking down counts up from 0, and looking up counts down from 360. Past a limit the stick's
    // pitch is ignored and the view eases back inside: with a limit of 30, a pitch of 33 goes
    // toward 28, and 275 goes toward 281.
    if (pitch < downLmt_ || pitch > UpLimit)
        camT_.setLocalRotation(euler(pitch - degrees.y, 0, 0));
    else
        camT_.approachLocalRotation(euler(pitch < 180 ? 28 : UpLimit + 1, 0, 0), 4, dt);
}

// Worked out afresh from the base, so the swing does not add up from frame to frame; at a swing of
// 0 the pivot lands on the base.
void CamPipa::swingRound() {
    const Vec3 player = links_.eu.position();
    const Vec3 base = links_.camB.position();
    links_.mouseH.setPosition(player + euler(0, swing_, 0) * (base - player));
}

void CamPipa::easeLens(float fieldOfView, float rate, float dt) {
    links_.cam.fieldOfView = approach(links_.cam.fieldOfView, fieldOfView, rate, dt);
}

} // namespace game
