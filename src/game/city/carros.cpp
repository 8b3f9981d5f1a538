#include "game/city/carros.h"

#include "engine/math/easing.h"

namespace game {
namespace {

/// Distances from a waypoint: within the first it is passed, and beyond the second the road is open.
constexpr float Reached = 4;
constexpr float Open = 10;
/// The road that a car keeps clear ahead of its middle, in metres: to each side, half its width and an arm
/// flung out; ahead, its front half and a few metres more.
constexpr float LaneHalfWidth = 1.7f;
constexpr float LaneAhead = 7;
/// Above or below the road, something is not in the way.
constexpr float LaneHeight = 2;

bool inLane(const Object& car, Vec3 point) {
    const Vec3 local = glm::conjugate(car.rotation()) * (point - car.position());
    return std::abs(local.x) < LaneHalfWidth && between(local.z, 0, LaneAhead) &&
           std::abs(local.y) < LaneHeight;
}

/// Metres a second.
float speedAt(float distance) {
    if (distance > Open) return 8;
    if (between(distance, Reached, Open)) return 7;
    return distance < Reached ? 6 : 0;
}

} // namespace

Carros::Carros(Object& object, Game& game, Links links)
    : Behaviour(object, game, "Carros"), links_(std::move(links)) {
    for (int k = 0; k < TrafficCarCount; ++k)
        cars_.push_back(
            {links_.cars[k], Routes[k].loopA ? links_.wpA : links_.wpB, Routes[k].mid, Routes[k].first});
}

void Carros::frame(float dt) {
    if (state.menu.pause) {
        for (Car& car : cars_) car.aud.disable();
        return;
    }
    int number = 0;
    for (Car& car : cars_) {
        if (car.carT.shown()) drive(car, dt);
        moveWheels(car, dt);
        soundEngine(car, dt);
        if (state.carros.horn == ++number) run(Bibi(car));
        if (state.car.colCarOut || car.waits) car.giraRoda = 1;
    }
}

// A player in a vehicle moves in fixed steps; the traffic must then too, or it would seem to judder.
void Carros::fixedStep(float dt) {
    if (state.menu.pause || !state.movPlayer.inVehicle()) return;
    for (Car& car : cars_)
        if (!car.waits) car.carT.translate(axis::Forward * speedAt(car.carDist) * dt);
}

void Carros::drive(Car& car, float dt) {
    constexpr float Creep = 0.2f;
    car.trig.setPose(car.carT.pose());
    // Rolling on over a body would press it through the street.
    car.waits = mustWait(car);
    if (car.waits) return;
    car.carT.approachRotation(headingTo(car.target() - car.carT.position()), 0.8f, dt);
    car.carDist = glm::distance(car.carT.position(), car.target());
    if (!state.movPlayer.inVehicle() && !state.car.colCarOut)
        car.carT.translate(axis::Forward * (speedAt(car.carDist) + Creep) * dt);
    if (car.carDist < Reached) passWaypoint(car);
}

bool Carros::mustWait(const Car& car) const {
    // With the controls locked, as from a knock-down's fall to the respawn, the player cannot step aside.
    if (state.menu.movOff == ControlLock::Locked && inLane(car.carT, links_.player.position())) return true;
    return std::ranges::any_of(cars_, [&](const Car& other) {
        return &other != &car && other.waits && other.carT.shown() && inLane(car.carT, other.carT.position());
    });
}

void Carros::passWaypoint(Car& car) {
    const int passed = car.curr;
    car.curr = (passed + 1) % static_cast<int>(car.loop.size());
    if (passed != car.mid && car.curr != 0) return;
    car.carT.setRotation(car.loop[passed].rotation);
    car.carMat->texture = random.pick(links_.carTex);
}

void Carros::moveWheels(Car& car, float dt) const {
    const Wheels& roda = car.roda;
    if (!car.carVejo.visible()) {
        roda.pivot.setLocalRotation(euler(0, 0, 0));
        roda.otherPivot.setRotation(roda.pivot.rotation());
        car.tmCurve = 0;
        return;
    }
    for (Object& wheel : roda.rodaRot) wheel.rotate(car.giraRoda * dt, 0, 0);
    roda.otherPivot.setRotation(roda.pivot.rotation());
    if (!state.car.colCarOut && !car.waits) steerWheels(car, dt);
}

void Carros::steerWheels(Car& car, float dt) {
    constexpr float SteeringSeconds = 2;
    const Wheels& roda = car.roda;
    const auto straighten = [&](float rate, float spin) {
        roda.pivot.approachRotation(car.carT.rotation(), rate, dt);
        roda.chassis.approachLocalRotation(euler(0, 0, 0), 1, dt);
        car.giraRoda = spin;
    };
    if (car.carDist < Open) {
        car.tmCurve = 0;
        return straighten(1, 800);
    }
    car.tmCurve += dt;
    if (car.tmCurve > SteeringSeconds) return straighten(1.4f, 1000);
    roda.pivot.approachRotation(headingTo(car.target() - roda.pivot.position()), 1, dt);
    car.giraRoda = 600;
    if (const float yaw = roda.pivot.localEuler().y; between(yaw, 8, 352))
        roda.chassis.approachLocalRotation(euler(0, 0, yaw < 180 ? 3 : 357), 2, dt);
}

void Carros::soundEngine(Car& car, float dt) {
    AudioSource& engine = car.aud;
    if (car.somDist.visible() || car.hornBz.enabled()) {
        engine.enable();
        engine.volume = approach(engine.volume, 0.6f, 2, dt);
        engine.pitch =
            car.carDist > Open ? approach(engine.pitch, 0.8f, 1, dt) : approach(engine.pitch, 0.6f, 2, dt);
        return;
    }
    if (engine.enabled()) engine.volume = approach(engine.volume, 0.04f, 1, dt);
    if (engine.volume < 0.05f) engine.disable();
}

Sequence Carros::Bibi(Car& car) {
    state.carros.horn = 0;
    car.hornBz.enable();
    if (!car.hornBz.playing()) car.hornBz.play(random.pick(links_.bz));
    co_await wait(2.5f);
    car.hornBz.disable();
}

} // namespace game
