#include "drive/commands.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using drive::Json;
using namespace engine;

namespace {

Json ask(Journey& game, const std::string& line) {
    return Json::parse(drive::answer(game, line));
}

/// The value of an answer that must not be an error.
Json valueOf(Journey& game, const std::string& line) {
    const Json answer = ask(game, line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer.value("value", Json());
}

/// Puts the camera that draws the picture at a place, looking along a compass bearing, until the next frame.
void aim(Journey& game, Vec3 at, float yaw = 0) {
    const Camera* camera = game.scene().system<RenderWorld>().mainCamera();
    ASSERT_TRUE(camera);
    Object& eye = game.object(camera->object().name);
    eye.setPose({at, euler(0, yaw, 0)});
    eye.snap();
    // Exactly there, as the view keeper would leave it in the open.
    Camera& drawing = *eye.find<Camera>();
    drawing.eyeShift = {}, drawing.eyeTurn = {1, 0, 0, 0};
}

/// The player's body, which the view fades where the eye comes close.
Material& bodyLook(Journey& game) {
    const Object& stand = *game.object("Player").children().front();
    return *stand.children().front()->find<MeshRenderer>()->material;
}

Vec3 pointOf(const Json& triple) {
    const auto xyz = triple.get<std::array<float, 3>>();
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace

TEST(Driver, ABadCommandIsAnErrorAndTheGameGoesOn) {
    Journey game;
    for (const char* line : {"",
                             "dance",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait soon",
                             "tap Eixo.vaiOn",
                             "release Hard.Pula",
                             "stick UiVirtJoyMove 0 1",
                             "touch 1 sideways 0 0",
                             "key Enter down",
                             "type hello",
                             "get Eixo.nothing",
                             "set Eixo.embol 13",
                             "set Eixo.dist \"far\"",
                             "set Menu.dif 2.5",
                             "set pref.x [1]",
                             "set pref.x {",
                             "where Nowhere",
                             "place 1 2 3",
                             "bench 0",
                             "listen 0 /no/such/folder/a.wav",
                             "near",
                             "near -1",
                             "\xff\xfe"}) {
        const Json answer = ask(game, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(drive::answer(game, "get scene"), R"({"ok":true,"value":"Hardware"})");
}

TEST(Driver, ValuesKeepTheirKind) {
    Journey game;
    const std::pair<std::string, std::string> cases[]{
        {"Eixo.anda", "true"}, {"Eixo.ativo", "1"}, {"B07lin.hp", "-4"},  {"Menu.din", "0.1"},
        {"pref.a", "3"},       {"pref.b", "3.0"},   {"pref.c", "\"a b\""}};
    for (const auto& [name, value] : cases) {
        ask(game, "set " + name + " " + value);
        EXPECT_EQ(ask(game, "get " + name)["value"].dump(), value);
    }
    EXPECT_TRUE(ask(game, "get pref.missing")["value"].is_null());
}

TEST(Driver, ARawFingerOnAListedRectangleWorksTheControl) {
    Journey game({.screenSize{1000, 750}});
    game.wait(0.1f);
    const Json controls = ask(game, "controls")["value"];
    const auto english =
        std::ranges::find(controls, "Hard.Ingles", [](const Json& each) { return each["ops"][0]; });
    ASSERT_NE(english, controls.end());
    const auto rect = (*english)["rect"].get<std::array<float, 4>>();
    for (const char* kind : {"down", "up"})
        ask(game, fmt::format("touch 1 {} {} {}", kind, rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
    game.wait(0.1f);
    EXPECT_TRUE(game.shows("Basic analysis of your Mobile:"));
}

TEST(Driver, NearIsTheShareOfThePictureWhoseSurfaceLiesCloseToTheEye) {
    Journey game;
    game.toCity();
    // Over the square, behind the player, under a sky that counts as infinitely far.
    EXPECT_EQ(valueOf(game, "near 0.5"), 0);
    EXPECT_GT(valueOf(game, "near 40"), 0.2);
    EXPECT_LT(valueOf(game, "near 100000"), 0.9);

    // A metre from the shelves at the back of the kite shop, facing them. Measured straight from the eye, the
    // middle of the picture is a metre away and its corners half as far again; ahead of the eye, all would be
    // a metre away.
    aim(game, {115, 12, 85.7f});
    EXPECT_EQ(valueOf(game, "near 0.95"), 0);
    EXPECT_LT(valueOf(game, "near 1.1"), 0.4);
    EXPECT_EQ(valueOf(game, "near 1.6"), 1);
}

TEST(Driver, EyeSaysWhereTheCameraIsAndWhetherAWallATrunkOrACarHoldsIt) {
    Journey game;
    game.toCity();
    const Json opening = valueOf(game, "eye");
    EXPECT_EQ(opening["inside"], false);
    EXPECT_LT(glm::distance(pointOf(opening["at"]), game.where("FootCamera")), 1e-3f);

    const Vec3 player = game.where("Player");
    const std::tuple<const char*, Vec3, bool> cases[]{
        {"over the square", {128, 13, 70}, false},
        {"in the player's head", player + Vec3(0, 1.4f, 0), false},
        {"in the kite shop", {115, 12, 83}, false},
        {"in the bakery", {143, 12, 83.5f}, true},
        {"in a palm's trunk", {123.5f, 12.2f, 85}, true},
        {"beside it", {123.85f, 12.2f, 85}, false},
        {"before the bakery's wall", {143, 12, 79.6f}, false},
        {"in a parked car", game.where("ParkedCar01") + Vec3(0, 0.8f, 0), true},
    };
    for (const auto& [where, at, inside] : cases) {
        aim(game, at);
        const Json seen = valueOf(game, "eye");
        EXPECT_EQ(seen["inside"], inside) << where;
        EXPECT_LT(glm::distance(pointOf(seen["at"]), at), 1e-3f) << where;
    }
}

TEST(Driver, TheCarThatThePlayerDrivesHoldsNoEye) {
    Journey game;
    game.toCity();
    const Vec3 middle{0, 0.8f, 0};
    aim(game, game.where("MyCar") + middle);
    EXPECT_EQ(valueOf(game, "eye")["inside"], true);
    game.board("MyCar", "Car.CarEntra", scenes::layout::onStreet(140, 42, 90).pose());
    game.wait(1);
    ASSERT_EQ(game.state().movPlayer.movAct, game::PlayerMode::Car);
    aim(game, game.where("MyCar") + middle);
    EXPECT_EQ(valueOf(game, "eye")["inside"], false);
}

TEST(Driver, SeenIsTheShareOfThePictureThatShowsWhatThePlayerPlays) {
    Journey game;
    game.toCity();
    const Vec3 player = game.where("Player");
    const Vec3 behind = player + Vec3(0, 1.2f, -3);
    // From 3 m, the body fills about 0.45 by 1.7 m of a picture 6.2 by 3.5 m wide.
    aim(game, behind);
    const float whole = valueOf(game, "seen Player");
    EXPECT_GT(whole, 0.015f);
    EXPECT_LT(whole, 0.06f);
    aim(game, behind, 180);
    EXPECT_EQ(valueOf(game, "seen Player"), 0) << "turned away";
    // The west wall of the kite shop stands between.
    game.place({115, 10.3f, 83});
    game.wait(1);
    aim(game, {105, 11.5f, 83}, 90);
    EXPECT_EQ(valueOf(game, "seen Player"), 0) << "behind a wall";

    // Faded as the view fades the body when the eye comes close: only what is still drawn counts.
    game.place(player);
    game.wait(1);
    const std::pair<float, std::pair<float, float>> fades[]{{0.5f, {0.3f, 0.7f}}, {0, {0, 0}}};
    for (const auto& [opacity, share] : fades) {
        aim(game, behind);
        Material& look = bodyLook(game);
        const Material solid = look;
        look.blend = Blend::Cutout;
        look.color.a = opacity;
        const float faded = valueOf(game, "seen Player");
        look = solid;
        EXPECT_GE(faded, share.first * whole) << "opacity " << opacity;
        EXPECT_LE(faded, share.second * whole) << "opacity " << opacity;
    }
}

TEST(Driver, SeenCountsAVehicleWithItsRider) {
    Journey game;
    game.toCity();
    game.board("MyBike", "Bike.BikeEntra", scenes::layout::area(1).ground.pose());
    game.wait(2);
    ASSERT_EQ(game.state().movPlayer.movAct, game::PlayerMode::Bike);
    aim(game, game.where("MyBike") + Vec3(0, 1.2f, -3.5f));
    const float rider = valueOf(game, "seen Player");
    EXPECT_GT(rider, 0.01f);
    EXPECT_GT(valueOf(game, "seen MyBike"), rider + 0.002f);
}
