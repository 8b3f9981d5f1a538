/*
 * Tests callbacks, sweeps, bodies, joints, casts and the walking capsule in a small scene built
 * afresh for each test. Ears write what their object hears into one shared log, and heard() runs a
 * fixed step and takes the log away, so a test alternates between changing the scene and comparing
 * what was reported. Queries go straight to the scene's PhysicsWorld, and the capsule moves
 * without any step. Box sizes are full extents, from which the expected numbers follow.
 */
#include "art/common/mesh_builder.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

struct Ear : Component {
    Ear(Object& object, Log& into) : Component(object), log(into) {}
    // The line is written before react runs, so a reaction that destroys an object cannot change
    // or lose it.
    void note(const char* what, const Collider& other) {
        log.push_back(object().name + what + other.object().name);
        if (react) react(other);
    }
    void onTriggerEnter(const Collider& other) override { note(" enters ", other); }
    void onTriggerExit(const Collider& other) override { note(" leaves ", other); }
    void onCollisionEnter(const Collider& other) override { note(" hits ", other); }

    Log& log;
    std::function<void(const Collider&)> react;
};

struct Physics : testing::Test {
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) scene.runFrame(Clock::FixedStep);
    }
    // Steps once before taking the log, so the result also holds whatever earlier calls to step()
    // left in it.
    Log heard() {
        step();
        return std::exchange(log, {});
    }
    Object& box(const char* name, Vec3 at, Vec3 size, Touch touch, ContactFilter filter = {}) {
        Object& made = scene.create(name, at);
        made.add<BoxCollider>(size, touch, filter);
        return made;
    }
    /// Two triangles, from a corner along two sides.
    Object& sheet(const char* name, Vec3 corner, Vec3 u, Vec3 v) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{corner}, {corner + u}, {corner + u + v}, {corner + v}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Object& made = scene.create(name);
        made.add<MeshCollider>(mesh);
        return made;
    }
    void ground() { sheet("ground", {-128, 0, -128}, {0, 0, 256}, {256, 0, 0}); }
    ChainCollider& line(const char* name, Vec3 from, Vec3 to) {
        Object& root = scene.create(name);
        std::vector<Vec3> points;
        // Twenty-one points make twenty equal pieces, with point 10 exactly in the middle; the
        // crossing test relies on that joint.
        for (int i = 0; i <= 20; ++i) points.push_back(glm::mix(from, to, i / 20.0f));
        return root.add<ChainCollider>(knotsOf(root.add<Polyline>(points), 0, 20), 0.2f);
    }
    CharacterCapsule& walker(Vec3 at) {
        Object& made = scene.create("walker", at);
        // The capsule's measures scale with its object: 2.6 and 16 become 0.26 and 1.6 in the
        // world.
        made.setLocalScale(0.1f);
        return made.add<CharacterCapsule>(2.6f, 16.0f);
    }

    // Declared before the scene so that it is destroyed after it, since the ears in the scene hold
    // a reference to it.
    Log log;
    Scene scene;
};

TEST_F(Physics, BothSidesAndTheBodyHearInTheOrderOfMaking) {
    box("zone", {}, Vec3(10), Touch::Trigger).add<Ear>(log);
    box("deaf", {}, Vec3(10), Touch::Trigger, {.layer = 2, .meets = 2}).add<Ear>(log);
    Object& body = scene.create("body", {20, 0, 0});
    body.add<RigidBody>().setKinematic(true);
    // A disabled ear still hears, and a body hears for its children's colliders, after the
    // collider's own object.
    body.add<Ear>(log).disable();
    Object& sensor = body.child("sensor");
    sensor.add<SphereCollider>(0.5f, Touch::Trigger);
    sensor.add<Ear>(log);

    EXPECT_EQ(heard(), Log{});
    body.setPosition({1, 0, 0});
    EXPECT_EQ(heard(), (Log{"zone enters sensor", "sensor enters zone", "body enters zone"}));
    body.setPosition({2, 0, 0});
    EXPECT_EQ(heard(), Log{});
    // The sphere of radius 0.5 reaches back to 4.9 on both axes, but its centre is 0.4 past the
    // zone's corner each way, which is 0.57 away.
    body.setPosition({5.4f, 5.4f, 0}); // Within the bounds, but past the edge.
    EXPECT_EQ(heard(), (Log{"zone leaves sensor", "sensor leaves zone", "body leaves zone"}));
}

TEST_F(Physics, AHiddenColliderLeavesSilentlyAndEntersAnew) {
    box("zone", {}, Vec3(2), Touch::Trigger).add<Ear>(log);
    Object& thing = box("thing", {}, Vec3(1), Touch::Solid);
    EXPECT_EQ(heard(), Log{"zone enters thing"});
    thing.hide();
    EXPECT_EQ(heard(), Log{});
    thing.show();
    EXPECT_EQ(heard(), Log{"zone enters thing"});
    thing.hide();
    thing.show();
    EXPECT_EQ(heard(), Log{"zone enters thing"});
}

TEST_F(Physics, CollidersFollowScaleMeasuresAndParents) {
    ground();
    Object& root = scene.create("root", {0, 1, 0});
    root.setLocalScale(0.1f);
    Object& sensor = root.child("sensor");
    auto& collider = sensor.add<BoxCollider>(Vec3(10), Touch::Trigger);
    sensor.add<Ear>(log);
    EXPECT_EQ(heard(), Log{});
    // At a scale of 0.1 the box of 10 reaches 0.5 down from y = 1 and clears the ground; 21 makes
    // that 1.05, which dips below it.
    collider.setSize(Vec3(21));
    EXPECT_EQ(heard(), Log{"sensor enters ground"});
    sensor.dockTo(scene.create("sky", {0, 50, 0}));
    EXPECT_EQ(heard(), Log{"sensor leaves ground"});
}

TEST_F(Physics, ACallbackMayDestroyAndMakeObjects) {
    Object& coin = box("coin", {}, Vec3(1), Touch::Trigger);
    coin.add<Ear>(log).react = [&](const Collider&) {
        // This runs inside the coin's own callback. The first box is told afterwards and its ear
        // reads the coin's name, so the object must stay readable until then, while the pair with
        // the second box is dropped.
        coin.destroy();
        box("spark", {9, 0, 0}, Vec3(1), Touch::Trigger);
    };
    box("first", {-0.6f, 0, 0}, Vec3(1), Touch::Trigger).add<Ear>(log);
    box("second", {0.6f, 0, 0}, Vec3(1), Touch::Trigger).add<Ear>(log);
    EXPECT_EQ(heard(), (Log{"coin enters first", "first enters coin"}));
    EXPECT_EQ(heard(), Log{});
}

TEST_F(Physics, TwoLinesCrossingMeetExactlyOnceAtAnySpeed) {
    for (float speed : {0.03f, 0.7f, 1.3f, 4.0f}) {
        auto& a = line("a", {-50, 0, 0}, {50, 100, 0});
        auto& b = line("b", {50, 0, 5}, {-50, 100, 5}); // They cross at a joint of both.
        Vec3 crossing;
        a.object().add<Ear>(log).react = [&](const Collider& other) { crossing = a.nearestPointTo(other); };
        while (b.object().position().z > -15) {
            // translate() is swept, so even 4 metres a step cannot skip the other line;
            // setPosition() below is a jump that sweeps nothing.
            b.object().translate({0, 0, -speed});
            step();
        }
        EXPECT_EQ(heard(), (Log{"a enters b", "a leaves b"})) << speed;
        EXPECT_LT(glm::distance(crossing, Vec3(0, 50, 0)), 0.1f);

        b.object().setPosition({0, 0, 10});
        EXPECT_EQ(heard(), Log{}) << "a line that is put elsewhere sweeps nothing";
        a.object().destroy();
        b.object().destroy();
    }
}

TEST_F(Physics, ALineIsThinAgainstSceneryAndThickAgainstTriggers) {
    sheet("wall", {-5, 0, 30}, {10, 0, 0}, {0, 9.9f, 0});
    // The tail's underside is 0.15 above the line, within its 0.2 of thickness. The wall's top is
    // nearer, only 0.1 below, and still must not count until the line itself crosses it.
    box("tail", {0, 10.25f, 60}, Vec3(0.2f), Touch::Trigger);
    Object& kiteLine = line("line", {0, 10, 0}, {0, 10, 150}).object();
    kiteLine.add<Ear>(log);
    EXPECT_EQ(heard(), Log{"line enters tail"});
    kiteLine.translate({0, -0.2f, 0});
    step();
    EXPECT_EQ(std::ranges::count(heard(), "line enters wall"), 1);
}

TEST_F(Physics, AFastThinBodyLandsAndComesToRest) {
    ground();
    Object& kite = box("kite", {3, 20, 3}, {0.6f, 0.06f, 0.8f}, Touch::Solid);
    // At 0.02 seconds a step this is 1.2 metres a step, twenty times the kite's thickness, so a
    // check of end positions alone could miss the ground.
    kite.add<RigidBody>().setVelocity({0, -60, 0});
    kite.add<Ear>(log);
    step(150);
    EXPECT_NEAR(kite.position().y, 0.03f, 0.03f);
    EXPECT_EQ(heard().at(0), "kite hits ground");
}

TEST_F(Physics, ACarriedBodyIsStoppedByEveryKindOfSolid) {
    sheet("mesh", {-5, -5, 20}, {10, 0, 0}, {0, 10, 0});
    box("bodiless", {20, 0, 21}, {10, 10, 2}, Touch::Solid);
    box("kinematic", {40, 0, 21}, {10, 10, 2}, Touch::Solid).add<RigidBody>().setKinematic(true);
    float x = 0;
    for (std::string wall : {"mesh", "bodiless", "kinematic"}) {
        Object& car = box("car", {std::exchange(x, x + 20), 0, 0}, {2, 1, 4}, Touch::Solid);
        auto& body = car.add<RigidBody>();
        body.setGravity(false);
        body.setConstraints({.rotation = glm::bvec3(true)});
        car.add<Ear>(log);
        for (int i = 0; i < 60; ++i) {
            // The target is renewed from where the car is, so it goes on pushing after contact.
            // Some 22 steps bring its nose, 2 ahead of the centre, to the faces at z = 20; the
            // rest press on the wall and must log no second hit.
            body.movePosition(car.position() + Vec3(0, 0, 0.83f));
            step();
        }
        EXPECT_NEAR(car.position().z, 18, 0.1f) << wall;
        EXPECT_EQ(heard(), Log{"car hits " + wall});
        EXPECT_LT(glm::length(body.velocity()), 0.01f);
    }
}

TEST_F(Physics, ALimbHangsFromItsJointWithinItsLimit) {
    Object& trunk = box("trunk", {0, 5, 0}, Vec3(0.4f), Touch::Solid);
    auto& trunkBody = trunk.add<RigidBody>(1000.0f);
    trunkBody.setConstraints(Constraints::all());
    Object& arm = trunk.child("arm", {0.3f, 0, 0});
    arm.add<BoxCollider>(Vec3(0.6f, 0.1f, 0.1f), Touch::Solid, ContactFilter{}, Vec3(0.3f, 0, 0));
    arm.add<RigidBody>().setAngularDrag(2);
    arm.add<LimbJoint>(trunkBody, axis::Right, 45.0f, 10.0f);
    step(150);
    EXPECT_LT(glm::distance(arm.position(), Vec3(0.3f, 5, 0)), 0.03f);
    // The arm starts level and falls until the 45 degree limit holds it, where its right axis
    // points down by sin 45 = 0.707.
    EXPECT_NEAR(arm.right().y, -0.707f, 0.1f);
}

TEST_F(Physics, CastsFindTheFirstSolid) {
    ground();
    box("zone", {0, 8, 0}, Vec3(1), Touch::Trigger);
    box("roof", {0, 4, 0}, Vec3(2), Touch::Solid, {.layer = 2});
    auto& world = scene.system<PhysicsWorld>();
    EXPECT_NEAR(world.raycast({0, 10, 0}, {0, -10, 0}).value().point.y, 5, 1e-3f);
    // The last argument is a layer mask: 1 leaves out the roof on layer 2. The distance is that of
    // the ball's centre, 10 - 0.5 = 9.5.
    const Hit floor = world.sphereCast({0, 10, 0}, {0, -10, 0}, 0.5f, 1).value();
    EXPECT_TRUE(floor.collider->named("ground"));
    EXPECT_NEAR(floor.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(floor.normal.y, 1, 1e-3f);
    // The second point is where the ray ends, not a direction: it stops at 6, short of the roof's
    // top at 5.
    EXPECT_FALSE(world.raycast({0, 10, 0}, {0, 6, 0}));
}

TEST_F(Physics, AWalkerStaysGroundedOverKerbsAndStairs) {
    ground();
    box("pavement", {0, 0.15f, 6.5f}, {4, 0.3f, 9}, Touch::Solid);
    // Stair i has its top at 0.5 + 0.2 i, so the last is at 2.3, and it is 0.275 shorter at both
    // ends than the one below: the walker climbs and descends.
    for (int i = 0; i < 10; ++i)
        box("stair", {0, 0.4f + 0.2f * i, 7}, {4, 0.2f, 6 - 0.55f * i}, Touch::Solid);
    for (float pace : {0.03f, 0.15f}) {
        auto& capsule = walker({});
        float highest = 0;
        for (float z = 0; z < 12; z += pace) {
            // Each move asks for only 0.04 down, while the stairs drop 0.2 and the kerb 0.3, so at
            // the brisker pace the capsule must follow the drop by itself to stay grounded.
            capsule.move({0, -0.04f, pace});
            ASSERT_TRUE(capsule.grounded()) << z;
            highest = std::max(highest, capsule.object().position().y);
        }
        EXPECT_NEAR(highest, 2.3f, 0.03f);
        EXPECT_NEAR(capsule.object().position().z, 12, 0.2f);
        EXPECT_NEAR(capsule.object().position().y, 0, 0.01f);
        capsule.object().destroy();
    }
}

TEST_F(Physics, AWalkerSlidesIntoACornerAndNeverFallsThrough) {
    ground();
    sheet("wall", {-20, 0, 2}, {40, 0, 0}, {0, 3, 0});
    box("low wall", {6, 0.25f, 0}, {2, 0.5f, 20}, Touch::Solid);
    auto& capsule = walker({0, 30, 0});
    capsule.move({0, -10, 0});
    EXPECT_FALSE(capsule.grounded());
    capsule.move({0, -50, 0});
    for (int i = 0; i < 40; ++i) capsule.move({0.5f, -0.04f, 0.5f});
    // The wall at z = 2 less the radius of 0.26 gives 1.74. In x the low wall's face at 5 gives
    // 4.74, within the tolerance; at 0.5 high it is not stepped over, unlike the 0.3 kerb in the
    // test above.
    EXPECT_LT(glm::distance(capsule.object().position(), Vec3(4.78f, 0, 1.74f)), 0.06f);
    capsule.move({-1, -0.04f, -1});
    EXPECT_LT(capsule.object().position().x, 3.9f);
}

TEST_F(Physics, APointIsInsideASolidThatCoversItOrAShellThatShowsItItsBacksAllRound) {
    art::MeshBuilder walls;
    walls.box({}, {6, 4, 8});
    const MeshRef house = walls.finish();
    scene.create("house", {0, 2, 0}).add<MeshCollider>(house);
    Object& mirrored = scene.create("mirrored", {20, 2, 0});
    // A negative scale reverses the winding of the triangles, so the mirroring must be reckoned
    // with when telling their backs from their fronts.
    mirrored.setLocalScale({-1, 1, 1});
    mirrored.add<MeshCollider>(house);
    box("car", {0, 1, 20}, {2, 1.5f, 4}, Touch::Solid);
    box("zone", {0, 1, -20}, Vec3(4), Touch::Trigger);
    scene.create("trunk", {10, 0, 10})
        .add<CapsuleCollider>(0.3f, 6, Touch::Solid, ContactFilter{}, Vec3(0, 3, 0));
    step();

    auto& world = scene.system<PhysicsWorld>();
    const std::tuple<const char*, Vec3, bool> cases[]{
        {"in the middle of the house", {0, 2, 0}, true},
        {"in a corner of the house", {2.8f, 0.5f, 3.8f}, true},
        {"just outside its wall", {3.1f, 2, 0}, false},
        {"in a mirrored copy", {20, 2, 0}, true},
        {"in the car", {0, 1, 20}, true},
        {"in a zone", {0, 1, -20}, false},
        {"in the trunk", {10, 2, 10}, true},
        {"in the open between them", {10, 2, 0}, false},
    };
    for (const auto& [where, point, inside] : cases) EXPECT_EQ(world.insideSolid(point), inside) << where;
    EXPECT_FALSE(world.insideSolid({0, 1, 20}, [](const Collider& solid) { return !solid.named("car"); }));
}

TEST_F(Physics, AnEyeFeelsTheNearestSolidThatItSeesHoweverThinAndNothingBesideOrBehindIt) {
    // An eye at the origin looking along +z, with a picture 90 degrees across and about 59 high.
    sheet("wall", {-5, -5, 2}, {10, 0, 0}, {0, 10, 0});
    scene.create("post", {0.3f, 0, 1})
        .add<CapsuleCollider>(0.02f, 4, Touch::Solid, ContactFilter{}, Vec3(0, 0, 0));
    box("beside", {1.6f, 0, 0.5f}, Vec3(0.4f), Touch::Solid);
    box("behind", {0, 0, -0.5f}, Vec3(0.4f), Touch::Solid);
    box("above the picture", {0, 1.6f, 0.6f}, {4, 0.2f, 0.2f}, Touch::Solid);
    step();

    auto& world = scene.system<PhysicsWorld>();
    Surroundings around;
    world.gather(Bounds{Vec3(-6), Vec3(6)}, AllLayers, around);
    // Turned left by 50, the view spans -95 to -5 degrees. The post at about 17 degrees is out of
    // it, and the wall is seen 5 degrees off its perpendicular, 2.008 away, within the tolerance.
    const std::tuple<const char*, Quat, float> turns[]{
        // A post that a grid of rays might miss, a little off the middle.
        {"ahead", {1, 0, 0, 0}, glm::length(Vec2(0.3f, 1)) - 0.02f},
        {"turned left, past the post", euler(0, -50, 0), 2},
        {"turned right, to the box beside", euler(0, 90, 0), glm::length(Vec2(1.4f, 0.3f))},
        {"turned round, to what stands behind", euler(0, 180, 0), 0.3f},
    };
    for (const auto& [how, rotation, nearest] : turns)
        EXPECT_NEAR(around.nearestInSight({{}, rotation, {1, 0.56f}}, 5), nearest, 0.02f) << how;
    EXPECT_EQ(around.nearestInSight({{}, {1, 0, 0, 0}, {1, 0.56f}}, 0.5f), 0.5f) << "nothing within reach";
    EXPECT_EQ(around.nearestInSight({{0, 0, -0.5f}, {1, 0, 0, 0}, {1, 0.56f}}, 5), 0) << "from within a box";
    // The ball of 0.1 clears the post, whose edge is 0.28 from its path, and stops with its centre
    // at 1.9.
    EXPECT_NEAR(around.sweep({0, 0, 0.5f}, {0, 0, 3}, 0.1f), 1.4f, 0.01f) << "up to the wall";
}

} // namespace
