/*
 * Sets off effects in a small scene, lets time run and reads what came of them. The sparks are
 * measured on the screen of the fixture's camera, the impacts are counted by a callback, and the
 * animator is watched while its object moves in and out of view.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_renderer.h"
#include "game/effects/fx_time.h"
#include "game/effects/otz.h"
#include "scenes/common/effects.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Effect : testing::Test, Bench {
    Camera& camera = scene.create("Camera").add<Camera>();
};

TEST_F(Effect, SparksFarAwayStillFillPartOfThePictureAndThenGo) {
    art::Library library;
    const scenes::Effects effects = scenes::makeEffects({scene, game, library});
    // A copy, so that the last line can tell whether the sparks drew from the game's own
    // generator: if they did, the two next numbers would differ.
    Random untouched = game.random;
    effects.sparks({{0, 0, 150}});
    run(0.2f);
    const Bounds box = scene.findObject("Effect")->find<ParticleRenderer>()->worldBounds();
    EXPECT_GT(camera.toScreen({0, box.max.y, 150}).y - camera.toScreen({0, box.min.y, 150}).y, 30);

    run(4);
    EXPECT_EQ(scene.findObject("Effect"), nullptr);
    EXPECT_EQ(game.random.below(1 << 30), untouched.below(1 << 30));
}

TEST_F(Effect, AnImpactShowsOnceForALandingOnTheGroundAndNotForOtherThings) {
    for (const auto& [tag, expected] : {std::pair(game::tag::Chao, 1), {game::tag::Madeira, 0}}) {
        Object& floor = scene.create("Floor", {0, -0.5f, 0});
        floor.tag = tag;
        floor.add<BoxCollider>(Vec3(20, 1, 20), Touch::Solid, ContactFilter{});
        // Its underside is at 0.2 and the floor's top at 0, which leaves a short fall.
        Object& crate = scene.create("Crate", {0, 0.7f, 0});
        crate.add<BoxCollider>(Vec3(1), Touch::Solid, ContactFilter{});
        crate.add<RigidBody>(1.0f);
        int impacts = 0;
        crate.add<game::FxTime>(game, [&](const Pose&) { ++impacts; });
        run(2);
        EXPECT_EQ(impacts, expected) << tag;
        floor.destroy();
        crate.destroy();
    }
}

TEST_F(Effect, AnAnimatorRestsWhileItsObjectIsOutOfView) {
    Object& object = scene.create("Attendant", {0, 0, -5});
    object.add<VisibilityProbe>(Bounds::around({}, Vec3(1)));
    auto& animator = object.add<Component>();
    object.add<game::Otz>(game, animator);
    // Out of view again at the end, to show that a rested animator wakes and can rest once more.
    for (const bool inView : {false, true, false}) {
        object.setPosition({0, 0, inView ? 5 : -5});
        run(0.1f);
        EXPECT_EQ(animator.enabled(), inView);
    }
}

} // namespace
