/*
 * Walks, drives and looks around the city at 25 frames a second and checks that areas, limits,
 * chest, map, music and traffic react to where the player is. Most tests run on a fixture that is
 * itself a Journey already in the city, so they call its controls and queries directly. Expected
 * places mostly come from the city's layout, so they move along with it. The last test starts its
 * own games instead, because each of its corners needs a particular seed.
 */
#include "engine/audio/audio_source.h"
#include "game/city/ambiente.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;
namespace layout = scenes::layout;

namespace {

struct InTheDistrict : testing::Test, Journey {
    InTheDistrict() : Journey({.framesPerSecond = 25}) { toCity(); }

    /// By the stick, from point to point.
    testing::AssertionResult walk(std::initializer_list<Vec2> route) {
        // The second number of a route point is the world's z. The walk ends at the first point
        // that is not reached, and the failure tells where the player stood.
        for (const Vec2 point : route)
            if (!walkTo({point.x, 0, point.y}, 40, 1))
                return testing::AssertionFailure()
                       << "stuck at " << where("Player").x << ", " << where("Player").z;
        return testing::AssertionSuccess();
    }

    // Height counts in this distance, so something straight above or below the place can be out of
    // reach.
    bool isNear(std::string_view name, Vec3 place, float reach = 0.5f) {
        return glm::distance(where(name), place) < reach;
    }

    // Takes the traffic out of long walks, where a car could knock the player down and send them
    // back to the respawn place.
    void clearTheRoads() {
        for (int car = 1; car <= game::TrafficCarCount; ++car) object(fmt::format("Car{:02}", car)).hide();
    }

    // Expects the player to stand on the area's ground already. The bicycle, the stall and Npc01
    // must have moved there as well, and Barraca shows everywhere but in area 1.
    void expectArea(int number, float lowestWind, float highestWind) {
        const layout::Area& area = layout::area(number);
        EXPECT_EQ(state().save.playerArea, number);
        EXPECT_EQ(state().save.arena, 0);
        EXPECT_TRUE(between(state().menu.vento, lowestWind, highestWind)) << number;
        EXPECT_TRUE(isNear("Player", area.ground.position, 1.2f)) << number;
        EXPECT_TRUE(isNear("MyBike", area.bicycle.position, 1.5f)) << number;
        EXPECT_TRUE(isNear("AreaBuy", area.stall.position, 2)) << number;
        EXPECT_TRUE(isNear("Npc01", area.seat.position)) << number;
        EXPECT_EQ(object("Barraca").shown(), number > 1);
    }
};

// Visits the areas in the order 1, 2, 4, 3, 1. Coming back to the first shows that its things
// return and Barraca is hidden again.
TEST_F(InTheDistrict, AWalkThroughAllFourAreasBringsAlongWhatBelongsInEach) {
    clearTheRoads();
    expectArea(1, -45, 45);
    ASSERT_TRUE(walk({{128, 96}, {193, 96}, {193, 114}}));
    expectArea(2, -45, -5);
    ASSERT_TRUE(walk({{175, 120}, {160, 120}, {160, 160}, {128, 160}, {128, 178}}));
    expectArea(4, -15, -5);
    ASSERT_TRUE(walk({{128, 160}, {96, 160}, {96, 96}, {63, 96}, {63, 112}}));
    expectArea(3, 5, 45);
    ASSERT_TRUE(walk({{63, 96}, {128, 96}, {128, 60}}));
    expectArea(1, -45, 45);
}

TEST_F(InTheDistrict, EachLimitTurnsThePlayerBackWithANotice) {
    for (const layout::Limit& limit : layout::Limits) {
        const Pose back = limit.back.pose();
        // Starts 5 m from the return pose on the side of its negative z, and the strides below
        // lead on that way, towards a point 30 m out. They are short so that the loop notices the
        // message soon after it appears. Whether walkTo arrives is ignored, since the player is
        // meant to be turned back.
        go(back * Vec3(0, 0, -5));
        for (int stride = 0; stride < 40 && !shows("Área ainda não liberada"); ++stride)
            walkTo(back * Vec3(0, 0, -30), 0.2f);
        EXPECT_TRUE(shows("Área ainda não liberada"));
        EXPECT_TRUE(isNear("Player", back.position, 1.5f));
        wait(2.2f);
        EXPECT_EQ(state().menu.movOff, game::ControlLock::Free);
    }
}

TEST_F(InTheDistrict, TheChestOnTheRoofIsReachedByTheStairsAndThenGoneUntilTheNextMinute) {
    go(Vec3(105.6f, layout::PavementLevel, 35));
    ASSERT_TRUE(walk({{105.6f, 23.6f}, {108, 25}, {112.5f, 29}}));
    wait(1);
    EXPECT_EQ(state().menu.bau, game::ChestState::Open);
    EXPECT_GT(where("Cash").y, layout::SlabLevel + 0.5f);

    tap("Piso.AdPego");
    ASSERT_TRUE(until([&] { return state().menu.bau == game::ChestState::Taken; }, 1));
    // The place where the chest turns up next. It must be empty while the chest counts as taken,
    // and hold it once the state is Idle again.
    const Vec3 next = layout::ChestPlaces[2].position;
    go(next + Vec3(0, 0, -4));
    EXPECT_FALSE(isNear("Bau", next));

    go("Campo1");
    // One second more than the minute that the chest stays away.
    ASSERT_TRUE(until([&] { return state().menu.bau == game::ChestState::Idle; }, 61));
    go(next + Vec3(0, 0, -4));
    EXPECT_TRUE(isNear("Bau", next));
}

TEST_F(InTheDistrict, TheMapFollowsThePlayerUntilTheShopIsEntered) {
    taps({"Piso.MapOn"});
    tap("Piso.MapOff");
    // Opens the map again only 0.08 s after closing it. Nothing left over from the closing may
    // hide it during the walk that follows.
    wait(0.08f);
    taps({"Piso.MapOn"});
    ASSERT_TRUE(walk({{124, 72}, {115, 76}}));
    EXPECT_TRUE(object("MapCamera").shown());
    EXPECT_NEAR(where("MapCamera").x, 115, 1.5f);

    // Steps into the shop with the map still open; the game itself has to put the map away.
    ASSERT_TRUE(walk({{115, 84}}));
    wait(0.3f);
    EXPECT_TRUE(state().invent.areaBuy);
    EXPECT_FALSE(object("MapCamera").shown());
}

/// As light as whitewash and with hardly a hue, in the evening's light.
bool isPale(Color8 pixel) {
    const int lightest = std::max({pixel.r, pixel.g, pixel.b});
    const int darkest = std::min({pixel.r, pixel.g, pixel.b});
    // A pixel of 200, 190, 170 is pale: its darkest part is 170 and the spread 30. One of 210,
    // 150, 130 is not, as 130 is too dark and the spread of 80 too wide.
    return darkest > 145 && lightest - darkest < 60;
}

/// Square metres of the hillside where houses stand, as a picture of the map shows them clear of the
/// controls.
struct Hillside {
    // Both counts run on over several pictures, so a square metre seen from two limits counts
    // twice in each.
    int seen = 0, pale = 0;

    void look(const Bitmap& picture, const Camera& camera) {
        constexpr float District = 256, Houses = 110; // metres out from the district's edge
        constexpr Vec2 ClearOfControls[2]{{0.3f, 0.15f}, {0.78f, 0.8f}}; // of the screen, from the top left
        const Vec2 low = ClearOfControls[0] * Vec2(picture.size),
                   high = ClearOfControls[1] * Vec2(picture.size);
        for (float x = -Houses; x < District + Houses; x += 1) {
            for (float z = -Houses; z < District + Houses; z += 1) {
                // Distance outside the square district, negative within it. At x -10, z 100 it is
                // 10, so the point counts; at x 100, z 100 it is -100, so it is skipped.
                const float out = std::max({-x, -z, x - District, z - District});
                const Vec3 screen = camera.toScreen({x, 0, z});
                // Screen heights run up from the bottom and picture rows down from the top: in a
                // picture 720 high, height 0 is row 719.
                const Vec2 pixel{screen.x, float(picture.size.y - 1) - screen.y};
                // The bounds on the pixel also keep the lookup below inside the picture, since
                // many of these points fall outside the view.
                if (out < 4 || out > Houses || glm::any(glm::lessThan(pixel, low)) ||
                    glm::any(glm::greaterThan(pixel, high)))
                    continue;
                ++seen;
                pale += isPale(picture.at(int(pixel.x), int(pixel.y)));
            }
        }
    }
};

TEST_F(InTheDistrict, OnTheMapTheHillsideHousesShowTheirRoofsAndNotPaleSquares) {
    // Under it the district's bare slabs are well darker than concrete left white.
    constexpr std::string_view Evening = "Céu 6";
    taps({"Menu.BarOn"});
    // Steps through the skies at most once round, so a missing name fails the check below and does
    // not loop for good.
    for (int sky = 0; sky < game::Ambiente::SkyCount && !shows(Evening); ++sky) taps({"Ambiente.CeuVai"});
    ASSERT_TRUE(shows(Evening));
    Hillside hillside;
    for (const layout::Limit& limit : layout::Limits) {
        go(limit.back.position);
        taps({"Piso.MapOn"}, 1);
        const Bitmap shown = picture();
        // The points are projected with this camera, so it has to be the one that drew the
        // picture.
        ASSERT_EQ(drawingCamera().object().name, "MapCamera");
        hillside.look(shown, drawingCamera());
        taps({"Piso.MapOff"});
    }
    // Guards the share below against a division by zero and against passing on a handful of
    // points.
    ASSERT_GT(hillside.seen, 5000);
    EXPECT_LT(float(hillside.pale) / float(hillside.seen), 0.01f)
        << hillside.pale << " of " << hillside.seen << " square metres of hillside are pale";
}

TEST_F(InTheDistrict, MusicStopsWhereADuelIsOfferedAndStartsAgainInTheNextArea) {
    // Counts only sources that do not loop, on objects named Soundtrack, so other sounds of the
    // city do not matter.
    const auto tracksPlaying = [&] {
        return std::ranges::count_if(scene().system<AudioWorld>().sources(), [](const AudioSource* source) {
            return source->playing() && !source->loop && source->object().name == "Soundtrack";
        });
    };
    EXPECT_EQ(tracksPlaying(), 1);
    go(layout::area(1).rivals[0].position + Vec3(1, 0, -1));
    EXPECT_EQ(tracksPlaying(), 0);
    EXPECT_EQ(state().piso.botX1, game::Rig::B01);
    go("Campo2");
    wait(0.2f);
    EXPECT_EQ(tracksPlaying(), 1);
    EXPECT_EQ(state().piso.botX1, game::Rig::None);
}

TEST_F(InTheDistrict, ACarHonksAtAPlayerInItsWayAndRunsThemOver) {
    const Object& car = object("Car01");
    // Waits until the car heads along x, within about 8 degrees, on a known stretch, so that 20 m
    // ahead of it is still its way.
    ASSERT_TRUE(until([&] { return car.forward().x > 0.99f && between(car.position().x, 100, 130); }, 70));
    place(car.pose() * Vec3(0, 0, 20));
    const auto honks = [&] {
        return std::ranges::any_of(car.components(), [](const Component* part) {
            const auto* source = dynamic_cast<const AudioSource*>(part);
            // Looping sounds of the car are left out, as they would pass for a honk at once.
            return source && source->playing() && !source->loop;
        });
    };
    ASSERT_TRUE(until(honks, 2));
    // The warning has to come before the blow.
    EXPECT_FALSE(state().movPlayer.knockedDown());
    ASSERT_TRUE(until([&] { return state().movPlayer.knockedDown(); }, 3));
    ASSERT_TRUE(until(
        [&] { return state().movPlayer.onFoot() && state().menu.movOff == game::ControlLock::Free; }, 12));
    EXPECT_TRUE(isNear("Player", layout::area(1).respawn.position));
}

TEST_F(InTheDistrict, APauseHaltsTheStreetsAndACarKnocksAPedestrianDownForAWhile) {
    // Straight distance covered in one second. Each call lets the game run for that second, which
    // counts towards the times below.
    const auto strides = [&](std::string_view name) {
        const Vec3 from = where(name);
        wait(1);
        return glm::distance(from, where(name));
    };
    taps({"Menu.PauseOn"}, 1);
    EXPECT_EQ(strides("Car01"), 0);
    EXPECT_LT(strides("Pedestre01"), 0.05f);
    taps({"Menu.Resume"}, 1);
    EXPECT_GT(strides("Car01"), 6);
    EXPECT_GT(strides("Pedestre01"), 1.4f);

    object("Car01").setPose({where("Pedestre01") - Vec3(0, 0, 3), {}});
    wait(1);
    EXPECT_LT(strides("Pedestre01"), 0.5f);
    // With the second before and the one inside strides, 4.5 s have passed since the car was put
    // there when the pedestrian is looked at again.
    wait(2.5f);
    EXPECT_GT(strides("Pedestre01"), 1.4f);
}

/// Where two rows of houses meet, and a game that went there: from open ground by the stick to the mouth of
/// the slot that the body used to squeeze into between them, and on into it.
struct Corner {
    std::uint64_t seed;
    std::array<Vec2, 3> route;
};

constexpr Corner Corners[]{
    // Behind the house at (88, 177), from the street.
    {123, {{{96, 176.86f}, {88.5f, 176.75f}, {82, 176.75f}}}},
    // Round the north-eastern yard.
    {17, {{{206.33f, 179.67f}, {208.6f, 176.8f}, {211, 176.8f}}}},
    {41, {{{181, 206}, {178.5f, 209.27f}, {171, 209.27f}}}},
};

TEST(RowsOfHouses, WhereTwoMeetTheBodyFindsNoSlotToSqueezeInto) {
    for (const Corner& corner : Corners) {
        Journey game({.seed = corner.seed, .framesPerSecond = 25});
        game.toCity();
        const auto [open, mouth, deepIn] = corner.route;
        game.go({open.x, layout::PavementLevel, open.y});
        // The results are ignored, because being stopped on the way is what the test hopes for.
        for (const Vec2 point : {mouth, deepIn}) game.walkTo({point.x, 0, point.y}, 8, 0.1f);
        const Vec3 stopped = game.where("Player");
        // In the first corner the deepest point is at x 82 and the mouth at 88.5, so a body that
        // keeps to the route has to stop before x 83.5.
        EXPECT_GT(glm::distance(Vec2(stopped.x, stopped.z), deepIn), 1.5f)
            << "seed " << corner.seed << ": the body got to " << stopped.x << ", " << stopped.z;
    }
}

} // namespace
