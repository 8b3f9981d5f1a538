#include "scenes/city/layout.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

namespace {

using namespace engine;

void reveal(Journey& journey) {
    journey.toCity();
    journey.tap("Menu.PauseOn");
    for (int press = 0; press < 5; ++press) {
        EXPECT_FALSE(journey.canTap("Menu.DevOn"));
        journey.tap("Menu.ConsoleOn");
    }
    journey.tap("Menu.Resume");
}

/// Whether the command was answered, which closes the console.
bool enter(Journey& journey, std::string_view command) {
    journey.taps({"Menu.PauseOn", "Menu.DevOn"}, 0);
    journey.type(command);
    journey.wait(0.05f);
    const bool answered = !journey.canTap("Menu.DevOff");
    if (!answered) journey.tap("Menu.DevOff");
    return answered;
}

TEST(Console, CarriesOutItsCommands) {
    Journey journey;
    game::GameState& state = journey.state();
    reveal(journey);

    const int strength = state.invent.hp;
    for (const char* command : {"+50", "+50", "-50", "Mini", "xpup", "xpup"})
        EXPECT_TRUE(enter(journey, command));
    EXPECT_EQ(state.invent.hp, strength + 50);
    EXPECT_EQ(journey.object("Player").localScale(), Vec3(0.05f));
    enter(journey, "mini");
    EXPECT_EQ(journey.object("Player").localScale(), Vec3(0.1f));

    const float money = state.menu.din;
    enter(journey, "dinup");
    journey.wait(3);
    EXPECT_EQ(state.menu.din, money + 54);
    EXPECT_EQ(journey.get("pref.level"), 1);

    enter(journey, "cai10");
    EXPECT_EQ(state.rig(game::Rig::B07).pip.relo, game::KiteState::Cut);
    enter(journey, "a3");
    journey.wait(0.5f);
    EXPECT_LT(glm::distance(journey.where("Player"), scenes::layout::area(3).ground.position), 1);
    EXPECT_EQ(state.menu.movOff, game::ControlLock::Free);

    enter(journey, "bike");
    EXPECT_LT(glm::distance(journey.where("Bike"), journey.where("Player")), 2);

    EXPECT_FALSE(enter(journey, "adtime"));
    EXPECT_TRUE(journey.shows("0 :"));
    EXPECT_FALSE(enter(journey, "BIKE"));
    EXPECT_TRUE(enter(journey, "Ok!"));
}

TEST(Console, TheCoinThatItDropsPaysOnceHoweverOftenItIsTouched) {
    Journey journey;
    reveal(journey);
    enter(journey, "+bonus");
    const float before = journey.state().menu.din;
    const Vec3 home = journey.where("Player"), coin = journey.where("RandBonus");
    for (int touch = 0; touch < 3; ++touch) {
        for (const Vec3 place : {coin, home}) {
            journey.place(place);
            journey.scene().runFrame(Clock::FixedStep);
        }
    }
    journey.wait(0.2f);
    EXPECT_EQ(journey.state().menu.din, before + 1);
    EXPECT_EQ(journey.scene().findObject("RandBonus"), nullptr);
}

TEST(Console, InAPlayersBuildResetsTheLevelButGivesNothing) {
    Journey journey({.developmentRun = false});
    journey.set("pref.level", 4);
    reveal(journey);
    for (const char* command : {"dinup", "xpup", "+50", "-50", "+bonus", "cai00", "cai01", "cai10"})
        EXPECT_FALSE(enter(journey, command)) << command;
    EXPECT_TRUE(enter(journey, "levelreset"));
    journey.wait(0.5f);
    EXPECT_EQ(journey.get("pref.level"), 0);
}

TEST(Console, TypingDoesNotWalk) {
    Journey journey;
    reveal(journey);
    journey.taps({"Menu.PauseOn", "Menu.DevOn"}, 0);
    const Vec3 before = journey.where("Player");
    journey.key('W', true);
    journey.wait(1);
    EXPECT_LT(glm::distance(journey.where("Player"), before), 0.01f);
}

} // namespace
