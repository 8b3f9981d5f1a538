#include "game/kite/eixo.h"

namespace game {
namespace {

/// -1 while the player backs away.
constexpr AnimName ExY{"ExY"};

/// A tangle holds for this long whatever happens, and rivals keep off for as long after it.
constexpr float GraceSeconds = 0.2f;
/// It comes apart when the kites are farther apart than this many metres, on kites of their true size and
/// more in proportion on kites that are drawn larger, or when they meet lower than this many metres.
constexpr float FarthestApart = 4;
constexpr float LowestHeight = 18;

constexpr float EvenBar = 0.5f;

Vec3 midway(const Object& one, const Object& other) {
    return (one.position() + other.position()) / 2.0f;
}

} // namespace

void Eixo::stepTangled(float dt) {
    showSticks(false, false);
    links_.btn.offBtn.hide();
    links_.btn.walk.hide();
    letGo();
    stopWalking();
    eixo_.fadeDesbic = false;
    hands_.showReel(false);
    hands_.show(ArmAct::Pull);
    hands_.restFingers();
    links_.sound.drum.stop();

    axis_.pay(-dt);
    drawTogether(dt);
    measure();
    if (eixo_.dist < 4 * BandWidth) eixo_.distInt = bandOf(eixo_.dist);
    embolTime_ += dt;
    if (embolTime_ > GraceSeconds && !eixo_.escape) tugOfWar(dt);
}

void Eixo::drawTogether(float dt) {
    const Tangle& tangle = links_.tangle;
    Object& rivalPivot = tangle.eixoBot[numberOf(eixo_.embol)];
    const Vec3 kites = midway(axis_.point(), tangle.air[numberOf(eixo_.embol)]);
    const Vec3 hands = midway(axis_.pivot(), rivalPivot);
    rivalPivot.approachLookAt(midway(axis_.point(), rivalPivot), 2, dt);
    axis_.pivot().approachLookAt(kites, 2, dt);
    tangle.embP.setPosition(approach(kites, hands, 1, dt));
}

void Eixo::tugOfWar(float dt) {
    const Tangle& tangle = links_.tangle;
    ui::Image& bar = tangle.barDuel;
    state.movPlayer.zoomX = false;
    tangle.embPack.show();
    tangle.marker.anchor.x = bar.fill();
    backAway(dt);
    if (bar.fill() < 1) bar.setFill(smoothApproach(bar.fill(), 0, bar.fill() < 0.25f ? 4 : 2, dt));
    bobHint(dt);

    const Vec3 mine = axis_.point().position();
    const Vec3 theirs = tangle.air[numberOf(eixo_.embol)].position();
    const float reach = FarthestApart * tangle.drawnScale((mine + theirs) / 2.0f);
    if (glm::distance(mine, theirs) > reach || tangle.embP.position().y < LowestHeight) separate();
}

void Eixo::backAway(float dt) {
    const bool backing = puxTras_ || (game.keyboard.held('C') && state.movPlayer.colEx < 0.1f);
    hands_.body().setInt(ExY, backing ? -1 : 0);
    if (backing) links_.cctr.move(links_.cctr.object().forward() * (-1.6f * dt));
}

void Eixo::bobHint(float dt) {
    ui::Element& hint = links_.tangle.hint;
    // The side of the middle that it is on tells which way it is going.
    const bool rising = hint.position().x >= 0;
    hint.approachPosition(rising ? Vec2(1, 100) : Vec2(-1, -50), 8, dt);
    links_.tangle.hintArrow.setAngle(rising ? 0 : 180);
    if (rising && hint.position().y > 48) hint.setPosition({-1, 49});
    if (!rising && hint.position().y < 2) hint.setPosition({1, 1});
}

void Eixo::separate() {
    embolTime_ = 0;
    eixo_.embol = Rig::None;
    eixo_.escape = true;
    links_.tangle.separation(axis_.point().pose());
}

void Eixo::clearTangle() {
    embolTime_ = 0;
    hands_.body().setInt(ExY, 0);
    links_.tangle.embPack.hide();
    links_.tangle.barDuel.setFill(EvenBar);
    puxTrasOff();
}

void Eixo::timeEscape(float dt) {
    if (!eixo_.escape) return;
    escTime_ += dt;
    if (escTime_ <= GraceSeconds) return;
    escTime_ = 0;
    eixo_.escape = false;
}

void Eixo::puxEmbol() {
    ui::Image& bar = links_.tangle.barDuel;
    if (between(bar.fill(), 0, EvenBar)) bar.setFill(bar.fill() + 0.08f);
    if (bar.fill() >= EvenBar) bar.setFill(bar.fill() + 0.1f);
}

} // namespace game
