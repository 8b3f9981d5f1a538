/*
 * Lays the line while its kite is out, and decides from contacts and hp whether it is cut or cuts
 * a rival's.
 */
#include "game/rivals/rig_lin.h"

#include "game/state/tags.h"

namespace game {
namespace {

/// A line no longer than this, as at a launch, survives touching the ground.
constexpr float SafeLength = 8;

} // namespace

void RigLin::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (!own.eixo.ativo) return shape_.takeDown();
    shape_.lay(pulling(), dt);
    shape_.chooseSag(sagOf(own.eixo.distLin), pulling());
}

void RigLin::onTriggerEnter(const Collider& other) {
    if (state.save.arena != 0) return;
    if (isGroundOrScenery(other) && own.eixo.distLin > SafeLength) return Perdeu();

    const Rig rival = rigOf(other);
    if (!isBot(rival) || rig == Rig::Pro) return;
    // A tie loses: at 50 against 50 this line is cut.
    if (own.lin.hp <= state.rig(rival).lin.hp) return Perdeu();
    cut(state.rig(rival));
    run(Pos());
}

void RigLin::Perdeu() {
    cut(own);
    if (tangled()) state.eixo.embol = Rig::None;
    const bool duelling = (rig == Rig::Fnd && state.npc01.x1) || (rig == Rig::Pro && state.proAi.x1);
    if (duelling) state.x1arena.x1win = Outcome::Won;
}

Sequence RigLin::Pos() {
    // The wait leaves hp as it was for a rival's line that judges the same contact in this step.
    co_await wait(0.4f);
    own.lin.hp -= isBot(rig) ? 10 : state.npc01.x1 ? 5 : 2;
}

} // namespace game
