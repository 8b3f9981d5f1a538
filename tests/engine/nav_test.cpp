/*
 * Builds a small walkable world from triangles and lets agents find their way through it. The
 * fixture's constructor builds the NavWorld, the agent helper places a walker with a speed and a
 * destination, and run advances the scene in fixed steps, after which the tests compare positions
 * with the goal. Time limits follow from the speed of 4 and the length of the way.
 */
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float Floor = 10.3f;

/// A floor of 60 by 60, parted at z = 30 by a wall that has a gate from x = 40 to 44.
struct Nav : testing::Test {
    Nav() {
        auto mesh = std::make_shared<Mesh>();
        // Two triangles span u and v from the corner, and the order of the two decides which side
        // faces out: for the floor, z followed by x faces up. The offset in first lets the sheets
        // share one vertex list.
        const auto sheet = [&](Vec3 corner, Vec3 u, Vec3 v) {
            const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
            for (Vec3 point : {corner, corner + u, corner + u + v, corner + v})
                mesh->vertices.push_back({point});
            for (std::uint32_t i : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(first + i);
        };
        sheet({0, Floor, 0}, {0, 0, 60}, {60, 0, 0});
        sheet({0, Floor, 30.1f}, {40, 0, 0}, {0, 3, 0});
        sheet({44, Floor, 30.1f}, {16, 0, 0}, {0, 3, 0});
        world.build(std::array<MeshRef, 1>{mesh});
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += Clock::FixedStep) scene.runFrame(Clock::FixedStep);
    }
    NavAgent& agent(Vec3 from, Vec3 to) {
        auto& made = scene.create("agent", from).add<NavAgent>();
        made.speed = 4;
        made.setDestination(to);
        return made;
    }

    Scene scene;
    // This refers to a system that the scene owns, so the scene must be declared before it.
    NavWorld& world = scene.system<NavWorld>();
    const Vec3 south{25, Floor, 20};
    const Vec3 north{25, Floor, 40};
};

TEST_F(Nav, AnAgentWalksRoundTheWallFacingItsWay) {
    NavAgent& walker = agent(south, north);
    walker.baseOffset = -0.3f;
    run(3);
    EXPECT_NEAR(glm::length(walker.velocity()), 4, 0.1f);
    // The way to the gate's near corner at (40, 30) runs along (15, 10) and is about 18 long.
    // After 3 seconds at speed 4 the agent has covered 12 and is still on that leg.
    EXPECT_GT(glm::dot(walker.object().forward(), glm::normalize(Vec3(15, 0, 10))), 0.95f);
    run(8);
    EXPECT_LT(glm::distance(walker.object().position(), north - Vec3(0, 0.3f, 0)), 0.1f);
    // The offset of -0.3 puts the object below the floor's 10.3, at 10.
    EXPECT_NEAR(walker.object().position().y, 10, 0.005f);
}

TEST_F(Nav, AnAgentCanBeStoppedAndPutElsewhere) {
    NavAgent& walker = agent(south, north);
    walker.speed = 0;
    run(1);
    EXPECT_LT(glm::distance(walker.object().position(), south), 0.01f);
    walker.speed = 4;
    // From here the goal is 5 away, just over a second's walk. Had the agent kept its old place,
    // the 36 or so round through the gate would not fit into 2.5 seconds.
    walker.object().setPosition({25, Floor, 45});
    run(2.5f);
    EXPECT_LT(glm::distance(walker.object().position(), north), 0.1f);
}

TEST_F(Nav, AgentsWhoMeetHeadOnPassEachOther) {
    const Vec3 west{10, Floor, 10}, east{20, Floor, 10};
    NavAgent &one = agent(west, east), &two = agent(east, west);
    run(6);
    EXPECT_LT(glm::distance(one.object().position(), east), 0.2f);
    EXPECT_LT(glm::distance(two.object().position(), west), 0.2f);
}

TEST_F(Nav, AnObstacleBlocksTheGateUntilItIsMovedOrSwitchedOff) {
    Object& car = scene.create("car", {42, Floor, 30});
    // The quarter turn lays the obstacle's side of 5 across the gate, which is 4 wide.
    car.setRotation(euler(0, 90, 0));
    auto& obstacle = car.add<NavObstacle>(Vec3(2, 1.5f, 5));
    const auto open = [&] {
        // A change to an obstacle reaches the world only as the scene runs, so some time passes
        // before each question.
        run(0.6f);
        return world.connected(south, north, 0.5f);
    };
    // No frame has run since the obstacle was added, so the gate still counts as open.
    EXPECT_TRUE(world.connected(south, north, 0.5f));
    EXPECT_FALSE(open());
    obstacle.disable();
    EXPECT_TRUE(open());
    obstacle.enable();
    EXPECT_FALSE(open());
    car.translate({10, 0, 0});
    EXPECT_TRUE(open());
}

} // namespace
