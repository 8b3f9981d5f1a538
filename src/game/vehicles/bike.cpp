/*
 * Turns button calls and trigger contacts into the drive flags, speed and ground timer in `bike_`,
 * which the fixed step reads to move the bicycle. Pedalling, backing and the wheelie cancel one
 * another when pressed, so one of them drives at a time. Contacts with walls and people go through
 * strike(), which dismounts a fast rider by way of BikeSai().
 */
#include "game/vehicles/bike.h"

#include "game/state/tags.h"

namespace game {
namespace {

/// Faster than this, a blow throws the rider.
constexpr float ThrowingSpeed = 5.8f;
constexpr float HardBlow = 4;
/// What a blow from a wall leaves of the speed.
constexpr float Nudge = 0.2f;

} // namespace

Bike::Bike(Object& object, Game& game, const Links& links)
    : Vehicle(object, game, "Bike", game.state.bike, links.parts), links_(links) {}

void Bike::start() {
    bike_ = {};
}

void Bike::AcelOn() {
    if (!mark(DriveButton::Acel, true)) return;
    bike_.goBack = bike_.goGrau = false;
    // Off the ground the press counts as held but drives nothing.
    bike_.goAcel = onGround();
}

void Bike::AcelOff() {
    if (mark(DriveButton::Acel, false)) bike_.goAcel = false;
}

void Bike::BackOn() {
    if (!mark(DriveButton::Back, true)) return;
    bike_.goAcel = bike_.goGrau = false;
    bike_.goBack = onGround();
}

void Bike::BackOff() {
    if (mark(DriveButton::Back, false)) bike_.goBack = false;
}

void Bike::RightOn() {
    if (!mark(DriveButton::Right, true)) return;
    bike_.goLeft = false;
    bike_.goRight = onGround();
    // Off the ground the same button turns the walked bicycle instead; walk() reads this flag.
    bike_.goPeRight = !onGround();
}

void Bike::RightOff() {
    if (mark(DriveButton::Right, false)) bike_.goRight = bike_.goPeRight = false;
}

void Bike::LeftOn() {
    if (!mark(DriveButton::Left, true)) return;
    bike_.goRight = false;
    bike_.goLeft = onGround();
    bike_.goPeLeft = !onGround();
}

void Bike::LeftOff() {
    if (mark(DriveButton::Left, false)) bike_.goLeft = bike_.goPeLeft = false;
}

void Bike::GrauOn() {
    if (!ownsButtons()) return;
    setHeld(links_.wheelieButton, true);
    bike_.goAcel = bike_.goBack = false;
    bike_.goGrau = onGround();
}

void Bike::GrauOff() {
    if (!ownsButtons()) return;
    setHeld(links_.wheelieButton, false);
    bike_.goGrau = false;
}

void Bike::releaseButtons() {
    AcelOff();
    BackOff();
    RightOff();
    LeftOff();
    GrauOff();
}

void Bike::BikeEntra() {
    if (!board(PlayerMode::Bike)) return;
    links_.aud.volume = 0.04f;
    // Undoes the 500 that stand() sets while nobody rides.
    parts_.rb.setMass(1);
}

void Bike::BikeSai() {
    if (!ridden()) return;
    unseat();
    rider_.euT.translate({10 * Clock::FixedStep, 0, 0});
    freePlayer();
    setPosture(Posture::Off);
    releaseButtons();
}

void Bike::onTriggerEnter(const Collider& other) {
    if (other.tagged(tag::Cenario)) {
        // Runs before the check for backing, so a rider who brakes while still rolling at 6 is
        // thrown all the same.
        strike();
        if (bike_.goBack) return;
        if (bike_.acel > HardBlow) links_.fx.hit(parts_.nose.pose());
        // The feeler strikes again at every turn while the wheel is at the wall: the first blow slows the
        // bicycle, and the next finds it resting there and stops it.
        bike_.acel = bike_.acel > Nudge ? Nudge : 0;
    } else if (other.tagged(tag::Bot)) {
        strike();
        if (bike_.goBack || !between(bike_.acel, HardBlow, ThrowingSpeed)) return;
        // A blow at 5 leaves 4, which is no longer strictly above HardBlow, so a second contact
        // costs nothing.
        bike_.acel -= 1;
        links_.fx.hit(parts_.nose.pose());
    } else if (isGround(other)) {
        bike_.chaoCheck = 0;
    }
}

// Starts the off-ground timer instead of lifting off at once: ride() counts it from 0.2, and
// onGround() holds until 1, so gaps shorter than 0.8 s go unnoticed.
void Bike::onTriggerExit(const Collider& other) {
    if (isGround(other)) bike_.chaoCheck = 0.2f;
}

void Bike::strike() {
    GrauOff();
    links_.aud.volume = 0;
    links_.aud.pitch = 0.4f;
    // Pedalling aims for 7.4 and a wheelie for 6, so both can pass this limit.
    if (bike_.acel <= ThrowingSpeed || !ridden()) return;
    BikeSai();
    rider_.euT.translate({0, 0, 20 * Clock::FixedStep});
    state.invent.hitCrash = true;
    links_.fx.crash(rider_.euT.pose());
    links_.fx.debris(rider_.euT.pose());
}

} // namespace game
