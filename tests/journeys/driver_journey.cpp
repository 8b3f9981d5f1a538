#include "drive/commands.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using drive::Json;

namespace {

Json ask(Journey& game, const std::string& line) {
    return Json::parse(drive::answer(game, line));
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
