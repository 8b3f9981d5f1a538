#pragma once

#include "game/city/challenge_zones.h"
#include "game/state/behaviour.h"

namespace game {

/// Offers a duel while the player stands by a rival.
class PisoChallenge : public Behaviour {
public:
    struct Links {
        ChallengeZones botCol;
        Object& x1Diag; ///< The challenge dialogue.
    };

    PisoChallenge(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Piso"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Opens the dialogue, if the player is on foot and in control.
    void X1BotStart();
    /// Closes it.
    void X1BotEnd();

private:
    Links links_;
};

} // namespace game
