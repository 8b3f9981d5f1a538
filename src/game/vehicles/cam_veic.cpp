/*
 * Places the vehicle camera in one of two modes. The fixed step picks the mode: moving the look
 * stick lets the player circle the vehicle, and two seconds of rest hand the camera back to
 * following. Stick input turns the camera in the late frame, while the fixed step moves the base
 * and the follow point. A touch on the trigger starts a timer that both modes read, and until it
 * runs out they use closer positions. On foot the base goes back to the pack and the following
 * state is reset, ready for the next ride.
 */
#include "game/vehicles/cam_veic.h"

#include "game/state/tags.h"

namespace game {
namespace {

// The free pitch range wraps through 0: below 45 or above 280. The band between the two limits is
// the forbidden one.
constexpr float LowestPitch = 45;
constexpr float HighestPitch = 280;
/// The camera draws back and looks down above this speed.
constexpr float Brisk = 4;

} // namespace

CamVeic::CamVeic(Object& object, Game& game, const Links& links)
    : Behaviour(object, game, "CamVeic"), links_(links) {}

void CamVeic::TrocaCam() {
    // Runs on every fixed step on foot too, so a new ride starts in follow mode with no leftover
    // pitch or height.
    foco_ = true;
    defT_ = quaX_ = vecY_ = 0;
}

void CamVeic::onTriggerEnter(const Collider& other) {
    // 0.2 lies above the 0.1 that pulledIn tests, so the pull-in starts at once. Another touch
    // restarts the timer.
    if (other.tagged(tag::Cenario) || other.tagged(tag::Finish) || other.named("NpcTrig")) camCol_ = 0.2f;
}

void CamVeic::lateFrame(float dt) {
    if (state.menu.pause || !state.movPlayer.inVehicle() || foco_) return;
    const Vec2 dir = links_.joy.position();
    if (dir.x != 0) links_.camB.rotate(0, dir.x * dt, 0);

    Object& camT = links_.camT;
    const float pitch = camT.localEuler().x;
    // Inside the forbidden band the stick's pitch is ignored and the camera eases back out. A
    // pitch of 50 heads for 28, and one of 270 heads for 281, so each leaves by the nearer limit.
    if (pitch < LowestPitch || pitch > HighestPitch)
        camT.setLocalRotation(euler(pitch - dir.y * dt, 0, 0));
    else
        camT.approachLocalRotation(euler(pitch < 180 ? 28 : HighestPitch + 1, 0, 0), 4, dt);
}

void CamVeic::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (!state.movPlayer.inVehicle()) {
        links_.camB.setParent(&links_.pack);
        links_.joy.setPosition({});
        return TrocaCam();
    }

    // A stick at rest does not change the mode at once: the camera goes on circling until defT_
    // passes 2 seconds.
    if (links_.joy.position() != Vec2(0)) {
        foco_ = false;
        defT_ = 0;
    } else if ((defT_ += dt) > 2) {
        foco_ = true;
        defT_ = 0;
    }
    links_.colT.rotate(0, 500 * dt, 0);
    if (foco_) return follow(dt);
    // Following the bicycle starts again from this slow rate, because followBike raises velo_
    // gradually.
    velo_ = 2;
    state.movPlayer.movAct == PlayerMode::Bike ? circleBike(dt) : circleCar(dt);
}

bool CamVeic::countPullIn(float dt) {
    // From 0.2 the timer needs about 0.8 seconds to pass 1, then drops to 0, which ends the
    // pull-in. It advances only when a placement method calls this, so each pulled-in branch must
    // do so.
    camCol_ = camCol_ + dt > 1 ? 0 : camCol_ + dt;
    return camCol_ == 0;
}

void CamVeic::circleBike(float dt) {
    constexpr Vec3 Shoulders{0, 1.4f, 0.6f};
    Object& camB = links_.camB;
    camB.setParent(&links_.bike.heading);
    if (!pulledIn()) {
        camB.approachLocalPosition(Shoulders, 4, dt);
        links_.camT.approachLocalPosition({0, 0, -2}, 4, dt);
        return;
    }
    links_.camT.approachLocalPosition({0, 0, -0.8f}, 10, dt);
    countPullIn(dt);
    bob(dt);
    // The yaw is relative to the vehicle's heading, since the base hangs on it here. 350 or 20
    // counts as ahead, 90 does not.
    const bool lookingAhead = !between(camB.localEuler().y, 45, 315);
    const Vec3 upright = lookingAhead ? Shoulders : Vec3(0, 1.2f, 0.6f);
    camB.approachLocalPosition(state.bike.goGrau ? Vec3(0, 0.02f, 0.04f) : upright, 4, dt);
}

void CamVeic::bob(float dt) {
    bobT_ += dt;
    if (!state.bike.goAcel) return;
    const Vec3 angles = links_.camB.localEuler();
    // The roll target is -4 for the first half second and 4 for the second, and the timer then
    // starts over.
    links_.camB.approachLocalRotation(euler(angles.x, angles.y, bobT_ < 0.5f ? -4 : 4), 1, dt);
    if (bobT_ > 1) bobT_ = 0;
}

void CamVeic::circleCar(float dt) {
    links_.camB.setParent(&links_.car.heading);
    hideNeedle();
    if (pulledIn()) {
        links_.camB.approachLocalPosition({0, 2.2f, 0}, 4, dt);
        links_.camT.approachLocalPosition({0, 0, -0.8f}, 10, dt);
        countPullIn(dt);
    } else {
        links_.camB.approachLocalPosition({0, 1.8f, 0.2f}, 4, dt);
        links_.camT.approachLocalPosition({0, 0, -4}, 4, dt);
    }
}

void CamVeic::follow(float dt) {
    links_.camB.setParent(&links_.pack);
    // These use the targets of the previous step, as followBike sets new ones afterwards.
    // followCar leaves them alone.
    links_.camT.approachLocalRotation(euler(quaX_, 0, 0), 4, dt);
    links_.camT.approachLocalPosition({0, vecY_, 0}, 4, dt);
    state.movPlayer.movAct == PlayerMode::Bike ? followBike(dt) : followCar(dt);
}

void CamVeic::followBike(float dt) {
    const BikeState& bike = state.bike;
    links_.camB.approachRotation(yawOnly(links_.bike.heading.rotation()), velo_, dt);
    if (bike.acel < Brisk) quaX_ = vecY_ = 0;
    if (bike.acel > Brisk) {
        quaX_ = bike.goGrau ? 16 : 18;
        vecY_ = bike.goGrau ? 0.6f : 0.9f;
    }

    Object& point = links_.bike.followPoint;
    const Animator& rider = links_.anim;
    if (pulledIn()) {
        links_.camB.approachPosition(point.position(), 8, dt);
        // The sweeping trigger goes back to its zero rotation once, on the step that ends the
        // pull-in.
        if (countPullIn(dt)) links_.colT.setLocalRotation({});
        point.setLocalPosition({rider.inState(RidingLayer, "Parou") ? -0.2f : 0, 0.8f, -0.4f});
        return;
    }
    // Climbs from 2 towards 4, so that the camera does not rush behind the bicycle after circling.
    velo_ = approach(velo_, 4, 1, dt);
    links_.camB.approachPosition(point.position(), velo_, dt);
    if (rider.inState(RidingLayer, "Tras")) return point.setLocalPosition({0.2f, 0.7f, -1});
    const float aside = rider.inState(0, "BikeViraD") ? 0.6f : rider.inState(0, "BikeViraE") ? -0.4f : 0.4f;
    point.approachLocalPosition({aside, 0.8f, -0.5f}, 2, dt);
}

void CamVeic::followCar(float dt) {
    Object& point = links_.car.followPoint;
    links_.camB.approachRotation(yawOnly(links_.car.heading.rotation()), 3.2f, dt);
    if (pulledIn()) {
        point.setLocalPosition({0, 2, 0});
        links_.camB.approachPosition(point.position(), 8, dt);
        countPullIn(dt);
    } else if (state.car.nitro) {
        // treme_ jumps between random values, but the point eases towards it, which turns the
        // jumps into a sway.
        point.approachLocalPosition({treme_, -4.4f}, 1, dt);
        links_.camB.approachPosition(point.position(), 4, dt);
        if (state.menu.clockS % 2 == 0) run(Tremular());
        state.car.goAcel ? showNeedle(dt) : hideNeedle();
    } else {
        links_.camB.approachPosition(point.position(), 4, dt);
        point.approachLocalPosition(state.car.acel > Brisk ? Vec3(0, 2.6f, -4.4f) : Vec3(0, 2.2f, -5), 1, dt);
    }
}

void CamVeic::showNeedle(float dt) {
    Object& needle = links_.ng.object();
    needle.setLocalRotation(euler(0, 190, needle.localEuler().z - 200 * dt));
    // The anchor takes the fill fraction, so at a fill of 0.5 the spark sits halfway along.
    links_.ng.anchor.x = links_.gasImg.fill();
}

void CamVeic::hideNeedle() {
    // Hides by rotation alone: a yaw of 90 degrees turns the flat element edge-on.
    links_.ng.object().setLocalRotation(euler(0, 90, 0));
}

Sequence CamVeic::Tremular() {
    const auto sideways = [this] { treme_.x = random.real(-2, 2); };
    const auto upward = [this] { treme_.y = random.real(1.8f, 3.2f); };
    for (int round = 0; round < 2; ++round) {
        sideways();
        co_await wait(0.4f);
        upward();
        co_await wait(0.4f);
    }
    sideways();
    upward();
}

} // namespace game
