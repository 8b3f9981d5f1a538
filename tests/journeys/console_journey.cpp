/*
 * Plays the hidden text console through the menus and checks what each command does to the running
 * game. The console can only be opened after reveal has pressed a menu control five times, so the
 * tests call it first. After that enter opens the console, types one command and tells from the
 * menu whether the game closed it. Its result and the command's effect are checked apart, since a
 * command can act without being answered.
 */
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

void reveal(Journey& journey) {
    journey.toCity();
    journey.tap("Menu.PauseOn");
    for (int press = 0; press < 5; ++press) {
        // Looked at before each press, so the control must still be out of reach after 0, 1, 2, 3
        // and 4 presses. The fifth brings it up, and enter relies on that.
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
    // While Menu.DevOff can be tapped the console is still open. It is then closed by hand, so
    // that the next call can start again from Menu.PauseOn.
    const bool answered = !journey.canTap("Menu.DevOff");
    if (!answered) journey.tap("Menu.DevOff");
    return answered;
}

TEST(Console, CarriesOutItsCommands) {
    Journey journey;
    game::GameState& state = journey.state();
    reveal(journey);

    const int strength = state.invent.hp;
    // Twice +50 and once -50 leave a net gain of 50, which shows that the commands add up and do
    // not set a fixed value.
    for (const char* command : {"+50", "+50", "-50", "Mini", "xpup", "xpup"})
        EXPECT_TRUE(enter(journey, command));
    EXPECT_EQ(state.invent.hp, strength + 50);
    EXPECT_EQ(journey.object("Player").localScale(), Vec3(0.05f));
    // The same command again, now in lower case, takes the scale from 0.05 to 0.1, so it works as
    // a switch.
    enter(journey, "mini");
    EXPECT_EQ(journey.object("Player").localScale(), Vec3(0.1f));

    const float money = state.menu.din;
    enter(journey, "dinup");
    // The balance is compared three seconds later, so whatever else the game pays in that time is
    // part of the 54.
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

    // False does not mean refused here: the command prints its text and leaves the console open.
    EXPECT_FALSE(enter(journey, "adtime"));
    EXPECT_TRUE(journey.shows("0 :"));
    // Capitals throughout are not understood, though the same word in lower case brought the
    // bicycle above.
    EXPECT_FALSE(enter(journey, "BIKE"));
    EXPECT_TRUE(enter(journey, "Ok!"));
}

TEST(Console, TakesARiderToEachAreaOnTheVehicle) {
    struct Ridden {
        const char* vehicle;
        const char* mount;
        const char* pedal;
        game::PlayerMode mode;
    };
    for (const Ridden ridden : {Ridden{"MyBike", "Bike.BikeEntra", "Bike.AcelOn", game::PlayerMode::Bike},
                                {"MyCar", "Car.CarEntra", "Car.AcelOn", game::PlayerMode::Car}}) {
        SCOPED_TRACE(ridden.vehicle);
        Journey journey;
        game::GameState& state = journey.state();
        reveal(journey);
        journey.board(ridden.vehicle, ridden.mount, scenes::layout::onStreet(140, 42, 90).pose());
        ASSERT_EQ(state.movPlayer.movAct, ridden.mode);
        for (int area = 1; area <= game::AreaCount; ++area) {
            const std::string command = fmt::format("a{}", area);
            SCOPED_TRACE(command);
            EXPECT_TRUE(enter(journey, command));
            journey.wait(0.5f);
            const Vec3 vehicle = journey.where(ridden.vehicle);
            const Vec3 ground = scenes::layout::area(area).ground.position;
            // Compared on the ground plane only, so the height of the vehicle's origin does not
            // matter.
            EXPECT_LT(glm::distance(Vec2(vehicle.x, vehicle.z), Vec2(ground.x, ground.z)), 1);
            EXPECT_LT(glm::distance(journey.where("Player"), vehicle), 2);
            EXPECT_EQ(state.movPlayer.movAct, ridden.mode);
            EXPECT_EQ(state.menu.movOff, game::ControlLock::Vehicle);
        }
        // And rides on from there.
        const Vec3 arrived = journey.where(ridden.vehicle);
        journey.hold(ridden.pedal, 2);
        EXPECT_GT(glm::distance(journey.where(ridden.vehicle), arrived), 2);
        EXPECT_LT(glm::distance(journey.where("Player"), journey.where(ridden.vehicle)), 2);
    }
}

TEST(Console, TheCoinThatItDropsPaysOnceHoweverOftenItIsTouched) {
    Journey journey;
    reveal(journey);
    enter(journey, "+bonus");
    const float before = journey.state().menu.din;
    const Vec3 home = journey.where("Player"), coin = journey.where("RandBonus");
    for (int touch = 0; touch < 3; ++touch) {
        // Going home between touches makes each return to the coin a new contact. Single fixed
        // steps leave the coin hardly any time to vanish in between, yet three touches may pay
        // only 1.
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
    // Starts above zero, as otherwise the reset at the end would prove nothing.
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
    // Opened by hand because enter would close the console again, and the key has to be held while
    // it is open.
    journey.taps({"Menu.PauseOn", "Menu.DevOn"}, 0);
    const Vec3 before = journey.where("Player");
    journey.key('W', true);
    journey.wait(1);
    EXPECT_LT(glm::distance(journey.where("Player"), before), 0.01f);
}

} // namespace
