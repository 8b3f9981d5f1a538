// Places where a player once met a blocked view or lost sight of what they play: in the kite shop's
// corners, flying by a house or under a crown, reversing the car, getting off the bicycle and as the
// opening hands over. Each is played by the on-screen controls and judged as the district's sweep judges.

#include "drive/viewpoints.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;
using drive::Pursuit;

namespace {

/// Fails where the view is blocked, or, on foot and aboard, shows neither the player nor the vehicle from
/// outside the head.
void expectClear(Journey& game, Pursuit pursuit, const char* subject, const std::string& where) {
    const drive::Judged view = drive::judge(game, pursuit, subject);
    EXPECT_FALSE(view.blocked(pursuit))
        << where << ": " << 100 * view.tooNear << " % too near" << (view.inside ? ", the eye inside" : "");
    // A kite's views film the kite where the rules frame it, past the player or not.
    EXPECT_TRUE(pursuit == Pursuit::Flying || !view.unseen()) << where << ": " << subject << " is not seen";
}

/// Metres above the ground: the middle of a car.
constexpr float CarMiddle = 0.7f;

bool inThePicture(Journey& game, Vec3 point) {
    const Vec3 seen = game.drawingCamera().toViewport(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

float eyeYaw(Journey& game) {
    const Vec3 ahead = game.drawingCamera().eye().rotation * axis::Forward;
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

/// Holds the look stick until the view has turned that many degrees, or for two seconds.
void turnBy(Journey& game, const char* stick, float degrees) {
    float turned = 0, last = eyeYaw(game);
    game.stick(stick, {1, 0});
    for (int frame = 0; frame < 120 && turned < degrees; ++frame) {
        game.runFrame();
        const float yaw = eyeYaw(game);
        turned += std::abs(std::remainder(yaw - std::exchange(last, yaw), 360.0f));
    }
    game.liftStick(stick);
    game.wait(0.3f);
}

/// Flies a kite up from there, with the rivals out of the sky so that none cuts it.
void flyFrom(Journey& game, Vec3 at) {
    game.go(at);
    for (int number = 1; number <= RivalCount; ++number) game.object(fmt::format("B{:02}Rig", number)).hide();
    game.launch(12);
    game.wait(2);
    ASSERT_TRUE(game.state().eixo.ativo);
}

} // namespace

TEST(ViewPlaces, PressedIntoEachCornerOfTheKiteShopTheViewTurnedRoundStaysClearOfItsWalls) {
    Journey game;
    game.toCity();
    // The shop stands from 110 to 120 across and 79 to 87 deep, its door in the middle of the front at 79.
    const Vec3 inside{115, 10.3f, 83};
    for (const Vec2 corner :
         {Vec2(110.3f, 79.3f), Vec2(119.7f, 79.3f), Vec2(110.3f, 86.7f), Vec2(119.7f, 86.7f)}) {
        game.go(inside);
        game.walkTo({corner.x, inside.y, corner.y}, 6);
        game.liftStick("UiVirtJoyMove");
        game.wait(0.5f);
        for (int step = 0; step < 12; ++step) {
            expectClear(game, Pursuit::OnFoot, "Player",
                        fmt::format("corner ({}, {}), step {}", corner.x, corner.y, step));
            turnBy(game, "UiVirtJoyLook", 30);
        }
    }
}

TEST(ViewPlaces, TheKitesSideViewTurnedByHandByAHouseShowsNeitherBrickNorShuttersUpClose) {
    Journey game({.seed = 123});
    game.toCity();
    flyFrom(game, {200, 10.3f, 34.6f});
    game.tap("MovPlayer.mudaCam");
    game.wait(1.5f);
    game.stick("UiPipaLook", {1, 0});
    for (int tenth = 0; tenth < 24; tenth += 3) {
        game.wait(0.3f);
        expectClear(game, Pursuit::Flying, "Player", fmt::format("turned for {:.1f} s", tenth / 10.0f));
    }
    game.liftStick("UiPipaLook");
}

TEST(ViewPlaces, TheKitesFreeViewUnderACrownOrBesideTheGrandstandIsNotLeavesNorRoof) {
    for (const Vec3 at : {Vec3(156.4f, 10.3f, 74.5f), Vec3(206.7f, 10.3f, 148.8f)}) {
        Journey game({.seed = 123});
        game.toCity();
        flyFrom(game, at);
        game.taps({"MovPlayer.mudaCam", "MovPlayer.mudaCam"}, 1.5f);
        ASSERT_EQ(game.state().camPipa.ang, KiteView::Free);
        for (int second = 0; second < 3; ++second) {
            game.wait(1);
            expectClear(game, Pursuit::Flying, "Player",
                        fmt::format("at ({}, {}), {} s", at.x, at.z, second));
        }
    }
}

TEST(ViewPlaces, ReversingTheCarIntoWhatStandsBehindKeepsTheCarInTheView) {
    Journey game({.seed = 3});
    game.toCity();
    game.go({200, 10.3f, 78});
    game.tap("Car.CarEntra");
    game.wait(3);
    ASSERT_EQ(game.state().movPlayer.movAct, PlayerMode::Car);
    game.press("Car.BackOn");
    for (int half = 1; half <= 16; ++half) {
        game.wait(0.5f);
        expectClear(game, Pursuit::Driving, "MyCar", fmt::format("after {:.1f} s of reverse", half / 2.0f));
        EXPECT_TRUE(inThePicture(game, game.where("MyCar") + Vec3(0, CarMiddle, 0)))
            << "the car's middle has left the picture after " << half / 2.0f << " s";
    }
    game.release("Car.BackOn");
}

TEST(ViewPlaces, ASecondAfterGettingOffTheBicycleThePlayerIsInTheView) {
    Journey game({.seed = 17});
    game.toCity();
    game.board("MyBike", "Bike.BikeEntra", {{137.5f, 10.3f, 54}, euler(0, 0, 0)});
    game.wait(2);
    game.hold("Bike.AcelOn", 2);
    game.wait(2);
    game.tap("Bike.BikeSai");
    game.wait(1);
    ASSERT_TRUE(game.state().movPlayer.onFoot());
    const drive::Judged view = drive::judge(game, Pursuit::OnFoot, "Player");
    EXPECT_FALSE(view.firstPerson);
    EXPECT_FALSE(view.unseen());
    EXPECT_FALSE(view.blocked(Pursuit::OnFoot));
}

TEST(ViewPlaces, TheFirstFrameThatThePlayerControlsAfterTheOpeningShowsThePlayer) {
    Journey game;
    game.toTitle();
    game.taps({"TelaIni.Single", "TelaIni.StartTeste"});
    ASSERT_TRUE(game.until([&] { return game.state().menu.movOff == ControlLock::Free; }, 30));
    const drive::Judged view = drive::judge(game, Pursuit::OnFoot, "Player");
    EXPECT_FALSE(view.firstPerson);
    EXPECT_FALSE(view.unseen());
}
