/*
 * Takes a kite's body from its mount to the ground and back. `launch` docks and shows it,
 * `release` unhooks it, `drift` brings it down step by step, and `land` leaves the copy in its
 * place. `solo` and the object's parent together tell whether it is loose.
 */
#include "game/kite/kite_body.h"

namespace game {

KiteBody::KiteBody(Object& assembly, Game& game, std::string label, Parts parts)
    : Behaviour(assembly, game, std::move(label)), parts(std::move(parts)) {
    // `this->` is needed, as the parameter of the same name has been moved from.
    this->parts.kite.hide();
    this->parts.copy.clone.hide();
}

void KiteBody::launch() {
    solo = Ending::None;
    parts.kite.show();
    dock();
}

void KiteBody::release() {
    if (object().parent()) object().setParent(nullptr);
}

bool KiteBody::drift(float rate, LastAct lastAct, const Tumble& tumble, float dt) {
    object().approachPosition(parts.cai.position(), rate, dt);
    if (lastAct == LastAct::Falling)
        tumble.turn(object(), state.menu, dt);
    else
        object().rotate((lastAct == LastAct::Working ? 100 : -20) * dt, 0, 0);
    return object().position().y <= 0;
}

// The copy takes over pose and design while the assembly still lies where it fell, because
// `PosSolo` later docks it again.
void KiteBody::land() {
    const LandedCopy& copy = parts.copy;
    solo = Ending::Landed;
    copy.clone.setPose(object().pose());
    copy.clone.snap();
    copy.mat->texture = parts.mat->texture;
    parts.kite.hide();
    copy.clone.show();
    freezeCopy(false);
    run(PosSolo());
}

void KiteBody::parkLostCopy(Vec3 parking) {
    Object& clone = parts.copy.clone;
    // Only a copy below height 0 is moved, so one that lies on the ground stays there.
    if (clone.position().y >= 0) return;
    clone.setPosition(parking);
    clone.hide();
}

// The hidden kite goes back to its mount after 0.4 s. The copy has 2.4 s in all to drop and settle
// before it is frozen and its collider becomes a trigger.
Sequence KiteBody::PosSolo() {
    co_await wait(0.4f);
    dock();
    co_await wait(2);
    freezeCopy(true);
}

void KiteBody::freezeCopy(bool frozen) {
    const LandedCopy& copy = parts.copy;
    copy.bcol.setTrigger(frozen);
    copy.rbody.setGravity(!frozen);
    copy.rbody.setKinematic(frozen);
    copy.rbody.setConstraints(frozen ? Constraints::all() : Constraints::none());
}

} // namespace game
