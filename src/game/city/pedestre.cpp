/*
 * Triggers steer the pedestrian: reaching the arrival box picks the next waypoint, a blow starts a
 * timed fall, and a stop zone halts the walk. The animator's "Action" value and the enabled state
 * of opti are the shared record of being down or halted, and NextWayP checks both before it
 * restores the walking speed.
 */
#include "game/city/pedestre.h"

#include "game/state/tags.h"

namespace game {
namespace {

constexpr float KerbHeight = 0.3f;
/// The speeds above which a vehicle knocks a person down.
constexpr float CarBlow = 2;
constexpr float BicycleBlow = 4;
constexpr int ArmsLayer = 1;

} // namespace

void Pedestre::onTriggerEnter(const Collider& other) {
    if (&other == &links_.colBox) NextWayP();
    if (other.tagged(tag::Concreto)) links_.nav.baseOffset = gaitOf(links_.pedTip).baseOffset;
    if (other.tagged(tag::Finish)) run(PosQueda());
    if (other.named("MyCar") && state.movPlayer.movAct == PlayerMode::Car) meetPlayersCar();
    if (other.named("TrigFrente") && state.bike.acel > BicycleBlow) run(PosQueda());
    if (other.named("ColStop")) {
        links_.opti.disable();
        links_.nav.speed = 0;
    }
}

void Pedestre::onTriggerExit(const Collider& other) {
    // Off the pavement the root drops by the kerb's height: a man goes from 0 to -0.3, an elder
    // from -0.9 to -1.2.
    if (other.tagged(tag::Concreto)) links_.nav.baseOffset = gaitOf(links_.pedTip).baseOffset - KerbHeight;
    if (other.named("ColStop")) {
        // This must come before NextWayP, which takes a disabled opti for a halt and would leave
        // the speed at zero.
        links_.opti.enable();
        NextWayP();
    }
    if (other.named("MyCar")) links_.bodyCol.setTrigger(false);
}

void Pedestre::onVisible() {
    if (!links_.anim.enabled()) {
        links_.anim.enable();
        NextWayP();
    }
    if (!isWoman()) return;
    links_.headAnim.enable();
    links_.hairFx.setEnabled(state.grafico.efe);
}

void Pedestre::onInvisible() {
    links_.anim.disable();
    if (!isWoman()) return;
    links_.headAnim.disable();
    links_.hairFx.disable();
}

void Pedestre::NextWayP() {
    const Vec3 waypoint = links_.pedWp[links_.dest];
    links_.nav.setDestination(waypoint);
    links_.colBox.object().setPosition(waypoint);
    // Somebody who has fallen, or is coming to a halt, may still drift into the arrival box.
    const bool halted = !links_.opti.enabled();
    if (!halted && links_.anim.getInt("Action") == 0) Andar();
    // The index now names the waypoint after the one being approached, wrapping at the end: with
    // five waypoints, 4 is followed by 0. It advances even when the walk itself is withheld.
    links_.dest = (links_.dest + 1) % static_cast<int>(links_.pedWp.size());
}

void Pedestre::Andar() {
    links_.nav.speed = gaitOf(links_.pedTip).speed;
    links_.anim.setFloat("CloneV", 0.5f);
    if (isWoman()) links_.anim.setLayerWeight(ArmsLayer, 1);
}

void Pedestre::meetPlayersCar() {
    links_.bodyCol.setTrigger(true);
    if (state.car.acel <= CarBlow) return;
    // Taking off the base offset puts the effect at pavement level: an elder's offset of -0.9
    // raises it 0.9 above the root.
    links_.fx({object().position() - axis::Up * gaitOf(links_.pedTip).baseOffset, object().rotation()});
    run(PosQueda());
}

Sequence Pedestre::PosQueda() {
    links_.anim.setInt("Action", 1);
    if (isWoman()) links_.anim.setLayerWeight(ArmsLayer, 0);
    links_.nav.speed = 0.2f;
    co_await wait(3.2f);
    links_.anim.setInt("Action", 0);
    Andar();
}

} // namespace game
