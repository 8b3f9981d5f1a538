#include "engine/audio/audio_source.h"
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
        for (const Vec2 point : route)
            if (!walkTo({point.x, 0, point.y}, 40, 1))
                return testing::AssertionFailure()
                       << "stuck at " << where("Player").x << ", " << where("Player").z;
        return testing::AssertionSuccess();
    }

    bool isNear(std::string_view name, Vec3 place, float reach = 0.5f) {
        return glm::distance(where(name), place) < reach;
    }

    void clearTheRoads() {
        for (int car = 1; car <= game::TrafficCarCount; ++car) object(fmt::format("Car{:02}", car)).hide();
    }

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
    const Vec3 next = layout::ChestPlaces[2].position;
    go(next + Vec3(0, 0, -4));
    EXPECT_FALSE(isNear("Bau", next));

    go("Campo1");
    ASSERT_TRUE(until([&] { return state().menu.bau == game::ChestState::Idle; }, 61));
    go(next + Vec3(0, 0, -4));
    EXPECT_TRUE(isNear("Bau", next));
}

TEST_F(InTheDistrict, TheMapFollowsThePlayerUntilTheShopIsEntered) {
    taps({"Piso.MapOn"});
    tap("Piso.MapOff");
    wait(0.08f);
    taps({"Piso.MapOn"});
    ASSERT_TRUE(walk({{124, 72}, {115, 76}}));
    EXPECT_TRUE(object("MapCamera").shown());
    EXPECT_NEAR(where("MapCamera").x, 115, 1.5f);

    ASSERT_TRUE(walk({{115, 84}}));
    wait(0.3f);
    EXPECT_TRUE(state().invent.areaBuy);
    EXPECT_FALSE(object("MapCamera").shown());
}

TEST_F(InTheDistrict, MusicStopsWhereADuelIsOfferedAndStartsAgainInTheNextArea) {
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
    ASSERT_TRUE(until([&] { return car.forward().x > 0.99f && between(car.position().x, 100, 130); }, 70));
    place(car.pose() * Vec3(0, 0, 20));
    const auto honks = [&] {
        return std::ranges::any_of(car.components(), [](const Component* part) {
            const auto* source = dynamic_cast<const AudioSource*>(part);
            return source && source->playing() && !source->loop;
        });
    };
    ASSERT_TRUE(until(honks, 2));
    EXPECT_FALSE(state().movPlayer.knockedDown());
    ASSERT_TRUE(until([&] { return state().movPlayer.knockedDown(); }, 3));
    ASSERT_TRUE(until(
        [&] { return state().movPlayer.onFoot() && state().menu.movOff == game::ControlLock::Free; }, 12));
    EXPECT_TRUE(isNear("Player", layout::area(1).respawn.position));
}

TEST_F(InTheDistrict, APauseHaltsTheStreetsAndACarKnocksAPedestrianDownForAWhile) {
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
        for (const Vec2 point : {mouth, deepIn}) game.walkTo({point.x, 0, point.y}, 8, 0.1f);
        const Vec3 stopped = game.where("Player");
        EXPECT_GT(glm::distance(Vec2(stopped.x, stopped.z), deepIn), 1.5f)
            << "seed " << corner.seed << ": the body got to " << stopped.x << ", " << stopped.z;
    }
}

} // namespace
