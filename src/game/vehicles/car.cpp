/*
 * Turns button presses into the flags that the fixed step drives by, and takes the player in and
 * out of the car. Opposite directions clear each other, and a press counts only while the car is
 * on the ground. Leaving is immediate after a crash or at low speed; otherwise a sequence slows
 * the car first. Both ways end in SaiuCar, which also lets go of the buttons.
 */
#include "game/vehicles/car.h"

#include "engine/physics/physics_world.h"

namespace game {

Car::Car(Object& object, Game& game, const Links& links)
    : Vehicle(object, game, "Car", game.state.car, links.parts), links_(links) {}

void Car::start() {
    car_ = {};
    car_.stockNitro = 8;
}

void Car::AcelOn() {
    if (!mark(DriveButton::Acel, true)) return;
    car_.goBack = false;
    // Pressed in the air, the button leaves the flag off. The ground trigger sets it on landing if
    // the button is still held.
    car_.goAcel = onGround();
}

void Car::AcelOff() {
    if (mark(DriveButton::Acel, false)) car_.goAcel = false;
}

void Car::BackOn() {
    if (!mark(DriveButton::Back, true)) return;
    car_.goAcel = car_.goRight = false;
    car_.goBack = onGround();
}

void Car::BackOff() {
    if (mark(DriveButton::Back, false)) car_.goBack = false;
}

void Car::RightOn() {
    if (!mark(DriveButton::Right, true)) return;
    car_.goLeft = false;
    car_.goRight = onGround();
}

void Car::RightOff() {
    if (mark(DriveButton::Right, false)) car_.goRight = false;
}

void Car::LeftOn() {
    if (!mark(DriveButton::Left, true)) return;
    car_.goRight = false;
    car_.goLeft = onGround();
}

void Car::LeftOff() {
    if (mark(DriveButton::Left, false)) car_.goLeft = false;
}

void Car::releaseButtons() {
    AcelOff();
    BackOff();
    RightOff();
    LeftOff();
}

void Car::NitroOn() {
    if (car_.stockNitro < 1) return;
    links_.nitro.barGas.setFill(1);
    // A press during a burn spends another charge and fills the tank to 1 again; the fuel does not
    // add up.
    gas_ = 1;
    --car_.stockNitro;
    car_.nitro = true;
}

void Car::GasEx() {
    links_.sounds.engine.pitch += 0.2f;
}

void Car::CarEntra() {
    if (!board(PlayerMode::Car)) return;
    rider_.euAnim.setInt("Drive", 1);
    parts_.rb.setDrag(0);
    // A flag left from an earlier crash would make the next exit use the thrownTo place.
    state.invent.hitCrash = false;
    outHits_ = 0;
}

void Car::CarSai() {
    if (!driven()) return;
    if (state.invent.hitCrash) {
        SaiuCar();
        links_.vidro.material = links_.texVidro;
    } else if (between(car_.acel, -1.4f, 1.4f)) {
        SaiuCar();
    } else {
        run(Diminuir());
    }
}

Sequence Car::Diminuir() {
    // While this is set, fixedStep eases the speed towards 0. standEmpty clears it and shows the
    // button again.
    diminui_ = true;
    links_.leaveButton.hide();
    co_await wait(2);
    // A crash during the wait may already have put the player out.
    if (driven()) SaiuCar();
}

void Car::SaiuCar() {
    unseat();
    rider_.euT.setPose(clearOfWalls(state.invent.hitCrash ? links_.thrownTo : links_.door));
    rider_.euT.snap();
    rider_.euAnim.setInt("Drive", 0);
    freePlayer();
    releaseButtons();
}

/// The exit itself, or else the same place on the other side, or behind the car.
Pose Car::clearOfWalls(const Object& exit) const {
    constexpr Vec3 Chest{0, 1, 0};
    constexpr float Girth = 0.3f;
    const Pose car{object().position(), yawOnly(object().rotation())};
    const Vec3 wanted = exit.localPosition();
    auto& physics = scene().system<PhysicsWorld>();
    // Sweeps a sphere at chest height from the car to each place and takes the first with a clear
    // path. An exit at x -1.5 is tried there, then at 1.5, then 2.6 behind the car.
    for (Vec3 place : {wanted, wanted * Vec3(-1, 1, 1), Vec3(0, wanted.y, -2.6f)})
        if (!physics.sphereCast(car * Chest, car * (place + Chest), Girth, links_.walls))
            return {car * place, exit.rotation()};
    // With all three blocked the player still gets out, at the original exit.
    return exit.pose();
}

} // namespace game
