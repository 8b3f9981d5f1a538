/*
 * Turns the player's choices in the companion's dialogue into the command that obey() reads in her
 * frame. Meeting her shows the opener, Comandos() swaps it for the panel, and the Cmd methods go
 * through takeCommand(), which stores the command and closes the panel.
 */
#include "game/duel/npc01.h"
#include "game/state/phrase.h"

namespace game {
namespace {

constexpr Phrase StayHere{"Fique aqui", "Stay here", "Quedate aqui"};
constexpr Phrase FollowMe{"Siga-me", "Follow me", "Sígueme"};
constexpr Phrase FlyKite{"Empine pipa", "Fly a kite", "Volar una cometa"};
constexpr Phrase DuelNow{"X1 agora !", "X1 now !", "X1 ahora !"};
constexpr Phrase Dismiss{"Dispensar", "Dismiss", "Despedir"};

constexpr float StandingRadius = 2;

void offer(const Npc01::Command& command, bool offered) {
    command.button.usable = offered;
    command.text.setEnabled(offered);
}

} // namespace

void Npc01::greet() {
    if (!state.movPlayer.onFoot() || state.pipa.x1 != DuelState::None) return;
    dial_.opener.show();
    run(DialogAlert());
}

// Two rounds of four pictures at 0.2 seconds make 1.6 seconds, after which the last picture stays.
Sequence Npc01::DialogAlert() {
    constexpr int Rounds = 2;
    for (int round = 0; round < Rounds; ++round) {
        for (const TextureRef& picture : dial_.alertFrames) {
            dial_.alert.texture = picture;
            co_await wait(0.2f);
        }
    }
}

void Npc01::Comandos() {
    dial_.opener.hide();
    dial_.panel.show();
    closeQuickBar();
    state.movPlayer.zoomX = true;
    offer(dial_.dismiss, !notDisp_ && own_.act != CompanionState::Seated);
    offer(dial_.flyKite, state.save.areaPipa);
}

void Npc01::Cmd01() {
    dropKite();
    // A toggle: Follow becomes Stay, and whatever else she was doing, flying a kite included,
    // becomes Follow.
    takeCommand(own_.cmd == CompanionCommand::Follow ? CompanionCommand::Stay : CompanionCommand::Follow);
}

void Npc01::Cmd02() {
    takeCommand(CompanionCommand::FlyKite);
}

void Npc01::Cmd03() {
    takeCommand(CompanionCommand::Duel);
    state.pipa.x1 = DuelState::Running;
    // The delay of 0.4 seconds ends well before X1arena::PlayerPos() reads npc01.x1, 1.5 seconds
    // into the intro, to learn whether she is the rival.
    run(EnterX1());
}

void Npc01::Cmd04() {
    // Tested again because she may have entered a barring zone since Comandos() offered the
    // button.
    if (notDisp_) return;
    dropKite();
    takeCommand(CompanionCommand::Dismissed);
}

void Npc01::takeCommand(CompanionCommand command) {
    // Knocked down, she does as she is told once she is up again.
    if (own_.act == CompanionState::Seated) own_.act = CompanionState::Active;
    own_.cmd = command;
    body_.colChao.setRadius(StandingRadius);
    ExitCmd();
}

Sequence Npc01::EnterX1() {
    co_await wait(0.4f);
    own_.x1 = true;
}

void Npc01::ExitCmd() {
    dial_.panel.hide();
    state.movPlayer.zoomX = false;
}

void Npc01::FechaDiag() {
    dial_.opener.hide();
    // A zoom of the player's own outlasts merely walking past her.
    if (dial_.panel.shownSelf()) ExitCmd();
}

void Npc01::LingCheck() {
    const Language language = state.gamePlay.ling;
    // Names what Cmd01() would do now, so the wording is out of date after a change of command
    // until this runs again.
    dial_.follow.text.set((own_.cmd == CompanionCommand::Follow ? StayHere : FollowMe)[language]);
    dial_.flyKite.text.set(FlyKite[language]);
    dial_.duel.text.set(DuelNow[language]);
    dial_.dismiss.text.set(Dismiss[language]);
}

} // namespace game
