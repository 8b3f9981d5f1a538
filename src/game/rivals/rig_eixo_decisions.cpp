/*
 * Chooses what the reel does in each flying step. decide either attacks or wanders, and
 * keepInWindow, called after it, has the last word, so a choice that would take the kite out of
 * bounds is replaced before act sees it. Steering makes for the roll in eixo_.backDir, but an
 * attack for eixo_.tgtDir, which RigGuia keeps up to date.
 */
#include "game/rivals/rig_eixo.h"

namespace game {
namespace {

/// Below the first length a kite is still being worked up; above the second it is reeled in.
constexpr float ShortestLine = 15;
constexpr float LongestFlown = 145;

/// Metres between the two kites.
constexpr float AttackRange = 50;
constexpr float CloseRange = 25;
/// A kite this near to a tangle that has come apart is pulled clear.
constexpr float EscapeRange = 8;

constexpr float ChoiceSeconds = 2.5f;
constexpr std::array MiddleActions{ReelAction::Hold, ReelAction::Pull, ReelAction::Steer};

} // namespace

void RigEixo::decide(float dt) {
    const Vec3 kite = axis_.point().position();
    // No attack can replace this Pull, as mayAttack refuses while escape is set, though wander may
    // turn it into a Spin for a step.
    if (state.eixo.escape && glm::distance(kite, links_.embP.position()) < EscapeRange)
        eixo_.action = ReelAction::Pull;
    const float distAtack = glm::distance(kite, links_.euPip.position());
    ataque_ = mayAttack(distAtack);
    eixo_.closingIn = ataque_ && distAtack < CloseRange;
    ataque_ ? attack(dt) : wander(dt);
}

bool RigEixo::mayAttack(float distAtack) const {
    return state.eixo.dist > habits.attackAbove && eixo_.distLin > ShortestLine && distAtack < AttackRange &&
           !state.eixo.escape && eixo_.decide > 1;
}

void RigEixo::attack(float dt) {
    const float linJard = glm::distance(axis_.pivot().position(), links_.euPip.position());
    // Draws the kite to the same distance from the hand as the player's, at half the rate once it
    // is close.
    axis_.point().approachLocalPosition({0, 0, linJard}, eixo_.closingIn ? 0.2f : 0.4f, dt);
    axis_.rollToward(eixo_.tgtDir, 4, dt);
    eixo_.action = eixo_.closingIn ? ReelAction::Pull : ReelAction::Steer;
}

void RigEixo::wander(float dt) {
    axis_.followWind(state.menu.vento, dt);
    randT_ += dt;
    if (randT_ < ChoiceSeconds) return;
    randT_ = 0;
    if (pulling())
        eixo_.action = ReelAction::Spin;
    else
        ActPack01();
}

void RigEixo::ActPack01() {
    const float length = eixo_.distLin;
    if (length < ShortestLine) eixo_.action = ReelAction::Steer;
    // Past LongestFlown nothing is chosen here, as keepInWindow reels in anyway.
    if (!between(length, ShortestLine, LongestFlown)) return;
    eixo_.action = length < 50    ? random.pick(links_.actVai)
                   : length < 100 ? random.pick(MiddleActions)
                                  : random.pick(links_.actVem);
    eixo_.backDir = random.real(0, 360);
}

void RigEixo::ActPack02() {
    eixo_.action = random.below(2) == 0 ? ReelAction::Steer : ReelAction::Spin;
}

/// Each test overrides those before it.
void RigEixo::keepInWindow() {
    // With rotX at 350 and rotY at 100, the roll of 0 set here gives way to 90.
    if (between(axis_.rotX(), 340, 360)) steerTo(0);
    if (between(axis_.rotX(), 260, 290)) steerTo(180);
    if (between(axis_.rotY(), 80, 180)) steerTo(90);
    if (between(axis_.rotY(), 180, 280)) steerTo(270);
    if (eixo_.distLin < ShortestLine) steerTo(0);
    if (eixo_.distLin > LongestFlown) eixo_.action = ReelAction::ReelIn;
}

void RigEixo::steerTo(float roll) {
    eixo_.action = ReelAction::Steer;
    eixo_.backDir = roll;
}

} // namespace game
