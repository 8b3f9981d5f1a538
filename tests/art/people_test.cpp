/*
 * Builds people on a bench and runs their animators in small steps, then measures meshes, sockets
 * and bones against the world. The tests set animator parameters by name, let the pose settle for
 * a while and only then measure, so the waiting times are part of what is tested. Each test has
 * its own scene and root, while the library of art is shared.
 */
#include "art/people/bones.h"
#include "art/people/fit.h"
#include "art/people/person.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace art;

struct People : testing::Test, Bench {
    static Library& library() {
        static Library shared;
        return shared;
    }

    Object& root = scene.create("Root");

    // The short run at the end lets the scene advance once before a caller reads the sockets.
    Person add(const Looks& looks, Role role) {
        const Person person = addPerson(root, library(), looks, role);
        person.armature.alwaysPosed = true;
        run(0.02f);
        return person;
    }
};

// 23 looks in all. The six pedestrians take their first argument in pairs, 1, 1, 2, 2, 3, 3, while
// the second runs from 0 to 5.
std::vector<Looks> everybody() {
    std::vector<Looks> all{cast::player(), cast::companion(), cast::pro()};
    for (int number = 1; number <= 10; ++number) all.push_back(cast::rival(number));
    for (int index = 0; index < 4; ++index) all.push_back(cast::attendant(index));
    for (int index = 0; index < 6; ++index) all.push_back(cast::pedestrian(1 + index / 2, index));
    return all;
}

// Vertices are checked through the indices, so one that no triangle uses is not looked at. A
// failed ASSERT leaves this function only, and the calling test goes on.
void expectSound(const Mesh& mesh, std::size_t mostTriangles) {
    EXPECT_LE(mesh.indices.size() / 3, mostTriangles);
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    for (const std::uint32_t index : mesh.indices) {
        const Vec4 weights = mesh.skin[index].weights;
        ASSERT_NEAR(weights.x + weights.y + weights.z + weights.w, 1, 1e-4f);
        ASSERT_NEAR(glm::length(mesh.vertices[index].normal), 1, 1e-3f);
        ASSERT_TRUE(mesh.bounds.contains(mesh.vertices[index].position));
    }
}

TEST_F(People, EverybodyIsWellMadeWithinTheBudgetAndOfTheirStatureUnderAScaledRoot) {
    // Heights and socket scales are read in the world, so they come out right only if a person
    // makes up for the root's scale of a tenth.
    root.setLocalScale(0.1f);
    for (const Looks& looks : everybody()) {
        const Person person = add(looks, Role::Attendant);
        expectSound(*person.renderer.mesh, 4000);
        expectSound(*person.renderer.levels.at(0).mesh, 1400);
        expectSound(*person.renderer.levels.at(1).mesh, 400);
        EXPECT_NEAR(person.sockets.head.position().y, looks.stature - 0.13f, 0.03f);
        EXPECT_NEAR(person.sockets.carrMao[0].scale().x, 1, 1e-4f);
    }
}

// `value` is what the animator is told, and `speed` is how fast the root is really moved, in
// metres a second, negative for backwards. The two agree for some roles and differ for others, as
// with 0.6 and 2.4.
TEST_F(People, APlantedFootDoesNotSlide) {
    const struct {
        Looks looks;
        Role role;
        AnimName parameter;
        float value, speed;
    } cases[] = {
        {cast::player(), Role::Player, "Speed", 0.9f, 0.9f},
        {cast::player(), Role::Player, "Speed", 2.2f, 2.2f},
        {cast::player(), Role::Player, "Speed", 5.3f, 5.3f},
        {cast::player(), Role::Player, "ExY", -1, -1.6f},
        {cast::companion(), Role::Companion, "CloneV", 0.6f, 2.4f},
        {cast::companion(), Role::Companion, "CloneV", 1, 6.2f},
        {cast::pedestrian(1, 0), Role::Strider, "CloneV", 0.5f, 1.7f},
        {cast::pedestrian(2, 1), Role::Stroller, "CloneV", 0.5f, 1.6f},
        {cast::pedestrian(3, 2), Role::Elder, "CloneV", 0.5f, 1.3f},
    };
    constexpr float Step = 0.005f;
    for (const auto& each : cases) {
        const Person person = add(each.looks, each.role);
        person.animator.setFloat(each.parameter, each.value);
        run(1);
        float slid = 0;
        float planted = 0;
        for (float seconds = 0; seconds < 2; seconds += Step) {
            // The place is taken before the root moves, so a planted foot must step back in the
            // body's frame by just what the root advances.
            const Vec3 before = person.sockets.rightFoot.position();
            root.translate(axis::Forward * each.speed * Step);
            scene.runFrame(Step);
            const Object& foot = person.sockets.rightFoot;
            // Planted means within 4 millimetres of the ground and tilted by less than about 3.6
            // degrees, whose cosine is 0.998. Other frames add neither distance nor time.
            if (std::abs(foot.position().y) > 0.004f || foot.up().y < 0.998f) continue;
            slid += std::abs(foot.position().z - before.z);
            planted += Step;
        }
        // Without enough planted time the slip below would mean nothing. That slip is a speed,
        // held to a tenth of the walk's: at 5.3 metres a second, under 0.53.
        EXPECT_GT(planted, 0.1f) << each.speed;
        EXPECT_LT(slid / planted, 0.1f * std::abs(each.speed)) << each.speed;
        // Everybody hangs on the same root, so those already measured would travel along with the
        // next one.
        person.body.hide();
    }
}

TEST_F(People, EachReelActionMovesTheLineHandItsOwnWayAlsoWhileWalking) {
    const Person person = add(cast::player(), Role::Player);
    for (const float speed : {0.0f, 2.2f}) {
        person.animator.setFloat("Speed", speed);
        // Begun anew for each speed, so an action is compared only with the earlier ones at the
        // same pace.
        std::vector<Bounds> swept;
        for (int action = 0; action <= 8; ++action) {
            person.animator.setInt("PipAct", action);
            run(0.5f);
            Bounds sweep;
            // Forty samples 0.02 seconds apart cover 0.8 seconds of the motion, after half a
            // second for the change of action.
            for (int frame = 0; frame < 40; ++frame, run(0.02f))
                sweep.include(person.sockets.dedo[2].position());
            for (const Bounds& other : swept)
                EXPECT_GT(glm::distance(sweep.min, other.min) + glm::distance(sweep.max, other.max), 0.08f)
                    << action;
            swept.push_back(sweep);
        }
    }
}

TEST_F(People, TheRiderKeepsToThePedalsAndTheGrips) {
    namespace bicycle = fit::bicycle;
    const Person rider = add(cast::player(), Role::Player);
    rider.animator.setLayerWeight(3, 1);
    rider.animator.setInt("BkAct", 1);
    rider.animator.setInt("Pedala", 2);
    // Each row is a crank angle in degrees and a steering from -1 to 1. The expected pedal and
    // grip are worked out from the bicycle's measures: the pedal turns about the crank, the grip
    // about the stem by that share of the full steer.
    for (const Vec2& row : {Vec2(0, 0), Vec2(100, 1), Vec2(200, -1), Vec2(-50, 0.5f)}) {
        rider.animator.setFloat("Crank", row.x);
        rider.animator.setFloat("BkDir", row.y);
        run(0.4f);
        const Vec3 pedal =
            bicycle::Crank + euler(row.x, 0, 0) * Vec3(bicycle::PedalOffset, bicycle::CrankRadius, 0);
        const Vec3 grip =
            bicycle::Stem + euler(0, row.y * bicycle::FullSteer, 0) * (bicycle::Grip - bicycle::Stem);
        EXPECT_LT(glm::distance(rider.armature.placed(bone::Toes).position, pedal), 0.04f) << row.x;
        EXPECT_LT(glm::distance(rider.sockets.rightHand.position(), grip), 0.06f) << row.y;
        // Steering of 0 must put the rider in neither turning state.
        EXPECT_EQ(rider.animator.inState(0, "BikeViraD"), row.y > 0);
        EXPECT_EQ(rider.animator.inState(0, "BikeViraE"), row.y < 0);
    }
}

TEST_F(People, SomebodyKnockedDownLiesOnTheGroundAndIsUpAgainWhenTheRulesMoveOn) {
    const Person rival = add(cast::rival(1), Role::Rival);
    rival.animator.setInt("PipAct", 4);
    rival.animator.setInt("Act", 1);
    run(1.2f);
    EXPECT_LT(rival.sockets.head.position().y, 0.3f);
    // The test sets no parameter between the two checks, so getting up must follow from the time
    // that passes.
    run(2);
    EXPECT_GT(rival.sockets.head.position().y, 1.5f);
}

} // namespace
