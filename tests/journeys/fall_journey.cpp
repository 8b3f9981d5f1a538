#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
namespace layout = scenes::layout;

TEST(Fall, RunningOffARoofEndsLimpOnTheGroundThenOnFootAtTheRespawnPoint) {
    constexpr float Street = 10;
    Journey game;
    game.toCity();
    const game::MovPlayerState& player = game.state().movPlayer;
    const Object& head = game.object("Head");
    game.go(layout::stand::SouthSlab.position + Vec3(2, 0.1f, 0));

    game.stick("UiVirtJoyMove", {0, 1});
    ASSERT_TRUE(game.until([&] { return player.ragDoll; }, 6));
    game.liftStick("UiVirtJoyMove");

    ASSERT_TRUE(game.until([&] { return !player.ragDoll; }, 7));
    EXPECT_TRUE(between(head.position().y, Street, Street + 1)) << head.position().y;
    EXPECT_LT(glm::distance(head.position(), game.where("Player")), 1.2f);
    game.wait(2.2f);
    EXPECT_GT(head.position().y, Street + 1.4f);

    ASSERT_TRUE(game.until([&] { return game.state().menu.movOff == game::ControlLock::Free; }, 1));
    const Vec3 respawn = layout::area(game.state().save.playerArea).respawn.position;
    EXPECT_LT(glm::distance(game.where("Player"), respawn), 0.3f);
    EXPECT_TRUE(game.walkTo(respawn + Vec3(0, 0, 4), 4));
    EXPECT_FALSE(player.knockedDown());
}

TEST(Fall, ARunOverClosesTheKiteWheel) {
    Journey game;
    game.toCity();
    const Vec3 lane = game.where("Car01mov");
    game.wait(3);
    game.go(lane);
    game.taps({"MovPlayer.InventOn"});
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.ragDoll; }, 90));
    ASSERT_TRUE(game.until([&] { return game.canTap("MovPlayer.InventOn"); }, 12));
    EXPECT_FALSE(game.state().invent.open);
    game.taps({"MovPlayer.InventOn"}, 1);
    EXPECT_TRUE(game.canTap("Invent.InvReady"));
}

TEST(Fall, ACarRunsOverAPlayerWhoIsChangingClothesInTheRoad) {
    Journey game;
    game.toCity();
    const Object& car = game.object("Car01mov");
    // Where the car is now, it will be again.
    const Vec3 lane = car.position();
    game.wait(3);
    game.go(lane);
    game.taps({"Save.Personaliza"});
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.ragDoll; }, 90));

    game.wait(4);
    EXPECT_FALSE(game.canTap("Save.ClosePersona"));
    EXPECT_TRUE(between(glm::distance(game.where("Player"), lane), 3, 20));
    EXPECT_NEAR(game.where("Player").y, lane.y, 0.6f);

    ASSERT_TRUE(game.until([&] { return game.canTap("MovPlayer.InventOn"); }, 7));
    EXPECT_TRUE(game.walkTo(game.where("Player") + Vec3(0, 0, 4), 4));
}

/// The lowest that the player's feet and the limbs of the rag-doll come, as long as it runs.
class Lowest {
public:
    explicit Lowest(Journey& game) : game_(game) {
        game.afterEachFrame = [this] { note(); };
    }
    ~Lowest() { game_.afterEachFrame = {}; }

    float feet = std::numeric_limits<float>::max();
    float limbs = std::numeric_limits<float>::max();

private:
    void note() {
        feet = std::min(feet, game_.where("Player").y);
        const Object& doll = game_.object("RagDoll");
        if (!doll.shown()) return;
        for (const Object* limb : doll.children()) limbs = std::min(limbs, limb->position().y);
    }

    Journey& game_;
};

// A car that carried on over a body lying in the road pressed its limbs down through the street, and
// with them the player, out of the world.
TEST(Fall, TheTrafficStopsShortOfABodyLyingInTheRoad) {
    constexpr float Street = 10;
    /// How far limbs may press into the street as they lie on it.
    constexpr float Give = 0.1f;
    struct Case {
        const char* name;
        float framesPerSecond;
        /// Where the player is put in front of the car, in its frame: high enough for the fall to knock the
        /// player down, or on the street.
        Vec3 put;
        /// Knocked down on the street, as by a crash.
        bool thrown;
    };
    for (const auto& [name, framesPerSecond, put, thrown] :
         {Case{"falls", 30, {0, 4, 20}, false}, Case{"falls", 60, {0, 4, 20}, false},
          Case{"is thrown", 30, {0, 0.2f, 14}, true}}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", name, framesPerSecond));
        Journey game({.framesPerSecond = framesPerSecond});
        game.toCity();
        const game::MovPlayerState& player = game.state().movPlayer;
        Object& car = game.object("Car01");
        game.place(car.pose() * put);
        if (thrown) game.state().invent.hitCrash = true;
        ASSERT_TRUE(game.until([&] { return player.ragDoll; }, 2));
        // Once the body lies still, the car is set straight at it.
        game.wait(1);
        const Vec3 body = glm::conjugate(car.rotation()) * (game.where("Player") - car.position());
        car.setPosition(car.pose() * Vec3(body.x, 0, 0));

        Lowest lowest(game);
        ASSERT_TRUE(game.until(
            [&] { return player.onFoot() && game.state().menu.movOff == game::ControlLock::Free; }, 12));
        EXPECT_GT(lowest.limbs, Street - Give);
        EXPECT_GT(lowest.feet, Street - Give);
    }
}

} // namespace
