/*
 * Plays out a cut in the fixed step: while cutLin is set, begin() runs once to place ten points
 * along the line, fall() moves them until the time is up, and finish() clears the flag. A timeCut_
 * of 0 marks a cut that has not begun.
 */
#include "game/kite/cut_line.h"

namespace game {
namespace {

constexpr float FallSeconds = 5;
/// A line that nothing touched, as after a tug-of-war, parts this far along.
constexpr float WeakestSpot = 0.9f;

struct Sinking {
    float height, rate;
};

/// Each of points 1..4 gathers under the one before it.
constexpr std::array<Sinking, 4> HandPiece{{{0, 0.8f}, {-1, 0.6f}, {-1, 0.4f}, {-1, 0.2f}}};

} // namespace

CutLine::CutLine(Object& object, Game& game, std::string label, Links links)
    : Behaviour(object, game, std::move(label)), links_(std::move(links)) {
    showPieces(false);
}

void CutLine::onTriggerEnter(const Collider& other) {
    touched_ = links_.cols.nearestPointTo(other);
}

void CutLine::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (links_.cutLin && timeCut_ == 0) begin();
    // Cleared only after begin() has had its chance to read it, so a touch counts for one step.
    touched_.reset();
    if (links_.cutLin) fall(dt);
    if (!links_.cutLin) timeCut_ = 0;
    showPieces(links_.cutLin);
}

void CutLine::onActiveChanged(bool active) {
    // A rig that is put away meanwhile must not come back with the old pieces still in the air.
    if (!active && links_.cutLin) finish();
}

void CutLine::CutPoint(Vec3 contact) {
    for (int k = 0; k < PiecePoints; ++k) {
        // Gives 0, 0.25, 0.5, 0.75 and 1, so points 4 and 5 both start on the contact, where the
        // line parts.
        const float along = static_cast<float>(k) / (PiecePoints - 1);
        links_.cutP[k].setPosition(blend(links_.linT.position(), contact, along));
        links_.cutP[PiecePoints + k].setPosition(blend(contact, links_.pipT.position(), along));
    }
    for (Object& point : links_.cutP) point.snap();
}

void CutLine::begin() {
    const Vec3 contact =
        touched_.value_or(blend(links_.linT.position(), links_.pipT.position(), WeakestSpot));
    CutPoint(contact);
    links_.parting({contact});
}

void CutLine::fall(float dt) {
    const auto& cutP = links_.cutP;
    timeCut_ += dt;
    // Sinks about 4 metres in the five seconds.
    cutP[0].translate({0, -0.8f * dt, 0});
    for (int k = 1; k < PiecePoints; ++k) {
        // The point before has already moved in this step, so the piece follows in a chain from
        // the hand's end.
        const Vec3 before = cutP[k - 1].position();
        const auto [height, rate] = HandPiece[k - 1];
        cutP[k].approachPosition({before.x, height, before.z}, rate, dt);
    }
    for (int k = PiecePoints; k < cutP.size(); ++k)
        cutP[k].approachPosition(links_.cai.position(), 0.007f, dt);

    links_.mat->color = approach(links_.mat->color, links_.corFade, 0.4f, dt);
    if (timeCut_ > FallSeconds) finish();
}

void CutLine::finish() {
    links_.mat->color = links_.corEnd;
    // The flag is a reference, so its owner sees the end of the fall as well.
    links_.cutLin = false;
    timeCut_ = 0;
}

void CutLine::showPieces(bool shown) {
    links_.linCutA.setEnabled(shown);
    links_.linCutB.setEnabled(shown);
}

} // namespace game
