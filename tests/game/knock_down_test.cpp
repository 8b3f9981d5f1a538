/*
 * Checks when a player is knocked down, what follows and when, by changing the game state or
 * calling the trigger callback directly and then running the scene. The first test samples the
 * timeline of one knock-down, the second gives cases that must not start one, and the third asks
 * again while one is running.
 */
#include "engine/physics/collider.h"
#include "game/player/invent_knock_down.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

struct KnockDownRule : testing::Test, Bench {
    static constexpr Vec3 SecondRespawn{20, 0, 0};

    Object& player = scene.create("Player");
    AudioSource& hit = player.add<AudioSource>(std::make_shared<AudioClip>("hit", 1.0f));
    // The respawn poses are a list whose third entry is the one that area 2 leads to. The others
    // stay at the origin, so a wrong choice shows in the player's position.
    InventKnockDown& rule =
        player.add<InventKnockDown>(game, InventKnockDown::Links{player,
                                                                 {0, 0, 10},
                                                                 {0, 0, 2},
                                                                 {Pose{}, Pose{}, Pose{SecondRespawn}},
                                                                 scene.create("Follower"),
                                                                 hit});

    // Calls the rule itself instead of waiting for physics to find an overlap. What counts is the
    // name of the object touched.
    void touch(const char* name) {
        rule.onTriggerEnter(scene.create(name).add<BoxCollider>(Vec3(1), Touch::Trigger));
    }
};

TEST_F(KnockDownRule, ARunOverDragsSlowsAndRespawnsOnItsTimeline) {
    state.save.playerArea = 2;
    touch("ColCar03");
    // The moments come in pairs 0.05 s either side of a change: time slows at 0.5 s, is normal
    // again at 2 s, and the body stops being limp at 4 s.
    const struct {
        double seconds;
        bool limp;
        float timeScale;
        PlayerMode mode;
    } moments[] = {{0.45, true, 1, PlayerMode::OnFoot},        {0.55, true, 0.4f, PlayerMode::OnFoot},
                   {1.95, true, 0.4f, PlayerMode::OnFoot},     {2.05, true, 1, PlayerMode::OnFoot},
                   {3.95, true, 1, PlayerMode::OnFoot},        {4.05, false, 1, PlayerMode::OnFoot},
                   {5.45, false, 1, PlayerMode::CameraReturn}, {6.75, false, 1, PlayerMode::CameraReturn}};
    for (const auto& moment : moments) {
        while (scene.clock.now() < moment.seconds) run(0.02f);
        SCOPED_TRACE(moment.seconds);
        EXPECT_EQ(state.movPlayer.ragDoll, moment.limp);
        EXPECT_EQ(state.movPlayer.knockedDown(), moment.limp);
        EXPECT_EQ(scene.clock.timeScale, moment.timeScale);
        EXPECT_EQ(state.movPlayer.movAct, moment.mode);
        EXPECT_EQ(state.menu.movOff, ControlLock::Locked);
    }
    EXPECT_TRUE(between(player.position().z, 4, 7));

    run(0.1f);
    EXPECT_EQ(player.position(), SecondRespawn);
    EXPECT_TRUE(state.movPlayer.onFoot());
    EXPECT_EQ(state.menu.movOff, ControlLock::Free);
}

TEST_F(KnockDownRule, NothingHappensInTheCarAfterACrashIntoTrafficOrOnAShortDrop) {
    // Each touch lacks one condition: this name is no hit, the next finds the player in a car, and
    // the third finds `colCarOut` set.
    touch("Car01Trig");
    state.movPlayer.movAct = PlayerMode::Car;
    touch("ColCar01");
    state.movPlayer.movAct = PlayerMode::OnFoot;
    state.car.colCarOut = true;
    touch("Car04mov");
    // Exactly 0.6 is still a short drop, while the next test starts a knock-down with 0.61.
    state.movPlayer.airTime = 0.6f;
    run(0.1f);
    EXPECT_FALSE(state.movPlayer.knockedDown());
}

TEST_F(KnockDownRule, OneAskedForWhileAnotherRunsIsDropped) {
    state.movPlayer.airTime = 0.61f;
    run(7.5f);
    EXPECT_EQ(state.movPlayer.airTime, 0);
    // Asks twice more, by the flag and by a touch, before control is free again.
    state.invent.hitCrash = true;
    touch("Car02mov");
    run(2);
    ASSERT_EQ(state.menu.movOff, ControlLock::Free);

    // This spot is no respawn, so a knock-down that had been queued would give itself away by
    // moving the player within the 10 s.
    player.setPosition({5, 0, 5});
    run(10);
    EXPECT_EQ(player.position(), Vec3(5, 0, 5));
}

} // namespace
