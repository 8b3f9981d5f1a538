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
    void onTriggerEnter(const Collider& other) override { walls += other.tagged(tag::Cenario); }
    int walls = 0;
};

struct Companion : testing::Test, Journey {
    Companion() : Journey({.framesPerSecond = 25}) {
        toCity();
        for (int number = 1; number <= RivalCount; ++number) object(fmt::format("B{:02}Rig", number)).hide();
    }

    void command(std::string_view operation) {
        drive::talkToCompanion(*this);
        tap(operation);
    }

    bool catchesUp(float seconds) {
        wait(0.2f);
        return until([&] { return her.dist < 2; }, seconds);
    }

    Animator& animator() { return findUnder<Animator>(object("Npc01")); }

    /// A trigger that drives at her along +x.
    Object& oncoming(std::string name, std::string tag = {}) {
        Object& car = scene().create(std::move(name));
        car.tag = std::move(tag);
        car.setPose({where("Npc01") + Vec3(-0.5f, 1, 0), euler(0, 90, 0)});
        car.add<BoxCollider>(Vec3(2), Touch::Trigger,
                             ContactFilter{scenes::layer::Traffic, scenes::layer::Person});
        return car;
    }

    const Npc01State& her = state().npc01;
};

TEST_F(Companion, FollowsThroughAllFourAreasRoundTheWallsAndGoesBackToHerSeat) {
    Object& chest = object("Npc01").child("Chest", {0, 12, 0});
    chest.add<SphereCollider>(1.0f, Touch::Trigger, scenes::filter::WallProbe);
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
    EXPECT_LT(glm::distance(where("Npc01"), layout::area(1).seat.position), 0.01f);
}

TEST_F(Companion, SitsDownAgainInEveryArea) {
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
    EXPECT_TRUE(shows("Fique aqui"));
    tap("Npc01.Cmd02");
    wait(8);
    EXPECT_TRUE(object("FndFullDock").shown());
    EXPECT_GT(where("FndFullDock").y, where("Npc01").y + 3);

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
    command("Npc01.Cmd01");
    place(layout::area(1).ground.position);
    ASSERT_TRUE(catchesUp(15));
    command("Npc01.Cmd01");
    wait(1);

    const Vec3 before = where("Npc01");
    Object& warning = oncoming("Car02Trig");
    wait(2);
    warning.hide();
    EXPECT_GT(std::abs(where("Npc01").z - before.z), 1.5f);

    Object& car = oncoming("Car02", tag::Finish);
    wait(3);
    car.hide();
    EXPECT_EQ(her.act, CompanionState::Down);
    wait(0.4f);
    EXPECT_EQ(her.act, CompanionState::Active);
    EXPECT_EQ(her.cmd, CompanionCommand::Stay);
}

} // namespace
