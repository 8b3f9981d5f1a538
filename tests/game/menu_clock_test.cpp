/*
 * Ticks the game's clock by hand, calling its trigger callback with the arm's collider, and reads
 * what each tick does to the menu state and the rigs' dice. No time has to run, as each call is
 * one tick.
 */
#include "game/flow/menu_clock.h"

#include "game/state/tick.h"
#include "support/bench.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;

namespace {

struct ClockBench : Bench {
    Object& arm = scene.create(ClockUni);
    Collider& hand = arm.add<SphereCollider>(1.0f, Touch::Trigger);
    MenuClock& clock = scene.create("Clock").add<MenuClock>(game, arm);

    /// The faces that a rig's die shows over many ticks.
    std::set<int> facesOf(Rig rig) {
        std::set<int> faces;
        for (int tick = 0; tick < 400; ++tick) {
            clock.onTriggerEnter(hand);
            faces.insert(state.rig(rig).eixo.decide);
        }
        return faces;
    }
};

} // namespace

TEST(MenuClock, DiceFollowTheDifficultyAndTheDuel) {
    ClockBench bench;
    bench.state.menu.dif = 2;
    EXPECT_EQ(bench.facesOf(Rig::B10), (std::set{0, 1}));
    EXPECT_EQ(bench.facesOf(Rig::Fnd), (std::set{0, 1, 2}));
    EXPECT_EQ(bench.facesOf(Rig::Pro), (std::set{0}));

    bench.state.menu.dif = 6;
    bench.state.proAi.x1 = bench.state.npc01.x1 = true;
    EXPECT_EQ(bench.facesOf(Rig::B01).size(), 6u);
    EXPECT_EQ(bench.facesOf(Rig::Fnd).size(), 5u);
    EXPECT_EQ(bench.facesOf(Rig::Pro).size(), 5u);
}

TEST(MenuClock, TheCyclesLastTickIsEvenAndOffersTheChestAgain) {
    ClockBench bench;
    MenuState& menu = bench.state.menu;
    // This is second 2 * 60 + 59 = 179, so the next tick completes the cycle of 180.
    menu = {.clockS = 59, .clockM = 2, .randVar = 180, .dif = 3, .bau = ChestState::Taken};
    // No die shows a 9, so a rig that still has it was not rolled on this tick.
    bench.state.rig(Rig::B03).eixo.decide = bench.state.rig(Rig::B04).eixo.decide = 9;

    bench.clock.onTriggerEnter(bench.hand);
    EXPECT_EQ(menu.clockM * 60 + menu.clockS, 0);
    EXPECT_EQ(menu.randVar, 0);
    EXPECT_EQ(menu.bau, ChestState::Idle);
    EXPECT_EQ(bench.state.rig(Rig::B03).eixo.decide, 9);
    EXPECT_LT(bench.state.rig(Rig::B04).eixo.decide, 3);
}
