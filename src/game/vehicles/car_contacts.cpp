/*
 * Handles what the car touches. Triggers keep the airborne timer and take speed off for scenery,
 * traffic and people, and a hard enough blow throws the driver out through the normal exit path.
 * Collisions of the body with traffic are counted, and a long run of them sends the car home.
 * While colCarOut is set the car waits to be towed to the kerbside, which clears the flag.
 */
#include "game/state/tags.h"
#include "game/vehicles/car.h"

namespace game {
namespace {

/// Where the car is towed after a crash that stopped the traffic.
constexpr Vec3 Kerbside{104, 10, 46};
constexpr float CrashSoundTime = 2;
constexpr float TowingTime = 4.8f;

} // namespace

void Car::onTriggerEnter(const Collider& other) {
    if ((other.tagged(tag::Cenario) || other.named("MyCarClone") || other.named("AreaBuy")) && !car_.goBack)
        hitScenery();
    if (other.tagged(tag::Finish)) {
        car_.acel -= 2;
        showBlow();
    }
    if (other.named("HitCarF")) hitTrafficFront();
    if ((other.tagged(tag::Bot) || other.named("NpcTrig")) && driven()) hitPerson();
    if (isGround(other)) {
        chaoCheck_ = 0;
        // The button may be held for the bicycle, which must not start the empty car.
        if (driven() && isHeld(parts_.buttons[DriveButton::Acel]) && !car_.goBack) car_.goAcel = true;
    }
}

void Car::onTriggerExit(const Collider& other) {
    // Starts at 0.2 because countAirTime counts on only from above 0.1. The car still passes as
    // grounded until 0.8, so a hop under about 0.6 seconds does not cut the controls.
    if (isGround(other)) chaoCheck_ = 0.2f;
}

void Car::onCollisionEnter(const Collider& other) {
    if (other.tagged(tag::Finish)) run(CrashOut());
}

void Car::hitScenery() {
    if (car_.acel < 2) {
        car_.acel -= 0.4f;
    } else if (between(car_.acel, 2, 10)) {
        car_.acel -= 2;
        showBlow();
        run(HitCena());
    }
    // The branch above cannot lead into this one, as it lowers the speed. A speed of 9 drops to 7
    // with a sound; 12 drops to 4 and throws the driver out.
    if (car_.acel > 10 && driven()) {
        car_.acel -= 8;
        links_.fx.crash(parts_.nose.pose());
        throwOut();
    }
}

void Car::hitTrafficFront() {
    car_.acel -= 1;
    showBlow();
    run(Atropelo());
    // Tested after the loss of 1, so the driver is thrown out from above 9 at impact.
    if (car_.acel <= 8 || !driven()) return;
    car_.colCarOut = true;
    run(freeTrafficAtLast());
    throwOut();
}

void Car::hitPerson() {
    showBlow();
    run(Atropelo());
    if (car_.goBack) return;
    if (car_.acel < 2) car_.acel -= 0.2f;
    if (car_.acel > 2) car_.acel -= 0.4f;
}

void Car::showBlow() const {
    links_.fx.hit(parts_.nose.pose());
}

void Car::throwOut() {
    links_.fx.crash(links_.thrownTo.pose());
    links_.fx.debris(links_.thrownTo.pose());
    // Must be set before CarSai, which otherwise might slow the car for two seconds and use the
    // door.
    state.invent.hitCrash = true;
    CarSai();
}

void Car::silenceCrash() {
    AudioSource& crash = links_.sounds.crash;
    // Picks the clip for the next crash while the source is silent.
    crash.setClip(random.pick(links_.sounds.crashClips));
    crash.disable();
}

Sequence Car::HitCena() {
    AudioSource& crash = links_.sounds.crash;
    crash.enable();
    if (!crash.playing()) crash.play();
    co_await wait(CrashSoundTime);
    silenceCrash();
}

Sequence Car::Atropelo() {
    // For this time drive holds the body with Steady instead of Rolling.
    atropelou_ = true;
    co_await wait(0.4f);
    atropelou_ = false;
}

Sequence Car::CrashOut() {
    ++outHits_;
    if (!driven()) {
        parts_.rb.setConstraints(Rolling);
        run(StabEuler());
    }
    run(HitCena());
    co_await wait(CrashSoundTime);
    if (!driven()) run(StabEuler());
    co_await wait(TowingTime);
    // Clears the count 6.8 seconds after a collision, so only strikes in quick succession get past
    // the 10 in StabEuler.
    outHits_ = 0;
    freeTraffic();
}

/// A front can be struck without the bodies ever colliding, and the traffic must not wait for ever.
Sequence Car::freeTrafficAtLast() {
    // As long as the two waits in CrashOut together. Whichever comes second finds the flag cleared
    // and does nothing.
    co_await wait(CrashSoundTime + TowingTime);
    freeTraffic();
}

void Car::freeTraffic() {
    if (std::exchange(car_.colCarOut, false)) put(object(), {Kerbside});
}

Sequence Car::StabEuler() {
    object().setRotation(yawOnly(object().rotation()));
    co_await wait(0.4f);
    if (outHits_ <= 10) co_return;
    put(object(), carHome());
    parts_.rb.setDrag(10);
    outHits_ = 0;
}

} // namespace game
