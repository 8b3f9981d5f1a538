/*
 * Runs the bicycle's fixed step: it rides while the player is mounted and stands parked otherwise,
 * and a pause freezes both. Riding picks pedalling, coasting or backing from the flags in `bike_`,
 * then steers, pitches and steadies the body, and each of these also sets its share of animation
 * and sound. Once the off-ground timer reaches 1, walking takes over and overrides the pose that
 * riding set earlier in the step. The wheels turn last, at a rate looked up from the resulting
 * speed.
 */
#include "game/vehicles/bike.h"

namespace game {
namespace {

/// What holds strictly between two speeds.
struct WheelBand {
    float low, high, spin;
};

// The bands cover forward speeds only; back() turns the wheels itself. At 3.5 the rate is 300, and
// at 0.1 or less the wheels stand still.
constexpr WheelBand WheelBands[]{{0.1f, 0.2f, 25}, {0.2f, 0.5f, 68}, {0.5f, 1, 88}, {1, 2, 100},
                                 {2, 3, 200},      {3, 4, 300},      {4, 5, 400},   {5, 1e9f, 500}};

struct Cadence {
    float low, high, legs, pedals;
};

constexpr Cadence Cadences[]{
    {0, 2, 0.5f, 0.2f}, {2, 4, 1, 0.4f}, {4, 5, 1.5f, 0.6f}, {5, 6, 2, 0.8f}, {6, 1e9f, 2.5f, 1}};

constexpr float DampTime = 1;
constexpr float RestingPitch = 0.4f;
constexpr Vec3 SeatRiding{0, -0.41f, 0.53f};
constexpr Vec3 SeatWalking{0, -0.44f, 0.424f};
constexpr Vec3 SaddleRidden{-84, 180, 0};
constexpr Vec3 SaddleFree{-73.17f, 180, 0};

} // namespace

// A knock-down skips ride() for this step and puts the player on foot, so stand() parks the
// bicycle from the next step on.
void Bike::fixedStep(float dt) {
    if (state.menu.pause) return pause();
    moveCharacter(movement_, dt);
    if (onGround()) turn();
    if (ridden() && !state.movPlayer.knockedDown()) ride(dt);
    if (!ridden()) stand(dt);
    if (state.movPlayer.knockedDown()) {
        if (ridden()) unseat();
        state.movPlayer.movAct = PlayerMode::OnFoot;
        setPosture(Posture::Off);
    }
    rollToStop(dt);
    spinWheels(dt);
    // Lifts a bicycle that sank below 0.3 to a little above that limit, so that it doesn't trip
    // the check again at once.
    if (const Vec3 at = object().position(); at.y < 0.3f) object().setPosition({at.x, 0.395f, at.z});
}

// The number of the enumerator is what the animator receives, so the order of Posture, like that
// of Legs, must match the animator's.
void Bike::setPosture(Posture posture) {
    rider_.euAnim.setInt("BkAct", static_cast<int>(posture));
}

void Bike::setLegs(Legs legs) {
    rider_.euAnim.setInt("Pedala", static_cast<int>(legs));
    links_.pdvAnim.setInt("Pdv", legs == Legs::Pedalling);
}

// Nothing here needs undoing by hand: after the pause, ride() or stand() sets the sound and the
// constraints again. Held buttons are dropped, though, and must be pressed anew.
void Bike::pause() {
    releaseButtons();
    links_.aud.disable();
    parts_.rb.setConstraints(Constraints::all());
    if (rider_.euAnim.inState(RidingLayer, "Pedala")) setLegs(Legs::Rolling);
    if (rider_.euAnim.inState(RidingLayer, "Tras")) setLegs(Legs::Stopped);
}

void Bike::ride(float dt) {
    carry(dt);
    setPosture(Posture::Riding);
    rider_.euAnim.setLayerWeight(RidingLayer, 1);
    links_.colBk.disable();
    links_.aud.enable();
    links_.pdvAnim.enable();
    links_.guiAnim.enable();

    if (bike_.goAcel || bike_.goGrau) pedal(dt);
    if (!bike_.goAcel && !bike_.goGrau && !bike_.goBack && onGround()) coast(dt);
    if (bike_.goBack) back(dt);
    if (bike_.goLeft) steer(-1, dt);
    if (bike_.goRight) steer(1, dt);
    if (!bike_.goLeft && !bike_.goRight && onGround()) straighten(dt);
    wheelie(dt);
    guardAgainstTipping(dt);

    // On the ground the timer is 0 and stays there; only the 0.2 set on leaving the ground gets
    // past this test and grows.
    if (bike_.chaoCheck > 0.1f) bike_.chaoCheck += dt;
    // Must come after the riding steps, since walk() replaces their posture and legs and clears
    // the drive flags for the next step.
    onGround() ? rider_.euAnim.setFloat("BkPeDir", 0) : walk(dt);
    parts_.seat.setLocalPosition(onGround() ? SeatRiding : SeatWalking);
    links_.celin.setLocalRotation(euler(onGround() ? SaddleRidden : SaddleFree));
    links_.wheelieButton.setShown(onGround());
    takeButtons();
}

void Bike::pedal(float dt) {
    setLegs(Legs::Pedalling);
    easeSoundReach(1.8f, dt);
    const auto effort = [&](float speed, float rate, float volume, float pitch) {
        easeSpeed(speed, rate, dt);
        links_.aud.volume = smoothApproach(links_.aud.volume, volume, 2, dt);
        links_.aud.pitch = smoothApproach(links_.aud.pitch, pitch, 8, dt);
    };
    if (bike_.goAcel) effort(7.4f, 2, 0.24f, 1);
    if (bike_.goGrau) effort(6, 4, 0.18f, 0.8f);

    for (const Cadence& cadence : Cadences) {
        // Both ends are excluded, so at exactly 2 no row matches and the animators keep their last
        // values for that step.
        if (!between(bike_.acel, cadence.low, cadence.high)) continue;
        rider_.euAnim.dampFloat("PedalVelo", cadence.legs, DampTime, dt);
        links_.pdvAnim.dampFloat("Velo", cadence.pedals, DampTime, dt);
    }
    if (!bike_.goLeft && !bike_.goRight) sway(dt);
}

// Rocks the bicycle with the pedals: one half of the crank's turn leans it to -8, the other to 8,
// and from 90 to 135 neither applies. On the ground straighten() pulls the roll back towards 0
// later in the same step, which keeps the rocking below those angles.
void Bike::sway(float dt) {
    const float crank = links_.pePos.localEuler().z;
    if (between(crank, 135, 270)) rollToward(-8, 1, dt);
    if (crank > 270 || crank < 90) rollToward(8, 1, dt);
}

void Bike::coast(float dt) {
    easeSpeed(0, 1, dt);
    easeSoundReach(20, dt);
    // A bicycle still rolling backwards counts as stopped too, because its speed is negative.
    const bool stopped = bike_.acel < 0.1f;
    setLegs(stopped ? Legs::Stopped : Legs::Rolling);
    if (!stopped) return fadeSound(1.4f, dt);
    rollToward(-10, 4, dt);
    hushSound(dt);
}

void Bike::back(float dt) {
    easeSpeed(-1.4f, 4, dt);
    easeSoundReach(20, dt);
    // Until the forward speed is used up, only the sound fades; the legs and wheels turn backwards
    // once the bicycle really moves back.
    if (bike_.acel >= -0.04f) return fadeSound(4, dt);
    setLegs(Legs::Backing);
    links_.rearWheel.rotate(-90 * dt, 0, 0);
    links_.frontWheel.rotate(-90 * dt, 0, 0);
    hushSound(dt);
}

void Bike::steer(float side, float dt) {
    rider_.euAnim.dampFloat("BkDir", side, DampTime, dt);
    links_.guiAnim.dampFloat("GdDir", side, DampTime, dt);
    // The turn grows with speed up to 2: at 0.5 the target is 0.5, at 5 it is 2, and at rest it is
    // 0, so a standing bicycle can't turn. Backing at -1 flips the sign, and with it the direction
    // of the turn.
    rot_ = approach(rot_, side * std::min(bike_.acel, 2.0f), 2, dt);
    lean(-side * 10, dt);
}

void Bike::straighten(float dt) {
    rot_ = smoothApproach(rot_, 0, 8, dt);
    rider_.euAnim.setFloat("BkDir", 0);
    links_.guiAnim.setFloat("GdDir", 0);
    lean(0, dt);
}

void Bike::wheelie(float dt) {
    if (!bike_.goGrau) {
        links_.wheeliePivot.approachLocalRotation({}, 10, dt);
        angRandT_ = 0;
        return;
    }
    links_.wheeliePivot.approachLocalRotation(euler(-angGrau_, 0, 0), 4, dt);
    // spinWheels() leaves the front wheel alone during a wheelie, so it gets its own slow spin
    // here.
    links_.frontWheel.rotate(60 * dt, 0, 0);
    angRandT_ += dt;
    if (angRandT_ <= 1) return;
    // A new pitch about once a second makes the wheelie waver. The last one drawn is kept, so the
    // next wheelie starts with it.
    angGrau_ = random.real(28, 45);
    angRandT_ = 0;
}

void Bike::guardAgainstTipping(float dt) {
    const Vec3 angles = eulerOf(object().rotation());
    // Angles run from 0 to 360, so this allows 27 degrees one way and 28 the other: 350 means -10
    // and passes, while 40 counts as tipped. The pitch is then eased to 0 under the tighter
    // constraints.
    const bool tipped = between(angles.x, 27, 332);
    parts_.rb.setConstraints(tipped ? Steady : Rolling);
    if (tipped) object().approachRotation(euler(0, angles.y, angles.z), 1, dt);
}

void Bike::walk(float dt) {
    // Cleared in every step off the ground, so a button held through the landing has no effect
    // until it is pressed again.
    bike_.goAcel = bike_.goBack = bike_.goRight = bike_.goLeft = bike_.goGrau = false;
    setPosture(Posture::Walking);
    setLegs(Legs::Walking);
    rider_.euAnim.setFloat("BkDir", 0);
    easeSpeed(0, 0.4f, dt);
    easeSoundReach(20, dt);
    fadeSound(4, dt);

    // Gives 1, -1 or 0; holding both sides cancels out.
    const auto side = static_cast<float>(bike_.goPeRight - bike_.goPeLeft);
    if (side == 0) {
        rider_.euAnim.setFloat("BkPeDir", 0);
        links_.guiAnim.setFloat("GdDir", 0);
        rot_ = smoothApproach(rot_, 0, 4, dt);
    } else {
        rider_.euAnim.dampFloat("BkPeDir", side, DampTime, dt);
        links_.guiAnim.dampFloat("GdDir", side, DampTime, dt);
        rot_ = approach(rot_, side * 0.2f, 1, dt);
    }
    rollToward(-side * 8, 2, dt);
}

void Bike::stand(float dt) {
    setPosture(Posture::Off);
    setLegs(Legs::Off);
    for (AnimName turning : {"BkDir", "BkPeDir"}) rider_.euAnim.setFloat(turning, 0);
    links_.guiAnim.setFloat("GdDir", 0);
    rider_.euAnim.setLayerWeight(RidingLayer, 0);
    links_.pdvAnim.disable();
    links_.guiAnim.disable();

    idle(dt);
    // wheelie() runs only while riding, so a rider who gets off in mid-wheelie leaves the
    // levelling to this line.
    links_.wheeliePivot.approachLocalRotation({}, 10, dt);
    links_.celin.setLocalRotation(euler(SaddleFree));
    links_.colBk.enable();
    parts_.rb.setConstraints(Steady);
    // The weight keeps the parked bicycle from being pushed about; BikeEntra() sets it back to 1.
    parts_.rb.setMass(500);
    links_.aud.volume = 0;
    links_.aud.pitch = RestingPitch;
    links_.aud.disable();
    releaseButtons();
}

void Bike::spinWheels(float dt) {
    for (const WheelBand& band : WheelBands) {
        if (!between(bike_.acel, band.low, band.high)) continue;
        links_.rearWheel.rotate(band.spin * dt, 0, 0);
        if (!bike_.goGrau) links_.frontWheel.rotate(band.spin * dt, 0, 0);
    }
}

// Passes the current pitch and yaw back as the target, so only the roll changes.
void Bike::rollToward(float angle, float rate, float dt) {
    const Vec3 angles = eulerOf(object().rotation());
    object().approachRotation(euler(angles.x, angles.y, angle), rate, dt);
}

void Bike::lean(float angle, float dt) {
    // At a stop coast() rolls to -10 onto the foot; without this test straighten() would pull the
    // bicycle upright against it.
    if (!rider_.euAnim.inState(RidingLayer, "Parou")) rollToward(angle, 2, dt);
}

void Bike::fadeSound(float rate, float dt) {
    links_.aud.volume = smoothApproach(links_.aud.volume, 0, rate, dt);
    links_.aud.pitch = smoothApproach(links_.aud.pitch, RestingPitch, rate, dt);
}

void Bike::hushSound(float dt) {
    links_.aud.volume = approach(links_.aud.volume, 0, 6, dt);
    links_.aud.pitch = approach(links_.aud.pitch, RestingPitch, 4, dt);
}

void Bike::easeSoundReach(float metres, float dt) {
    links_.aud.maxDistance = approach(links_.aud.maxDistance, metres, 8, dt);
}

} // namespace game
