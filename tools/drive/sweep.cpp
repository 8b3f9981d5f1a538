#include "drive/sweep.h"

#include "drive/playthrough.h"
#include "engine/math/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "game/state/codes.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

namespace drive {
namespace {

using scenes::layer::World;
namespace plan = art::plan;

/// The ring of houses round the district, in x and z: every area lies within it.
constexpr plan::Plot District{{22, 34}, {234, 234}};
/// Floors lie no higher than a slab that stairs lead up to; a higher roof is no floor.
constexpr float HighestFloor = plan::SlabLevel + 0.6f;
constexpr float OverRoofs = 40;
/// How many roofs a ray may pass through on its way down to the floor under them.
constexpr int RoofsToPass = 4;
/// Metres below a roof's top from which to feel on under it.
constexpr float UnderTop = 0.35f;
/// A floor faces up, unlike the slope of a roof or a wall's ledge.
constexpr float FloorUp = 0.7f;
/// Free height over a floor that a player stands on.
constexpr float Headroom = 2;
constexpr int MostTries = 200;

constexpr int TurnSteps = 12;
constexpr float DegreesPerStep = 30;
/// Seconds between measures while walking, riding and turning the kite's view.
constexpr float MeasureEvery = 0.5f;
constexpr float LongestWalk = 10, LongestRide = 8, Reversing = 7;
/// Seconds that the kite's view is turned each way, and that it is let settle.
constexpr float KiteTurning = 2, Settle = 1;
/// Metres moved in `MeasureEvery` below which the player or the vehicle counts as stopped.
constexpr float Stopped = 0.1f;
constexpr int KiteViews = 3;

struct Rules {
    Pursuit pursuit;
    /// What must show: the player or the vehicle.
    const char* seen;
    const char* name;
};

/// In the order of `SweptCamera`.
constexpr Rules Cameras[SweptCameraCount]{
    {Pursuit::OnFoot, "Player", "foot"},
    {Pursuit::Flying, "Player", "kite-behind-rest"},
    {Pursuit::Flying, "Player", "kite-behind-turn"},
    {Pursuit::Flying, "Player", "kite-side-rest"},
    {Pursuit::Flying, "Player", "kite-side-turn"},
    {Pursuit::Flying, "Player", "kite-free-rest"},
    {Pursuit::Flying, "Player", "kite-free-turn"},
    {Pursuit::Riding, "MyBike", "bike"},
    {Pursuit::Driving, "MyCar", "car"},
    {Pursuit::OnFoot, "Player", "off-bike"},
};

const Rules& rulesOf(SweptCamera camera) {
    return Cameras[static_cast<std::size_t>(camera)];
}

Vec3 level(float yaw) {
    return euler(0, yaw, 0) * axis::Forward;
}

/// A floor at that point of the plan, felt for from over the roofs and on under each roof in the way.
std::optional<Vec3> floorAt(PhysicsWorld& physics, Vec2 point) {
    float from = OverRoofs;
    for (int roof = 0; roof <= RoofsToPass; ++roof) {
        const auto hit =
            physics.raycast({point.x, from, point.y}, {point.x, plan::StreetLevel - 5, point.y}, World);
        if (!hit) return std::nullopt;
        if (hit->point.y <= HighestFloor && hit->normal.y >= FloorUp) {
            const Vec3 floor = hit->point;
            const bool roomy =
                !physics.raycast(floor + Vec3(0, 0.3f, 0), floor + Vec3(0, Headroom, 0), World);
            // As for the eye: what only the view keeps out of, as a bush, is no solid.
            const bool open = !physics.insideSolid(floor + Vec3(0, 1, 0), {}, ~scenes::layer::ViewOnly);
            return roomy && open ? std::optional(floor) : std::nullopt;
        }
        from = hit->point.y - UnderTop;
    }
    return std::nullopt;
}

/// Counts the sweep's views of one camera, and tells of the bad ones.
class Measurer {
public:
    Measurer(Pilot& pilot, const SweepPoint& point, const SweepOptions& options, Tallies& tallies)
        : pilot_(pilot), point_(point), options_(options), tallies_(tallies) {}

    /// `phase` says what the player was doing, as "reversing".
    void operator()(SweptCamera camera, const char* phase) {
        const Rules& rules = rulesOf(camera);
        const Judged view = judge(pilot_, rules.pursuit, rules.seen);
        const bool blocked = view.blocked(rules.pursuit), unseen = view.unseen(),
                   firstPerson = view.firstPerson;
        Tally& tally = tallies_[static_cast<std::size_t>(camera)];
        const int step = stepOf(camera)++;
        tally.points += step == 0;
        ++tally.views;
        tally.blocked += blocked;
        tally.unseen += unseen;
        tally.firstPerson += firstPerson;
        if (blocked && !options_.shots.empty())
            pilot_.shot(options_.shots / fmt::format("{}-point{:03}-step{:02}-{}.png", rules.name,
                                                     point_.number, step, phase));
        if ((blocked || unseen) && options_.onBadView)
            options_.onBadView({camera, &point_, step, phase, view.tooNear, view.inside, view.seen, blocked});
    }

private:
    int& stepOf(SweptCamera camera) { return steps_[static_cast<std::size_t>(camera)]; }

    Pilot& pilot_;
    const SweepPoint& point_;
    const SweepOptions& options_;
    Tallies& tallies_;
    std::array<int, SweptCameraCount> steps_{};
};

/// Runs frames, measuring every `MeasureEvery` seconds, until `seconds` have gone by or, with `untilStopped`,
/// the object has stopped moving after it began.
void measureWhile(Pilot& pilot, Measurer& measure, SweptCamera camera, const char* phase, float seconds,
                  const Object* untilStopped) {
    Vec3 last = untilStopped ? untilStopped->position() : Vec3();
    for (float gone = 0; gone < seconds; gone += MeasureEvery) {
        pilot.wait(MeasureEvery);
        measure(camera, phase);
        if (!untilStopped) continue;
        const Vec3 now = untilStopped->position();
        if (gone > MeasureEvery && glm::distance(now, std::exchange(last, now)) < Stopped) return;
        last = now;
    }
}

/// Waits for a stick that is away while the player gets up.
void awaitStick(Pilot& pilot, const std::string& stick) {
    constexpr float GettingUp = 10;
    if (!pilot.until([&] { return pilot.canTap(stick); }, GettingUp)) throw Refusal(stick + " stays away");
}

/// Holds the look stick to the right, measuring every `DegreesPerStep` of the eye's turn.
void turnInSteps(Pilot& pilot, Measurer& measure, SweptCamera camera, const std::string& stick) {
    constexpr float LongestStep = 5;
    awaitStick(pilot, stick);
    pilot.stick(stick, {1, 0});
    for (int step = 0; step < TurnSteps; ++step) {
        float turned = 0, last = eyeYaw(pilot);
        for (const double end = pilot.secondsPlayed() + LongestStep;
             turned < DegreesPerStep && pilot.secondsPlayed() < end;) {
            pilot.runFrame();
            const float yaw = eyeYaw(pilot);
            turned += std::abs(std::remainder(yaw - std::exchange(last, yaw), 360.0f));
        }
        measure(camera, "turned");
    }
    pilot.liftStick(stick);
}

/// Walks by the stick toward the heading until something stops the player.
void walkIntoWall(Pilot& pilot, float heading) {
    const std::string moveStick = "UiVirtJoyMove";
    Object& player = pilot.object("Player");
    Vec3 last = player.position();
    for (float gone = 0; gone < LongestWalk; gone += MeasureEvery) {
        for (int frame = 0; frame < std::lround(MeasureEvery / pilot.frameSeconds()); ++frame) {
            // The stick is read against the view, which may turn as the player goes.
            const float viewYaw = eyeYaw(pilot);
            const Vec3 way = euler(0, -viewYaw, 0) * level(heading);
            try {
                pilot.stick(moveStick, glm::normalize(Vec2(way.x, way.z)));
            } catch (const Refusal&) {
                // A car in the street knocked the player down, and the sticks are back once the player is up.
                break;
            }
            pilot.runFrame();
        }
        const Vec3 now = player.position();
        if (!pilot.canTap(moveStick) || glm::distance(now, std::exchange(last, now)) < Stopped) break;
    }
    pilot.liftStick(moveStick);
    awaitStick(pilot, moveStick);
    pilot.wait(Settle);
}

/// The walking view of the kite is turned by the stick that turns the view on foot; the other two have their
/// own. Gives the stick that it holds.
std::string holdKiteLook(Pilot& pilot, float way) {
    for (const char* stick : {"UiPipaLook", "UiVirtJoyLook"}) {
        try {
            pilot.stick(stick, {way, 0});
            return stick;
        } catch (const Refusal&) {
            continue;
        }
    }
    throw Refusal("no stick turns the kite's view");
}

std::unique_ptr<Playthrough> gameAt(const SweepOptions& options) {
    auto game =
        std::make_unique<Playthrough>(PlaythroughOptions{.seed = options.seed, .screenSize{640, 360}});
    game->toCity();
    return game;
}

/// On foot, and then flying from where the walk ended.
void onFootAndFlying(const SweepPoint& point, const SweepOptions& options, Tallies& tallies) {
    const auto game = gameAt(options);
    Measurer measure(*game, point, options, tallies);
    game->go(point.at);
    walkIntoWall(*game, point.heading);
    measure(SweptCamera::Foot, "walked");
    turnInSteps(*game, measure, SweptCamera::Foot, "UiVirtJoyLook");
    if (!fly(*game)) throw Refusal("no kite goes up");
    const auto flying = [&] {
        if (!game->state().eixo.ativo) throw Refusal("the kite came down");
    };
    for (int view = 0; view < KiteViews; ++view) {
        flying();
        const int shown = static_cast<int>(game->state().camPipa.ang);
        const auto atRest = static_cast<SweptCamera>(int(SweptCamera::KiteBehindAtRest) + 2 * shown);
        const auto turned = static_cast<SweptCamera>(int(atRest) + 1);
        game->wait(Settle);
        measure(atRest, "at-rest");
        for (const float way : {1.0f, -1.0f}) {
            flying();
            const std::string stick = holdKiteLook(*game, way);
            measureWhile(*game, measure, turned, way > 0 ? "turned-right" : "turned-left", KiteTurning,
                         nullptr);
            game->liftStick(stick);
        }
        game->tap("MovPlayer.mudaCam");
    }
}

struct Ride {
    SweptCamera camera;
    const char* vehicle;
    /// The rules' name in the operations of its buttons, such as "Bike" in "Bike.AcelOn".
    std::string rules;
    const char* mount;
    /// Metres from the middle to the front and to either side.
    Vec2 halfSize;
};

const Ride Bicycle{SweptCamera::Bike, "MyBike", "Bike", "Bike.BikeEntra", {0.9f, 0.35f}};
const Ride OwnCar{SweptCamera::Car, "MyCar", "Car", "Car.CarEntra", {2.1f, 0.9f}};

/// Whether the vehicle stands there free of walls, felt for along its sides and across it at two heights.
bool roomFor(PhysicsWorld& physics, const Pose& place, Vec2 halfSize) {
    constexpr float Heights[]{0.4f, 1.1f};
    const Vec3 corners[]{{-halfSize.y, 0, -halfSize.x},
                         {halfSize.y, 0, -halfSize.x},
                         {halfSize.y, 0, halfSize.x},
                         {-halfSize.y, 0, halfSize.x}};
    for (const float height : Heights)
        for (int corner = 0; corner < 4; ++corner)
            for (const int other : {(corner + 1) % 4, (corner + 2) % 4})
                if (physics.raycast(place * (corners[corner] + Vec3(0, height, 0)),
                                    place * (corners[other] + Vec3(0, height, 0)), World))
                    return false;
    return true;
}

/// The heading nearest the point's at which the vehicle has room there, a quarter turn at a time.
std::optional<float> headingWithRoom(Pilot& pilot, const SweepPoint& point, const Ride& kind) {
    PhysicsWorld& physics = pilot.scene().system<PhysicsWorld>();
    for (const float turn : {0.0f, 90.0f, -90.0f, 180.0f})
        if (const float heading = point.heading + turn;
            roomFor(physics, {point.at, euler(0, heading, 0)}, kind.halfSize))
            return heading;
    return std::nullopt;
}

/// Aboard at the point, ahead into whatever stands there, reversing, and the view turned round; off the
/// bicycle at the end.
void ride(const SweepPoint& point, const SweepOptions& options, Tallies& tallies, const Ride& kind) {
    const auto game = gameAt(options);
    const auto heading = headingWithRoom(*game, point, kind);
    if (!heading) throw Refusal(fmt::format("no room for {}", kind.vehicle));
    game->board(kind.vehicle, kind.mount, {point.at, euler(0, *heading, 0)});
    game->wait(Settle);
    const auto aboard = [&] {
        if (!game->state().movPlayer.inVehicle()) throw Refusal(fmt::format("not aboard {}", kind.vehicle));
    };
    aboard();
    Measurer measure(*game, point, options, tallies);
    measure(kind.camera, "aboard");
    const std::string ahead = kind.rules + ".AcelOn", back = kind.rules + ".BackOn";
    game->press(ahead);
    measureWhile(*game, measure, kind.camera, "ahead", LongestRide, &game->object(kind.vehicle));
    game->release(ahead);
    aboard();
    game->press(back);
    measureWhile(*game, measure, kind.camera, "reversing", Reversing, nullptr);
    game->release(back);
    game->wait(Settle);
    aboard();
    turnInSteps(*game, measure, kind.camera, "UiVeicLook");
    if (kind.camera != SweptCamera::Bike) return;
    game->tap("Bike.BikeSai");
    game->wait(1);
    measure(SweptCamera::OffBike, "got-off");
}

} // namespace

const char* nameOf(SweptCamera camera) {
    return rulesOf(camera).name;
}

std::vector<SweepPoint> drawPoints(Pilot& finder, int count, std::uint64_t seed) {
    constexpr float WithinReach = 1;
    PhysicsWorld& physics = finder.scene().system<PhysicsWorld>();
    NavWorld& paths = finder.scene().system<NavWorld>();
    Random random(seed);
    std::vector<SweepPoint> points;
    for (int tries = 0; std::ssize(points) < count && tries < count * MostTries; ++tries) {
        const Vec2 plan(random.real(District.min.x, District.max.x),
                        random.real(District.min.y, District.max.y));
        const float heading = random.real(-180, 180);
        // A roof that no stairs lead to is a floor that nobody stands on.
        const auto floor = floorAt(physics, plan);
        if (floor && paths.connected(*floor, scenes::layout::Start.position, WithinReach))
            points.push_back({int(points.size()), *floor, heading});
    }
    return points;
}

void sweepPoint(const SweepPoint& point, const SweepOptions& options, Tallies& tallies) {
    const std::function<void()> parts[]{[&] { onFootAndFlying(point, options, tallies); },
                                        [&] { ride(point, options, tallies, Bicycle); },
                                        [&] { ride(point, options, tallies, OwnCar); }};
    for (const auto& part : parts) {
        try {
            part();
        } catch (const Refusal& refusal) {
            // What was measured before counts; the rest of that part is not there to measure.
            if (options.onRefusal) options.onRefusal(point, refusal.what());
        }
    }
}

} // namespace drive
