#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <set>

using namespace game;
namespace layout = scenes::layout;
using layout::onPavement;
using layout::onStreet;

namespace {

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

    Object& vehicle() { return object(kind.object); }
    float speed() { return kind.mode == PlayerMode::Bike ? state().bike.acel : state().car.acel; }
    bool aboard() { return state().movPlayer.movAct == kind.mode; }
    bool onFootAndFree() { return state().movPlayer.onFoot() && state().menu.movOff == ControlLock::Free; }
    const TextureRef& lookOf(std::string_view car) { return modelOf(object(car))->material->texture; }

    void clearStreets() {
        for (const auto& thing : scene().objects())
            if (thing->tag == "Finish" || thing->name.starts_with("Pedestr")) rootOf(*thing).hide();
    }

    /// Brings the vehicle to a spot, steps up to it and gets on.
    void boardAt(const layout::Spot& spot) {
        go(spot.pose() * Vec3(-4, 0, 0)); // Entering an area moves the vehicles, so that comes first.
        vehicle().setPose(spot.pose());
        go(spot.pose() * Vec3(-1.15f, 0, 0));
        taps({kind.mount});
    }

    void set(const char* button, bool down) {
        const std::string operation = kind.rules + "." + button + "On";
        if (down && held.insert(operation).second) press(operation);
        if (!down && held.erase(operation) > 0) release(operation);
    }

    /// Works the buttons for one frame. Returns whether the target has been reached.
    bool steerFor(Vec2 target, float pace) {
        const Vec3 way = Vec3(target.x, vehicle().position().y, target.y) - vehicle().position();
        const Vec3 ahead = glm::conjugate(yawOnly(vehicle().rotation())) * way;
        const float yaw = eulerOf(vehicle().rotation()).y;
        const float turning = std::remainder(yaw - std::exchange(lastYaw, yaw), 360.0f) / frameSeconds();
        const float error =
            glm::degrees(std::atan2(ahead.x, ahead.z)) - glm::clamp(turning, -120.0f, 120.0f) * 0.3f;
        set("Acel", speed() < pace);
        set("Right", error > 3);
        set("Left", error < -3);
        return glm::length(way) < 2.5f;
    }

    static Object& rootOf(Object& object) { return object.parent() ? rootOf(*object.parent()) : object; }
    static MeshRenderer* modelOf(const Object& object) {
        if (object.name == "CarModel") return object.find<MeshRenderer>();
        for (const Object* child : object.children())
            if (MeshRenderer* model = modelOf(*child)) return model;
        return nullptr;
    }

    const Kind& kind;
    std::set<std::string> held;
    float lastYaw = 0;
};

/// The southern street, heading west for the houses at its end.
constexpr layout::Spot RunUp = onStreet(215, 42, 270);

struct EachVehicle : testing::TestWithParam<const Kind*> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Vehicles, EachVehicle, testing::Values(&Bicycle, &Car),
                         [](const auto& info) { return info.param->rules; });

TEST_P(EachVehicle, ToursAllFourAreasOverEveryGroundAndKerb) {
    constexpr Vec2 Tour[]{{134, 50},  {140, 42},  {154, 42},  {160, 50},  {160, 90},  {166, 96},  {186, 96},
                          {193, 104}, {193, 114}, {188, 118}, {184, 112}, {190, 104}, {188, 96},  {166, 96},
                          {160, 104}, {160, 154}, {154, 160}, {134, 160}, {128, 168}, {128, 178}, {132, 182},
                          {134, 176}, {128, 170}, {124, 160}, {102, 160}, {96, 154},  {96, 102},  {90, 96},
                          {70, 96},   {63, 104},  {63, 112}};
    Ride game(*GetParam(), {.framesPerSecond = 30});
    game.clearStreets();
    game.boardAt(onPavement(128, 60, 160));
    auto& physics = game.scene().system<PhysicsWorld>();
    std::set<std::string> grounds;
    std::set<int> areas;

    for (Vec2 target : Tour) {
        const bool reached = game.until(
            [&] {
                const Vec3 at = game.vehicle().position();
                const auto ground =
                    physics.raycast(at + Vec3(0, 0.4f, 0), at - Vec3(0, 0.4f, 0), scenes::layer::World);
                if (!ground || !game.aboard() || game.vehicle().up().y < 0.97f) return true;
                grounds.insert(ground->collider->object().tag);
                areas.insert(game.state().save.playerArea);
                return game.steerFor(target, 5.5f);
            },
            20);
        const Vec3 at = game.vehicle().position();
        ASSERT_TRUE(reached && game.aboard() && glm::distance(Vec2(at.x, at.z), target) < 2.6f)
            << "bound for " << target.x << ", " << target.y << " at " << at.x << ", " << at.y << ", " << at.z;
    }
    EXPECT_TRUE(grounds.contains("Chao") && grounds.contains("Concreto"));
    EXPECT_EQ(areas, (std::set{1, 2, 3, 4}));
}

TEST_P(EachVehicle, ACrashThrowsThePlayerWhoEndsOnFootWithTheVehicleBack) {
    Ride game(*GetParam());
    game.clearStreets();
    game.boardAt(RunUp);
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return game.speed() > game.kind.crashSpeed; }, 20));
    game.vehicle().setPose(onStreet(40, 42, 270).pose());

    ASSERT_TRUE(game.until([&] { return game.state().movPlayer.knockedDown(); }, 10));
    EXPECT_FALSE(game.canTap(game.kind.mount));
    ASSERT_TRUE(game.until([&] { return game.onFootAndFree(); }, 12));
    game.wait(1);
    const layout::Area& area = layout::area(game.state().save.playerArea);
    EXPECT_LT(glm::distance(game.where("Player"), area.respawn.position), 0.2f);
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
    EXPECT_LT(game.where("Player").x, RunUp.position.x - 4);

    game.tap("Menu.PauseOn");
    const Vec3 pausedAt = game.vehicle().position();
    game.wait(1);
    EXPECT_LT(glm::distance(game.vehicle().position(), pausedAt), 0.1f);
    game.taps({"Menu.PauseOff"});

    game.key('S', true);
    ASSERT_TRUE(game.until([&] { return game.speed() < -0.5f; }, 5));
    EXPECT_TRUE(game.shows("-0.5"));
    game.key('S', false);
    game.taps({game.kind.leave}, 1);
    ASSERT_TRUE(game.onFootAndFree());
    game.taps({game.kind.mount});
    EXPECT_TRUE(game.aboard());
}

TEST(Vehicles, AWallStopsTheCarAtFullNitroAndCracksItsWindscreen) {
    Ride game(Car, {.framesPerSecond = 15});
    game.clearStreets();
    game.boardAt(RunUp);
    const MeshRenderer& glass = *game.object("Glass").find<MeshRenderer>();
    const MaterialRef whole = glass.material;
    game.tap("Car.NitroOn");
    game.set("Acel", true);
    float topSpeed = 0;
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
    const Vec3 rival = game.where("B03bot");
    game.boardAt({rival + Vec3(9, 0, 0), 270});
    const RigState& rig = game.state().rig(Rig::B03);
    ASSERT_TRUE(game.until([&] { return rig.eixo.ativo && rig.pip.relo == KiteState::OnLine; }, 60));
    game.set("Acel", true);
    ASSERT_TRUE(game.until([&] { return game.where("MyCar").x < rival.x; }, 6));
    EXPECT_EQ(rig.pip.relo, KiteState::Cut);
    EXPECT_TRUE(game.aboard());
}

TEST(Vehicles, AParkedCarIsTakenOverAndSwappedBack) {
    Ride game(Car);
    game.clearStreets();
    const layout::Spot spot = layout::ParkingSpots[0];
    const Vec3 home = game.where("MyCar");
    const TextureRef own = game.lookOf("MyCar"), parked = game.lookOf("ParkedCar01");
    game.go(spot.pose() * Vec3(-4, 0, 0));
    game.walkTo(spot.position, 1.5f);
    game.wait(1);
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

    // The copy is brought near, since another area would clear it away.
    game.object("MyCarClone").setPose(onPavement(128, 60).pose());
    game.go({126.5f, layout::PavementLevel, 60});
    EXPECT_LT(glm::distance(game.where("MyCarClone"), left), 0.3f);
    EXPECT_EQ(game.lookOf("MyCar"), own);
    EXPECT_EQ(game.lookOf("MyCarClone"), parked);
    EXPECT_TRUE(game.canTap("Car.CarEntra"));
}
