#pragma once

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/state/behaviour.h"

#include <optional>

namespace game {

/// Notes where a line was last touched and, when it is cut, lets its two pieces fall for five seconds.
/// It lives on the object of the line's collider.
class CutLine : public Behaviour {
public:
    /// Points 0..4 are the piece on the hand's side, and 5..9 the piece on the kite's.
    static constexpr int PiecePoints = 5;

    struct Links {
        bool& cutLin; ///< Starts the fall when set, and is cleared when it is over.
        const ChainCollider& cols;
        const Object& linT; ///< The line's start.
        const Object& pipT; ///< The kite.
        /// Objects without a parent.
        Refs<Object, 2 * PiecePoints> cutP;
        const Object& cai; ///< What the kite's piece drifts toward.
        Renderer& linCutA;
        Renderer& linCutB;
        /// The line's material fades toward one colour, and is left with the other.
        MaterialRef mat;
        Color corFade, corEnd;
        /// Is set off where the line parts.
        Spawner parting;
    };

    CutLine(Object& object, Game& game, std::string label, Links links);

    void onTriggerEnter(const Collider& other) override;
    void fixedStep(float dt) override;
    void onActiveChanged(bool active) override;

private:
    /// Spreads the cut points from the hand, through the contact, to the kite.
    void CutPoint(Vec3 contact);
    void begin();
    void fall(float dt);
    void finish();
    void showPieces(bool shown);

    Links links_;
    float timeCut_ = 0; ///< Seconds since the cut.
    /// Where the line was touched in the last step, if it was.
    std::optional<Vec3> touched_;
};

} // namespace game
