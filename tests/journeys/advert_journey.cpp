/*
 * Plays the whole game to see when adverts are offered, what they pay and how failures are
 * handled. Each test enters the city first, then waits for or sets the game's own clock, whose
 * turn is three minutes, and taps what is on the screen. Rewards are checked as differences in the
 * live game state.
 */
#include "game/ads/house_ads.h"
#include "support/journey.h"

namespace {

constexpr const char* Offer = "InterstitialAdManager.ShowAd";
constexpr const char* Banner = "HouseAds.ClickBanner";
constexpr const char* Card = "HouseAds.CloseCard";

struct Adverts : testing::Test {
    Journey journey{{.framesPerSecond = 20}};
    game::GameState& state = journey.state();

    // Has to come first in a test: the clock and the adverts' component are reached from the city.
    game::HouseAds& enterCity() {
        journey.toTitle();
        journey.taps({"TelaIni.Single", "TelaIni.StartTeste"});
        return *journey.object("HouseAds").find<game::HouseAds>();
    }
    void waitUntil(int minute, int second) {
        // One turn takes 180 s, so 181 s are enough to reach a given time wherever the clock
        // stands.
        ASSERT_TRUE(
            journey.until([&] { return state.menu.clockM == minute && state.menu.clockS == second; }, 181));
        // Stays within the same second, but leaves a few frames for whatever that tick sets off.
        journey.wait(0.2f);
    }
    /// Waits for the timetable's load, then winds the clock on to the offer.
    void skipToOffer() {
        waitUntil(0, 24);
        state.menu.clockM = 2;
        // One second short, so that the clock itself ticks onto 2:30 instead of being put there.
        state.menu.clockS = 29;
        waitUntil(2, 30);
    }
};

TEST_F(Adverts, KeepTheirTimetableOverTwoTurnsOfTheClock) {
    enterCity();
    // Each change is checked in the second before it and the second it happens: the banner shows
    // from 1:24 to 1:56 and the offer from 2:30 to 2:38. The last two rows belong to the next
    // turn.
    const struct {
        int minute, second;
        bool banner, offer;
    } timetable[]{{1, 23, false, false}, {1, 24, true, false}, {1, 56, true, false}, {1, 57, false, false},
                  {2, 29, false, false}, {2, 30, false, true}, {2, 38, false, true}, {2, 39, false, false},
                  {1, 23, false, false}, {1, 24, true, false}};
    for (const auto& [minute, second, banner, offer] : timetable) {
        waitUntil(minute, second);
        EXPECT_EQ(journey.canTap(Banner), banner) << minute << ":" << second;
        EXPECT_EQ(journey.canTap(Offer), offer) << minute << ":" << second;
    }
    // The banner was on at 1:24, and a pause takes it away for good in this turn, even after
    // resuming.
    journey.taps({"Menu.PauseOn", "Menu.Resume"}, 1.1f);
    EXPECT_FALSE(journey.canTap(Banner));

    waitUntil(2, 32);
    EXPECT_TRUE(journey.shows("Recompensa"));
    // A copy of the whole state, because `state` refers to the live one that the reward changes.
    const game::GameState before = state;
    journey.taps({Offer, Card}, 1.2f);
    EXPECT_EQ(state.menu.din, before.menu.din + 10);
    EXPECT_EQ(state.invent.shield, before.invent.shield + 1);
    EXPECT_EQ(state.car.stockNitro, before.car.stockNitro + 1);
    EXPECT_FALSE(journey.canTap(Offer));
}

TEST_F(Adverts, TheCardTakesTheFingerOffAHeldStick) {
    enterCity();
    skipToOffer();
    // The test never lets go of the stick, so only the card can have ended the push.
    journey.stick("UiVirtJoyMove", {0, 1});
    journey.taps({Offer}, 1);
    const engine::Vec3 stoppedAt = journey.where("Player");
    journey.taps({Card}, 1);
    EXPECT_LT(glm::distance(journey.where("Player"), stoppedAt), 0.05f);
}

// Six closings must bring nothing. The card's 10 coins are paid once it is closed.
TEST_F(Adverts, TheSeventhClosingOfTheWheelBringsOne) {
    enterCity();
    waitUntil(0, 24);
    const float money = state.menu.din;
    for (int closing = 1; closing <= 7; ++closing) {
        journey.taps({"MovPlayer.InventOn", "Invent.FechaInv"}, 1.5f);
        EXPECT_EQ(journey.canTap(Card), closing == 7) << closing;
    }
    journey.taps({Card}, 1.5f);
    EXPECT_EQ(state.menu.din, money + 10);
}

TEST_F(Adverts, TheChestPaysItsCoinAtOnceAndThenTheReward) {
    enterCity();
    waitUntil(0, 24);
    journey.go(journey.where("BotaoCash") + engine::Vec3(1.5f, 0, 0));
    const float money = state.menu.din;
    journey.tap("InterstitialAdManager.BauAd");
    // One coin comes with the tap itself and ten after the card, which makes the 11 below.
    EXPECT_EQ(state.menu.din, money + 1);
    journey.wait(1);
    journey.taps({Card}, 2);
    EXPECT_EQ(state.menu.din, money + 11);
}

// The parameter is a pointer to a member of `Faults`, so each run switches on exactly one of its
// flags.
struct FailingAdverts : Adverts, testing::WithParamInterface<bool game::HouseAds::Faults::*> {};

TEST_P(FailingAdverts, ShowNoCardAndRecoverWhereTheyCan) {
    using Faults = game::HouseAds::Faults;
    Faults& faults = enterCity().faults;
    // Set before the clock reaches 0:24, so the timetable's load already meets the fault.
    faults.*GetParam() = true;
    skipToOffer();
    journey.tap(Offer);
    EXPECT_FALSE(journey.canTap(Card));
    // The reward does not wait to see whether the showing works.
    EXPECT_EQ(state.menu.bonus == game::Bonus::Large, GetParam() == &Faults::show);

    faults = {};
    // The minute is still 2, so the offer returns on the next tick without waiting for another
    // turn.
    state.menu.clockS = 29;
    waitUntil(2, 30);
    // After a failed load, it is the next request that loads again.
    if (GetParam() == &Faults::load) journey.taps({Offer});
    journey.tap(Offer);
    // A failed start is not made good by clearing the fault, whereas failed loads and showings
    // are.
    EXPECT_EQ(journey.canTap(Card), GetParam() != &Faults::start);
}

INSTANTIATE_TEST_SUITE_P(AtStartLoadAndShow, FailingAdverts,
                         testing::Values(&game::HouseAds::Faults::start, &game::HouseAds::Faults::load,
                                         &game::HouseAds::Faults::show));

} // namespace
