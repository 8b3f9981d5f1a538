#include "game/duel/npc01.h"
#include "game/state/tags.h"

namespace game {
namespace {

/// The triggers before the traffic cars, in the order of their numbers.
constexpr std::array<std::string_view, TrafficCarCount> HornTriggers{"Car01Trig", "Car02Trig", "Car03Trig",
                                                                     "Car04Trig"};
constexpr float FellingSpeed = 2;
constexpr float KerbHeight = 0.3f;
/// How far to the side of a vehicle's path she flees, and the four spots round there where she ends up.
constexpr float Sidestep = 4;
constexpr std::array<Vec3, 4> Refuges{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

/// The way back to her bench from these places is not one to send her on.
bool barsDismissal(const Collider& zone) {
    return zone.named("Adp01") || zone.named("Adp02");
}

} // namespace

void Npc01::onTriggerEnter(const Collider& other) {
    if (other.named(Dialogo)) greet();
    if (other.named("DoorOp01")) links_.doorAnim.setInt("Act", 1);
    if (other.named(Pos2)) run(PosUp());
    if (barsDismissal(other)) notDisp_ = true;
    if (other.tagged(tag::Concreto)) standOnConcrete(+1);
    meetVehicle(other);
}

void Npc01::onTriggerExit(const Collider& other) {
    if (other.named(Dialogo)) FechaDiag();
    if (other.named("DoorOp01")) links_.doorAnim.setInt("Act", 0);
    if (other.named("MyCar")) body_.colChao.setTrigger(false);
    if (barsDismissal(other)) notDisp_ = false;
    if (other.named("Pp")) state.save.areaPipa = false;
    if (other.tagged(tag::Concreto)) standOnConcrete(-1);
}

void Npc01::meetVehicle(const Collider& other) {
    const bool driving = state.movPlayer.movAct == PlayerMode::Car;
    const bool riding = state.movPlayer.movAct == PlayerMode::Bike;
    if ((driving && other.named("CarTrigEx")) || (riding && other.named("BkTrigEx"))) evade(other.object());
    for (int car = 1; car <= TrafficCarCount; ++car) {
        if (!other.named(HornTriggers[car - 1])) continue;
        state.carros.horn = car;
        evade(other.object());
    }

    const bool runInto = driving && other.named("MyCar");
    if (runInto) body_.colChao.setTrigger(true);
    const bool felled = other.tagged(tag::Finish) || (runInto && state.car.acel > FellingSpeed);
    if (felled && own_.act != CompanionState::Down) run(PosQueda());
}

void Npc01::evade(const Object& vehicle) {
    if (evaTgt_) return;
    const Vec3 place = object().position();
    const bool toItsRight = glm::dot(place - vehicle.position(), vehicle.right()) > 0;
    evaTgt_ = place + vehicle.right() * (toItsRight ? Sidestep : -Sidestep);
    run(PosEvade());
}

Sequence Npc01::PosEvade() {
    co_await wait(1);
    *evaTgt_ += random.pick(Refuges);
    co_await wait(0.6f);
    evaTgt_.reset();
    evaTime_ = 0;
}

Sequence Npc01::PosQueda() {
    own_.act = CompanionState::Down;
    body_.anim.setInt("Action", 1);
    laySpeed_ = 0;
    poise(0, 0, 0);
    body_.nav.speed = 0.2f;
    dropKite();
    links_.fall(object().pose());
    co_await wait(3.2f);
    body_.anim.setInt("Action", 0);
    own_.act = CompanionState::Active;
}

Sequence Npc01::PosUp() {
    bool& pipUp = state.rig(Rig::Fnd).pip.pipUp;
    pipUp = true;
    co_await wait(0.2f);
    pipUp = false;
}

void Npc01::standOnConcrete(int change) {
    // The nav mesh is level with the pavements everywhere.
    concreteUnderfoot_ += change;
    body_.nav.baseOffset = concreteUnderfoot_ > 0 ? 0 : -KerbHeight;
}

} // namespace game
