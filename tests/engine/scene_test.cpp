/*
 * Tests the scene's running order, the life of components and their sequences, fixed steps with
 * interpolated drawing, and poses under parents. Most tests on callbacks use a Diarist, which
 * appends the name of its object and each callback to one string, so that order and number are
 * checked by comparing text. Frame times are chosen against a fixed step of 0.02 seconds to run a
 * known number of steps.
 */
#include "engine/scene/polyline.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Writes down every callback that it gets.
class Diarist : public Component {
public:
    Diarist(Object& object, std::string& diary) : Component(object), diary_(diary) {}

    void start() override { note("start"); }
    void fixedStep(float) override { note("step"); }
    void frame(float) override { note("frame"); }
    void animate(float) override { note("animate"); }
    void lateFrame(float) override { note("late"); }
    void onSceneEnd() override { note("end"); }

    Sequence twoSteps(float pause) {
        note("first");
        co_await wait(pause);
        note("second");
    }

private:
    void note(std::string_view what) { diary_ += object().name + std::string(what) + " "; }

    std::string& diary_;
};

struct Mover : Component {
    using Component::Component;
    void fixedStep(float) override { object().translate(axis::Right); }
};

/// Lifts the middle of its object's polyline by a metre in each fixed step.
struct Lifter : Component {
    using Component::Component;
    void fixedStep(float) override {
        // The result of find() is used unchecked, so the object must already have a polyline when
        // a step runs.
        auto& line = *object().find<Polyline>();
        line.setLocal(1, line.local(1) + axis::Up);
    }
};

} // namespace

TEST(Scene, RunsAFrameInOrderOfPhaseAndThenOfMaking) {
    std::string diary;
    Scene scene;
    auto& first = scene.create("a.").add<Diarist>(diary);
    scene.create("b.").add<Diarist>(diary);
    first.run(first.twoSteps(0.04f));
    scene.runFrame(0.04f);
    // A sequence runs up to its first wait as soon as it is handed over, hence "first" before
    // "start". The frame of 0.04 holds two fixed steps, each going through both objects, and waits
    // that are over resume between the frame and animate phases.
    EXPECT_EQ(diary, "a.first a.start b.start a.step b.step a.step b.step a.frame b.frame a.second "
                     "a.animate b.animate a.late b.late ");
}

TEST(Scene, AComponentStartsOnceWhenItIsFirstActive) {
    std::string diary;
    Scene scene;
    Object& parent = scene.create("parent");
    parent.hide();
    auto& diarist = parent.child("").add<Diarist>(diary);
    scene.runFrame(0.01f);
    diarist.disable();
    parent.show();
    scene.runFrame(0.001f);
    EXPECT_EQ(diary, "");

    for (int round = 0; round < 2; ++round) {
        diarist.enable();
        // The frames of this test add up to 0.013 seconds, less than one fixed step, so no "step"
        // appears in the diary.
        scene.runFrame(0.001f);
        diarist.disable();
    }
    EXPECT_EQ(diary, "start frame animate late frame animate late ");
}

TEST(Scene, SequencesCountScaledTimeAndOutliveDisablingButNotTheirObject) {
    std::string diary;
    Scene scene;
    scene.clock.timeScale = 0.4f;
    Object& holder = scene.create("holder");
    for (Object* object : {&scene.create("kept."), &holder.child("gone.")}) {
        auto& diarist = object->add<Diarist>(diary);
        diarist.disable();
        diarist.run(diarist.twoSteps(0.4f));
    }
    holder.destroy();
    diary.clear();

    // Scaled by 0.4, a frame of 0.02 counts as 0.008 seconds, so the wait of 0.4 takes 50 frames:
    // 49 come to only 0.392.
    for (int frame = 0; frame < 49; ++frame) scene.runFrame(0.02f);
    EXPECT_EQ(diary, "");
    scene.runFrame(0.02f);
    EXPECT_EQ(diary, "kept.second ");
    EXPECT_EQ(scene.objects().size(), 1u);
}

TEST(Scene, ComponentsThatStartedHearItEndAndTheirSequencesEndWithIt) {
    std::string diary;
    {
        Scene scene;
        auto& started = scene.create("a.").add<Diarist>(diary);
        Object& hidden = scene.create("b.");
        hidden.hide();
        hidden.add<Diarist>(diary);
        scene.runFrame(0.01f);
        started.run(started.twoSteps(1));
        diary.clear();
    }
    // The hidden object never started and so hears no end, and the waiting sequence is dropped
    // without writing its second note.
    EXPECT_EQ(diary, "a.end ");
}

TEST(Scene, ALongFrameIsCutShortAndStepsAreDrawnInterpolated) {
    Scene scene;
    Object& mover = scene.create("mover");
    mover.add<Mover>();
    const Object& rider = mover.child("rider", axis::Up);

    scene.runFrame(5);
    // Five seconds would be 250 steps, but only four are run, and the rest of the time is dropped
    // rather than made up later.
    EXPECT_FLOAT_EQ(mover.position().x, 4);
    scene.runFrame(0.005f);
    // Drawing lags behind the steps: with 0.005 of the next 0.02 gone, the mover is drawn a
    // quarter of the way from 3 to 4, and its child with it.
    EXPECT_NEAR(rider.drawnPosition().x, 3.25f, 1e-3f);
    mover.setPosition({100, 0, 0});
    EXPECT_EQ(rider.drawnPosition(), Vec3(100, 1, 0));
}

TEST(Polyline, ItsPointsGoWithTheirFrameAndAStepIsDrawnPartOfTheWay) {
    Scene scene;
    Object& frame = scene.create("frame", {10, 0, 0});
    frame.setLocalScale({1, 1, 4});
    auto& line = frame.add<Polyline>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 1}});
    // Added after the polyline that it looks for in each step.
    frame.add<Lifter>();
    EXPECT_EQ(line.point(2), Vec3(10, 0, 4));

    scene.runFrame(0.02f);
    scene.runFrame(0.005f);
    EXPECT_EQ(line.point(1), Vec3(10, 1, 2));
    EXPECT_NEAR(line.drawnPoint(1).y, 0.25f, 1e-4f);
    EXPECT_EQ(line.drawnPoint(0), Vec3(10, 0, 0)) << "a point that did not move is drawn where it is";

    // Outside a step, a change is drawn at once.
    line.setLocal(1, {0, 5, 0.5f});
    frame.setPosition({20, 0, 0});
    // The new height and the moved frame both show without blending: 5 up, and 0.5 along z scaled
    // by 4 gives 2.
    EXPECT_EQ(line.drawnPoint(1), Vec3(20, 5, 2));
}

TEST(Object, KeepsItsWorldPoseAcrossParentsAndMovesInMetres) {
    Scene scene;
    Object& small = scene.create("small", {5, 0, 0});
    small.setLocalScale(0.1f);
    small.setRotation(euler(0, 90, 0));
    Object& thing = scene.create("thing", {1, 2, 3});

    thing.setParent(&small);
    EXPECT_LT(glm::distance(thing.position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(thing.scale(), Vec3(1)), 1e-4f);
    small.translate(axis::Forward);
    // The parent's forward is +x after its turn, and the child goes a full metre that way although
    // the parent's scale is 0.1.
    EXPECT_LT(glm::distance(thing.position(), Vec3(2, 2, 3)), 1e-4f);

    // A scale of zero cannot be inverted, yet a child given a world position must still end up
    // there.
    small.setLocalScale({1, 1, 0});
    thing.setPosition({6, 7, 8});
    EXPECT_LT(glm::distance(thing.position(), Vec3(6, 7, 8)), 1e-4f);
}
