/*
 * Pins down which way the angles turn and how lookRotation and smoothApproach behave.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Math, AnglesFollowTheGamesConventions) {
    // A pitch of 340 is 20 degrees upward, so positive pitch looks down.
    EXPECT_NEAR((euler(340, 0, 0) * axis::Forward).y, std::sin(glm::radians(20.0f)), 1e-5);
    EXPECT_NEAR((euler(0, 90, 0) * axis::Forward).x, 1, 1e-5);
    EXPECT_NEAR((euler(0, 0, 90) * axis::Up).x, -1, 1e-5);

    // Angles read back lie from 0 up to 360, and a pitch past the vertical returns as an equal
    // rotation: 120 becomes 60 with yaw and roll of 180.
    const std::pair<Vec3, Vec3> readBack[]{{{-20, -30, 400}, {340, 330, 40}},
                                           {{340, 25, 0}, {340, 25, 0}},
                                           {{120, 0, 0}, {60, 180, 180}},
                                           {{270, 40, 0}, {270, 40, 0}}};
    for (const auto& [given, expected] : readBack)
        EXPECT_LT(glm::distance(eulerOf(euler(given)), expected), 0.05f) << given.x;
}

TEST(Math, LookRotationCopesWithLookingAlongUp) {
    // Along up or down, the up axis no longer fixes a sideways direction, so only the forward axis
    // is compared.
    for (const Vec3 direction : {Vec3(1, 2, 3), axis::Up, -axis::Up})
        EXPECT_LT(glm::distance(lookRotation(direction) * axis::Forward, glm::normalize(direction)), 1e-5f);
}

TEST(Math, SmoothApproachIsSlow) {
    float value = 0;
    // Fifty steps of 0.02 make one second.
    for (int step = 0; step < 50; ++step) value = smoothApproach(value, 1, 2, 0.02f);
    EXPECT_NEAR(value, 0.21f, 0.005f);
}
