/*
 * Runs animator states, blends, layers and cloth on a puppet of two bones, and solves a two-bone
 * limb by itself. The clips write a plain number into each bone's x, so the pose tells directly
 * which clips were mixed and in what shares. In the fixture play comes first: it fills the graph,
 * adds the animator and runs a frame of zero seconds, after which a test sets parameters, lets
 * time run and reads x.
 */
#include "engine/anim/cloth.h"
#include "engine/anim/graph_animator.h"
#include "engine/anim/two_bone.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// Slides both bones along x, each from its parent.
AnimClipRef slide(float from, float to, float seconds = 1,
                  AnimClip::Ending ending = AnimClip::Ending::Loops) {
    // The position follows the phase in a straight line, so a clip from 0 to 4 over 4 seconds has
    // x equal to the seconds played. Equal ends make a still pose.
    return std::make_shared<AnimClip>(2, seconds, ending, 4, [=](float phase, std::span<Pose> bones) {
        for (Pose& bone : bones) bone.position.x = glm::mix(from, to, phase);
    });
}

AnimState::Condition actIs(int value) {
    return [=](const Animator& animator) { return animator.getInt("Act") == value; };
}

struct Anim : testing::Test, Bench {
    Skeleton skeleton{{{Skeleton::NoParent, {}}, {0, {0, 1, 0}}}};
    Object& object = scene.create("Puppet");
    MeshRenderer& renderer = object.add<MeshRenderer>(std::make_shared<Mesh>(), makeMaterial());
    Armature& armature = object.add<Armature>(skeleton, renderer);
    AnimGraph graph{0, 2, {}};

    Animator& play(std::vector<AnimLayer> layers) {
        graph.layers = std::move(layers);
        // An armature that is not seen is otherwise posed only now and then, and x would lag
        // behind the animator.
        armature.alwaysPosed = true;
        auto& animator = object.add<GraphAnimator>(graph, armature);
        scene.runFrame(0);
        return animator;
    }
    float x(int bone = 0) const { return armature.edit()[bone].position.x; }
};

TEST_F(Anim, FadesToTheFirstWantedStateWithoutJumpingWhenInterrupted) {
    // The order of the states matters, as the first one whose condition holds is taken; "Rest" has
    // no condition and catches what the others leave.
    Animator& animator = play({{{{"One", slide(1, 1), actIs(1), 0.4f},
                                 {"Two", slide(-1, -1), actIs(2), 0.4f},
                                 {"Rest", slide(0, 0), {}, 0.4f}}}});
    animator.setInt("Act", 1);
    run(0.2f);
    EXPECT_TRUE(animator.inState(0, "One"));
    // After 0.2 of the 0.4 seconds of fading, x is halfway from Rest at 0 to One at 1.
    EXPECT_NEAR(x(), 0.5f, 0.01f);

    for (int frame = 0; frame < 60; ++frame) {
        const float before = x();
        // For 30 frames the wanted state changes every second frame, so each fade is cut off after
        // 0.04 seconds. The other 30 frames last 0.6 seconds, enough for the fade to Two to
        // finish.
        animator.setInt("Act", frame < 30 ? frame / 2 % 3 : 2);
        run(0.02f);
        EXPECT_LT(std::abs(x() - before), 0.2f) << frame;
    }
    EXPECT_FLOAT_EQ(x(), -1);
}

TEST_F(Anim, MixesTheNearestClipsOfABlendAndHoldsAtItsEnds) {
    Animator& animator =
        play({{{{"Go", Motion("Speed", {{0, slide(0, 0)}, {1, slide(10, 10)}, {3, slide(20, 20)}})}}}});
    // Speed 0.5 lies halfway between the clips at 0 and 1 and gives 5; 2 lies halfway between
    // those at 1 and 3 and gives 15. Both -1 and 9 fall outside and get the clip at the nearer
    // end.
    for (const Vec2& row : {Vec2(-1, 0), Vec2(0.5f, 5), Vec2(2, 15), Vec2(9, 20)}) {
        animator.setFloat("Speed", row.x);
        run(0.02f);
        EXPECT_FLOAT_EQ(x(), row.y) << row.x;
    }
}

TEST_F(Anim, ALayerMovesOnlyItsMaskByItsWeightAndAnEmptyStateLetsTheBaseThrough) {
    // The mask leaves out bone 0, which stays at the base's 2. At weight 0.5 bone 1 comes to 4,
    // halfway between 2 and 6, until the state without a clip lets the 2 through again.
    Animator& animator = play({{{{"Base", slide(2, 2)}}},
                               {.states = {{"Over", slide(6, 6), actIs(0)}, {"None", {}}}, .mask = {0, 1}}});
    animator.setLayerWeight(1, 0.5f);
    run(0.02f);
    EXPECT_FLOAT_EQ(x(0), 2);
    EXPECT_FLOAT_EQ(x(1), 4);
    animator.setInt("Act", 1);
    run(0.3f);
    EXPECT_FLOAT_EQ(x(1), 2);
}

TEST_F(Anim, UnseenItKeepsTimeAndDisabledItHoldsItsPose) {
    Animator& animator = play({{{{"Once", slide(0, 4, 4, AnimClip::Ending::Holds)}}}});
    armature.alwaysPosed = false;
    int poses = 0;
    for (int frame = 0; frame < 50; ++frame) {
        const float before = x();
        run(0.02f);
        poses += x() != before;
    }
    EXPECT_LT(poses, 6);

    armature.alwaysPosed = true;
    animator.disable();
    run(1);
    animator.enable();
    run(0.02f);
    // The 50 unseen frames counted as one second, but the second spent disabled did not: one more
    // frame of 0.02 gives 1.02.
    EXPECT_NEAR(x(), 1.02f, 1e-3f);
    run(5);
    EXPECT_FLOAT_EQ(x(), 4);
}

TEST_F(Anim, ClothTrailsWithinItsSlackNeverEntersTheBodyAndSurvivesAJump) {
    const Cloth::Flap flaps[] = {{1, {0, 0, -1}, 0.05f}};
    auto& cloth = object.add<Cloth>(armature, flaps);
    const auto farthestBack = [&](Vec3 wind, float frameSeconds) {
        cloth.externalAcceleration = wind;
        float back = 0;
        for (int frame = 0; frame < 100; ++frame) {
            // The jump halfway through must not show in the offset, which is measured in the
            // object's own space.
            if (frame == 50) object.translate({100, 0, 0});
            scene.runFrame(frameSeconds);
            const Vec3 offset = armature.placed(1).position - Vec3(0, 1, 0);
            EXPECT_LE(glm::length(offset), 0.0501f);
            EXPECT_LE(offset.z, 1e-6f);
            back = std::max(back, -offset.z);
        }
        return back;
    };
    // Wind toward positive z presses the flap against the body, so it hardly moves; the opposite
    // wind must carry it out over more than half its slack, in long frames too.
    EXPECT_LT(farthestBack({0, 0, 4}, 0.016f), 0.005f);
    EXPECT_GT(farthestBack({0, 0, -4}, 0.016f), 0.03f);
    EXPECT_GT(farthestBack({0, 0, -4}, 0.08f), 0.03f);

    cloth.disable();
    run(0.02f);
    EXPECT_EQ(armature.placed(1).position, Vec3(0, 1, 0));
}

TEST(TwoBoneLimb, ReachesItsTargetOrStretchesTowardIt) {
    const TwoBoneLimb leg{0.4f, 0.5f, 1};
    for (const Vec3& target : {Vec3(0, -0.7f, 0.1f), Vec3(0.3f, -0.2f, -0.3f), Vec3(0, -3, 0)}) {
        const auto [upper, lower] = leg.reach(target, axis::Forward);
        // Both rotations are measured from the limb's root, so the lower one is applied without
        // the upper one. The last target is 3 away, beyond the 0.9 that the bones span together,
        // and is replaced by the point at 0.9 on the way there.
        const Vec3 knee = upper * Vec3(0, -0.4f, 0);
        const Vec3 nearest = glm::normalize(target) * std::min(glm::length(target), 0.9f);
        EXPECT_LT(glm::distance(knee + lower * Vec3(0, -0.5f, 0), nearest), 2e-3f);
        EXPECT_GT(knee.z, nearest.z / 2);
    }
}

} // namespace
