/*
 * Plays whole duels through the game's own controls and checks how they begin, are decided and
 * close. The Duel fixture enters the city with the bystanders hidden; a test then challenges an
 * opponent and gets an outcome by flying, by walking out of the circle or by writing to the state.
 * The outcome in x1arena.final comes first and the duel itself ends later, when pipa.x1 returns to
 * None, so tests wait for the two in that order. Several finish by walking, flying and duelling
 * again, to show that nothing of the old duel holds the player.
 */
#include "art/people/looks.h"
#include "drive/duelling.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "game/vehicles/bike.h"
#include "scenes/city/layout.h"
#include "support/find_under.h"
#include "support/journey.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

using namespace game;
namespace layout = scenes::layout;

namespace {

struct Duel : testing::Test, Journey {
    Duel() : Journey({.framesPerSecond = 25}) { enterCity(); }

    /// Bystanders' lines decide rounds too, so they are put away.
    void enterCity() {
        toCity();
        // Number 1 gives "B01Rig". The rigs are looked up in the city's scene, so this has to
        // follow toCity().
        for (int number = 1; number <= RivalCount; ++number) object(fmt::format("B{:02}Rig", number)).hide();
    }

    void challengeCompanion() {
        drive::talkToCompanion(*this);
        tap("Npc01.Cmd03");
    }

    // Runs eachFrame before it reads the outcome, so a test can write the same state again and
    // again and the game's own changes to it do not add up. Gives false if the outcome is still
    // open after 600 seconds.
    bool fightUntilDecided(const std::function<void()>& eachFrame) {
        const auto decided = [&] {
            eachFrame();
            return state().x1arena.final != Outcome::Open;
        };
        return drive::holdLineUntil(*this, 30, decided, 600);
    }

    // To be called once the outcome is known: the duel counts as running through its closing
    // scene, which gets 8 seconds here.
    bool closes() {
        return until([&] { return state().pipa.x1 == DuelState::None; }, 8);
    }

    // Tells only of this moment, so a test has to ask while the clip is still sounding. The clip
    // is looked at only for a source that is playing.
    bool hears(std::string_view clip) {
        return std::ranges::any_of(scene().system<AudioWorld>().sources(), [&](const AudioSource* source) {
            return source->playing() && source->clip()->name == clip;
        });
    }

    // Reels the kite in if one is flying; a player already on foot passes straight through to the
    // short wait. It returns nothing because ASSERT_TRUE can only be used in a function returning
    // void.
    void backOnFoot() {
        if (state().eixo.ativo) press("Eixo.vemOn");
        ASSERT_TRUE(until([&] { return state().movPlayer.onFoot(); }, 30));
        // Asks the state rather than remembering the press, so nothing is released if no kite was
        // up or the pull has already ended.
        if (state().eixo.vem) release("Eixo.vemOn");
        wait(0.5f);
    }

    // Leaves a new duel running when it returns, so it belongs at the very end of a test.
    void expectFreeToWalkFlyAndDuel() {
        backOnFoot();
        EXPECT_FALSE(object("DuelCircle").shown());
        EXPECT_TRUE(walkTo(where("Player") + Vec3(-3, 0, -3), 5));
        // Aims for a length of 6 but is content above 5, so the line need not settle exactly on
        // its target.
        EXPECT_TRUE(drive::holdLineUntil(
            *this, 6, [&] { return state().eixo.dist > 5; }, 15));
        backOnFoot();

        drive::challenge(*this, "ProAi");
        ASSERT_TRUE(until([&] { return shows("Round"); }, 4));
        // The first round and an open outcome show that the new duel took over neither the score
        // nor the result of the last one.
        EXPECT_TRUE(shows("1"));
        EXPECT_EQ(state().x1arena.final, Outcome::Open);
        EXPECT_TRUE(object("ProFullDock").shown());
    }

    // Waits until the round title is up and the movement lock is off, since the stick could not
    // take the player anywhere before that. Five units from the centre is outside the circle, so
    // the abandoning count starts; callers allow it 13 seconds to end in a loss.
    void walkOut() {
        until([&] { return shows("Round") && state().menu.movOff == ControlLock::Free; }, 4);
        ASSERT_TRUE(walkTo(where("DuelCircle") + Vec3(0, 0, -5), 5));
    }

    /// Where the banner advert is drawn, if it is up: it is the control by which it is clicked.
    std::optional<ui::Box> banner() {
        // The count of matching operations serves as the condition: one or more means this is the
        // advert. The box is in the same canvas coordinates as that of scoreRow(), so the two can
        // be compared.
        for (const auto& [control, min, max] : app().canvas().visibleControls())
            if (std::ranges::count(control->operations(), "HouseAds.ClickBanner")) return ui::Box{min, max};
        return std::nullopt;
    }

    /// Where the duel's score is drawn, from the player's name on its left to the rival's on its right.
    std::optional<ui::Box> scoreRow() {
        // Grows one box around whichever of the three labels are visible, gaps included: labels
        // spanning 10 to 30, 40 to 50 and 60 to 90 across give 10 to 90. It is empty only when
        // none of them is up.
        std::optional<ui::Box> row;
        for (const auto& [text, min, max] : app().canvas().visibleLabels())
            if (text == "Você" || text == "X1" || text == "Rival")
                row = row ? ui::Box{glm::min(row->min, min), glm::max(row->max, max)} : ui::Box{min, max};
        return row;
    }

    /// The game clock's time in seconds, 0 to 179.
    int clock() { return state().menu.clockM * 60 + state().menu.clockS; }
};

TEST_F(Duel, WonAgainstTheProPaysTen) {
    const float money = state().menu.din;
    drive::challenge(*this, "ProAi");
    wait(4);
    EXPECT_GT(where("ProFullDock").y, where("ProAi").y + 2) << "his kite is up in round 1";
    EXPECT_LT(glm::distance(where("ProAi"), where("Player")), 7);

    // The shield is put back to 1 each frame, so one that is used up is there again for the next
    // cut. The tests that want a loss hold it at 0 instead.
    ASSERT_TRUE(fightUntilDecided([&] { state().invent.shield = 1; }));
    EXPECT_EQ(state().x1arena.final, Outcome::Won);
    wait(1);
    EXPECT_TRUE(shows("Vencedor") && shows("+ $ 10") && shows("5"));
    EXPECT_TRUE(hears("Vitória"));
    ASSERT_TRUE(closes());
    // The money and the pro's return to his own place are both looked at only after the close and
    // this further wait.
    wait(3);
    EXPECT_EQ(state().menu.din, money + 10);
    EXPECT_LT(glm::distance(where("ProAi"), layout::area(1).pro.position), 0.1f);
    expectFreeToWalkFlyAndDuel();
}

TEST_F(Duel, LostToTheCompanionCostsMoreKitesThanThePlayerHad) {
    const float money = state().menu.din;
    // Guards the premise in the test's name: with five kites or more, a loss larger than the stock
    // might not be reached.
    ASSERT_LT(state().invent.vagaQuant, 5);
    challengeCompanion();
    ASSERT_TRUE(fightUntilDecided([&] {
        state().invent.shield = 0;
        // Restored each frame, so damage to the opponent's line never builds up to a cut. The
        // companion flies on Rig::Fnd, the pro on Rig::Pro.
        state().rig(Rig::Fnd).lin.hp = 500;
    }));
    EXPECT_EQ(state().x1arena.final, Outcome::Lost);
    wait(1);
    EXPECT_TRUE(shows("Derrota") && hears("Derrota"));
    ASSERT_TRUE(closes());
    // This loss is paid in kites, so the money must stay as it was.
    EXPECT_EQ(state().menu.din, money);
    EXPECT_EQ(state().npc01.cmd, CompanionCommand::Follow);
    expectFreeToWalkFlyAndDuel();
}

TEST_F(Duel, TheScoreStaysUpThroughTheIntroTheRoundTitlesAndTheFightCall) {
    // Every frame until that text has come and gone, and the seconds that the score was missing in them.
    const auto scoreMissingUntilPast = [&](std::string_view title) {
        float missing = 0;
        bool seen = false;
        until(
            [&] {
                // A title is past once it has been seen and is gone again. If it takes 2 seconds
                // to appear and stays for 1, the score is watched for all 3, the time before the
                // title included.
                seen = seen || shows(title);
                if (!shows("X1")) missing += frameSeconds();
                return seen && !shows(title);
            },
            12);
        EXPECT_TRUE(seen) << title;
        return missing;
    };
    drive::challenge(*this, "ProAi");
    // Each call starts where the one before it stopped, so together they leave no stretch of the
    // round unwatched. Comparing with exactly 0 works because nothing is added unless a frame
    // lacks the score.
    EXPECT_EQ(scoreMissingUntilPast("Round"), 0);
    EXPECT_EQ(scoreMissingUntilPast("Combate"), 0);

    state().x1arena.x1win = Outcome::Won; // As a cut would.
    EXPECT_EQ(scoreMissingUntilPast("Round vencido"), 0);
    EXPECT_TRUE(shows("1"));
    EXPECT_EQ(scoreMissingUntilPast("Combate"), 0) << "in round 2";
}

TEST_F(Duel, TheBannerNeverLiesOverTheScoreAndComesBackWhenTheDuelIsOver) {
    constexpr int BannerUp = 84, BannerDown = 117; // 1:24 and 1:57.
    int framesDuelling = 0, framesScored = 0, framesCovered = 0;
    // Counts the frames of a running duel, those with a score and those where the advert overlaps
    // it. The hook refers to locals of this test, so it is cleared before they go out of scope.
    afterEachFrame = [&] {
        if (state().pipa.x1 != DuelState::Running) return;
        const std::optional<ui::Box> row = scoreRow(), ad = banner();
        ++framesDuelling;
        framesScored += row.has_value();
        framesCovered += row && ad && !row->within(*ad).empty();
    };
    // Waits for the very second, so the target has to lie ahead of the clock by less than the 40
    // seconds allowed.
    const auto clockAt = [&](int seconds) { return until([&] { return clock() == seconds; }, 40); };
    // Just before the banner is made, so that the timetable makes it and puts it up by itself.
    ASSERT_TRUE(state().adsInitializer.adsOn);
    state().menu.clockM = 1;
    state().menu.clockS = 10;

    // Its time comes in the middle of a duel, which goes on past its slot.
    ASSERT_TRUE(clockAt(BannerUp - 8));
    // Begins at second 76, so the banner's time at 84 falls 8 seconds into the duel.
    drive::challenge(*this, "ProAi");
    bool slotOver = false;
    ASSERT_TRUE(fightUntilDecided([&] {
        state().invent.shield = 0;
        state().rig(Rig::Pro).lin.hp = 500;
        // Remembers that the clock read 118, one second past the slot, while the duel was still
        // undecided. A single look at the end would not do, as the clock goes on and starts over
        // after 179.
        slotOver = slotOver || clock() == BannerDown + 1;
    }));
    EXPECT_TRUE(slotOver);
    ASSERT_TRUE(closes());

    // In the next turn of the clock a duel begins under the banner, and is given up.
    state().menu.clockM = 1;
    // Back to second 80, so the banner goes up at 84 and the duel begins under it at 85. That
    // leaves 32 seconds to lose and close before the slot ends at 117.
    state().menu.clockS = 20;
    ASSERT_TRUE(clockAt(BannerUp + 1));
    EXPECT_TRUE(banner());
    drive::challenge(*this, "ProAi");
    walkOut();
    ASSERT_TRUE(until([&] { return state().x1arena.final == Outcome::Lost; }, 13));
    ASSERT_TRUE(closes());
    // If the slot had already ended, the banner's absence would be right and the check below would
    // mean nothing.
    EXPECT_LT(clock(), BannerDown);
    runFrame(); // The duel's last step comes after the frame's callbacks.
    EXPECT_TRUE(banner()) << "for the rest of its slot";

    // At 25 frames a second this is over a minute of duelling. Without it, the two checks that
    // follow would also pass with no frames counted at all.
    EXPECT_GT(framesDuelling, 25 * 60);
    EXPECT_EQ(framesScored, framesDuelling);
    EXPECT_EQ(framesCovered, 0) << "of " << framesDuelling << " frames of duels";
    afterEachFrame = nullptr;
}

TEST_F(Duel, NineSecondsOutsideTheCircleAbandonIt) {
    go(layout::area(3).ground.position);
    challengeCompanion();
    wait(9.5f);
    EXPECT_LT(glm::distance(where("Player"), layout::area(3).duelCentre()), 2.4f);
    ASSERT_TRUE(walkTo(where("DuelCircle") + Vec3(0, 0, -5), 5));
    wait(5);
    EXPECT_TRUE(shows("Fique dentro do Círculo") || shows("Você está abandonando o X1"));
    EXPECT_FALSE(canTap("MovPlayer.InventOn"));

    ASSERT_TRUE(walkTo(where("DuelCircle"), 3));
    ASSERT_TRUE(walkTo(where("DuelCircle") + Vec3(0, 0, -5), 5));
    // Five seconds outside before and seven now make twelve, more than the nine allowed, so an
    // open outcome proves that the count restarted. Two more seconds complete nine for this second
    // stay.
    wait(7);
    EXPECT_EQ(state().x1arena.final, Outcome::Open) << "stepping back in began the count again";
    wait(2);
    EXPECT_EQ(state().x1arena.final, Outcome::Lost);
    ASSERT_TRUE(closes());
    expectFreeToWalkFlyAndDuel();
}

TEST_F(Duel, TheProStandsInForAChallengedRivalEvenIfTheCloseIsPaused) {
    const auto rendererUnder = findUnder<MeshRenderer>;
    const auto shirtOf = [](const MeshRenderer& person) {
        return person.palette[std::size_t(art::Dye::Shirt)]->color;
    };
    const MeshRenderer& pro = rendererUnder(object("ProBody"));
    const MeshRenderer& rival = rendererUnder(object("B07bot"));
    // A copy of the handle, taken before the challenge changes the renderer's mesh. The renderers
    // above are held by reference, so later checks see their present state.
    const MeshRef ownMesh = pro.mesh;

    drive::challenge(*this, "B01bot");
    wait(1);
    EXPECT_EQ(shirtOf(pro), shirtOf(rendererUnder(object("B01bot"))));
    // A second rival dressed differently shows that the pro wears the clothes of the one
    // challenged.
    EXPECT_NE(shirtOf(pro), shirtOf(rival));
    EXPECT_NE(pro.mesh, ownMesh);

    walkOut();
    ASSERT_TRUE(until([&] { return shows("Fechando"); }, 13));
    tap("Menu.PauseOn");
    // As long as closes() would allow for the whole close, so the pause covers its end. Only one
    // second is then left after resuming for the notice to go and the pro to get his own mesh
    // back.
    wait(8);
    tap("Menu.Resume");
    wait(1);
    EXPECT_FALSE(shows("Fechando"));
    EXPECT_EQ(pro.mesh, ownMesh);
    EXPECT_EQ(state().piso.botX1, Rig::None);
    expectFreeToWalkFlyAndDuel();
}

TEST_F(Duel, ADecidedOneClosesOnceWhateverThePlayerDoesNext) {
    drive::challenge(*this, "ProAi");
    walkOut();
    ASSERT_TRUE(until([&] { return state().x1arena.final == Outcome::Lost; }, 13));

    // The player stays outside with the count run out, and a late cut falls to them.
    state().x1arena.x1win = Outcome::Won;
    const float money = state().menu.din;
    std::size_t jingles = 0;
    until(
        [&] {
            // Counts the jingle objects in the scene at this frame. The highest count is kept,
            // because an object may be gone by the time the duel ends, and two closes running
            // together would show as 2.
            const auto count =
                std::ranges::count(scene().objects(), "Vinheta", [](auto& o) { return o->name; });
            jingles = std::max<std::size_t>(jingles, count);
            return state().pipa.x1 == DuelState::None;
        },
        8);
    EXPECT_EQ(jingles, 1);
    EXPECT_EQ(state().menu.din, money);

    drive::challenge(*this, "ProAi");
    // Watches for 9 seconds, longer than a close is given, so one left over from the first duel
    // would end this one within the wait.
    EXPECT_FALSE(until([&] { return state().pipa.x1 != DuelState::Running; }, 9))
        << "no second close is on its way";
}

TEST_F(Duel, ItsCloseLeavesARiderOnTheBicycleAndInItsHands) {
    drive::challenge(*this, "ProAi");
    walkOut();
    ASSERT_TRUE(until([&] { return state().x1arena.final == Outcome::Lost; }, 13));
    // Its button is not offered anew in a duel, but may still be up from before.
    object("MyBike").find<Bike>()->BikeEntra();
    ASSERT_EQ(state().menu.movOff, ControlLock::Vehicle);
    // Expected to run out: the lock must stay on Vehicle in all frames of these 9 seconds. The
    // next check confirms that the close did take place in that time.
    EXPECT_FALSE(until([&] { return state().menu.movOff != ControlLock::Vehicle; }, 9));
    EXPECT_EQ(state().pipa.x1, DuelState::None);

    const Vec3 before = where("MyBike");
    hold("Bike.AcelOn", 1.5f);
    EXPECT_GT(glm::distance(where("MyBike"), before), 1);
    taps({"Bike.BikeSai"}, 2);
    EXPECT_EQ(state().menu.movOff, ControlLock::Free);
}

TEST_F(Duel, APlayerWhoWaitsItsCloseOutInTheBicyclesRingIsOfferedTheRideWhenItIsOver) {
    drive::challenge(*this, "ProAi");
    walkOut();
    ASSERT_TRUE(walkTo(where("MyBike") + Vec3(0, 0, -0.8f), 10));
    EXPECT_FALSE(canTap("Bike.BikeEntra")) << "no ride is offered in a duel";
    ASSERT_TRUE(until([&] { return state().x1arena.final == Outcome::Lost; }, 13));
    ASSERT_TRUE(closes());
    // The player has not moved since before the loss, so the offer must also reach someone already
    // standing in the ring, not just someone entering it.
    EXPECT_TRUE(until([&] { return canTap("Bike.BikeEntra"); }, 1));
    const Vec3 ring = where("Player");
    EXPECT_TRUE(walkTo(ring + Vec3(-4, 0, 0), 5));
    EXPECT_TRUE(walkTo(ring, 5));
    EXPECT_TRUE(until([&] { return canTap("Bike.BikeEntra"); }, 1)) << "after stepping out and in again";
}

TEST_F(Duel, TheProsTrailLightsInACloseAttackWithAHighDieAndGoesOutAfterIt) {
    const TrailRenderer& trail = findUnder<TrailRenderer>(object("ProFullDock"));
    auto& reel = state().rig(Rig::Pro).eixo;
    const auto flyUntil = [&](int die, const std::function<bool()>& done, float seconds) {
        const auto withDie = [&] {
            // Written before the condition is tested, in each frame, so a die the game rolls for
            // itself does not last. The reel is a reference, so this reaches the game's state.
            reel.super = die;
            return done();
        };
        return drive::holdLineUntil(*this, 30, withDie, seconds);
    };
    drive::challenge(*this, "ProAi");
    ASSERT_TRUE(flyUntil(
        2, [&] { return reel.closingIn; }, 120));
    // A die of 2 must leave the trail dark even with the pro closing in, while 3 lights it below;
    // the limit lies between them.
    EXPECT_FALSE(flyUntil(
        2, [&] { return trail.enabled(); }, 0.5f));

    ASSERT_TRUE(flyUntil(
        3, [&] { return trail.marks().size() > 3; }, 120));
    // The oldest mark lies away from the kite, so the trail is drawn along its path and not heaped
    // on one spot.
    EXPECT_GT(glm::distance(trail.marks().front().position, where("ProFullDock")), 0.1f);
    EXPECT_TRUE(flyUntil(
        0, [&] { return !trail.enabled(); }, 30));
}

// Uses a plain Journey, because the Duel fixture hides the very rivals that are visited here.
TEST(Challenge, EveryRivalOfEveryAreaWaitsForThePlayerAndInvites) {
    Journey game({.framesPerSecond = 25});
    game.toCity();
    for (int area = 1; area <= layout::AreaCount; ++area)
        for (int number = 1; number <= RivalCount; ++number) {
            SCOPED_TRACE(fmt::format("area {}, rival {}", area, number));
            game.go(layout::area(area).ground.position);
            // Rivals are numbered from 1 but stored from 0, so number 1 reads entry 0. The player
            // is put 0.8 units from the rival, near enough to be invited.
            game.go(layout::area(area).rivals[number - 1].position - axis::Forward * 0.8f);
            EXPECT_EQ(game.state().save.playerArea, area);
            EXPECT_EQ(game.state().piso.botX1, rigNumbered(number));
            EXPECT_TRUE(game.canTap("ProAi.Gox1"));
        }
}

TEST_F(Duel, LeavingForTheTitleEndsIt) {
    drive::challenge(*this, "ProAi");
    ASSERT_TRUE(drive::holdLineUntil(
        *this, 10, [&] { return state().eixo.dist > 9; }, 20));
    leaveForTitle();
    // Goes through enterCity() and not toCity() alone, so the bystanders are put away in the newly
    // entered city too.
    enterCity();
    EXPECT_EQ(state().pipa.x1, DuelState::None);
    expectFreeToWalkFlyAndDuel();
}

} // namespace
