/*
 * Plays set pieces of the game through a `Pilot`: it brings the player into position, then taps or
 * holds controls as the state allows.
 */
#include "drive/duelling.h"

namespace drive {

void challenge(Pilot& pilot, std::string_view who) {
    pilot.go(pilot.where(who) - axis::Forward * 1.2f);
    pilot.tap("ProAi.Gox1");
}

void talkToCompanion(Pilot& pilot) {
    // From a little way off: she only greets somebody who has just come up.
    for (const float distance : {6.0f, 1.5f}) {
        // Her position is read anew for each distance, in case she has moved; she ends up straight
        // ahead of the player.
        pilot.place(pilot.where("Npc01") - pilot.object("Player").forward() * distance);
        pilot.wait(0.2f);
    }
    pilot.tap("Npc01.Comandos");
}

bool holdLineUntil(Pilot& pilot, float length, const std::function<bool()>& done, float seconds) {
    const std::string giveLine = "Eixo.vaiOn";
    const game::GameState& state = pilot.state();
    bool giving = false;
    const auto play = [&] {
        if (state.movPlayer.onFoot() && pilot.canTap("MovPlayer.InventOn")) pilot.tap("MovPlayer.InventOn");
        if (state.invent.open && pilot.canTap("Invent.InvReady")) pilot.tap("Invent.InvReady");
        const bool give = state.eixo.ativo && state.eixo.dist < length && pilot.canTap(giveLine);
        // Touches the control only on a change. With a length of 50, it is held at 49 and let go
        // at 50.
        if (give != giving) give ? pilot.press(giveLine) : pilot.release(giveLine);
        giving = give;
        return done();
    };
    const bool inTime = pilot.until(play, seconds);
    // The finger may still be down when the wait ends, whether `done` came true or time ran out.
    if (giving) pilot.release(giveLine);
    return inTime;
}

} // namespace drive
