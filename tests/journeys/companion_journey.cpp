/*
 * Plays the game with the companion in it and checks how she follows, sits, flies her kite, avoids
 * vehicles and gets up again. The fixture enters the city and hides the rivals' rigs. Its helpers
 * then bring her into a known state by talking to her, placing the player and waiting on her live
 * state. The later tests repeat the dropping of her kite at several frame rates and moments
 * between fixed steps, and gather the failures so that one run shows them all.
 */
#include "drive/duelling.h"
#include "engine/anim/animator.h"
#include "game/state/tags.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "support/find_under.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;
namespace layout = scenes::layout;

namespace {

/// Counts the walls that its object's trigger gets into.
struct WallCounter : Component {
    using Component::Component;
    // The comparison adds 1 for a wall and 0 for everything else that the trigger meets.
    void onTriggerEnter(const Collider& other) override { walls += other.tagged(tag::Cenario); }
    int walls = 0;
};

struct Companion : testing::Test, Journey {
    explicit Companion(float framesPerSecond = 25) : Journey({.framesPerSecond = framesPerSecond}) {
        toCity();
        // The rigs are numbered from 1 with two digits, so the first is "B01Rig".
        for (int number = 1; number <= RivalCount; ++number) object(fmt::format("B{:02}Rig", number)).hide();
    }

    void command(std::string_view operation) {
        drive::talkToCompanion(*this);
        tap(operation);
    }

    /// She is left standing on the first flying ground.
    void leadOutAndLeave() {
        // The same operation first makes her follow and, once she does, makes her stay. The order
        // therefore matters, and she must not be following already when this is called.
        command("Npc01.Cmd01");
        place(layout::area(1).ground.position);
        ASSERT_TRUE(catchesUp(15));
        command("Npc01.Cmd01");
        wait(1);
    }

    /// Boards a vehicle that is aimed at her along +x, and holds its accelerator down.
    void charge(const std::string& kind, std::string_view zone, float runUp) {
        // Starts `runUp` metres behind her on the x axis and turns the vehicle by 90 degrees to
        // face her. The operations are built from the kind: "Car" gives "MyCar", "Car.CarEntra"
        // and "Car.AcelOn". The caller has to release the accelerator.
        const Vec3 start = where("Npc01") - axis::Right * runUp;
        object("My" + kind).setPose({start, euler(0, 90, 0)});
        go(zone);
        taps({kind + "." + kind + "Entra"}, 1);
        press(kind + ".AcelOn");
    }

    bool catchesUp(float seconds) {
        // Her distance may still date from before the player was placed, and an old value below 2
        // would pass at once.
        wait(0.2f);
        return until([&] { return her.dist < 2; }, seconds);
    }

    Animator& animator() { return findUnder<Animator>(object("Npc01")); }

    /// A trigger that drives at her along +x.
    Object& oncoming(std::string name, std::string tag = {}) {
        Object& car = scene().create(std::move(name));
        car.tag = std::move(tag);
        // Half a metre to one side of her, the box of 2 already overlaps her. What tells her where
        // it is heading is its rotation, and it stays until the caller hides it.
        car.setPose({where("Npc01") + Vec3(-0.5f, 1, 0), euler(0, 90, 0)});
        car.add<BoxCollider>(Vec3(2), Touch::Trigger,
                             ContactFilter{scenes::layer::Traffic, scenes::layer::Person});
        return car;
    }

    // A reference to the live state, so the conditions passed to `until` see each change.
    const Npc01State& her = state().npc01;
};

TEST_F(Companion, FollowsThroughAllFourAreasRoundTheWallsAndGoesBackToHerSeat) {
    Object& chest = object("Npc01").child("Chest", {0, 12, 0});
    chest.add<SphereCollider>(1.0f, Touch::Trigger, scenes::filter::WallProbe);
    // Her chest carries the counter for the whole walk, so passing through even one wall on the
    // way fails at the end.
    const WallCounter& counter = chest.add<WallCounter>();
    command("Npc01.Cmd01");

    // The player is put down far ahead, so she has to find her own way past the houses.
    for (const int area : {2, 4, 3, 1}) {
        place(layout::area(area).ground.position);
        ASSERT_TRUE(catchesUp(60)) << "area " << area;
        wait(1);
        EXPECT_NEAR(where("Npc01").y, where("Player").y, 0.08f) << "her feet are on the ground";
    }
    EXPECT_EQ(counter.walls, 0);

    command("Npc01.Cmd04");
    EXPECT_TRUE(until([&] { return her.act == CompanionState::Seated; }, 30));
    // The last area visited was the first one, so it is that area's seat she has to reach.
    EXPECT_LT(glm::distance(where("Npc01"), layout::area(1).seat.position), 0.01f);
}

TEST_F(Companion, SitsDownAgainInEveryArea) {
    // Each pass starts from the seat that the pass before has ended on.
    for (const int area : {2, 3, 4}) {
        go(layout::area(area).ground.position);
        command("Npc01.Cmd01");
        place(layout::area(area).ground.position);
        ASSERT_TRUE(catchesUp(15));
        command("Npc01.Cmd04");
        EXPECT_TRUE(until([&] { return her.act == CompanionState::Seated; }, 30)) << "area " << area;
    }
}

TEST_F(Companion, OffersOnlyWhatSheCanDoAndFliesHerKiteWhenTold) {
    drive::talkToCompanion(*this);
    EXPECT_FALSE(canTap("Npc01.Cmd02")) << "her bench is no place for a kite";
    EXPECT_FALSE(canTap("Npc01.Cmd04"));
    tap("Npc01.Cmd01");
    place(layout::area(1).ground.position);
    ASSERT_TRUE(catchesUp(15));

    drive::talkToCompanion(*this);
    // The first command now reads "stay here", as she is already following.
    EXPECT_TRUE(shows("Fique aqui"));
    tap("Npc01.Cmd02");
    wait(8);
    EXPECT_TRUE(object("FndFullDock").shown());
    EXPECT_GT(where("FndFullDock").y, where("Npc01").y + 3);

    // Being told to follow while her kite is up makes her let go of it. The same command after
    // that tells her to stay.
    command("Npc01.Cmd01");
    EXPECT_TRUE(until([&] { return object("FndPipClone").shown(); }, 20))
        << "the kite that she drops comes down";
    command("Npc01.Cmd01");
    wait(1);
    const Vec3 told = where("Npc01");
    go(told + Vec3(0, 0, -6));
    wait(2);
    EXPECT_LT(glm::distance(where("Npc01"), told), 0.1f) << "she stays";
}

TEST_F(Companion, StandsStillInAPauseAndMovesAgainAfterIt) {
    command("Npc01.Cmd01");
    // Puts the player well away from her, so that she is on the move when the pause comes.
    go(where("Npc01") + Vec3(3, 0, -10));
    taps({"Menu.PauseOn"}, 1);
    const Vec3 paused = where("Npc01");
    wait(1);
    EXPECT_FALSE(animator().enabled());
    EXPECT_LT(glm::distance(where("Npc01"), paused), 0.05f);
    taps({"Menu.Resume"}, 1);
    EXPECT_TRUE(animator().enabled());
    EXPECT_TRUE(animator().inState(0, "Anda"));
}

TEST_F(Companion, StepsOutOfACarsWayAndGetsUpWhenRunOver) {
    leadOutAndLeave();
    const Vec3 before = where("Npc01");
    Object& warning = oncoming("Car02Trig");
    wait(2);
    warning.hide();
    // The car faces along x, so stepping out of its way shows as a change in z.
    EXPECT_GT(std::abs(where("Npc01").z - before.z), 1.5f);

    // Without "Trig" in its name and with the tag, the same kind of box is the car itself and
    // knocks her down.
    Object& car = oncoming("Car02", tag::Finish);
    wait(3);
    car.hide();
    EXPECT_EQ(her.act, CompanionState::Down);
    wait(0.4f);
    EXPECT_EQ(her.act, CompanionState::Active);
    // Being run over must not make her forget that she was told to stay.
    EXPECT_EQ(her.cmd, CompanionCommand::Stay);
}

TEST_F(Companion, StepsAsideForThePlayersBicycleAndCar) {
    for (const auto& [kind, zone] : {std::pair("Bike", "BikeEnter"), {"Car", "CarEnter"}}) {
        SCOPED_TRACE(kind);
        leadOutAndLeave();
        const Vec3 before = where("Npc01");
        charge(kind, zone, 11);
        // The rider getting past her x shows that she has really cleared the path, not just moved
        // a little.
        EXPECT_TRUE(until([&] { return where("Player").x > before.x; }, 8)) << "the way is clear";
        EXPECT_GT(std::abs(where("Npc01").z - before.z), 1.2f);
        EXPECT_EQ(her.act, CompanionState::Active);

        release(fmt::format("{}.AcelOn", kind));
        const std::string leave = fmt::format("{0}.{0}Sai", kind);
        // Getting out is not on offer straight after the accelerator is released, so the test
        // waits until it is.
        ASSERT_TRUE(until([&] { return canTap(leave); }, 10));
        taps({leave}, 3);
    }
}

TEST_F(Companion, FallsUnderThePlayersCarWhenSheCannotGetAwayAndGetsUp) {
    leadOutAndLeave();
    command("Npc01.Cmd02"); // With a kite in hand she has eyes for nothing else.
    wait(4);
    charge("Car", "CarEnter", 11);
    ASSERT_TRUE(until([&] { return her.act == CompanionState::Down; }, 8));
    release("Car.AcelOn");
    EXPECT_TRUE(until([&] { return object("FndPipClone").shown(); }, 20)) << "she lets go of her kite";
    EXPECT_TRUE(until([&] { return her.act == CompanionState::Active; }, 4));
    // Hitting her must not throw the player out of the car.
    EXPECT_EQ(state().movPlayer.movAct, PlayerMode::Car);
}

TEST_F(Companion, OpensTheShopDoorForHerself) {
    const Object& leaf = *object("DoorOp01").children().front();
    // The door counts as open once its leaf has slid more than 1.5 from the middle, to whichever
    // side.
    const auto open = [&] { return std::abs(leaf.localPosition().x) > 1.5f; };
    command("Npc01.Cmd01");
    place(where("AreaBuy") + axis::Right * 3.5f);
    ASSERT_TRUE(catchesUp(20));
    wait(4);

    place(layout::area(1).ground.position);
    // The door has to be shut first, or finding it open as she passes would not show that she
    // opened it.
    ASSERT_TRUE(until([&] { return !open(); }, 1)) << "it shuts behind the player";
    ASSERT_TRUE(until([&] { return where("Npc01").z < where("DoorOp01").z; }, 10));
    EXPECT_TRUE(open());
    ASSERT_TRUE(catchesUp(20));
    EXPECT_FALSE(open());
}

/// Her kite is dropped at a frame that falls anywhere between two fixed steps, at several frame rates.
struct HerDroppedKite : Companion, testing::WithParamInterface<float> {
    /// How far the clock has got from one fixed step to the next when the player acts.
    static constexpr std::array Phases{0.0f, 1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 5 / 6.0f};
    /// Metres from her that her kite has to keep: her reel's rest is nearer.
    static constexpr float Clear = 4;

    // `GetParam` is static, so it can be read here before the `WithParamInterface` base has been
    // constructed.
    HerDroppedKite() : Companion(GetParam()) {}

    float kiteDistance() { return glm::distance(where("FndFullDock"), where("Npc01")); }

    bool kiteIsUp() {
        return until([&] { return kiteDistance() > 2 * Clear; }, 20);
    }

    /// She stands on the first flying ground with her kite up.
    void flyHerKite() {
        // When she is following already, the command would tell her to stay instead.
        if (her.cmd != CompanionCommand::Follow) command("Npc01.Cmd01");
        place(layout::area(1).ground.position);
        ASSERT_TRUE(catchesUp(15));
        command("Npc01.Cmd02");
        ASSERT_TRUE(kiteIsUp());
    }

    /// Runs frames until the clock stands at about that phase, within half the gap between two of `Phases`.
    void toPhase(float fraction) {
        const Clock& clock = scene().clock;
        const auto there = [&] {
            const float off = std::abs(clock.stepFraction() - fraction);
            // Phases go round, so 0.95 is only 0.05 away from 0. The phases are 1/6 apart, and
            // half of that gap is the 1/12 allowed.
            return std::min(off, 1 - off) < 1 / 12.0f;
        };
        ASSERT_TRUE(until(there, 0.1f));
    }

    float nearestKiteOver(float seconds) {
        float nearest = kiteDistance();
        until(
            [&] {
                nearest = std::min(nearest, kiteDistance());
                // Never being satisfied keeps `until` running for the whole time, with a distance
                // taken at each check.
                return false;
            },
            seconds);
        return nearest;
    }

    /// Notes a kite that came within `Clear` of her in the 0.2 s after it was dropped, or was not let go.
    void watchFall(std::string_view what, float phase) {
        ++drops;
        const float nearest = nearestKiteOver(0.2f);
        // A kite that still has a parent hangs on her line, however far away it is. Failures are
        // noted instead of asserted, so the remaining phases still run.
        if (nearest < Clear || object("FndFullDock").parent())
            atHerFeet.push_back(fmt::format("{} at {:.2f} of a step: {:.1f} m", what, phase, nearest));
    }

    void expectEveryKiteClear() {
        EXPECT_TRUE(atHerFeet.empty())
            << atHerFeet.size() << " of " << drops << " kites fell at her feet or stayed on her line: "
            << fmt::format("{}", fmt::join(atHerFeet, "; "));
    }

    int drops = 0;
    std::vector<std::string> atHerFeet;
};

TEST_P(HerDroppedKite, FallsFromWhereItFlewWhenSheIsToldToFollowOrGoBack) {
    for (const std::string_view told : {"Npc01.Cmd01", "Npc01.Cmd04"})
        for (const float phase : Phases) {
            // A fatal failure inside a helper only leaves the helper, so this wrapper is needed to
            // end the test as well.
            ASSERT_NO_FATAL_FAILURE(flyHerKite());
            drive::talkToCompanion(*this);
            // Comes after the talk and right before the tap, because talking takes time and would
            // spoil the phase.
            ASSERT_NO_FATAL_FAILURE(toPhase(phase));
            tap(told);
            watchFall(told, phase);
        }
    expectEveryKiteClear();
}

TEST_P(HerDroppedKite, FallsFromWhereItFlewWhenHerDuelCloses) {
    // A reference, so the wait below notices the frame in which the kite is cut.
    const KiteState& kite = state().rig(Rig::Fnd).pip.relo;
    for (const float phase : Phases) {
        drive::talkToCompanion(*this);
        tap("Npc01.Cmd03");
        ASSERT_TRUE(until([&] { return shows("Combate"); }, 8));
        ASSERT_TRUE(kiteIsUp());
        // Out of the circle long enough to abandon the duel; its close keeps time with the step out.
        ASSERT_NO_FATAL_FAILURE(toPhase(phase));
        place(where("DuelCircle") + Vec3(0, 0, -5));
        ASSERT_TRUE(until([&] { return kite == KiteState::Cut; }, 20));
        watchFall("the close", phase);
        // The next pass asks for another duel, so this one has to be over first.
        ASSERT_TRUE(until([&] { return state().pipa.x1 == DuelState::None; }, 8));
    }
    expectEveryKiteClear();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HerDroppedKite, testing::Values(60.0f, 90.0f, 120.0f, 144.0f));

} // namespace
