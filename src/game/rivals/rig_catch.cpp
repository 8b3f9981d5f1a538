/*
 * Lets the player's line catch a rival's cut kite, and shows the catch as a copy with its own
 * chain of tail links. Before a catch the hidden copy rides on the falling kite to carry the
 * sensor along. Touching the line makes it Caught, pulling too long or losing the line makes it
 * Torn, and reaching the ground ends it. Each fixed step runs the current state first and then
 * sets what is shown and sensed from the outcome.
 */
#include "game/rivals/rig_catch.h"

namespace game {
namespace {

constexpr int CatchExperience = 10;
constexpr int CatchWear = 8;
/// A falling copy is gone once it is this low.
constexpr float GroundHeight = 10.2f;

/// The two links that lie on the line.
constexpr int HeadSide = 4;
constexpr int TailSide = 5;
/// Per second: the links nearest the line keep closest to it.
constexpr std::array HangingRates{16.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f,
                                  19.0f, 18.0f, 17.0f, 16.0f, 15.0f};
// One rate for each link, indexed by the link's number.
static_assert(HangingRates.size() == RigCatch::CopyLinks);

} // namespace

RigCatch::RigCatch(Object& object, Game& game, Rig rig, Links links)
    : RigPart(object, game, rig, "rabi"), links_(std::move(links)) {
    cloneAparo_.hide();
    links_.sensor.disable();
}

void RigCatch::onTriggerEnter(const Collider& other) {
    // Only a copy that already hangs is refused, so a torn one can be caught again on its way
    // down.
    if (!other.tagged(MyLin) || aparo_ == CatchState::Caught) return;
    tgt_ = nearestLinePoint(links_.sensor.nearestPointTo(other));
    // Point 0 is the end toward which slide() works, so a catch has to begin further along.
    if (tgt_ > 0) PosAparo();
}

int RigCatch::nearestLinePoint(Vec3 point) const {
    const auto distanceTo = [&](int k) { return glm::distance(links_.linT.point(k), point); };
    int nearest = 0;
    for (int k = 1; k < LineSegments; ++k)
        if (distanceTo(k) < distanceTo(nearest)) nearest = k;
    return nearest;
}

void RigCatch::PosAparo() {
    if (own.pip.relo != KiteState::Cut || state.pipa.relo != KiteState::OnLine) return;
    aparo_ = CatchState::Caught;
    // Starting from where the tail is now, the catch glides to its line point instead of jumping
    // there. The speed of 20 holds until slide() lowers it to 2.
    pivo_ = object().position();
    veloPivo_ = 20;
    links_.copyDesign->texture = links_.design->texture;
    state.menu.earnExperience(CatchExperience);
    if (state.invent.shield <= 0) state.invent.hp -= CatchWear;
    links_.aud.playIfSilent(links_.aud.clip());
}

void RigCatch::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (aparo_ != CatchState::None) chain_.blow(state.menu.vento, dt);
    if (aparo_ == CatchState::Caught) hang(dt);
    // Not an else: a copy torn inside hang() begins to fall in the same step.
    if (aparo_ == CatchState::Torn) fall(dt);

    // Read after the handlers, so a copy that has just landed is hidden at once.
    const bool copyOut = aparo_ != CatchState::None;
    const bool riding = !copyOut && own.pip.relo == KiteState::Cut && links_.tail.enabled();
    if (riding) ride();
    cloneAparo_.setShown(copyOut);
    chain_.setShown(copyOut);
    links_.sensor.setEnabled((copyOut || riding) && state.eixo.ativo);
}

void RigCatch::ride() {
    // Sail on sail, as large and turned as it is drawn, so that the sensor along it is where the kite is
    // seen.
    cloneAparo_.setPose(links_.sail.pose());
    links_.pipApRot.setLocalRotation({});
    links_.pipApRot.setLocalScale(links_.sail.scale());
    // The chain is not shown yet, but it follows the real tail so that a catch starts from the
    // shape already seen. Link 0 is left out.
    for (int k = 1; k < CopyLinks; ++k) chain_.place(k, links_.tail.points[k].position());
    object().setPosition(chain_.at(TailSide));
}

void RigCatch::hang(float dt) {
    // Links 0 to 3 each follow the next one, and links 6 to 10 below each follow the one before.
    // Both ends therefore hang from links 4 and 5, the two that are drawn to the pivot.
    for (int k = 0; k < HeadSide; ++k) chain_.trail(k, k + 1, HangingRates[k], dt);
    // It turns its face to the player, so that the prize can be seen.
    cloneAparo_.approachRotation(lookRotation(chain_.at(0) - links_.linT.point(0)), 4, dt);
    pivo_ = approach(pivo_, links_.linT.point(tgt_), veloPivo_, dt);
    object().setPosition(pivo_);
    for (const int k : {HeadSide, TailSide}) {
        chain_.moveToward(k, pivo_, HangingRates[k], dt);
        // The two halves lean apart.
        chain_.face(k, pivo_ + Vec3(k == HeadSide ? 1 : -1, 1, 0), dt);
    }
    for (int k = TailSide + 1; k < CopyLinks; ++k) chain_.trail(k, k - 1, HangingRates[k], dt);

    slide();
    strain(dt);
    // Losing the line or going back on foot also drops the catch, without the call to links_.tear
    // that strain() makes.
    if (state.pipa.relo == KiteState::Cut || state.movPlayer.onFoot()) aparo_ = CatchState::Torn;
}

void RigCatch::slide() {
    const EixoState& eixo = state.eixo;
    if (tgt_ < 1 || !(eixo.vem || eixo.puxa || eixo.embol != Rig::None)) return;
    veloPivo_ = 2;
    // The catch moves in one point at a time, and only once it is within 1 of its target. From
    // point 3 it goes to 2, 1 and 0, and stays there.
    if (glm::distance(pivo_, links_.linT.point(tgt_)) < 1) --tgt_;
}

void RigCatch::strain(float dt) {
    const CatchHabits& caught = habits.caught;
    const bool pulled = state.eixo.puxa;
    links_.pipApRot.rotate(0, 0, (pulled ? caught.spinPulled : caught.spinIdle) * dt);
    // Only an unbroken pull counts. With a tearTime of 2, letting go after 1.9 seconds puts the
    // time back to 0.
    fatiTime_ = pulled ? fatiTime_ + dt : 0;
    if (fatiTime_ <= caught.tearTime) return;
    aparo_ = CatchState::Torn;
    fatiTime_ = 0;
    links_.tear({pivo_});
}

void RigCatch::fall(float dt) {
    // Set before link 0 moves, so the landing below reports the place where this step began.
    object().setPosition(chain_.at(0));
    chain_.moveToward(0, links_.cai.position(), 0.01f, dt);
    habits.caught.falling.turn(cloneAparo_, state.menu, dt);
    // The rate falls from 18 at link 1 to 9 at link 10, so the far end of the tail lags most.
    for (int k = 1; k < CopyLinks; ++k) chain_.trail(k, k - 1, static_cast<float>(19 - k), dt);
    if (chain_.at(0).y >= GroundHeight) return;
    aparo_ = CatchState::None;
    links_.landing({object().position()});
}

} // namespace game
