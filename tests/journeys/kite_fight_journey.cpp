#include "drive/sparring.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphics.h"
#include "game/kite/contest.h"
#include "support/journey.h"

#include <optional>
#include <regex>

using namespace game;

namespace {

/// The player flies 40 m of line, under a sky that holds only the rivals that a test brings near.
struct KiteFight : testing::Test, drive::Sparring {
    KiteFight() : Sparring({.framesPerSecond = 25}) {
        toCity();
        for (int number = 1; number <= RivalCount; ++number) part(rigNumbered(number), "Rig").hide();
        launch(40);
        wait(2);
        state().invent.shield = 0;
        kitesLeft = state().invent.vagaQuant;
    }

    /// Flies a rival's kite in from above, so that a link of its tail brushes the end of the player's line.
    bool tangle(Rig rig, int tailLink = 4) {
        const Knot& link = part(rig, "Tail").find<LineRenderer>()->points[tailLink];
        Vec3 kite = where("MyFullDock") + Vec3(4, 6, 0);
        for (float t = 0; t < 9 && state().eixo.embol != rig; t += frameSeconds()) {
            if (t > 1) kite += glm::normalize(onMyLine(0.96f) - link.position()) * 2.0f * frameSeconds();
            holdKiteAt(rig, kite);
            runFrame();
        }
        return state().eixo.embol == rig;
    }

    float kitesApart(Rig rig) {
        return glm::distance(where("MyKitePoint"), part(rig, "KitePoint").position());
    }

    /// Hammers the tug-of-war's button until the tangle is over.
    void hammer() {
        for (float t = 0; t < 10 && state().eixo.embol != Rig::None; t += 2 * frameSeconds())
            tap("Eixo.puxEmbol");
    }

    /// A heave now and then, too few to win, keeps the bar from running out while the flyers haul.
    bool heaveNowAndThen() {
        if (secondsPlayed() < nextHeave || !canTap("Eixo.puxEmbol")) return true;
        tap("Eixo.puxEmbol");
        nextHeave = secondsPlayed() + 0.8;
        return true;
    }

    int kitesGained() { return state().invent.vagaQuant - kitesLeft; }

    /// Has a rival cut the player's line, and counts the frames in which `shown` holds, from that of the cut
    /// until the player is on foot again.
    int framesShownAfterACut(const std::function<bool()>& shown) {
        bring(Rig::B05, 12, 100);
        EXPECT_TRUE(crossMyLine(Rig::B05) && lost());
        part(Rig::B05, "Rig").hide();
        int framesShown = 0, framesInKiteMode = 0;
        while (state().movPlayer.movAct == PlayerMode::Kite && framesInKiteMode < 200) {
            framesShown += shown();
            ++framesInKiteMode;
            runFrame();
        }
        EXPECT_GT(framesInKiteMode, 50) << "the line's panel stays up for a while after the cut";
        return framesShown;
    }

    /// The metres on the line's gauge, if it is on the screen.
    std::optional<int> shownLength() {
        static const std::regex Metres{R"((\d+) m)"};
        std::smatch figure;
        for (const std::string& text : texts())
            if (std::regex_match(text, figure, Metres)) return std::stoi(figure[1]);
        return std::nullopt;
    }

    void pickUp(const std::string& copy) {
        Object& kite = object(copy);
        ASSERT_TRUE(until([&] { return kite.shown() && kite.find<Collider>()->isTrigger(); }, 45));
        const Vec3 home = where("Player");
        // From wherever it came down to the open ground, so that the test does not hang on the houses.
        kite.setPosition(home + Vec3(3, 0.2f, 0));
        const int before = state().invent.vagaQuant;
        EXPECT_TRUE(walkTo(kite.position(), 5, 0.3f));
        EXPECT_FALSE(kite.shown());
        EXPECT_EQ(state().invent.vagaQuant, before + 1);
    }

    void putAway() {
        press("Eixo.vemOn");
        EXPECT_TRUE(until([&] { return state().movPlayer.onFoot(); }, 15));
        release("Eixo.vemOn");
        wait(0.2f);
    }

    int kitesLeft = 0;
    double nextHeave = 0;
};

TEST_F(KiteFight, AWonContestWearsTheLineAndLeavesAKiteToPickUpAndTheRivalLaunchesAnother) {
    const RigState& rival = bring(Rig::B03, 12, 99);
    ASSERT_TRUE(crossMyLine(Rig::B03));
    wait(1);
    EXPECT_TRUE(isCut(Rig::B03) && !lost());
    EXPECT_LT(state().invent.hp, 100);
    EXPECT_TRUE(shows(std::to_string(state().invent.hp) + "%"));

    putAway();
    EXPECT_EQ(kitesGained(), 1);
    EXPECT_FALSE(canTap("Eixo.vaiOn"));
    pickUp("B03PipClone");
    EXPECT_TRUE(until([&] { return rival.pip.relo == KiteState::OnLine && rival.eixo.distLin > 15; }, 30));
}

TEST_F(KiteFight, ALostKiteFallsAfterThePlayerHasWalkedOffAndCanBeFlownAgain) {
    bring(Rig::B05, 12, 100);
    state().rabi.onOff = false;
    ASSERT_TRUE(crossMyLine(Rig::B05));
    EXPECT_TRUE(lost() && !isCut(Rig::B05));
    part(Rig::B05, "Rig").hide();
    ASSERT_TRUE(until([&] { return state().movPlayer.onFoot(); }, 4.2f));
    pickUp("MeuClone");
    launch(10);
    EXPECT_NEAR(state().eixo.dist, 10, 1);
}

TEST_F(KiteFight, TheStrengthBarGoesWithACutLineAndComesBackWithTheNext) {
    const auto strengthShown = [&] { return shows(std::to_string(state().invent.hp) + "%"); };
    EXPECT_TRUE(strengthShown());
    EXPECT_EQ(framesShownAfterACut(strengthShown), 0);

    launch(10);
    EXPECT_TRUE(strengthShown());
}

TEST_F(KiteFight, TheLengthGaugeGoesWithACutLineAndComesBackWithTheNext) {
    EXPECT_NEAR(state().eixo.dist, 40, 1);
    EXPECT_EQ(shownLength(), std::lround(state().eixo.dist));
    EXPECT_EQ(framesShownAfterACut([&] { return shownLength().has_value(); }), 0);

    // Each frame of the next launch that shows a length shows that of the line now out.
    int framesWrong = 0, framesShown = 0;
    afterEachFrame = [&] {
        const std::optional<int> metres = shownLength();
        framesShown += metres.has_value();
        framesWrong += metres && *metres != std::lround(state().eixo.dist);
    };
    launch(10);
    afterEachFrame = nullptr;
    EXPECT_GT(framesShown, 40);
    EXPECT_EQ(framesWrong, 0);
    EXPECT_EQ(shownLength(), std::lround(state().eixo.dist));
}

TEST_F(KiteFight, HammeringTheButtonWinsATangleAgainstAStrongerLine) {
    bring(Rig::B01, 6, 200);
    ASSERT_TRUE(tangle(Rig::B01));
    wait(0.3f);
    EXPECT_FALSE(canTap("Eixo.puxaOn"));
    hammer();
    EXPECT_TRUE(isCut(Rig::B01) && !lost());
    wait(0.1f);
    EXPECT_TRUE(canTap("Eixo.puxaOn"));
}

TEST_F(KiteFight, HighUpATailThatCatchesTheLineFarFromItsKiteTanglesIntoATugOfWar) {
    // About 60 m of line, where kites and tails are drawn four times their size and more.
    hold("Eixo.vaiOn", 5);
    const struct {
        Rig rig;
        int tailLink;
    } cases[]{{Rig::B03, 6}, {Rig::B06, 8}, {Rig::B09, 7}};
    for (const auto& [rig, tailLink] : cases) {
        SCOPED_TRACE(nameOf(rig));
        bring(rig, 6, 200);
        ASSERT_TRUE(tangle(rig, tailLink));
        EXPECT_GT(kitesApart(rig), 4) << "the kites met farther apart than they could at their true size";
        wait(0.6f);
        EXPECT_TRUE(canTap("Eixo.puxEmbol")) << "the tug-of-war is still on";
        hammer();
        EXPECT_TRUE(isCut(rig) && !lost());
        part(rig, "Rig").hide();
        wait(1);
    }
}

TEST_F(KiteFight, TheLastStretchOfATailTanglesWithTheLine) {
    // About 60 m of line, where tails are drawn four times their size, so that their last link hangs well
    // below the one before it.
    hold("Eixo.vaiOn", 5);
    for (const Rig rig : {Rig::B01, Rig::B06, Rig::B10}) {
        SCOPED_TRACE(nameOf(rig));
        bring(rig, 6, 200);
        // Let down to within 0.25 m of the line; a tail and the line tangle within 0.4 m of each other's
        // middle.
        const Dip dip = dipTailEndOnMyLineTip(rig, 0.25f);
        ASSERT_EQ(state().eixo.embol, rig)
            << "the end of the tail came within " << dip.end << " m of the line";
        EXPECT_GT(dip.rest, 0.5f) << "only the end of the tail came near the line";
        wait(0.6f);
        EXPECT_TRUE(canTap("Eixo.puxEmbol")) << "the tug-of-war is on";
        hammer();
        EXPECT_TRUE(isCut(rig) && !lost());
        part(rig, "Rig").hide();
        wait(1);
    }
}

TEST_F(KiteFight, ATangleComesApartAsTheRivalHaulsInUnlessThePlayerBacksAwayToo) {
    bring(Rig::B01, 6, 200);
    ASSERT_TRUE(tangle(Rig::B01));
    const double began = secondsPlayed();
    EXPECT_TRUE(until([&] { return heaveNowAndThen() && state().eixo.escape; }, 12));
    const auto cameApartAfter = static_cast<float>(secondsPlayed() - began);
    EXPECT_TRUE(!isCut(Rig::B01) && !lost());
    part(Rig::B01, "Rig").hide();
    wait(1);

    bring(Rig::B02, 6, 200);
    ASSERT_TRUE(tangle(Rig::B02));
    wait(0.3f);
    press("Eixo.puxTrasOn");
    EXPECT_FALSE(until([&] { return heaveNowAndThen() && state().eixo.embol != Rig::B02; }, cameApartAfter))
        << "held together";
    hammer();
    EXPECT_TRUE(isCut(Rig::B02) && !lost()) << "it is decided on the bar";
}

TEST_F(KiteFight, ATangleHidesTheMarkersAndTheyComeBackInTheColourTheyHad) {
    // A rival that flies behind the player, who sees where it is only by its marker.
    bring(Rig::B04, 40, 100);
    const Vec3 player = where("Player"), ahead = where("MyFullDock") - player;
    const Vec3 behind = player - glm::normalize(Vec3(ahead.x, 0, ahead.z)) * 30.0f + axis::Up * 20.0f;
    const ui::Image& marker = *object("B04MarkerPin").find<ui::Image>();
    Color lastShown{}, hiddenAs{}, cameBackAs{};
    bool hidden = false, back = false;
    afterEachFrame = [&] {
        holdKiteAt(Rig::B04, behind);
        if (!marker.enabled() && state().eixo.embol != Rig::None && !hidden) {
            hidden = true;
            hiddenAs = lastShown;
        }
        if (marker.enabled() && hidden && !back) {
            back = true;
            cameBackAs = marker.color;
        }
        if (marker.enabled()) lastShown = marker.color;
    };
    wait(2);
    ASSERT_TRUE(marker.enabled());

    bring(Rig::B01, 6, 200);
    ASSERT_TRUE(tangle(Rig::B01));
    EXPECT_TRUE(hidden);
    // However it ends, short of the player's own line being lost.
    for (float t = 0; t < 10 && state().eixo.embol != Rig::None; t += frameSeconds())
        canTap("Eixo.puxEmbol") ? tap("Eixo.puxEmbol") : runFrame();
    ASSERT_FALSE(lost());
    EXPECT_TRUE(until([&] { return back; }, 0.5f));
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(cameBackAs[channel], hiddenAs[channel], 0.02f) << channel;
}

TEST_F(KiteFight, ACaughtKiteSlidesDownTheLineIntoTheInventory) {
    ASSERT_TRUE(catchKite(Rig::B07));
    wait(2);
    EXPECT_EQ(kitesGained(), 0);
    press("Eixo.vemOn");
    EXPECT_TRUE(until([&] { return kitesGained() == 1; }, 9));
    EXPECT_EQ(state().rig(Rig::B07).rabi.aparo, CatchState::None);
    EXPECT_TRUE(state().eixo.ativo);
}

TEST_F(KiteFight, PullingTooLongTearsACaughtKiteOff) {
    ASSERT_TRUE(catchKite(Rig::B01));
    const CatchState& aparo = state().rig(Rig::B01).rabi.aparo;
    press("Eixo.puxaOn");
    wait(1.1f);
    EXPECT_EQ(aparo, CatchState::Caught);
    EXPECT_TRUE(until([&] { return aparo == CatchState::Torn; }, 0.2f));
    release("Eixo.puxaOn");
    EXPECT_TRUE(until([&] { return aparo == CatchState::None; }, 30));
    EXPECT_EQ(kitesGained(), 0);
}

TEST_F(KiteFight, ALooseKiteThatComesDownOnTheLineHangsOnIt) {
    // Line enough to meet the kites where they are drawn several times their size, and shields enough that
    // neither the wins nor the catches wear it down to where a rival could win.
    hold("Eixo.vaiOn", 8);
    state().invent.shield = 20;
    const struct {
        Rig rig;
        float height;
    } cases[]{{Rig::B01, 6},  {Rig::B02, 10}, {Rig::B03, 14}, {Rig::B04, 18}, {Rig::B05, 22},
              {Rig::B06, 26}, {Rig::B07, 30}, {Rig::B08, 34}, {Rig::B09, 38}, {Rig::B10, 42}};
    for (const auto& [rig, height] : cases) {
        SCOPED_TRACE(std::string(nameOf(rig)) + " over the line " + std::to_string(int(height)) + " m up");
        bring(rig, 12, 1);
        ASSERT_TRUE(crossMyLine(rig));
        EXPECT_TRUE(dropOnto(rig, height, 1));
        part(rig, "Rig").hide();
    }
}

TEST_F(KiteFight, ALooseKiteIsCaughtByTheEndOfItsTail) {
    // Line enough that kites are drawn three times their size and more where it is met, so that the last link
    // of a tail hangs well below the one before it.
    hold("Eixo.vaiOn", 8);
    const struct {
        Rig rig;
        int linePoint;
    } cases[]{{Rig::B02, 12}, {Rig::B04, 16}, {Rig::B09, 18}};
    for (const auto& [rig, linePoint] : cases) {
        SCOPED_TRACE(nameOf(rig));
        const CatchState& aparo = bring(rig, 12, 1).rabi.aparo;
        ASSERT_TRUE(crossMyLine(rig));
        // Let down to within 0.3 m of the line, which meets a loose kite within 0.45 m of its middle.
        const Dip dip = dipTailEndOnMyLine(rig, linePoint, 0.3f);
        EXPECT_EQ(aparo, CatchState::Caught)
            << "the end of the tail came within " << dip.end << " m of the line";
        EXPECT_GT(dip.rest, 0.6f) << "only the end of the tail came near the line";
        part(rig, "Rig").hide();
    }
}

TEST_F(KiteFight, TwoRivalsOfEqualStrengthCutEachOther) {
    bring(Rig::B02, 14, 97);
    bring(Rig::B04, 24, 97);
    const auto crossing = where("Player") + Vec3(19, 22, 22);
    const auto holdTheOther = [&] {
        holdKiteAt(Rig::B04, crossing, 14);
        return isCut(Rig::B02);
    };
    ASSERT_TRUE(sweepLine(Rig::B02, crossing, holdTheOther));
    EXPECT_TRUE(isCut(Rig::B04));
}

TEST_F(KiteFight, ThePlayerWalksWithTheKiteAndTakesUpTheReelAgain) {
    taps({"Eixo.Deslocar"});
    EXPECT_FALSE(canTap("Eixo.vaiOn"));
    const Vec3 kite = where("MyFullDock");
    EXPECT_TRUE(walkTo(where("Player") + Vec3(5, 0, 0), 5));
    EXPECT_GT(where("MyFullDock").x, kite.x + 2);
    taps({"Eixo.Deslocar"});
    hold("Eixo.vaiOn", 1);
    EXPECT_NEAR(state().eixo.dist, 44, 1);
}

TEST(Invitation, GivesWayToTheKiteWheel) {
    Journey journey({.framesPerSecond = 25});
    journey.toCity();
    journey.go(journey.where("ProAi") + Vec3(-1, 0, -1));
    ASSERT_TRUE(journey.canTap("ProAi.Gox1"));
    journey.launch(5);
    EXPECT_FALSE(journey.canTap("ProAi.Gox1"));
    EXPECT_TRUE(journey.state().eixo.ativo);
}

} // namespace
