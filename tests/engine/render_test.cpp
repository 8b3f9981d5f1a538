/*
 * Tests what the renderer decides before anything is drawn: what is in view, where points land on
 * the screen, and how objects are grouped and ordered into draws. The fixture builds on Bench for
 * its scene and adds a camera, a cube and a material. gather() runs a frame and then fills the
 * draw list from the camera's view, so a test changes the scene, gathers and inspects the list.
 * Other tests ask the camera, view or renderer directly.
 */
#include "art/common/mesh_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Watcher : Component {
    using Component::Component;
    void onVisible() override { heard += '+'; }
    void onInvisible() override { heard += '-'; }

    std::string heard;
};

MeshRef cube() {
    art::MeshBuilder builder;
    builder.box({}, Vec3(1));
    return builder.finish();
}

struct Rendering : testing::Test, Bench {
    Camera& camera = scene.create("Camera").add<Camera>();
    MeshRef mesh = cube();
    MaterialRef material = makeMaterial();
    DrawList list;

    MeshRenderer& addCube(Vec3 position) {
        return scene.create("Cube", position).add<MeshRenderer>(mesh, material);
    }

    // The frame must run first, so that the view and the list are made from the scene as the test
    // has just left it. The list is refilled, not added to.
    void gather() {
        run(0.02f);
        const View view(camera);
        list.gather(scene, view, Lighting(scene, view, {}), 1, 720);
    }
};

TEST_F(Rendering, AnObjectHearsOnceOfEachComingIntoViewAndEachLeaving) {
    MeshRenderer& renderer = addCube({0, 0, 10});
    renderer.viewDistance = 50;
    Object& object = renderer.object();
    const auto& watcher = object.add<Watcher>();

    // The changes build on one another, and each string is the whole history, so a repeated call
    // would show. At 100 metres the cube is beyond its view distance of 50, yet a field of view of
    // 8 brings it back: the distance reaches further as the view narrows.
    const std::pair<std::function<void()>, std::string_view> steps[] = {
        {[] {}, "+"},
        {[&] {
             object.setPosition({0, 0, -10});
         },
         "+-"},
        {[&] { camera.object().rotate(0, 180, 0); }, "+-+"},
        {[&] {
             object.setPosition({0, 0, -100});
         },
         "+-+-"},
        {[&] { camera.fieldOfView = 8; }, "+-+-+"},
        {[&] { renderer.layers = 2; }, "+-+-+-"},
        {[&] { camera.mask = 3; }, "+-+-+-+"},
        {[&] { object.hide(); }, "+-+-+-+-"},
    };
    for (const auto& [change, heard] : steps) {
        change();
        run(0.1f);
        EXPECT_EQ(watcher.heard, heard);
        EXPECT_EQ(renderer.visible(), heard.back() == '+');
    }
}

TEST_F(Rendering, PointsLandOnTheScreenWithXRightAndYUp) {
    camera.fieldOfView = 90;
    camera.object().setPose({{5, 0, 0}, euler(0, 90, 0)});
    // Turned by 90 degrees, the camera looks along +x with -z to its right, so the point is 10
    // ahead, 10 right and 5 up. Half the height covers 10 there, which gives 640 + 360 across and
    // 360 + 180 = 540 up.
    EXPECT_LT(glm::distance(camera.toScreen({15, 5, -10}), Vec3(640 + 360, 540, 10)), 0.01f);
    EXPECT_LT(camera.toViewport({0, 0, 0}).z, 0);

    camera.orthographicHalfHeight = 20;
    // Without perspective the depth of 495 does not matter: 10 of a half height of 20 is 0.5 +
    // 0.25.
    EXPECT_NEAR(camera.toViewport({500, 10, 0}).y, 0.75f, 1e-4f);
}

TEST_F(Rendering, ANarrowScreenSeesAsMuchAcrossAsAWideOneAndMoreUpAndDown) {
    camera.fieldOfView = 90;
    const Vec3 wideEdge{16.0f / 9, 0, 1}, top{0, 1, 1};
    for (const IVec2 screen : {IVec2(1280, 720), IVec2(2520, 1080)}) {
        scene.screenSize = screen;
        EXPECT_NEAR(camera.toViewport(top).y, 1, 1e-4f) << screen.x;
    }

    scene.screenSize = {960, 720};
    EXPECT_NEAR(camera.toViewport(wideEdge).x, 1, 1e-4f);
    // At 4:3 the half width stays 16/9, so the half height grows to (16/9) / (4/3) = 4/3, and a
    // point 1 up lands 0.75 of the way to the edge.
    EXPECT_NEAR(camera.toViewport(top).y, 0.5f + 0.5f * 0.75f, 1e-4f);
    camera.narrowestAspect = 0;
    EXPECT_NEAR(camera.toViewport(top).y, 1, 1e-4f);
}

TEST_F(Rendering, TheSkyIsLeftOutOnlyBelowRowsWhoseEveryRayPointsUnderTheHorizon) {
    constexpr float Sine = 0.05f;
    struct Case {
        Vec3 angles;
        float lowest, highest;
    };
    // Pitch, yaw and roll, and where the floor may lie.
    const Case cases[]{{{0, 0, 0}, -0.3f, 0}, {{0, 120, 25}, -1, 0},   {{-50, 40, 0}, -9, -1},
                       {{80, 0, 0}, 1, 1e6f}, {{30, -60, -40}, -1, 1}, {{-89, 0, 0}, -1e6f, -1}};
    for (const Case& c : cases) {
        camera.object().setRotation(euler(c.angles));
        const View view(camera);
        const float floor = view.floorOfSky(Sine);
        // These bounds keep the answer useful: a floor that is always very low would pass the ray
        // check below but leave out no sky. The floor is in half heights, so 1 or more means that
        // no sky is in view and -1 or less that no row can be skipped.
        EXPECT_GE(floor, c.lowest) << c.angles.x << " " << c.angles.y;
        EXPECT_LE(floor, c.highest) << c.angles.x << " " << c.angles.y;
        const Vec3 right = view.eye.rotation * axis::Right * view.halfSize.x;
        const Vec3 up = view.eye.rotation * axis::Up * view.halfSize.y;
        for (float x = -1; x <= 1; x += 0.05f) {
            for (float y = -1; y <= 1; y += 0.05f) {
                const bool skyward = glm::normalize(view.forward() + right * x + up * y).y >= -Sine;
                ASSERT_TRUE(!skyward || y >= floor)
                    << c.angles.x << " " << c.angles.z << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Rendering, LikeCopiesShareADrawUnlessMirroredTintedOrFarOff) {
    for (const float x : {-2, 0, 2}) addCube({x, 0, 10});
    addCube({0, 0, -10});
    gather();
    ASSERT_EQ(list.solid.size(), 1);
    EXPECT_EQ(list.solid[0].instanceCount, 3);

    // Mirroring turns the winding of the triangles over, so this copy cannot share a draw with the
    // others. With the tinted cube and the far one, which takes its coarse mesh beyond 40, that
    // makes four.
    addCube({0, 2, 10}).object().setLocalScale({-1, 1, 1});
    addCube({0, 2, 12}).palette = {makeMaterial()};
    const MeshRef coarse = cube();
    addCube({0, 0, 80}).levels = {{40, coarse}};
    gather();
    ASSERT_EQ(list.solid.size(), 4);
    EXPECT_EQ(*list.solid.back().mesh, coarse);
}

TEST_F(Rendering, SolidsAreDrawnNearestFirstAndCutOutsAfterThem) {
    const MaterialRef leaves = makeMaterial({.blend = Blend::Cutout});
    const MaterialRef far = makeMaterial();
    // Made in neither the expected order nor its reverse, so the order of making cannot pass for
    // sorting. The leaves are nearest and still come last.
    addCube({0, 0, 40}).material = far;
    addCube({0, 0, 5}).material = leaves;
    addCube({0, 0, 10});
    gather();
    std::vector<const Material*> order;
    for (const DrawList::Batch& batch : list.solid) order.push_back(batch.material);
    EXPECT_EQ(order, (std::vector<const Material*>{material.get(), far.get(), leaves.get()}));
}

TEST_F(Rendering, WhatIsOutOfViewCastsOnlyIfItsShadowFallsTowardTheView) {
    Object& sun = scene.create("Sun");
    sun.add<Light>(Light::Kind::Sun);
    addCube({0, 1, -3});
    // The cube is behind the camera. At yaw 0 the sun shines forward and 15 degrees down, so a
    // shadow from 1 metre up falls about 3.7 metres ahead, into view; at 180 it falls away from
    // it.
    for (const auto& [yaw, casters] : {std::pair(0.0f, 1), {180.0f, 0}}) {
        sun.setRotation(euler(15, yaw, 0));
        gather();
        EXPECT_TRUE(list.solid.empty());
        EXPECT_EQ(list.casters.size(), casters) << yaw;
    }
}

TEST_F(Rendering, AVertexTakesItsShapeThenItsBonesAndItsTint) {
    Mesh bent{.vertices{{.position{1, 0, 0}, .tint = 2}},
              .skin{{.bones{0, 1, 0, 0}, .weights{0.5f, 0.5f, 0, 0}}},
              .shapes{{{{2, 0, 0}}}}};
    const SkinMatrices bones{Mat4(1), matrixOf({}, euler(0, 0, 90))};
    MeshRenderer& renderer = addCube({});
    renderer.skin = &bones;
    renderer.palette = {material, makeMaterial({.color = rgb(0xFF8000)})};
    renderer.setShapeWeight(0, 50);

    std::vector<PosedVertex> posed;
    appendPosed(renderer, bent, posed);
    // Half of the shape's offset moves the vertex from 1 to 2 along x. One bone leaves it there
    // and the other turns it to (0, 2, 0); half of each gives (1, 1, 0). Bones before shape would
    // give (1.5, 0.5, 0).
    EXPECT_LT(glm::distance(posed.at(0).position, Vec3(1, 1, 0)), 1e-5f);
    // A tint of 2 picks the second entry of the palette, so tints count from one.
    EXPECT_EQ(posed.at(0).color, Color8(255, 128, 0, 255));
}

TEST_F(Rendering, RibbonsShareADrawAndSurvivePointsThatCoincideOrLineUpWithTheEye) {
    // A step of zero puts all five points in one place, and a step along z lines them up with the
    // eye; either way there is no sideways direction to normalize.
    for (const Vec3 step : {Vec3(1, 1, 0), Vec3(0), Vec3(0, 0, 1)}) {
        std::vector<Knot> points;
        for (const float k : {0, 1, 1, 2, 2})
            points.emplace_back(scene.create("Point", Vec3(0, 0, 9) + step * k));
        // Each line has a material of its own with like settings, and the three still share one
        // batch.
        scene.create("Line").add<LineRenderer>(points, RibbonStyle{makeMaterial()});
    }
    gather();
    EXPECT_EQ(list.sprites.batches.size(), 1);
    for (const auto& vertex : list.sprites.vertices) EXPECT_TRUE(std::isfinite(glm::length(vertex.position)));
}

TEST_F(Rendering, ATrailReachesBackItsSecondsAtAnyFrameRate) {
    Object& object = scene.create("Kite");
    const auto& trail = object.add<TrailRenderer>(RibbonStyle{material}, 1.0f);
    for (const float frame : {1 / 144.0f, 1 / 20.0f}) {
        for (float time = 0; time < 2; time += frame) {
            object.translate({10 * frame, 0, 0});
            scene.runFrame(frame);
        }
        EXPECT_NEAR(trail.worldBounds().size().x, 10, 0.7f);
        // At 144 frames a second a mark for each frame would make about 144 in the trail's second,
        // so marks must be set more sparsely than frames.
        EXPECT_LT(trail.marks().size(), 30);
    }
}

} // namespace
