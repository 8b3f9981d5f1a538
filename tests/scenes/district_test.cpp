#include "art/district/shapes.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics_world.h"
#include "game/state/tags.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "scenes/city/traffic/traffic.h"
#include "scenes/city/world/world.h"
#include "support/bench.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <utility>

using namespace scenes;

namespace {

std::string named(Vec3 place) {
    return fmt::format("({}, {}, {})", place.x, place.y, place.z);
}

float levelDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

struct District : testing::Test, Bench {
    District() {
        scene.system<NavWorld>().build(world.navSolids);
        run(0.02f);
    }

    void expectClearSky(Vec3 feet) {
        const Vec3 hand = feet + axis::Up * 1.4f;
        for (int yaw = -60; yaw <= 60; ++yaw)
            for (const float pitch : {-15.0f, -20.0f, -35.0f})
                // What lines meet: leaves and awnings, which only the view keeps out of, stop nothing.
                if (const auto hit = physics.raycast(
                        hand, hand + euler(pitch, float(yaw), 0) * Vec3(0, 0, 150), layer::World))
                    FAIL() << "from " << named(feet) << " a line meets " << named(hit->point);
    }

    static art::Library& library() {
        static art::Library shared;
        return shared;
    }

    const Workshop workshop{scene, game, library()};
    const World world = buildWorld(workshop);
    PhysicsWorld& physics = scene.system<PhysicsWorld>();
};

TEST_F(District, TheSkyIsClearFromEveryFlyingGroundAndFromTheRivalsRoundIt) {
    for (const layout::Area& area : layout::Areas) {
        for (const float x : {-5.0f, 0.0f, 5.0f}) expectClearSky(area.ground.position + Vec3(x, 0, 0));
        for (const layout::Spot& rival : area.rivals) {
            expectClearSky(rival.position);
            EXPECT_TRUE(between(levelDistance(rival.position, area.ground.position), 40, 70))
                << named(rival.position);
        }
    }
}

TEST_F(District, EverySpotIsOnTheGroundAndCanBeWalkedTo) {
    std::vector<layout::Spot> spots(layout::ParkingSpots.begin(), layout::ParkingSpots.end());
    spots.insert(spots.end(), layout::ChestPlaces.begin(), layout::ChestPlaces.end());
    for (const layout::Limit& limit : layout::Limits) spots.push_back(limit.back);
    for (const layout::Area& area : layout::Areas) {
        spots.insert(spots.end(), area.rivals.begin(), area.rivals.end());
        spots.insert(spots.end(), {area.ground, area.respawn, area.pro, area.seat, area.bicycle,
                                   area.savePoint, area.wardrobe});
    }
    for (const layout::Spot& spot : spots) {
        const auto floor = physics.raycast(spot.position + axis::Up * 2.0f, spot.position - axis::Up);
        ASSERT_TRUE(floor) << named(spot.position);
        EXPECT_NEAR(floor->point.y, spot.position.y, 0.03f) << named(spot.position);
        EXPECT_TRUE(scene.system<NavWorld>().connected(layout::Start.position, spot.position, 1))
            << named(spot.position);
    }
}

/// The view on foot circles the player's head from 3.9 m behind, and where a wall is in the way it must find
/// another place to stand: that takes room on both sides of the head. 1.2 m leaves its eye 0.6 m from each
/// wall, twice as far as the nearest that a picture may show much of.
constexpr float ViewRoom = 1.2f;
/// The body is 0.52 m across, but the walker pushes it out of one wall into the other, and so squeezes it
/// into slots a little narrower: in play, into one 0.49 m wide, not into one of 0.44 m. Anything wider
/// than this is a way in.
constexpr float NarrowestWayIn = 0.3f;
constexpr float HeadHeight = 1.6f;
/// Where the walker feels for walls, from above the step that it climbs to the head.
constexpr std::array BodyHeights{0.5f, 1.0f, HeadHeight};
/// Level rays round the compass, each with its opposite half of them on.
constexpr int Bearings = 16;

/// What the level rays from a point meet within `ViewRoom`.
struct Surroundings {
    std::array<std::optional<Hit>, Bearings> hits;

    static Vec3 way(int ray) { return euler(0, 360.0f * float(ray) / Bearings, 0) * axis::Forward; }

    float reach(int ray) const { return hits[ray] ? hits[ray]->distance : ViewRoom; }
    float nearest() const {
        float nearest = ViewRoom;
        for (int ray = 0; ray < Bearings; ++ray) nearest = std::min(nearest, reach(ray));
        return nearest;
    }
    /// The narrowest width between two walls that face each other across the point, and the ray toward one
    /// of them. The two walls of a corner do not face each other: a corner leaves the view a way out.
    std::pair<float, int> narrowest() const {
        std::pair<float, int> best{ViewRoom, 0};
        for (int ray = 0; ray < Bearings / 2; ++ray) {
            const auto& one = hits[ray];
            const auto& other = hits[ray + Bearings / 2];
            if (!one || !other || glm::dot(one->normal, other->normal) > -0.9f) continue;
            const float across =
                (one->distance + other->distance) * std::abs(glm::dot(one->normal, way(ray)));
            best = std::min(best, {across, ray});
        }
        return best;
    }
};

/// Looks all over the district for slots that the body gets into and the view on foot does not.
struct GapFinder {
    PhysicsWorld& physics;

    Surroundings around(Vec3 point) {
        std::array<Vec3, Bearings> ends;
        for (int ray = 0; ray < Bearings; ++ray) ends[ray] = point + Surroundings::way(ray) * ViewRoom;
        Surroundings seen;
        physics.raycasts(point, ends, layer::World, seen.hits);
        return seen;
    }

    /// Where the body would stand on the streets, the pavements and the ground of the blocks.
    std::optional<Vec3> feetAt(Vec3 above) {
        const Vec3 top{above.x, layout::PavementLevel + 0.45f, above.z};
        const auto floor = physics.raycast(top, {above.x, layout::StreetLevel - 0.1f, above.z}, layer::World);
        return floor ? std::optional(floor->point) : std::nullopt;
    }

    bool bodyFits(Vec3 feet) {
        // Not inside a house or a trunk, and nothing low over it, such as the top of a walled garden.
        if (physics.insideSolid(feet + axis::Up * BodyHeights[1], {}, layer::World) ||
            physics.raycast(feet + axis::Up * (HeadHeight + 0.2f), feet + axis::Up * 0.45f, layer::World))
            return false;
        return std::ranges::all_of(BodyHeights, [&](float height) {
            return around(feet + axis::Up * height).nearest() >= NarrowestWayIn / 2;
        });
    }

    /// The feet of the body in a slot near `feet`, and the slot's width.
    std::optional<std::pair<Vec3, float>> slotNear(Vec3 feet) {
        const Surroundings seen = around(feet + axis::Up * HeadHeight);
        const auto [width, ray] = seen.narrowest();
        if (width >= ViewRoom || width < NarrowestWayIn) return std::nullopt;
        // A slot that the body only just fits shows when one stands in its middle.
        const float off = (seen.reach(ray) - seen.reach(ray + Bearings / 2)) / 2;
        const auto middle = feetAt(feet + Surroundings::way(ray) * off);
        if (!middle || !bodyFits(*middle)) return std::nullopt;
        return std::pair(*middle, around(*middle + axis::Up * HeadHeight).narrowest().first);
    }
};

TEST_F(District, NoSlotLetsTheBodyInWhereTheViewOnFootCannotFollow) {
    // The district is the same on every seed: it is drawn from a random source of its own.
    constexpr float Spacing = 0.2f;
    GapFinder finder{physics};
    std::vector<Vec3> slots;
    for (float x = 0; x < 256; x += Spacing) {
        for (float z = 0; z < 256; z += Spacing) {
            const auto feet = finder.feetAt({x, 0, z});
            const auto slot = feet ? finder.slotNear(*feet) : std::nullopt;
            // Each slot once, where it is first found.
            if (!slot ||
                std::ranges::any_of(slots, [&](Vec3 known) { return levelDistance(known, slot->first) < 3; }))
                continue;
            slots.push_back(slot->first);
            ADD_FAILURE() << "the body gets into a slot " << slot->second << " m wide at "
                          << named(slot->first);
        }
    }
    EXPECT_TRUE(slots.empty());
}

/// Adds up how far something has gone round a point, in laps.
struct LapCounter {
    const Object& runner;
    Vec3 middle;
    Vec3 last = runner.position();
    float laps = 0;

    void count() {
        const Vec3 from = last - middle;
        last = runner.position();
        const Vec3 to = last - middle;
        laps += std::atan2(from.x * to.z - from.z * to.x, from.x * to.x + from.z * to.z) / (2 * Pi);
    }
};

/// The parameter is the frames a second.
struct Streets : District, testing::WithParamInterface<int> {
    Streets() {
        // The player, far from the streets, has no part in this.
        city.player.root.hide();
    }

    std::vector<LapCounter> watch(std::string_view name, int count,
                                  const std::function<Vec3(int)>& middle) const {
        std::vector<LapCounter> counters;
        for (int number = 1; number <= count; ++number)
            counters.push_back({*scene.findObject(fmt::format("{}{:02}", name, number)), middle(number)});
        return counters;
    }

    bool isOnTheRoad(const Object& car) {
        return std::ranges::all_of(
            std::array<Vec3, 4>{{{-0.9f, 0, -1.9f}, {0.9f, 0, -1.9f}, {-0.9f, 0, 1.9f}, {0.9f, 0, 1.9f}}},
            [&](Vec3 corner) {
                const Vec3 point = car.pose() * corner;
                const auto hit = physics.raycast(point + axis::Up * 2.0f, point - axis::Up, layer::World);
                return hit && hit->collider->tagged(game::tag::Chao);
            });
    }

    bool grazesAParkedCar(const Object& car) const {
        return std::ranges::any_of(layout::ParkingSpots, [&](const layout::Spot& spot) {
            const Vec3 offset =
                glm::abs(glm::inverse(spot.pose().rotation) * (car.position() - spot.position));
            return offset.x < 2.2f && offset.z < 4;
        });
    }

    const City city = buildCityFrame(workshop, layout::Start.pose());
    const std::vector<std::reference_wrapper<Object>> groups = buildTraffic(city);
    const float frameSeconds = 1 / float(GetParam());
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, Streets, testing::Values(15, 60));

TEST_P(Streets, ForTenMinutesTheCarsKeepToTheRoadAndEverybodyGoesRound) {
    constexpr float Tick = 0.2f;
    std::vector<LapCounter> cars =
        watch("Car", 4, [](int number) { return Vec3(128, 0, number % 2 ? 69 : 193); });
    std::vector<LapCounter> walkers = watch("Pedestre", 12, [](int) { return Vec3(128, 0, 124); });
    for (int minute = 1; minute <= 10; ++minute) {
        for (int tick = 0; tick < 300; ++tick) {
            run(Tick, frameSeconds);
            for (LapCounter& car : cars) {
                car.count();
                ASSERT_TRUE(isOnTheRoad(car.runner) && !grazesAParkedCar(car.runner)) << named(car.last);
            }
        }
        for (LapCounter& walker : walkers) {
            walker.count();
            EXPECT_GT(std::exchange(walker.laps, 0), 0.07f)
                << "minute " << minute << " at " << named(walker.last);
        }
    }
    for (const LapCounter& car : cars) EXPECT_GT(car.laps, 8);
}

} // namespace
