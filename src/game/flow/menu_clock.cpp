/*
 * Each tick first advances the clock, then draws new random values, with the work split between
 * even and odd seconds. The results go into shared state for other behaviours to read.
 */
#include "game/flow/menu_clock.h"

#include "game/state/tick.h"

namespace game {
namespace {

constexpr int SecondsAMinute = 60;
constexpr int MinutesACycle = 3;
constexpr int DuelDieFaces = 5;
constexpr int CompanionDieFaces = 3;

} // namespace

void MenuClock::onTriggerEnter(const Collider& other) {
    if (!isClockTick(other)) return;
    count();
    state.menu.evenSecond() ? drawEven() : drawOdd();
}

void MenuClock::count() {
    MenuState& menu = state.menu;
    // Seconds run 0..59 and minutes 0..2. The sixtieth tick starts a new minute, which is also
    // when a chest that was taken becomes idle again.
    if (++menu.clockS < SecondsAMinute) return;
    menu.clockS = 0;
    menu.clockM = (menu.clockM + 1) % MinutesACycle;
    if (menu.bau == ChestState::Taken) menu.bau = ChestState::Idle;
}

void MenuClock::drawEven() {
    state.menu.randVar = 0;
    state.menu.rand180g = random.real(0, 180);
    state.menu.rand360g = random.real(0, 360);
    rollRivals(2);
    state.rig(Rig::Fnd).eixo.decide = random.below(state.npc01.x1 ? DuelDieFaces : CompanionDieFaces);
    if (state.proAi.x1) state.rig(Rig::Pro).eixo.decide = random.below(DuelDieFaces);
}

void MenuClock::drawOdd() {
    state.menu.randVar = 180;
    state.menu.rand45g = random.real(0, 45);
    state.menu.rand90g = random.real(0, 90);
    rollRivals(1);
    // The second die is rolled only in a duel, and only when the first, drawn on an even second,
    // came out above 1.
    for (const auto& [rig, duels] :
         {std::pair(Rig::Fnd, state.npc01.x1), std::pair(Rig::Pro, state.proAi.x1)})
        if (RigState::Eixo& reel = state.rig(rig).eixo; duels && reel.decide > 1)
            reel.super = random.below(DuelDieFaces);
}

void MenuClock::rollRivals(int first) {
    // Steps by two, so even seconds roll rivals 2, 4 and so on, and odd seconds 1, 3 and so on;
    // each keeps its roll for two ticks.
    for (int number = first; number <= RivalCount; number += 2)
        state.rig(rigNumbered(number)).eixo.decide = random.below(state.menu.dif);
}

} // namespace game
