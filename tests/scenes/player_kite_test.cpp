/*
 * Tries the player's kite on its reel, its steering and its contests with rival lines. Tests put
 * the kite up with fly, set an action or press a reel button, let time run and read the shared
 * state, into which eixo is a reference. Several contests hand a collider straight to the line's
 * onTriggerEnter, while the last test sweeps two lines through each other and leaves their meeting
 * to the physics.
 */
#include "game/state/keys.h"
#include "kite_field.h"

#include <algorithm>
#include <cmath>

using namespace game;

namespace {

struct PlayerKite : KiteField {
    EixoState& eixo = state.eixo;
    Object& pivot = *scene.findObject("MyPivot");

    // Puts both kites on 50 of line, flown from 1 apart and turned alike, so that the lines run
    // side by side. The tangle itself is set in eixo.embol, not left to a collision.
    void tangleWith(Rig rig) {
        fly(50);
        callOut(rig, 50, 1);
        part(rig, "Pivot").setRotation(pivot.rotation());
        eixo.embol = rig;
        run(0.3f);
    }

    void heave(int times) {
        for (int i = 0; i < times; ++i) kite.reel.puxEmbol();
        run(0.02f);
    }
};

TEST_F(PlayerKite, EachActionChangesTheLineAtItsOwnSpeedAndWithinTheReel) {
    struct Case {
        bool EixoState::*action;
        float from, after;
        int band;
    };
    // In the one second vai adds 4, vem and puxa take 4, and desb adds 2. The ends of the reel cut
    // that short: 149 stops at 150, and from 2 vem stops at 0.45 while puxa goes down to 0.
    for (const auto [action, from, after, band] : {Case{&EixoState::vai, 48, 52, 3},
                                                   {&EixoState::vem, 27, 23, 1},
                                                   {&EixoState::puxa, 90, 86, 4},
                                                   {&EixoState::desb, 99, 101, 5},
                                                   {&EixoState::vai, 149, 150, 5},
                                                   {&EixoState::desb, 149, 150, 5},
                                                   {&EixoState::vem, 2, 0.45f, 0},
                                                   {&EixoState::puxa, 2, 0, 0}}) {
        fly(from);
        eixo.*action = true;
        run(1);
        eixo.*action = false;
        run(0.02f);
        EXPECT_NEAR(kite.assembly.parent()->localPosition().z, after, 0.09f) << from;
        EXPECT_EQ(eixo.distInt, band) << from;
    }
}

TEST_F(PlayerKite, SteeringPointsTheNoseWhereTheStickDoesAndTheKiteFollowsIt) {
    fly(60);
    for (const Vec2 stick : {Vec2(0, 100), Vec2(100, 0), Vec2(-70, 70), Vec2(-100, 0), Vec2(70, -70)}) {
        pivot.setRotation(euler(320, 0, 0));
        city.hud.sticks.steering.handle.setPosition(stick);
        eixo.desb = true;
        run(1.8f);
        const Pose before = kite.assembly.pose();
        run(0.9f);
        // Turns the kite's path into the view along its old forward direction, leaving out its
        // roll, so that x and y compare with the stick. A dot product of 0.95 allows about 18
        // degrees between them.
        const Vec3 seen = glm::inverse(lookRotation(before.rotation * axis::Forward)) *
                          (kite.assembly.position() - before.position);
        EXPECT_GT(glm::dot(glm::normalize(Vec2(seen)), glm::normalize(stick)), 0.95f) << stick.x << stick.y;
    }
}

TEST_F(PlayerKite, APullEndsInASpinThatStopsUprightUnlessThatIsSwitchedOff) {
    const auto turnsOverAfterAPull = [this] {
        fly(60);
        kite.reel.puxaOn();
        run(0.5f);
        kite.reel.puxaOff();
        float lowest = 1;
        // Samples 3.5 seconds in 175 steps. A value below 0 means that the kite was upside down at
        // some moment, even if it ends upright.
        for (int step = 0; step < 175; ++step, run(0.02f)) lowest = std::min(lowest, kite.assembly.up().y);
        EXPECT_GT(std::cos(glm::radians(pivot.localEuler().z)), 0.7f);
        return lowest < 0;
    };
    EXPECT_TRUE(turnsOverAfterAPull());
    kite.reel.rodaOn();
    EXPECT_FALSE(turnsOverAfterAPull());
}

TEST_F(PlayerKite, APauseHoldsTheKiteAndWalkingDropsTheButtons) {
    fly(30);
    state.menu.pause = true;
    const Vec3 held = kite.assembly.position() - pivot.position();
    kite.reel.vaiOn();
    run(1);
    EXPECT_LT(glm::distance(kite.assembly.position() - pivot.position(), held), 1e-3f);

    state.menu.pause = false;
    city.player.capsule.minMoveDistance = 0;
    run(1);
    // Had vai stayed pressed, this second would have paid out about 4 more, as in the table of
    // actions, and the line would be near 34.
    EXPECT_NEAR(eixo.dist, 30, 0.1f);
}

TEST_F(PlayerKite, TheReelFallsSilentInAPause) {
    const AudioSource& hiss = *scene.findObject("PlayerKite")->find<AudioSource>();
    fly(30);
    kite.reel.puxaOn();
    run(0.5f);
    ASSERT_TRUE(hiss.playing());
    state.menu.pause = true;
    run(0.1f);
    EXPECT_FALSE(hiss.playing());
}

TEST_F(PlayerKite, StrikingTheGroundCostsStrengthAndRightsTheKite) {
    fly(20);
    // The pitch at which 20 of line ends 0.4 above the ground, whose top is at Home.y. A pivot 1.4
    // above it would need asin(1 / 20), about 2.9 degrees. The roll of 170 starts the kite nearly
    // upside down, or the last check would prove nothing.
    const float pitch = glm::degrees(std::asin((pivot.position().y - Home.y - 0.4f) / 20));
    pivot.setRotation(euler(pitch, 0, 170));
    run(0.06f);
    EXPECT_TRUE(state.pipa.hit);
    EXPECT_EQ(state.invent.hp, 80);
    run(0.5f);
    EXPECT_FALSE(state.pipa.hit);
    EXPECT_GT(kite.assembly.up().y, 0.9f);
}

TEST_F(PlayerKite, TheStrongerLineOrAShieldWinsAContest) {
    struct Case {
        Rig rival;
        int strength, shield;
        bool wheelOpen, companionDuel;
        Outcome outcome;
    };
    for (const Case c : {Case{Rig::B03, 99, 0, false, false, Outcome::Won},
                         {Rig::B03, 100, 0, false, false, Outcome::Lost},
                         {Rig::B10, 300, 1, false, false, Outcome::Won},
                         {Rig::B10, 300, 0, true, false, Outcome::Open},
                         {Rig::Fnd, 50, 0, false, false, Outcome::Open},
                         {Rig::Fnd, 50, 0, false, true, Outcome::Won},
                         {Rig::Pro, 101, 0, false, false, Outcome::Lost}}) {
        // Each case starts afresh, since a contest can leave a line cut. The player has 100, which
        // beats 99 but loses to an equal 100. A shield wins even against 300.
        state.beginGame();
        state.invent = {.open = c.wheelOpen, .hp = 100, .shield = c.shield};
        state.pipa = {.relo = KiteState::OnLine, .x1 = DuelState::Running};
        state.npc01.x1 = c.companionDuel;
        state.rig(c.rival).lin.hp = c.strength;
        kite.line.onTriggerEnter(lineOf(c.rival));
        EXPECT_EQ(state.x1arena.x1win, c.outcome) << c.strength;
        EXPECT_EQ(state.rig(c.rival).pip.relo == KiteState::Cut, c.outcome == Outcome::Won);
        EXPECT_EQ(state.pipa.relo == KiteState::Cut, c.outcome == Outcome::Lost);
    }
}

TEST_F(PlayerKite, TwoQuickWinsArePaidForOnceWithAShieldOrWithWear) {
    fly(30);
    state.invent.shield = 2;
    const auto winTwice = [this] {
        for (const Rig rival : {Rig::B01, Rig::B02}) {
            kite.line.onTriggerEnter(lineOf(rival));
            run(0.6f);
        }
    };
    winTwice();
    // Each win pays 10, yet the pair costs one shield between them, from 2 to 1, and no strength.
    EXPECT_EQ(state.menu.xpShow, 20);
    EXPECT_EQ(state.invent.hp, 100);
    EXPECT_EQ(prefs.read(key::Shield), 1);

    state.invent.shield = 0;
    winTwice();
    EXPECT_TRUE(state.invent.hp >= 92 && state.invent.hp < 100) << state.invent.hp;
}

TEST_F(PlayerKite, ALostLineStaysLostWearsTheRivalsAndIsWholeAgainAfterAReload) {
    fly(30);
    state.rig(Rig::B05).lin.hp = 90;
    // The ground cuts the line first. A rival of 90 would otherwise lose to 100, so the next
    // contact must not undo the loss, though it still wears the rival by 4.
    kite.line.onTriggerEnter(earth());
    kite.line.onTriggerEnter(lineOf(Rig::B05));
    run(3.9f);
    EXPECT_EQ(state.pipa.relo, KiteState::Cut);
    EXPECT_EQ(state.rig(Rig::B05).lin.hp, 86);
    run(0.2f);
    EXPECT_TRUE(state.movPlayer.onFoot());

    const Color& colour = scene.findObject("MyLinLine")->find<LineRenderer>()->style.material->color;
    EXPECT_LT(colour.a, 0.3f);
    state.loja.corLin = 3;
    kite.line.LoadLinha();
    run(2);
    EXPECT_EQ(colour, art::LineColors[3]);
}

TEST_F(PlayerKite, ATangleLeftAloneIsLostOnTheBar) {
    tangleWith(Rig::B01);
    // Held together, as when the rival's line is the longer.
    for (int step = 0; step < 500 && eixo.embol != Rig::None; ++step, run(0.02f))
        part(Rig::B01, "KitePoint").setLocalPosition({0, 0, eixo.dist});
    EXPECT_EQ(state.pipa.relo, KiteState::Cut);
    EXPECT_EQ(state.rig(Rig::B01).pip.relo, KiteState::OnLine);
}

// A field for each second, since the lines of one tangle would meet again in setting up the next.
struct DuellistAtSecond : PlayerKite, testing::WithParamInterface<int> {};

TEST_P(DuellistAtSecond, SlipsOutOfALostTangleIfItIsEven) {
    tangleWith(Rig::Pro);
    heave(4);
    EXPECT_EQ(eixo.embol, Rig::Pro);
    // Four heaves leave the tangle standing and six end it, so the clock is set before the two
    // that decide: 0 is even and spares the rival's line, 1 lets it be cut.
    state.menu.clockS = GetParam();
    heave(2);
    EXPECT_EQ(eixo.embol, Rig::None);
    EXPECT_EQ(state.rig(Rig::Pro).pip.relo, GetParam() == 0 ? KiteState::OnLine : KiteState::Cut);
}

INSTANTIATE_TEST_SUITE_P(PlayerKite, DuellistAtSecond, testing::Values(0, 1));

TEST_F(PlayerKite, TwoLinesThatCrossAtTopSpeedMeetExactlyOnce) {
    // A pull on the shortest band is the fastest turn; on this much line it is beyond any real speed.
    constexpr float DegreesAStep = 0.6f;
    fly(140);
    RigState& rival = callOut(Rig::B01, 140);
    Object& rivalPivot = part(Rig::B01, "Pivot");
    for (int trial = 0; trial < 12; ++trial) {
        state.menu.xpShow = 0;
        for (int step = -12; step <= 12; ++step) {
            // The pitches cross where swing is 0. Trial 0 lands on that exactly at step 0, while
            // trial 6 jumps from -0.3 to 0.3, so the crossing is tried at twelve places between
            // two steps.
            const float swing = DegreesAStep * (static_cast<float>(step) + static_cast<float>(trial) / 12);
            // The rival is kept flying, so that a second entry would be a second win.
            rival.pip.relo = KiteState::OnLine;
            rival.lin.hp = -100;
            pivot.setRotation(euler(320 + swing, 0, 0));
            rivalPivot.setRotation(euler(320 - swing, -20, 0));
            run(0.02f);
            // Going back to the start can carry the lines through each other once more, and a win
            // from that must not count for this trial.
            if (step == -12) state.menu.xpShow = 0;
        }
        EXPECT_EQ(state.menu.xpShow, 10) << trial;
    }
}

} // namespace
