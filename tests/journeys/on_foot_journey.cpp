/*
 * Moves the player about on foot with virtual sticks and keys, and checks the result in the world:
 * speed, heading, footstep sounds and where the body comes to rest. Most tests hold an input and
 * then call velocityOf, which lets the game run on while it measures, so the input must still be
 * held at that point.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "scenes/city/layers.h"
#include "support/journey.h"

using namespace game;

namespace {

/// Where the player gets to in a second, once up to speed.
Vec3 velocityOf(Journey& game) {
    // Leaves out the speeding up, then doubles the way made in half a second: 2.65 m gives 5.3
    // m/s. A call uses up 1.1 s of game time.
    game.wait(0.6f);
    const Vec3 before = game.where("Player");
    game.wait(0.5f);
    return (game.where("Player") - before) * 2.0f;
}

} // namespace

TEST(OnFoot, TheStickWalksAndSprintsAndTheKiteButtonWaitsForStandingStill) {
    Journey game;
    game.toCity();
    EXPECT_TRUE(game.canTap("MovPlayer.InventOn"));

    game.stick("UiVirtJoyMove", {-0.8f, 0});
    // A push of 0.8 walks at 1.76 m/s, while the full push below sprints at 5.3.
    EXPECT_LT(glm::distance(velocityOf(game), Vec3(-1.76f, 0, 0)), 0.1f);
    EXPECT_FALSE(game.canTap("MovPlayer.InventOn"));
    game.stick("UiVirtJoyMove", {1, 0});
    EXPECT_LT(glm::distance(velocityOf(game), Vec3(5.3f, 0, 0)), 0.1f);

    game.liftStick("UiVirtJoyMove");
    EXPECT_LT(glm::length(velocityOf(game)), 0.01f);
    EXPECT_TRUE(game.canTap("MovPlayer.InventOn"));
}

TEST(OnFoot, AfterATurnBackTheStickLeadsAwayFromTheLimit) {
    Journey game;
    game.toCity();
    game.go(Vec3(158, 10, 243));
    game.stick("UiVirtJoyMove", {0, 1});
    ASSERT_TRUE(game.until([&] { return game.state().menu.movOff == ControlLock::Locked; }, 3));
    game.liftStick("UiVirtJoyMove");
    game.wait(0.3f);
    game.stick("UiVirtJoyMove", {0, 1});
    // The same push that led to the limit now has to lead back at a sprint, as the view has been
    // turned round.
    EXPECT_LT(velocityOf(game).z, -5);
}

TEST(OnFoot, TwoFingersWalkAndTurnAtOnceAndAnInterruptionLiftsBoth) {
    Journey game;
    game.toCity();
    game.stick("UiVirtJoyMove", {0, 0.5f});
    game.stick("UiVirtJoyLook", {0.5f, 0});
    const Vec3 velocity = velocityOf(game);
    // Walking follows the view, so a push straight ahead gains speed along x only as the other
    // stick turns the camera.
    EXPECT_GT(velocity.x, 0.6f);
    EXPECT_GT(game.object("FootCamera").forward().x, 0.8f);

    // Neither stick is lifted here; the interruption alone has to end both touches.
    game.app().handle(InterruptEvent{});
    EXPECT_LT(glm::length(velocityOf(game)), 0.01f);
    EXPECT_FALSE(game.state().uiVirtJoyLook.camMove);
}

TEST(OnFoot, KeysWorkOnlyInADevelopmentRun) {
    for (const bool development : {true, false}) {
        Journey game({.developmentRun = development});
        game.toTitle();
        game.taps({"TelaIni.Single", "TelaIni.StartTeste"});
        game.key('C', true);
        game.wait(0.1f);
        EXPECT_EQ(game.state().movPlayer.onFoot(), development);
        // Outlasts the 12 s opening, so that in a normal run the player stands still because the
        // key is ignored and not because the opening still runs.
        game.wait(12);
        game.key('D', true);
        EXPECT_EQ(velocityOf(game).x > 5, development);
    }
}

TEST(OnFoot, EveryStrideIsHeard) {
    Journey game;
    game.toCity();
    const AudioSource& footsteps = *game.object("FloorSensor").find<AudioSource>();
    const auto stepsInThreeSeconds = [&](float push) {
        // The pause also lets a sound from the previous push die away, which would otherwise count
        // as a step.
        game.stick("UiVirtJoyMove", {push, 0});
        game.wait(0.5f);
        std::set<std::uint64_t> steps;
        for (int frame = 0; frame < 180; ++frame) {
            game.runFrame();
            // A step sounds over several frames, but its play id goes into the set once.
            if (footsteps.playing()) steps.insert(footsteps.playId());
        }
        return static_cast<double>(steps.size());
    };
    EXPECT_NEAR(stepsInThreeSeconds(0.85f), 7, 1.5);
    EXPECT_NEAR(stepsInThreeSeconds(-1), 10, 2);
    EXPECT_EQ(stepsInThreeSeconds(0), 0);
}

// Put at street level under the grandstand, the player stayed in its solid, and could not walk out.
TEST(OnFoot, APlayerPutIntoTheGrandstandEndsStandingOnItOrBesideIt) {
    constexpr Vec3 Grandstand{193, 10, 146.5f};
    constexpr float Overhead = 6;
    struct Case {
        const char* name;
        Vec3 offset;
    };
    Journey game;
    game.toCity();
    for (const auto& [name, offset] :
         {Case{"under the steps", {-6, 0, 2}}, Case{"in the top step", {-6, 0, 3.3f}},
          Case{"in the back wall", {-6, 0, 3.75f}}}) {
        SCOPED_TRACE(name);
        game.place(Grandstand + offset);
        game.wait(0.5f);
        const Vec3 feet = game.where("Player");
        // Looks down from 6 m above the feet for anything solid in the body's place, and stops
        // 0.05 m short so as not to hit the ground stood on.
        EXPECT_FALSE(game.scene().system<PhysicsWorld>().raycast(
            feet + axis::Up * Overhead, feet + axis::Up * 0.05f, scenes::layer::World));
        // Along the stand, which is clear on the steps and behind the wall.
        EXPECT_TRUE(game.walkTo(feet + Vec3(3, 0, 0), 3));
    }
}
