/*
 * Plays through the city's main flow: the opening, the clock, slow motion, rewards and starting
 * again. The tests act through taps and named fields and check the live state, what is on the
 * screen and what was saved. Several of them compare the player's time with the game's clock,
 * which the quick bar slows but a pause does not.
 */
#include "support/journey.h"

#include <nlohmann/json.hpp>

using namespace game;

class ClockAtFrameRate : public testing::TestWithParam<float> {};

// Runs at three frame rates, since a tick could be lost when frames are long or counted twice when
// they are short.
TEST_P(ClockAtFrameRate, TheOpeningEndsAndNoTickIsLostInThreeMinutes) {
    Journey game({.framesPerSecond = GetParam()});
    const GameState& state = game.state();
    game.toTitle();
    game.taps({"TelaIni.Single", "TelaIni.StartTeste"});
    EXPECT_EQ(state.movPlayer.movAct, PlayerMode::Opening);
    EXPECT_FALSE(game.canTap("Menu.PauseOn"));
    ASSERT_TRUE(game.until([&] { return state.movPlayer.movAct == PlayerMode::CameraReturn; }, 11));
    ASSERT_TRUE(game.until([&] { return state.menu.movOff == ControlLock::Free; }, 2));
    EXPECT_NEAR(game.scene().clock.now(), 11.95, 0.1);
    EXPECT_TRUE(state.movPlayer.onFoot());

    // Looks 0.3 s after each whole second, clear of the tick itself, so one tick too many or too
    // few fails at once. Going on to 182 takes in the wrap, where second 180 reads 0 and 182 reads
    // 2.
    for (int second = 13; second <= 182; ++second) {
        game.until([&] { return game.scene().clock.now() > second + 0.3; }, 3);
        ASSERT_EQ(state.menu.clockM * 60 + state.menu.clockS, second % 180);
    }
}

INSTANTIATE_TEST_SUITE_P(CityFlow, ClockAtFrameRate, testing::Values(12.5f, 30.0f, 144.0f));

namespace {

/// The clock's ticks in that many seconds of the player's time, within one minute.
int ticksIn(Journey& game, float seconds) {
    const int before = game.state().menu.clockS;
    game.wait(seconds);
    return game.state().menu.clockS - before;
}

} // namespace

TEST(CityFlow, TheQuickBarSlowsTheClockAndAPauseEndsThatWithoutStoppingIt) {
    Journey game;
    const MenuState& menu = game.state().menu;
    game.toCity();
    game.tap("Menu.BarOn");
    // Time runs at 0.4 under the quick bar, so 10 s of the player's time hold 4 ticks.
    EXPECT_EQ(ticksIn(game, 10), 4);

    game.tap("Menu.PauseOn");
    EXPECT_EQ(ticksIn(game, 10), 10);
    EXPECT_FALSE(menu.barOpt);
    EXPECT_THROW(game.stick("UiVirtJoyMove", {0, 1}), drive::Refusal);

    // Two screens are opened, so two are closed before the game can be resumed.
    game.taps({"Menu.Options", "Menu.Graficos", "Menu.SaiTela", "Menu.SaiTela", "Menu.Resume"});
    EXPECT_TRUE(game.canTap("Menu.BarOn"));
}

TEST(CityFlow, AQuickBarThatCannotStayOpenTakesItsSlowMotionAlongButLeavesAKnockDownsAlone) {
    Journey game;
    game.toCity();
    // The bar is opened on top of the map, so closing the map has to close the bar and bring back
    // full speed.
    game.taps({"Piso.MapOn", "Menu.BarOn", "Piso.MapOff"});
    EXPECT_FALSE(game.state().menu.barOpt);
    EXPECT_EQ(ticksIn(game, 10), 10);

    game.tap("Menu.BarOn");
    // The knock-down sets the same time scale of 0.4, so closing the bar must not put it back to 1
    // too early.
    game.state().invent.hitCrash = true;
    game.wait(1);
    EXPECT_FALSE(game.state().menu.barOpt);
    EXPECT_EQ(game.get("timeScale").get<float>(), 0.4f) << "a knock-down keeps its own slow motion";
    EXPECT_TRUE(game.until([&] { return game.get("timeScale") == 1; }, 4));
}

TEST(CityFlow, RewardsAndLevelsArePaidShownAndKept) {
    // Outlives both games, and the inner block ends the first one before the second opens the same
    // store.
    const TemporaryFolder store;
    {
        Journey game({.store = store.path()});
        game.set("pref.xp", 700);
        game.toCity();
        MenuState& menu = game.state().menu;
        const int shield = game.state().invent.shield;
        EXPECT_EQ(menu.din, 10);
        menu.bonus = Bonus::Large;
        // Reads the current experience first, so the total becomes exactly 800 whatever entering
        // the city may have added to the 700.
        menu.earnExperience(800 - game.get("pref.xp").get<int>());
        game.wait(3);
        EXPECT_EQ(menu.din, 20);
        EXPECT_EQ(game.get("pref.shield"), shield + 1);
        EXPECT_EQ(game.get("pref.level"), 0) << "the threshold has to be passed, not just reached";

        menu.earnExperience(5);
        game.wait(0.5f);
        EXPECT_TRUE(game.shows("Xp + 5"));
        game.wait(3);
        EXPECT_TRUE(game.shows("Nível"));
    }
    Journey again({.store = store.path()});
    again.toCity();
    again.taps({"Menu.PauseOn"});
    EXPECT_EQ(again.state().menu.din, 20);
    EXPECT_EQ(again.get("pref.level"), 1);
    // Five points went past the threshold, yet the new level starts from 0.
    EXPECT_TRUE(again.shows("0 / 1000"));
}

TEST(CityFlow, ASecondGameBeginsWithNothingLeftInProgress) {
    Journey game;
    GameState& state = game.state();
    game.toCity();
    game.go("Campo3");
    ASSERT_EQ(state.save.playerArea, 3);
    // The fields are set after leaving, so only the start of the next game can clear them.
    game.leaveForTitle();
    // As if the game had been left in the middle of everything at once.
    for (const char* field :
         {"MovPlayer.ragDoll", "Invent.hitCrash", "Pipa.x1", "ProAi.x1", "Car.colCarOut", "Invent.open",
          "Loja.open", "Piso.map", "Save.arena", "Invent.areaBuy", "Rabi.peixe"})
        game.set(field, 1);
    state.movPlayer.hitTip = KnockDown::Down;

    game.toCity();
    EXPECT_EQ(state.save.playerArea, 1);
    EXPECT_EQ(state.save.arena, 0);
    EXPECT_EQ(state.pipa.x1, DuelState::None);
    EXPECT_FALSE(state.movPlayer.ragDoll || state.car.colCarOut || state.piso.map);
    // Of the fields checked here, this is the one that has to be set in a new game.
    EXPECT_TRUE(state.rabi.peixe);
    // Walking and launching show that the player really has control, which flags alone would not
    // prove.
    EXPECT_TRUE(game.walkTo(game.where("Player") + Vec3(3, 0, 0), 3));
    game.launch(10);
    EXPECT_NEAR(state.eixo.dist, 10, 0.5f);
}
