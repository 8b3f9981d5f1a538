/*
 * Takes the player aboard a vehicle, holds them on its seat, and works out its speed and heading.
 * `board` locks the controls at once and starts `PosEntra`, which hangs the visible body on the
 * seat a moment later; `carry` keeps the player's root there, while `unseat` and `freePlayer` give
 * back the body and the controls. Speed is kept in `own_.acel`, from which `frame` makes the
 * forward velocity.
 */
#include "game/vehicles/vehicle.h"

namespace game {

Vehicle::Vehicle(Object& object, Game& game, std::string label, VehicleState& own, const Parts& parts)
    : Behaviour(object, game, std::move(label)), parts_(parts), own_(own) {}

void Vehicle::frame(float) {
    movement_ = {0, 0, own_.acel};
}

bool Vehicle::ownsButtons() const {
    // The first picture stands for all four, as `takeButtons` changes them together; so two
    // vehicles must differ in `sprites[0]`.
    return parts_.buttons.img[0].texture == parts_.sprites[0];
}

void Vehicle::takeButtons() {
    if (ownsButtons()) return;
    for (int i = 0; i < parts_.buttons.img.size(); ++i) parts_.buttons.img[i].texture = parts_.sprites[i];
}

bool Vehicle::mark(DriveButton button, bool held) {
    if (ownsButtons()) setHeld(parts_.buttons[button], held);
    return ownsButtons();
}

bool Vehicle::board(PlayerMode mode) {
    // Somebody who watches a cut kite fall is soon put back on foot, which would strand them on the seat.
    if (state.eixo.ativo || !state.movPlayer.onFoot() || state.menu.movOff != ControlLock::Free) return false;
    state.movPlayer.movAct = mode;
    state.menu.movOff = ControlLock::Vehicle;
    state.movPlayer.zoomX = false;
    rider_.fLook.fieldOfView = 40;
    setTimeScale(1);
    run(PosEntra(mode));
    return true;
}

Sequence Vehicle::PosEntra(PlayerMode mode) {
    co_await wait(0.4f);
    if (state.movPlayer.movAct != mode) co_return; // Off again already.
    rider_.body.setParent(&parts_.seat);
    rider_.body.setLocalPose({});
}

void Vehicle::unseat() {
    rider_.body.setParent(&rider_.stand);
    rider_.body.setLocalPose({});
}

void Vehicle::freePlayer() {
    rider_.cctr.enable();
    state.movPlayer.movAct = PlayerMode::OnFoot;
    state.menu.movOff = ControlLock::Free;
}

void Vehicle::carry(float dt) {
    rider_.cctr.disable();
    rider_.tpc.disable();
    // Upright even in a wheelie, since cameras and sensors hang on it.
    rider_.euT.setPose({parts_.seat.position(), yawOnly(object().rotation())});
    parts_.trigEx.setPose(object().pose());
    parts_.crashCol.rotate(800 * dt, 0, 0);
}

void Vehicle::moveCharacter(Vec3 direction, float dt) {
    constexpr float Standing = 1e-3f; // Below this the body is left to fall asleep.
    // `movePosition` wants a place in the world, so the velocity is turned by the vehicle's
    // rotation first: {0, 0, 5} over 0.02 s is a step of 0.1 straight ahead.
    if (glm::length(direction) > Standing)
        parts_.rb.movePosition(object().position() + object().rotation() * direction * dt);
}

void Vehicle::turn() {
    // The yaw multiplies from the left, so it turns about the world's vertical even while the
    // vehicle leans. It is applied whole at each call, without `dt`.
    if (std::abs(rot_) > 1e-4f) object().setRotation(euler(0, rot_, 0) * object().rotation());
}

void Vehicle::level(float dt) {
    // The limit is the cosine of about 0.08 degrees of lean.
    if (object().up().y < 0.999999f) object().approachRotation(yawOnly(object().rotation()), 2, dt);
}

void Vehicle::idle(float dt) {
    easeSpeed(0, 8, dt);
    rot_ = smoothApproach(rot_, 0, 8, dt);
    level(dt);
    if (parts_.marker.shown()) parts_.marker.rotate(0, 0, -8);
}

bool Vehicle::rollToStop(float dt) {
    if (own_.goBack || own_.acel >= 0.1f) return false;
    own_.acel = approach(own_.acel, 0, 2, dt);
    return true;
}

void Vehicle::easeSpeed(float target, float rate, float dt) {
    own_.acel = smoothApproach(own_.acel, target, rate, dt);
}

} // namespace game
