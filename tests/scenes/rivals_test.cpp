/*
 * Puts rival rigs into a chosen situation, lets frames run, and checks what they made of it:
 * attacks, contacts, falls, relaunches, places and markers. The reference that `callOut` returns
 * is live, so a test writes to it to force a decision and reads the outcome from it after the run.
 * Contacts that a test stages go straight to the handlers and so happen at a known moment. Loops
 * over several cases reuse one fixture, so each turn has to set up again whatever the turn before
 * has changed.
 */
#include "engine/render/line_renderer.h"
#include "engine/ui/placement.h"
#include "game/rivals/rig_bot.h"
#include "game/rivals/rig_guia.h"
#include "game/rivals/rig_lin.h"
#include "kite_field.h"
#include "scenes/city/layout.h"

using namespace game;

namespace {

struct Rivals : KiteField {
    // Calls the line's trigger handler directly, so the contact is told to one side only; a
    // meeting of two lines takes two calls.
    void touch(Rig rig, const Collider& other) { part(rig, "Line").find<RigLin>()->onTriggerEnter(other); }

    /// Seconds until a cut kite is on a line again, up to 100.
    float timeRelaunch(const RigState& rig) {
        // Each turn is one frame of 0.08 s, so a caller that expects a certain time has to leave
        // some room. A kite that stays down gives 100 or a little more, which stands for never,
        // and one that is already on its line gives 0.
        float seconds = 0;
        for (; rig.pip.relo == KiteState::Cut && seconds < 100; seconds += 0.08f) run(0.08f, 0.08f);
        return seconds;
    }
};

TEST(RigGuia, NamesTheRollThatPointsTheNoseAtTheTarget) {
    Bench bench;
    Object& target = bench.scene.create("Target");
    bench.scene.create("KitePoint").add<RigGuia>(bench.game, Rig::B07, target);
    RigState::Eixo& reel = bench.state.rig(Rig::B07).eixo;
    reel.ativo = true;
    for (const float roll : {0, 90, 315, 180, 225, 45}) {
        // The target stands 10 degrees past the roll, less than half of a 45 degree step, so the
        // answer has to be rounded back: a target at 100 degrees gives 90, and one at 325 gives
        // 315.
        target.setPosition(euler(0, 0, roll + 10) * Vec3(0, 9, 2));
        bench.run(2);
        EXPECT_EQ(reel.tgtDir, roll);
    }
}

TEST_F(Rivals, AnAttackNeedsTheDieTwoLongLinesAndANearKite) {
    struct Case {
        Rig rig;
        int die;
        float playerLine, ownLine, aside;
        bool attacks;
    };
    // Rows two and three differ only in the player's line, so the limit for B03 lies between 21
    // and 23, while B04 already attacks with both lines at 17. The last two rows have an own line
    // of only 14 and a kite 60 aside.
    for (const Case c : {Case{Rig::B04, 2, 17, 17, 10, true},
                         {Rig::B03, 2, 21, 21, 10, false},
                         {Rig::B03, 2, 23, 21, 10, true},
                         {Rig::B01, 1, 30, 30, 10, false},
                         {Rig::B02, 5, 22, 14, 10, false},
                         {Rig::B05, 5, 30, 30, 60, false}}) {
        fly(c.playerLine);
        RigState& rig = callOut(c.rig, c.ownLine, c.aside);
        // Set after `callOut` and right before the run, so that the rig decides by this die.
        rig.eixo.decide = c.die;
        run(0.02f);
        // Pulling alone is no attack: the reel must be closing in as well.
        EXPECT_EQ(rig.eixo.closingIn && rig.eixo.action == ReelAction::Pull, c.attacks) << nameOf(c.rig);
        // Puts the rig away, so that the next row has only its own rig in the sky.
        part(c.rig, "Rig").hide();
    }
}

TEST_F(Rivals, AnAttackerReachesThePlayersKite) {
    fly(50);
    state.invent.shield = 1;
    RigState& rig = callOut(Rig::B01, 40);
    // Gives the attacker at most 1500 steps of 0.02 s, which is 30 s, and stops early once
    // `xpShow` leaves 0 or any tangle begins.
    for (int step = 0; step < 1500 && state.menu.xpShow == 0 && state.eixo.embol == Rig::None; ++step) {
        rig.eixo.decide = 2; // Whatever the clock has drawn.
        run(0.02f);
    }
    // Either end counts as having reached the player: the attacker lost its kite, or it is the one
    // in the tangle. A tangle with another rig would end the loop but fail here.
    EXPECT_TRUE(rig.pip.relo == KiteState::Cut || state.eixo.embol == Rig::B01);
}

TEST_F(Rivals, LeftAloneAKiteStaysInTheSkyAndOnItsReel) {
    const RigState& rig = callOut(Rig::B06, 1);
    // The line starts at 1, far below the range checked, so the reel first gets ten seconds to let
    // it out.
    run(10);
    for (int second = 0; second < 120; ++second) {
        run(1, 0.08f);
        ASSERT_EQ(rig.pip.relo, KiteState::OnLine);
        ASSERT_TRUE(between(rig.eixo.distLin, 14, 146)) << rig.eixo.distLin;
    }
}

TEST_F(Rivals, EachKindOfLineJudgesItsOwnContacts) {
    struct Case {
        Rig one, other;
        // The stronger line cuts the other and pays for it, 101 falling to 91 for B01 but only to
        // 99 for Fnd. At equal strength B01 and B02 cut each other, while Fnd alone is cut by B07.
        // Pro leaves both lines whole, even at 50 against 100.
        int strength; ///< Of `one`, against 100.
        bool oneCut, otherCut;
        int left;
    };
    for (const Case c : {Case{Rig::B01, Rig::B02, 101, false, true, 91},
                         {Rig::B01, Rig::B02, 100, true, true, 100},
                         {Rig::Fnd, Rig::B07, 101, false, true, 99},
                         {Rig::Fnd, Rig::B07, 100, true, false, 100},
                         {Rig::Pro, Rig::B07, 50, false, false, 50},
                         {Rig::Fnd, Rig::Pro, 50, false, false, 50}}) {
        // Rows in a row use the same rigs, so each needs a new game before its strengths are set;
        // otherwise it would begin with lines that the last row cut.
        state.beginGame();
        state.rig(c.one).lin.hp = c.strength;
        state.rig(c.other).lin.hp = 100;
        // Both sides hear of the contact before any frame runs, so each judges by the strengths of
        // the row.
        touch(c.one, lineOf(c.other));
        touch(c.other, lineOf(c.one));
        run(0.5f);
        EXPECT_EQ(state.rig(c.one).lin.cutLin, c.oneCut) << nameOf(c.one) << c.strength;
        EXPECT_EQ(state.rig(c.other).lin.cutLin, c.otherCut) << nameOf(c.one) << c.strength;
        EXPECT_EQ(state.rig(c.one).lin.hp, c.left);
    }
}

TEST_F(Rivals, TheGroundTakesALongLineButNotDuringAMoveBetweenAreas) {
    RigState& pro = callOut(Rig::Pro, 7);
    state.proAi.x1 = true;
    // Two touches must leave the kite up before the one that fells it: this one with a line of 7,
    // and the next with a line of 9 while `arena` is -1.
    touch(Rig::Pro, earth());
    pro.eixo.distLin = 9;
    state.save.arena = -1;
    touch(Rig::Pro, earth());
    EXPECT_EQ(pro.pip.relo, KiteState::OnLine);

    state.save.arena = 0;
    // The line is still 9 long, so the valid area alone now lets the ground take it. The tangle is
    // set beforehand to show that losing the kite also ends it.
    state.eixo.embol = Rig::Pro;
    touch(Rig::Pro, earth());
    EXPECT_EQ(pro.pip.relo, KiteState::Cut);
    EXPECT_EQ(state.eixo.embol, Rig::None);
    EXPECT_EQ(state.x1arena.x1win, Outcome::Won);
}

TEST_F(Rivals, EachKindOfRigRelaunchesByItsOwnRule) {
    RigState& bot = callOut(Rig::B08, 20);
    cut(bot);
    EXPECT_NEAR(timeRelaunch(bot), 30, 0.2f);
    // `rivals` counts from 0, so B08 is at index 7.
    EXPECT_TRUE(rivals[7].landed.object.shown());
    EXPECT_NEAR(rivals[7].landed.object.position().y, Home.y, 0.6f);
    part(Rig::B08, "Rig").hide();

    RigState& companion = callOut(Rig::Fnd, 20);
    cut(companion);
    state.npc01.x1 = true;
    EXPECT_NEAR(timeRelaunch(companion), 4.8f, 0.2f);
    cut(companion);
    state.npc01.x1 = false;
    // Without `x1` or a command the companion never relaunches by itself, so the full 100 s go by.
    EXPECT_GE(timeRelaunch(companion), 100);
    state.npc01.cmd = CompanionCommand::FlyKite;
    // The kite is still down from the wait above, and the count starts anew at the command.
    EXPECT_LT(timeRelaunch(companion), 31);
}

TEST_F(Rivals, ARigPutAwayWhileItsLineFallsComesBackWithAWholeOne) {
    RigState& companion = callOut(Rig::Fnd, 20);
    const MaterialRef line = part(Rig::Fnd, "Line").find<LineRenderer>()->style.material;
    // A copy from before the cut, because `line` refers to the material itself and shows its later
    // fading.
    const Color dye = line->color;
    cut(companion);
    run(2);
    EXPECT_LT(line->color.a, dye.a);
    // Hidden two seconds into the fall, with the line partly faded, so that calling it out again
    // has to restore both the cut flag and the colour.
    part(Rig::Fnd, "Rig").hide();
    EXPECT_FALSE(callOut(Rig::Fnd, 1).lin.cutLin);
    EXPECT_EQ(line->color, dye);
}

TEST_F(Rivals, AFastBicycleFellsAFlyerAndLosesTheKite) {
    const RigState& rig = callOut(Rig::B02, 30);
    const auto& bike = scene.create("MyBike").add<SphereCollider>(0.1f, Touch::Trigger);
    Object& flyer = part(Rig::B02, "");
    // Exactly 4 is still harmless; the limit has to be passed, as 4.1 does below.
    state.bike.acel = 4;
    flyer.find<RigBot>()->onCollisionEnter(bike);
    EXPECT_EQ(rig.pip.relo, KiteState::OnLine);

    state.bike.acel = 4.1f;
    flyer.find<RigBot>()->onCollisionEnter(bike);
    // At 3.1 s the flyer is still down with its collider off, and by 3.3 s it can be hit again.
    run(3.1f);
    EXPECT_EQ(rig.pip.relo, KiteState::Cut);
    EXPECT_FALSE(flyer.find<Collider>()->enabled());
    run(0.2f);
    EXPECT_TRUE(flyer.find<Collider>()->enabled());
}

TEST_F(Rivals, ThreeOfThemKeepTheirThirdSpotInTheFourthArea) {
    state.save.arena = 4;
    run(0.02f);
    for (int number = 1; number <= RivalCount; ++number) {
        // Rigs 7, 8 and 10 are expected at their places of area 3, the others at those of area 4.
        // Numbers start at 1 and the layout's list at 0.
        const int area = number == 7 || number == 8 || number == 10 ? 3 : 4;
        EXPECT_EQ(part(rigNumbered(number), "").position(),
                  scenes::layout::area(area).rivals[number - 1].position);
    }
}

TEST_F(Rivals, AMarkerStaysOnTheScreenOnTheSideOfItsKite) {
    state.gamePlay.hud = true;
    fly(20);
    city.cameras.kite.anchor.setPosition(Home);
    const ui::Image& marker = *city.hud.layers.markers.object().children()[0]->find<ui::Image>();
    // The third place is mostly off in depth, about 73 away, yet its x of 20 still calls for the
    // right half of the screen.
    for (const Vec3 from : {Vec3(60, 0, 0), Vec3(-60, 0, 0), Vec3(20, 0, -70)}) {
        callOut(Rig::B01, 20);
        part(Rig::B01, "").setPosition(Home + from);
        run(0.1f);
        const Vec2 at = marker.element().screenPosition();
        EXPECT_TRUE(marker.enabled());
        EXPECT_TRUE(between(at.x, 0, 1280) && between(at.y, 0, 720));
        // The screen is 1280 wide, so 640 is its middle; the marker must be in the right half
        // exactly when the kite is to the right.
        EXPECT_EQ(at.x > 640, from.x > 0) << from.z;
    }
    // At 120 the rig is too far for a marker, while the 73 above was near enough.
    part(Rig::B01, "").setPosition(Home + Vec3(120, 0, 0));
    run(0.1f);
    EXPECT_FALSE(marker.enabled());
}

TEST_F(Rivals, AMarkerPutByKeepsItsColourButOneThatGoesOutStartsAfresh) {
    struct Case {
        const char* cause;
        // Brings the cause about when called with true, and ends it with false.
        std::function<void(bool)> hide;
        bool keepsColour;
    };
    const Case cases[]{
        {"indicator off", [&](bool on) { state.gamePlay.hud = !on; }, true},
        {"tangle", [&](bool on) { state.eixo.embol = on ? Rig::B02 : Rig::None; }, true},
        {"inventory", [&](bool on) { state.invent.open = on; }, true},
        {"kite down", [&](bool on) { state.eixo.ativo = !on; }, false},
        {"out of reach", [&](bool on) { part(Rig::B01, "").setPosition(Home + Vec3(on ? 160 : 60, 0, 0)); },
         false},
    };
    state.gamePlay.hud = true;
    fly(20);
    city.cameras.kite.anchor.setPosition(Home);
    const ui::Image& marker = *scene.findObject("B01MarkerPin")->find<ui::Image>();
    for (const Case& c : cases) {
        callOut(Rig::B01, 20);
        part(Rig::B01, "").setPosition(Home + Vec3(60, 0, 0));
        run(2);
        // Copied after two seconds out of view, since `marker` is the live image and its colour
        // goes on changing.
        const Color outOfView = marker.color;
        c.hide(true);
        run(0.1f);
        EXPECT_FALSE(marker.enabled()) << c.cause;
        c.hide(false);
        // Kept this short so that a marker which starts afresh is still far from its settled
        // colour; a longer run could make both kinds look alike.
        run(0.02f);
        EXPECT_TRUE(marker.enabled()) << c.cause;
        EXPECT_EQ(glm::distance(marker.color, outOfView) < 0.02f, c.keepsColour) << c.cause;
    }
}

TEST_F(Rivals, AMarkerHeldAtTheEdgeKeepsClearOfTheLinePanel) {
    state.gamePlay.hud = true;
    fly(20);
    city.cameras.kite.anchor.setPosition(Home);
    const ui::Image& marker = *city.hud.layers.markers.object().children()[0]->find<ui::Image>();
    ASSERT_TRUE(kite.linePanel.shown());
    const ui::Box panel = ui::Placement::of(kite.linePanel).bounds();
    // Set once the marker's right edge passes the panel's left edge at some height. Without it the
    // test could pass with a marker that never came near the panel.
    bool besidePanel = false;
    // The rig climbs at the left, so the held marker is tried at several heights along the edge.
    for (const float height : {0, 10, 20, 30, 45, 60, 80}) {
        callOut(Rig::B01, 20);
        part(Rig::B01, "").setPosition(Home + Vec3(-60, height, 0));
        run(0.1f);
        const ui::Box held = ui::Placement::of(marker.element()).bounds();
        besidePanel = besidePanel || held.max.x > panel.min.x;
        // Touching is clear: a turned marker's box may reach a fraction of a pixel further.
        constexpr float Touch = 0.5f;
        // Clear means wholly above or below the panel, or to its right; a place to its left is not
        // accepted.
        EXPECT_TRUE(held.max.y <= panel.min.y + Touch || held.min.y >= panel.max.y - Touch ||
                    held.min.x >= panel.max.x - Touch)
            << height;
    }
    EXPECT_TRUE(besidePanel);
}

} // namespace
