/*
 * Runs the car's physics step. The car first turns and moves by the values of the previous step;
 * the flags then change speed, turn rate and tilt for the next one. Wheel spin and engine pitch
 * are derived from the resulting speed. An empty car is handled last, so its resting state
 * overrides whatever the earlier calls set. A pause freezes the body, and the next unpaused step
 * sets its constraints again.
 */
#include "game/vehicles/car.h"

#include <fmt/format.h>

namespace game {
namespace {

/// What holds strictly between two speeds.
struct Gear {
    float low, high;
    float wheelSpin;
    /// 0 for a tenth of the speed.
    float enginePitch;
};

// The bounds are exclusive, so a speed exactly on one, such as 2, matches no row and keeps the
// last spin. Where the pitch is 0, a speed of 8 gives 0.8.
constexpr Gear ForwardGears[]{
    {0.1f, 0.2f, 25, 0.3f}, {0.2f, 0.5f, 68, 0.35f}, {0.5f, 1, 88, 0.4f},
    {1, 2, 100, 0.45f},     {2, 3, 250, 0.5f},       {3, 4, 400, 0.55f},
    {4, 5, 500, 0.6f},      {5, 14, 800, 0},         {14, 1e9f, 1000, 1.5f},
};

// Reaches past the -4 that brake aims for, so full reverse still finds a gear.
constexpr Gear ReverseGears[]{
    {-0.2f, -0.1f, -25, 0.3f}, {-0.5f, -0.2f, -68, 0.35f}, {-1, -0.5f, -88, 0.4f},
    {-2, -1, -100, 0.45f},     {-3, -2, -200, 0.5f},       {-5, -3, -300, 0.55f},
};

/// The speed that the car makes for, strictly between two speeds.
struct Pull {
    float low, high, target, rate;
};

// Steering under power draws the car towards 7.8 from both sides: at 11 it is pulled to 10, while
// at 3 it is pulled up to 7.8.
constexpr Pull PullInTurn[]{{12, 1e9f, 12, 0.8f}, {10, 12, 10, 1}, {8, 10, 8, 1.2f}, {-1e9f, 8, 7.8f, 2}};
// The slower the car, the harder it is pulled to a stop.
constexpr Pull CoastAfterTurn[]{{1.4f, 1e9f, 0, 1}, {0.5f, 1.4f, 0, 5}, {-1e9f, 0.5f, 0, 10}};

/// Each row is tried on the speed that the one before has left.
void pull(float& speed, std::span<const Pull> rows, float dt) {
    for (const Pull& row : rows)
        if (between(speed, row.low, row.high)) speed = smoothApproach(speed, row.target, row.rate, dt);
}

constexpr Vec3 RideHeight{0, 0.1f, 0};
constexpr Vec3 NitroHeight{0, 0.2f, 0};
constexpr float FullLock = 35;
constexpr float EmptyTank = 0.004f;

} // namespace

void Car::fixedStep(float dt) {
    if (state.menu.pause) {
        // Otherwise a button held at the pause would go on driving afterwards.
        releaseButtons();
        links_.sounds.engine.disable();
        links_.nitro.flames.hide();
        parts_.rb.setConstraints(Constraints::all());
        return;
    }
    turn();
    moveCharacter(movement_, dt);
    if (rodaGiro_ != 0)
        for (Object& wheel : links_.wheels.spinning) wheel.rotate(rodaGiro_ * dt, 0, 0);
    if (driven() && !state.movPlayer.knockedDown()) drive(dt);
    // No gear covers speeds around 0, so followSpeed would leave the wheels turning at their last
    // rate.
    if (rollToStop(dt)) rodaGiro_ = 0;
    followSpeed(dt);
    // Comes after drive, so it works against an accelerator that is still held.
    if (diminui_) easeSpeed(0, 4, dt);
    if (!driven()) standEmpty(dt);
}

void Car::drive(float dt) {
    carry(dt);
    links_.enterCol.disable();
    AudioSource& engine = links_.sounds.engine;
    engine.enable();
    engine.volume = smoothApproach(engine.volume, 1, 2, dt);
    // Copied before steer or straighten moves the first pivot, so the second trails it by one
    // step.
    links_.wheels.otherPivot.setLocalRotation(links_.wheels.leadPivot.localRotation());
    links_.nitro.quantNitro.set(fmt::format("X {}", car_.stockNitro));
    level(dt);

    if (car_.goAcel) accelerate(dt);
    burnNitro(dt);
    if (car_.goBack) brake(dt);
    if (!car_.goAcel && !car_.goBack) coast(dt);
    if (car_.goLeft) steer(-1, dt);
    if (car_.goRight) steer(1, dt);
    if (!car_.goLeft && !car_.goRight) straighten(dt);
    // The difference of the flags gives 1 for right, -1 for left and 0 for neither.
    rider_.euAnim.dampFloat("Steer", static_cast<float>(car_.goRight - car_.goLeft), 0.4f, dt);

    countAirTime(dt);
    takeButtons();
    parts_.rb.setConstraints(atropelou_ ? Steady : Rolling);
}

void Car::accelerate(float dt) {
    float& fieldOfView = links_.camVeic.fieldOfView;
    if (car_.nitro) {
        easeSpeed(20, 2, dt);
        fieldOfView = approach(fieldOfView, 74, 3.2f, dt);
        // An angle of 358 is a pitch of -2 degrees, twice the -1 of normal acceleration below.
        xChassi_ = 358;
        links_.chassi.approachLocalPosition(NitroHeight, 2, dt);
        return;
    }
    fieldOfView = approach(fieldOfView, 60, 2, dt);
    xChassi_ = 359;
    links_.chassi.approachLocalPosition(RideHeight, 2, dt);
    // Heading straight, the car makes for 14. Once the turn rate leaves the range of 0.1 either
    // way, the turning table takes over.
    between(rot_, -0.1f, 0.1f) ? easeSpeed(14, 1.4f, dt) : pull(car_.acel, PullInTurn, dt);
}

void Car::burnNitro(float dt) {
    const Nitro& nitro = links_.nitro;
    if (car_.nitro && car_.goAcel) {
        nitro.barGas.color = nitro.held;
        nitro.barGas.setFill(gas_);
        // Under the accelerator a full charge lasts about 20 seconds, at 0.05 a second. Below
        // EmptyTank the rest is dropped, which ends the charge.
        gas_ = gas_ > EmptyTank ? gas_ - 0.05f * dt : 0;
        car_.nitro = gas_ > 0;
    } else if (car_.nitro) {
        nitro.barGas.color = nitro.released;
        // With the accelerator released the bar itself drains, twice as fast, and the charge ends
        // when it is empty.
        nitro.barGas.setFill(nitro.barGas.fill() - 0.1f * dt);
        car_.nitro = nitro.barGas.fill() > EmptyTank;
    }
    nitro.ready.setShown(!car_.nitro);
    nitro.burning.setShown(car_.nitro);
    nitro.flames.setShown(car_.nitro && car_.goAcel);
}

void Car::brake(float dt) {
    links_.chassi.approachLocalPosition(RideHeight, 2, dt);
    const bool fast = car_.acel > 4;
    xChassi_ = fast ? 1 : 0.4f;
    // Above 4 this brakes towards a standstill. From 4 down the target becomes -4, so holding the
    // button carries on into reverse.
    easeSpeed(fast ? 0 : -4, 4, dt);
}

void Car::coast(float dt) {
    xChassi_ = 0;
    links_.chassi.approachLocalPosition(RideHeight, 2, dt);
    // While a turn is still dying away the stronger table applies; a straight roll slows gently.
    rot_ == 0 ? easeSpeed(0, 0.4f, dt) : pull(car_.acel, CoastAfterTurn, dt);
}

void Car::steer(float side, float dt) {
    links_.wheels.leadPivot.approachLocalRotation(euler(0, side * FullLock, 0), 2, dt);
    const float speed = car_.acel;
    if (speed < 0.4f && car_.goBack) {
        // Backwards the turn is mirrored: steering left, with a side of -1, makes for a turn rate
        // of 1.
        rot_ = approach(rot_, -side, 1, dt);
        tilt(side, 1, dt);
    } else if (speed < 0.4f) {
        // The turn rate is tied to the speed, so a standing car does not spin on the spot. At 0.2
        // it makes for 0.2.
        rot_ = approach(rot_, side * speed, 1, dt);
        tilt(0, 2, dt);
    } else if (between(speed, 0.4f, 2)) {
        rot_ = approach(rot_, side * 0.4f, 1, dt);
        tilt(side, 2, dt);
    } else if (speed > 2) {
        rot_ = approach(rot_, side * 1.4f, 2, dt);
        tilt(side * 4, 2.4f, dt);
    }
}

void Car::straighten(float dt) {
    rot_ = smoothApproach(rot_, 0, 8, dt);
    links_.wheels.leadPivot.approachLocalRotation({}, 2, dt);
    tilt(0, 2, dt);
}

void Car::tilt(float roll, float rate, float dt) {
    links_.chassi.approachLocalRotation(euler(xChassi_, 0, roll), rate, dt);
}

void Car::countAirTime(float dt) {
    // 0 means grounded and stays 0. The 0.2 set on leaving the ground lets the count run.
    if (chaoCheck_ > 0.1f) chaoCheck_ += dt;
    links_.groundControls.setShown(onGround());
    if (onGround()) return;
    // From 0.8 on the flags are cleared on each step, so a press in the air cannot take hold.
    car_.goAcel = car_.goBack = car_.goRight = car_.goLeft = false;
    easeSpeed(0, 0.4f, dt);
}

void Car::followSpeed(float dt) {
    const auto engage = [&](std::span<const Gear> gears) {
        for (const Gear& gear : gears) {
            if (!between(car_.acel, gear.low, gear.high)) continue;
            rodaGiro_ = gear.wheelSpin;
            float& pitch = links_.sounds.engine.pitch;
            pitch = smoothApproach(pitch, gear.enginePitch > 0 ? gear.enginePitch : car_.acel * 0.1f, 10, dt);
        }
    };
    engage(ForwardGears);
    // Rolling backwards without the brake flag keeps the last spin and pitch.
    if (car_.goBack) engage(ReverseGears);
}

void Car::standEmpty(float dt) {
    idle(dt);
    links_.wheels.leadPivot.approachLocalRotation({}, 10, dt);
    links_.wheels.otherPivot.setLocalRotation(links_.wheels.leadPivot.localRotation());
    links_.chassi.approachLocalRotation({}, 2, dt);
    links_.chassi.setLocalPosition({});
    links_.enterCol.enable();

    AudioSource& engine = links_.sounds.engine;
    engine.volume = 0;
    engine.pitch = 0.4f;
    engine.disable();

    // Ends the slowing for the exit too, so the next driver does not start with it.
    car_.nitro = diminui_ = false;
    xChassi_ = rodaGiro_ = 0;
    links_.leaveButton.show();
    for (Object* part : {&links_.nitro.ready, &links_.nitro.burning, &links_.nitro.flames}) part->hide();
    // A car waiting to be towed keeps the Rolling constraints from CrashOut, which this would
    // overwrite on the next step. Otherwise it is frozen on the ground and held by Steady off it.
    if (!car_.colCarOut) parts_.rb.setConstraints(chaoCheck_ == 0 ? Constraints::all() : Steady);
}

} // namespace game
