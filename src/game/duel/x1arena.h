#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/duel/duel_screen.h"
#include "game/state/behaviour.h"

namespace game {

/// Runs an X1, the duel of one against one: rounds to five, fought from inside a circle.
class X1arena : public Behaviour {
public:
    static constexpr float Radius = 2.4f;
    static constexpr int RoundsToWin = 5;

    struct Duellists {
        Object& player;
        Object& pro;
        Object& companion;
    };
    struct Links {
        /// The circle's centre, which carries the start spots; shown only in a duel.
        Object& centro;
        /// Where it lies in each area.
        std::array<Pose, AreaCount> local;
        Duellists people;
        const Object& playerSpot;
        const Object& rivalSpot;
        /// Gives way to the duel's own.
        AudioSource& areaMusic;
        DuelScreen::Links screen;
        /// A kite can be taken out only inside the circle, where a turning ring points the button out.
        ui::Button& kiteButton;
        ui::Element& kiteHint;
        AudioSource& som; ///< Plays the music.
        std::span<const ClipRef> music;
        Spawner fxMusic; ///< The jingle.
    };

    X1arena(Object& object, Game& game, Links links);

    void frame(float dt) override;

private:
    static constexpr float LeavingSeconds = 9;

    /// All that starts afresh with each duel.
    struct Progress {
        int round = 0;
        int pointA = 0;                   ///< Rounds won by the player.
        int pointB = 0;                   ///< By the rival.
        float timeIni = 0;                ///< Seconds into the intro.
        float timeRound = 0;              ///< Seconds into a round's titles; 0 once they are over.
        float timeWin = 0;                ///< Seconds since a round's result; 0 before it.
        float tempoSair = LeavingSeconds; ///< Seconds left to get back into the circle.
        float sec7 = 0;                   ///< Seconds into the close.
    };

    bool decided() const { return state.x1arena.final != Outcome::Open; }
    void standDown();
    void runIntro(float dt);
    void runTitles(float dt);
    void runResult(float dt);
    void keepInCircle(float dt);
    void resetCountdown();
    void score(Outcome outcome);
    void decide(Outcome outcome);
    void lockControls(ControlLock lock);
    void groundCompanion();

    /// Begins the next round.
    void RoundReset();
    /// Keeps a duel tune playing.
    void MusicX1();
    /// Puts the duellists on their spots.
    Sequence PlayerPos();
    /// Puts the companion on hers once more, in case she slid off it.
    Sequence AntiTrava();
    /// Pays the winner.
    Sequence Ganhou();
    /// Closes the duel.
    Sequence FechaX1();

    Links links_;
    DuelScreen screen_{state, links_.screen};
    Progress now_;
};

} // namespace game
