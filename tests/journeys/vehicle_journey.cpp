/*
 * Drives the bicycle and the car through the running city with the buttons, keys and sticks a
 * player has, and checks riding, crashes, boarding and the exchange of cars. Ride carries the
 * shared work: its constructor brings the player to the city, a test then usually clears the
 * streets and boards at a chosen spot, and rideTo steers by pressing and releasing buttons each
 * frame. Buttons stay down between calls, and Ride remembers which ones are held. Tests that suit
 * both vehicles take a Kind as parameter, and those about taking over parked cars take a table of
 * cars, spots and walking routes.
 */
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/respveic.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <set>

using namespace game;
namespace layout = scenes::layout;
using layout::onPavement;
using layout::onStreet;

namespace {

// What differs between the vehicles, so that one test can work both. The rules text begins each
// button operation, as in "Bike" + "." + "Acel" + "On" for "Bike.AcelOn", and also names the test
// instances.
struct Kind {
    std::string rules, object, mount, leave;
    PlayerMode mode;
    /// A speed at which a wall throws the player.
    float crashSpeed;
};

const Kind Bicycle{"Bike", "MyBike", "Bike.BikeEntra", "Bike.BikeSai", PlayerMode::Bike, 6.1f};
const Kind Car{"Car", "MyCar", "Car.CarEntra", "Car.CarSai", PlayerMode::Car, 10.5f};

/// The city, with a player who can work a vehicle's buttons.
struct Ride : Journey {
    explicit Ride(const Kind& ridden, const JourneyOptions& options = {}) : Journey(options), kind(ridden) {
        toCity();
    }

    // Looked up by name at each call. After a takeover "MyCar" is the car at hand, whatever it
    // looks like.
    Object& vehicle() { return object(kind.object); }
    // Negative in reverse, which the tests of backing up rely on.
    float speed() { return kind.mode == PlayerMode::Bike ? state().bike.acel : state().car.acel; }
    bool aboard() { return state().movPlayer.movAct == kind.mode; }
    // Both halves are needed: a player can be on foot again while the controls are still locked,
    // and a walk or a boarding tried then would fail.
    bool onFootAndFree() { return state().movPlayer.onFoot() && state().menu.movOff == ControlLock::Free; }
    // Needs a car with a CarModel below it, because modelOf returns null where there is none and
    // the result is used unchecked.
    std::string lookOf(std::string_view car) { return modelOf(object(car))->material->texture->name(); }

    /// Fails if two cars could be the same one: no look is worn twice.
    testing::AssertionResult eachLookOnce() {
        // Hidden cars are skipped below, since a car taken over stays in the scene under its
        // parked name. The map goes from look to car: emplace leaves an existing entry alone, so a
        // second wearer is reported together with the first.
        std::vector<std::string> cars{"MyCar", "MyCarClone"};
        for (int k = 1; k <= Respveic::ParkedCount; ++k) cars.push_back(fmt::format("ParkedCar{:02}", k));
        std::map<std::string, std::string> wearers;
        for (const std::string& car : cars)
            if (object(car).shown())
                if (const auto [wearer, first] = wearers.emplace(look(car), car); !first)
                    return testing::AssertionFailure()
                           << car << " and " << wearer->second << " wear " << wearer->first;
        return testing::AssertionSuccess();
    }

    // The tag or name may sit on a part deep inside a thing, so the topmost parent is hidden and
    // the whole thing goes. A test that wants one traffic car shows it again afterwards.
    void clearStreets() {
        for (const auto& thing : scene().objects())
            if (thing->tag == "Finish" || thing->name.starts_with("Pedestr")) rootOf(*thing).hide();
    }

    void boardAt(const layout::Spot& spot) { board(kind.object, kind.mount, spot.pose()); }

    // Acts on changes only, so it can be called every frame: a second set("Acel", true) presses
    // nothing, and releasing a button that is not held does nothing.
    void set(const char* button, bool down) {
        const std::string operation = kind.rules + "." + button + "On";
        if (down && held.insert(operation).second) press(operation);
        if (!down && held.erase(operation) > 0) release(operation);
    }

    /// Works the buttons for one frame. Returns whether the target has been reached.
    bool steerFor(Vec2 target, float pace) {
        // The target is taken at the vehicle's own height, so slopes and kerbs do not count toward
        // the distance.
        const Vec3 way = Vec3(target.x, vehicle().position().y, target.y) - vehicle().position();
        // Undoing the vehicle's yaw puts the way in its own frame, where positive z lies ahead and
        // positive x to the right.
        const Vec3 ahead = glm::conjugate(yawOnly(vehicle().rotation())) * way;
        const float yaw = eulerOf(vehicle().rotation()).y;
        // Degrees per second since the last call. The remainder keeps a step across north small:
        // from 359 to 1 the difference is -358, which becomes 2, or 60 per second at 30 frames.
        const float turning = std::remainder(yaw - std::exchange(lastYaw, yaw), 360.0f) / frameSeconds();
        // Subtracts the angle that 0.3 s more of the present turn would cover, so the button is
        // let go before the vehicle points at the target. With the target 15 degrees to the right
        // and a turn of 60 per second the error is 15 - 18 = -3, and neither button is pressed.
        // The clamp limits the correction to 36 degrees, also on a first call, when lastYaw is
        // stale.
        const float error =
            glm::degrees(std::atan2(ahead.x, ahead.z)) - glm::clamp(turning, -120.0f, 120.0f) * 0.3f;
        set("Acel", speed() < pace);
        set("Right", error > 3);
        set("Left", error < -3);
        return glm::length(way) < 2.5f;
    }

    void letGo() {
        for (const char* button : {"Acel", "Right", "Left"}) set(button, false);
    }

    /// Fails if on the way the vehicle sinks, takes off, tips, or loses its rider or its controls.
    testing::AssertionResult rideTo(Vec2 target, float pace) {
        // The ray runs from 0.31 above the vehicle's origin to 0.31 below it. Finding no ground
        // there means that the vehicle has sunk or taken off by more than a kerb.
        constexpr Vec3 Kerb{0, 0.31f, 0};
        bool arrived = false;
        // The condition also returns true when something goes wrong, to end the ride at once. Only
        // arrived tells success from such a stop or from running out of the 60 s.
        until(
            [&] {
                const Vec3 at = vehicle().position();
                const auto ground = physics().raycast(at + Kerb, at - Kerb, scenes::layer::World);
                // The accelerator was pressed in an earlier frame, yet neither vehicle's state has
                // taken it up. This is tested before steering, so a press made in this frame is
                // not yet judged.
                const bool deaf =
                    held.contains(kind.rules + ".AcelOn") && !state().bike.goAcel && !state().car.goAcel;
                // An upward component of 0.97 allows a lean of about 14 degrees.
                if (!ground || !aboard() || deaf || vehicle().up().y < 0.97f) return true;
                grounds.insert(ground->collider->object().tag);
                areas.insert(state().save.playerArea);
                return arrived = steerFor(target, pace);
            },
            60);
        // The position is added to the result either way and helps to read a failure. Nothing is
        // released on arrival, so one ride runs into the next without a stop; letGo ends the
        // driving.
        const Vec3 at = vehicle().position();
        return testing::AssertionResult(arrived)
               << fmt::format("bound for {}, {}, at {}, {}, {}", target.x, target.y, at.x, at.y, at.z);
    }

    // Sweeps five balls side by side at a height of 0.65. With a radius of 0.25 and 0.45 between
    // their centres they overlap, and together they cover 2.3 across. Their undersides pass at
    // 0.4, above a kerb. The two points must not lie straight above each other or coincide, as the
    // sideways direction would then be undefined.
    bool clearBetween(Vec3 from, Vec3 to) {
        const Vec3 aside = glm::normalize(glm::cross(axis::Up, to - from));
        return std::ranges::none_of(std::array{-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}, [&](float offset) {
            const Vec3 shift = aside * offset + axis::Up * 0.65f;
            return physics().sphereCast(from + shift, to + shift, 0.25f, scenes::layer::World).has_value();
        });
    }

    /// The x of a way north from a street to a flying ground, between the trees and benches.
    float clearLane(Vec3 ground, float street) {
        // Tries lanes half a unit apart, from 4 west of the ground to 5.5 east, and takes the
        // first that is clear. With none, the throw ends the test here instead of letting the ride
        // run into a tree.
        for (float x = ground.x - 4; x < ground.x + 6; x += 0.5f)
            if (clearBetween({x, layout::PavementLevel, street}, {x, layout::PavementLevel, ground.z}))
                return x;
        throw drive::Refusal("no vehicle can reach the flying ground from the south");
    }

    PhysicsWorld& physics() { return scene().system<PhysicsWorld>(); }
    static Object& rootOf(Object& object) { return object.parent() ? rootOf(*object.parent()) : object; }
    // Searches depth first and returns the first CarModel that has a renderer, or null if the
    // object has none below it.
    static MeshRenderer* modelOf(const Object& object) {
        if (object.name == "CarModel") return object.find<MeshRenderer>();
        for (const Object* child : object.children())
            if (MeshRenderer* model = modelOf(*child)) return model;
        return nullptr;
    }

    // A reference, so the Kind must outlive the ride. Bicycle and Car do, being constants of the
    // program.
    const Kind& kind;
    // Operations pressed and not yet released. If a button were released without leaving this set,
    // the next set of the same button would be ignored.
    std::set<std::string> held;
    /// What `rideTo` has been over and through.
    std::set<std::string> grounds;
    std::set<int> areas;
    float lastYaw = 0;
};

/// The southern street, heading west for the houses at its end.
constexpr layout::Spot RunUp = onStreet(215, 42, 270);

struct EachVehicle : testing::TestWithParam<const Kind*> {};

} // namespace

// GoogleTest wants unique instance names made of letters, digits or underscores, which "Bike" and
// "Car" satisfy.
INSTANTIATE_TEST_SUITE_P(Vehicles, EachVehicle, testing::Values(&Bicycle, &Car),
                         [](const auto& info) { return info.param->rules; });

TEST_P(EachVehicle, ToursTheStreetsOfAllFourAreas) {
    Ride game(*GetParam(), {.framesPerSecond = 30});
    game.clearStreets();
    game.boardAt(onStreet(140, 42, 90));
    // Most corners come as two points, one short of the bend and one just beyond it, so that the
    // turn begins early. The areas met are gathered over all the rides and must be exactly the
    // four.
    for (Vec2 corner : {Vec2(222, 42), {226, 50}, {226, 222}, {218, 226}, {34, 226}, {30, 218}, {30, 150}})
        ASSERT_TRUE(game.rideTo(corner, 5.5f));
    EXPECT_EQ(game.areas, (std::set{1, 2, 3, 4}));
}

TEST_P(EachVehicle, CrossesTheKerbAndCirclesOnEveryFlyingGround) {
    // The z of the street south of each flying ground, indexed by area - 1. Areas 2 and 3 are
    // reached from the same one.
    constexpr float StreetToTheSouth[]{42, 96, 96, 160};
    Ride game(*GetParam(), {.framesPerSecond = 30});
    game.clearStreets();
    for (int area = 1; area <= layout::AreaCount; ++area) {
        const Vec3 ground = layout::area(area).ground.position;
        game.go(ground);
        const float street = StreetToTheSouth[area - 1];
        const float lane = game.clearLane(ground, street);
        game.boardAt(onStreet(lane, street));
        ASSERT_TRUE(game.rideTo({lane, ground.z - 4}, 4));
        // North, east, south and west of the centre, 4 units out. A point counts as reached within
        // 2.5, so the points make the vehicle go round the ground rather than cross it once.
        for (Vec2 round : {Vec2(0, 4), {4, 0}, {0, -4}, {-4, 0}})
            ASSERT_TRUE(game.rideTo(Vec2(ground.x, ground.z) + round, 2.5f));
        // Without this, Acel would still be recorded as held after boarding in the next area, set
        // would press nothing, and the vehicle would not move.
        game.letGo();
        game.taps({game.kind.leave}, 2.5f);
    }
    EXPECT_TRUE(game.grounds.contains("Chao") && game.grounds.contains("Concreto"));
}

TEST_P(EachVehicle, ACrashThrowsThePlayerWhoEndsOnFootWithTheVehicleBack) {
    Ride game(*GetParam());
    game.clearStreets();
    game.boardAt(RunUp);
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return game.speed() > game.kind.crashSpeed; }, 20));
    // Speed has been gathered on the long street. The jump to x 40 brings the houses near while
    // the vehicle is still fast enough to throw the player.
    game.vehicle().setPose(onStreet(40, 42, 270).pose());

    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.knockedDown(); }, 10));
    game.wait(0.1f);
    const Object& camera = game.object("KiteCamera");
    // A dot product of 0.85 lets the player lie up to about 32 degrees off the middle of the view.
    EXPECT_GT(glm::dot(camera.forward(), glm::normalize(game.where("Player") - camera.position())), 0.85f);
    EXPECT_FALSE(game.canTap(game.kind.mount));
    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 12));
    game.wait(1);
    const layout::Area& area = layout::area(game.state().save.playerArea);
    EXPECT_LT(glm::distance(game.where("Player"), area.respawn.position), 0.2f);
    // Both vehicles are checked whichever one crashed. The bicycle's place depends on the area the
    // player is in, while the car has one home.
    EXPECT_LT(glm::distance(game.where("MyBike"), area.bicycle.position), 0.5f);
    EXPECT_LT(glm::distance(game.where("MyCar"), Vec3(200, 10, 78)), 0.1f);
    EXPECT_FALSE(game.canTap(game.kind.mount));
    EXPECT_TRUE(game.walkTo(area.ground.position, 5));
}

TEST_P(EachVehicle, TheKeysDriveAndThePlayerGetsOffAndOnAgain) {
    Ride game(*GetParam());
    game.clearStreets();
    game.boardAt(RunUp);
    game.key('V', true);
    game.key('W', true);
    game.wait(3);
    game.key('W', false);
    // The run-up faces 270, so driving forward lowers x.
    EXPECT_LT(game.where("Player").x, RunUp.position.x - 4);

    game.tap("Menu.PauseOn");
    const Vec3 pausedAt = game.vehicle().position();
    game.wait(1);
    EXPECT_LT(glm::distance(game.vehicle().position(), pausedAt), 0.1f);
    game.taps({"Menu.Resume"});

    game.key('S', true);
    ASSERT_TRUE(game.until([&] { return game.speed() < -0.5f; }, 5));
    // The wait stops at the first frame below -0.5, so the readout has to be checked before the
    // speed falls further.
    EXPECT_TRUE(game.shows("-0.5"));
    game.key('S', false);
    game.taps({game.kind.leave}, 1);
    ASSERT_TRUE(game.onFootAndFree());
    game.taps({game.kind.mount});
    EXPECT_TRUE(game.aboard());
}

TEST_P(EachVehicle, ALimitTurnsItBackWithItsRiderAboard) {
    const layout::Spot back = layout::Limits.front().back;
    Ride game(*GetParam());
    game.clearStreets();
    game.boardAt(onStreet(back.position.x, back.position.z, 180));
    // Acel stays held while the limit turns the vehicle round, and rideTo continues with it. Its
    // own checks then prove that the rider and the controls were kept.
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return game.shows("Área ainda não liberada"); }, 15));
    EXPECT_EQ(game.state().menu.movOff, ControlLock::Vehicle);
    EXPECT_TRUE(game.rideTo({back.position.x, back.position.z + 20}, 5));
    EXPECT_LT(glm::distance(game.where("Player"), game.vehicle().position()), 2);
}

TEST(Vehicles, TheBicycleIsNotOfferedUntilACutKiteHasBeenWatchedDown) {
    Ride game(Bicycle);
    // One unit to the vehicle's left, where it can be mounted.
    game.go(game.vehicle().pose() * Vec3(-1, 0, 0));
    game.launch(5);
    EXPECT_FALSE(game.canTap(Bicycle.mount));
    // The cut is set directly in the state. The button must still be missing after 1 s and appear
    // within the 5 s that follow.
    game.state().pipa.relo = KiteState::Cut;
    game.wait(1);
    EXPECT_FALSE(game.canTap(Bicycle.mount));
    ASSERT_TRUE(game.until([&] { return game.canTap(Bicycle.mount); }, 5));
    game.taps({Bicycle.mount}, 5);
    EXPECT_TRUE(game.aboard());
}

TEST(Vehicles, NoneIsBoardedUntilAKnockDownHasGivenThePlayerBackWhateverKeyIsPressed) {
    Ride game(Bicycle);
    // Part of the body, not of the Player object, so its distance from the player tells whether
    // the body came along.
    const Object& head = game.object("Head");
    game.go(layout::stand::SouthSlab.position + Vec3(2, 0.1f, 0));
    game.stick("UiVirtJoyMove", {0, 1});
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.ragDoll; }, 6));
    game.liftStick("UiVirtJoyMove");
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.movAct == PlayerMode::CameraReturn; }, 10));

    // The key that skips the opening, and would skip the camera's return after a knock-down too.
    game.key('C', true);
    game.runFrame();
    game.key('C', false);
    game.place(game.vehicle().pose() * Vec3(-1, 0, 0));
    // Boarding is tried only if it is offered, because either behaviour is accepted. What may not
    // happen is that the player leaves without the body.
    if (game.until([&] { return game.canTap(Bicycle.mount); }, 0.5f)) game.tap(Bicycle.mount);
    game.wait(3);
    EXPECT_LT(glm::distance(head.position(), game.where("Player")), 2) << "the body is left behind";

    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 3));
    game.go(game.vehicle().pose() * Vec3(-1, 0, 0));
    game.taps({Bicycle.mount}, 1);
    EXPECT_TRUE(game.aboard());
    EXPECT_LT(glm::distance(head.position(), game.vehicle().position()), 2);
}

TEST(Vehicles, AWallStopsTheCarAtFullNitroAndCracksItsWindscreen) {
    // At a low frame rate the car covers more ground in a frame, which is the harder case for a
    // wall to stop.
    Ride game(Car, {.framesPerSecond = 15});
    game.clearStreets();
    game.boardAt(RunUp);
    const MeshRenderer& glass = *game.object("Windscreen").find<MeshRenderer>();
    // A copy of the handle to compare with later, while glass follows the renderer as its material
    // changes.
    const MaterialRef whole = glass.material;
    game.tap("Car.NitroOn");
    game.set("Acel", true);
    float topSpeed = 0;
    // The comma first records the highest speed so far and then asks whether the driver has been
    // thrown, so the speed just before the crash is not lost.
    ASSERT_TRUE(game.until([&] { return topSpeed = std::max(topSpeed, game.speed()), !game.aboard(); }, 30));
    EXPECT_GT(topSpeed, 19);
    EXPECT_EQ(game.state().car.stockNitro, 7);
    EXPECT_NE(glass.material, whole);

    const Vec3 struckAt = game.where("MyCar");
    game.wait(3);
    EXPECT_LT(glm::distance(game.where("MyCar"), struckAt), 1);
    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 12));
    game.wait(0.5f);
    EXPECT_EQ(glass.material, whole);
}

TEST(Vehicles, TheCarKnocksARivalDownAndCutsHisKite) {
    Ride game(Car);
    game.clearStreets();
    const Vec3 rival = game.where("B01bot");
    float heading = 0;
    // Six units back from the rival against the current heading, which is captured by reference
    // and so follows the search below. The search needs a clear way from 1.5 times as far, 9
    // units, to leave room for the length of the car.
    const auto runUp = [&] { return rival - euler(0, heading, 0) * Vec3(0, 0, 6); };
    while (heading < 360 && !game.clearBetween(glm::mix(rival, runUp(), 1.5f), rival)) heading += 15;
    game.boardAt({runUp(), heading});
    const RigState& rig = game.state().rig(Rig::B01);
    // Waits until the rival's kite is up, since otherwise finding it cut would prove nothing about
    // the collision.
    ASSERT_TRUE(game.until([&] { return rig.eixo.ativo && rig.pip.relo == KiteState::OnLine; }, 60));
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return glm::distance(game.where("MyCar"), rival) < 1.5f; }, 6));
    EXPECT_EQ(rig.pip.relo, KiteState::Cut);
    EXPECT_TRUE(game.aboard());
}

TEST(Vehicles, AParkedCarIsTakenOverAndSwappedBack) {
    Ride game(Car);
    game.clearStreets();
    const layout::Spot spot = layout::ParkingSpots[0];
    const Vec3 home = game.where("MyCar");
    const std::string own = game.lookOf("MyCar"), parked = game.lookOf("ParkedCar01");
    game.go(spot.pose() * Vec3(-4, 0, 0));
    // The result is not checked, as the point lies inside the parked car. Coming close is what
    // starts the takeover.
    game.walkTo(spot.position, 1.5f);
    game.wait(1);
    // Three objects stand for two cars. MyCar moves to the spot and takes the parked look,
    // MyCarClone stands at the old place with the player's own look, and ParkedCar01 is hidden so
    // that its car is not seen twice.
    EXPECT_LT(glm::distance(game.where("MyCar"), spot.position), 0.1f);
    EXPECT_LT(glm::distance(game.where("MyCarClone"), home), 0.1f);
    EXPECT_FALSE(game.object("ParkedCar01").shown());
    EXPECT_EQ(game.lookOf("MyCar"), parked);
    EXPECT_EQ(game.lookOf("MyCarClone"), own);

    game.taps({"Car.CarEntra"});
    game.hold("Car.AcelOn", 2.5f);
    game.taps({"Car.CarSai"}, 3);
    ASSERT_TRUE(game.onFootAndFree());
    const Vec3 left = game.where("MyCar");
    EXPECT_GT(glm::distance(left, spot.position), 3);

    // The copy is brought near, to spare the walk back to its home.
    game.object("MyCarClone").setPose(onPavement(128, 60).pose());
    game.go({126.5f, layout::PavementLevel, 60});
    // Swapping back exchanges the looks again: the copy now stands where the other car was left,
    // not at its parking spot.
    EXPECT_LT(glm::distance(game.where("MyCarClone"), left), 0.3f);
    EXPECT_EQ(game.lookOf("MyCar"), own);
    EXPECT_EQ(game.lookOf("MyCarClone"), parked);
    EXPECT_TRUE(game.canTap("Car.CarEntra"));
}

/// A parked car to take over, and a way on foot from it back to the copy of the player's car at its home.
struct Takeover {
    // The car number makes the object name, so 5 is "ParkedCar05". The spot counts from one and is
    // lowered by one to index ParkingSpots. The two can differ, as with car 1 on spot 8.
    int area, car, spot;
    /// The side of the parked car, in its own x, that the player comes from.
    float side;
    // Points as x and z, to be walked in order.
    std::vector<Vec2> wayBack;

    // GoogleTest finds this by argument lookup and prints the takeover in words instead of as raw
    // bytes.
    friend void PrintTo(const Takeover& takeover, std::ostream* out) {
        *out << fmt::format("parked car {} in area {}", takeover.car, takeover.area);
    }
};

const Takeover Takeovers[]{
    {1, 2, 2, -1, {{175, 70}, {199, 72}}},
    {2, 5, 5, 1, {{199, 84}}},
    {3, 1, 8, 1, {{89, 109}, {96, 108}, {96, 96}, {128, 96}, {175, 96}, {199, 84}}},
};

struct EachTakeover : testing::TestWithParam<Takeover> {};

INSTANTIATE_TEST_SUITE_P(Vehicles, EachTakeover, testing::ValuesIn(Takeovers),
                         [](const auto& info) { return fmt::format("InArea{}", info.param.area); });

TEST_P(EachTakeover, WalkingBackIntoTheCopySwapsTheCarsAgain) {
    const Takeover& takeover = GetParam();
    Ride game(Car);
    game.clearStreets();
    const Pose spot = layout::ParkingSpots.at(takeover.spot - 1).pose();
    const std::string parked = fmt::format("ParkedCar{:02}", takeover.car);
    const std::string own = game.lookOf("MyCar"), taken = game.lookOf(parked);
    // Four units out on the given side. The area is asserted next, because which cars are parked
    // depends on it.
    game.go(spot * Vec3(4 * takeover.side, 0, 0));
    ASSERT_EQ(game.state().save.playerArea, takeover.area);
    game.walkTo(spot.position, 1.5f);
    game.wait(1);
    ASSERT_EQ(game.lookOf("MyCar"), taken);
    // Where the player's own car waits. It is read before the walk, since the copy moves away in
    // the swap at the end.
    const Vec3 copy = game.where("MyCarClone");

    for (Vec2 point : takeover.wayBack) ASSERT_TRUE(game.walkTo({point.x, 0, point.y}, 40, 1));
    EXPECT_EQ(game.state().save.playerArea, 2);
    game.walkTo(copy, 3);
    game.wait(1);
    EXPECT_LT(glm::distance(game.where("MyCar"), copy), 0.1f);
    EXPECT_EQ(game.lookOf("MyCar"), own);
    EXPECT_TRUE(game.object("MyCarClone").shown());
    // The car given back stands at its spot as MyCarClone, still wearing the look that was taken.
    EXPECT_LT(glm::distance(game.where("MyCarClone"), spot.position), 0.1f);
    EXPECT_EQ(game.lookOf("MyCarClone"), taken);
    EXPECT_TRUE(game.canTap("Car.CarEntra"));
}

TEST(Vehicles, AKnockDownAfterATakeoverSendsThePlayersOwnCarHome) {
    Ride game(Car);
    game.clearStreets();
    const Takeover& takeover = Takeovers[0];
    const Pose spot = layout::ParkingSpots.at(takeover.spot - 1).pose();
    const std::string own = game.lookOf("MyCar");
    game.go(spot * Vec3(4 * takeover.side, 0, 0));
    game.walkTo(spot.position, 1.5f);
    game.wait(1);
    ASSERT_NE(game.lookOf("MyCar"), own);

    // Sets off the knock-down from the state, so that no drive or fall is needed and the car stays
    // on its spot.
    game.state().invent.hitCrash = true;
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.knockedDown(); }, 2));
    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 12));
    game.wait(1);
    EXPECT_EQ(game.lookOf("MyCar"), own);
    // Unlike a swap on foot, a knock-down undoes the takeover: the copy disappears and the parked
    // car is shown under its own name.
    EXPECT_FALSE(game.object("MyCarClone").shown());
    EXPECT_TRUE(game.object(fmt::format("ParkedCar{:02}", takeover.car)).shown()) << "parked again";
}

/// Two parked cars taken over one after the other, before the player's own car is taken back.
struct TwoTakeovers {
    std::string name;
    Takeover first, second;
    /// From the first car toward home, before the second is taken.
    std::vector<Vec2> wayOn;

    friend void PrintTo(const TwoTakeovers& takeovers, std::ostream* out) { *out << takeovers.name; }
};

// A first takeover may leave wayBack empty, as only the second one's way home is walked. The
// entries copy from Takeovers, which therefore has to be defined earlier in the file.
const TwoTakeovers BothOrders[]{
    {"TwoInArea1", {1, 1, 1, -1, {}}, Takeovers[0], {}},
    {"OneInArea1ThenOneOnTheWayHome", Takeovers[0], Takeovers[1], Takeovers[0].wayBack},
    // Car 1 is parked in area 2 as well, but not while the player has it.
    {"OneThatAlsoParksInArea2ThenOneThere",
     {1, 1, 1, -1, {}},
     Takeovers[1],
     {{135, 42}, {188, 42}, {199, 72}}},
};

struct EachSecondTakeover : testing::TestWithParam<TwoTakeovers> {};

INSTANTIATE_TEST_SUITE_P(Vehicles, EachSecondTakeover, testing::ValuesIn(BothOrders),
                         [](const auto& info) { return info.param.name; });

TEST_P(EachSecondTakeover, LeavesTheFirstCarWhereItWasAndTheOwnCarWaitingAtHome) {
    const TwoTakeovers& order = GetParam();
    Ride game(Car);
    game.clearStreets();
    const Vec3 home = game.where("MyCar");
    const std::string own = game.look("MyCar");
    // Uses EXPECT throughout, because a fatal ASSERT returns without a value and cannot stand in a
    // lambda that returns a pair.
    const auto takeOver = [&](const Takeover& takeover) {
        const Pose spot = layout::ParkingSpots.at(takeover.spot - 1).pose();
        const std::string parked = fmt::format("ParkedCar{:02}", takeover.car);
        game.go(spot * Vec3(4 * takeover.side, 0, 0));
        EXPECT_EQ(game.state().save.playerArea, takeover.area);
        EXPECT_TRUE(game.eachLookOnce());
        // Read before the walk, while the parked car is still shown under its own name.
        const std::string look = game.look(parked);
        game.walkTo(spot.position, 1.5f);
        game.wait(1);
        EXPECT_FALSE(game.object(parked).shown());
        EXPECT_EQ(game.look("MyCar"), look);
        EXPECT_LT(glm::distance(game.where("MyCar"), spot.position), 0.1f);
        return std::pair{parked, look};
    };

    const auto [first, firstLook] = takeOver(order.first);
    for (Vec2 point : order.wayOn) ASSERT_TRUE(game.walkTo({point.x, 0, point.y}, 40, 1));
    const auto [second, secondLook] = takeOver(order.second);
    // The copy must still be the player's own car at home. The first car taken does not become the
    // copy but goes back to its parked object, at the spot where it was left.
    EXPECT_EQ(game.look("MyCarClone"), own);
    EXPECT_LT(glm::distance(game.where("MyCarClone"), home), 0.1f);
    EXPECT_TRUE(game.eachLookOnce());
    const Vec3 firstSpot = layout::ParkingSpots.at(order.first.spot - 1).position;
    ASSERT_TRUE(game.object(first).shown()) << "the first car is left where the player got out";
    EXPECT_EQ(game.look(first), firstLook);
    EXPECT_LT(glm::distance(game.where(first), firstSpot), 0.1f);

    for (Vec2 point : order.second.wayBack) ASSERT_TRUE(game.walkTo({point.x, 0, point.y}, 40, 1));
    game.walkTo(home, 3);
    game.wait(1);
    EXPECT_EQ(game.look("MyCar"), own);
    EXPECT_LT(glm::distance(game.where("MyCar"), home), 0.1f);
    EXPECT_EQ(game.look("MyCarClone"), secondLook);
    EXPECT_LT(
        glm::distance(game.where("MyCarClone"), layout::ParkingSpots.at(order.second.spot - 1).position),
        0.1f);
    EXPECT_TRUE(game.eachLookOnce());
    EXPECT_TRUE(game.canTap("Car.CarEntra"));
}

TEST(Vehicles, AHeadOnCrashStopsTheTrafficOnlyUntilTheCarIsTowed) {
    // Runs once with the parts tagged "Finish" shown and once with them hidden, so the crash has
    // to be noticed in both cases.
    for (bool bodiesCollide : {true, false}) {
        Ride game(Car);
        Object& traffic = game.object("Car01");
        game.clearStreets();
        game.boardAt(RunUp);
        game.set("Acel", true);
        ASSERT_TRUE(game.until([&] { return game.speed() > 9.5f; }, 20));
        traffic.show();
        for (Object* part : traffic.children())
            if (part->tag == "Finish") part->setShown(bodiesCollide);
        // Placed 5.2 ahead and facing 90 against the player's 270, so the two meet head on. The
        // car is shown this late because clearStreets has hidden it.
        traffic.setPose({game.vehicle().pose() * Vec3(0, 0, 5.2f), euler(0, 90, 0)});

        ASSERT_TRUE(game.until([&] { return game.state().car.colCarOut; }, 1));
        const double struckAt = game.scene().clock.now();
        EXPECT_FALSE(game.aboard());
        ASSERT_TRUE(game.until([&] { return !game.state().car.colCarOut; }, 12));
        // Measured on the scene's clock from the frame in which the crash was noticed. The towing
        // must take 6.8 s to within 0.03.
        EXPECT_NEAR(game.scene().clock.now() - struckAt, 6.8, 0.03);
        EXPECT_TRUE(game.until([&] { return game.onFootAndFree(); }, 1));
    }
}

TEST(Vehicles, ACyclistWhoIsRunOverEndsOnFootAndUpright) {
    Ride game(Bicycle);
    Object& traffic = game.object("Car01");
    game.clearStreets();
    game.boardAt(onStreet(140, 42, 270));
    game.wait(1);
    traffic.show();
    // Two units east of the cyclist and facing west as he does, so the car comes from behind.
    traffic.setPose({game.vehicle().position() + Vec3(2, 0, 0), euler(0, 270, 0)});
    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.knockedDown(); }, 2));
    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 12));
    EXPECT_TRUE(game.walkTo(layout::Start.position, 5));
    const Object& body = *game.object("Stand").children().at(0);
    // Allows a tilt of less than 3 degrees. The body must also be back on the player's position,
    // even after a walk.
    EXPECT_GT(body.up().y, 0.999f);
    EXPECT_LT(glm::distance(body.position(), game.where("Player")), 0.01f);
}

TEST(Vehicles, AWheelieLiftsTheFrontAndTheCameraCirclesThenFallsInBehind) {
    Ride game(Bicycle);
    game.clearStreets();
    game.boardAt(RunUp);
    // Close to 1 when the camera looks the way the vehicle goes, and close to -1 when it looks
    // back from the front.
    const auto cameraHeading = [&] {
        return glm::dot(game.object("VehicleCamera").forward(), game.vehicle().forward());
    };
    game.set("Grau", true);
    game.wait(4);
    EXPECT_GT(game.where("FrontWheel").y, layout::StreetLevel + 0.8f);
    EXPECT_NEAR(game.speed(), 6, 0.3f);
    EXPECT_GT(cameraHeading(), 0.9f);

    game.stick("UiVeicLook", {1, 0});
    game.wait(1.8f);
    game.liftStick("UiVeicLook");
    // The view must stay turned after the stick is lifted, for as long as the wheelie lasts. It
    // falls in behind once Grau is released.
    game.wait(1.8f);
    EXPECT_LT(cameraHeading(), -0.9f);
    game.set("Grau", false);
    game.wait(2.5f);
    EXPECT_GT(cameraHeading(), 0.9f);
    EXPECT_LT(game.where("FrontWheel").y, layout::StreetLevel + 0.35f);
}

TEST(Vehicles, ABicycleRiddenOffARoofIsWalkedUntilItLands) {
    Ride game(Bicycle);
    game.clearStreets();
    game.boardAt(RunUp);
    game.set("Acel", true);
    game.vehicle().translate({0, 30, 0});
    game.wait(1.2f);
    // The accelerator is still held, yet in the air it must no longer drive. Steering likewise
    // goes to goPeRight and not to goRight.
    EXPECT_FALSE(game.state().bike.goAcel);
    game.set("Right", true);
    EXPECT_TRUE(game.state().bike.goPeRight && !game.state().bike.goRight);
    game.wait(3);
    EXPECT_NEAR(game.vehicle().position().y, layout::StreetLevel, 0.16f);
    EXPECT_LT(game.state().bike.chaoCheck, 1);
}

TEST(Vehicles, ABicycleThatCoastsIntoAWallComesToRestAgainstIt) {
    Ride game(Bicycle);
    game.clearStreets();
    game.boardAt(onStreet(50, 42, 230)); // Aslant, at the houses on the south side.
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return game.speed() > 3; }, 10));
    game.set("Acel", false);
    ASSERT_TRUE(game.until([&] { return game.speed() < 1; }, 5));

    // Three seconds to settle, then two more in which the bicycle may neither creep nor turn. A
    // dot product of 0.9999 allows less than one degree.
    game.wait(3);
    const Pose rested = game.vehicle().pose();
    game.wait(2);
    EXPECT_EQ(game.speed(), 0);
    EXPECT_LT(glm::distance(game.vehicle().position(), rested.position), 0.01f);
    EXPECT_GT(glm::dot(game.vehicle().forward(), rested.rotation * axis::Forward), 0.9999f);
    game.set("Back", true);
    EXPECT_TRUE(game.until([&] { return game.speed() < -0.5f; }, 2));
    EXPECT_TRUE(game.aboard());
}

TEST(Vehicles, NitroDrainsOnlyItsBarWhileTheAcceleratorIsUp) {
    Ride game(Car, {.framesPerSecond = 25});
    game.clearStreets();
    game.boardAt(RunUp);
    game.tap("Car.NitroOn");
    game.wait(8);
    game.hold("Car.AcelOn", 1); // Brings the bar back to 0.95.
    // A bar of 0.95 has to last more than 9 s and less than 10 s, which fits a drain of about 0.1
    // per second, or 9.5 s.
    game.wait(9);
    EXPECT_TRUE(game.state().car.nitro);
    game.wait(1);
    EXPECT_FALSE(game.state().car.nitro);

    // With an empty stock the tap must start nothing, and the count shown must stay at zero.
    game.state().car.stockNitro = 0;
    game.taps({"Car.NitroOn"});
    EXPECT_FALSE(game.state().car.nitro);
    EXPECT_TRUE(game.shows("X 0"));
}
