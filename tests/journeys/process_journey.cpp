#include "support/journey.h"
#include "support/remote_game.h"

#include <algorithm>
#include <csignal>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using drive::Json;
namespace fs = std::filesystem;

/// The scripted player in a process of its own, and its way to the shop and to what a save keeps.
class Remote : public RemoteGame {
public:
    using RemoteGame::RemoteGame;

    /// Seconds since the city started, as the opening counts them down.
    float played() const {
        constexpr float Opening = 12;
        return Opening - ask("get Menu.iniT").get<float>();
    }

    /// From the hardware screen to the shop, with that money.
    void toShop(float money) const {
        ask(fmt::format("set pref.din {:.1f}", money));
        toCity();
        openShop();
    }

    void openShop() const {
        const auto [x, y, z] = ask("where AreaBuy").get<std::array<float, 3>>();
        ask(fmt::format("place {} {} {}", x, y, z));
        ask("wait 0.5");
        taps({"MovPlayer.InventOn"});
    }

    /// The design and the flag that the store has for a slot.
    Json stored(int slot) const {
        return {ask(fmt::format("get pref.ns{:02}", slot)), ask(fmt::format("get pref.vaga{}", slot))};
    }

    /// How many of the keys that a save writes the store holds: the money, and each slot's two.
    int savedKeys() const {
        int held = ask("get pref.din").is_null() ? 0 : 1;
        for (int slot = 1; slot <= game::SlotCount; ++slot)
            for (const Json& key : stored(slot)) held += key.is_null() ? 0 : 1;
        return held;
    }
};

TEST(NewProcess, FindsTheKitesTheLineAndTheMoneyOfTheLastOne) {
    const TemporaryFolder store;
    {
        Remote first(store.path());
        first.toShop(50);
        first.taps({"Loja.Esc09", "Loja.Compra", "Loja.vende02", "Loja.Linhas", "Loja.Esc02", "Loja.Compra"});
        first.taps({"Loja.FechaLoja"}, 3.5f);
        first.readAll();
        ASSERT_EQ(first.exitCode(), 0);
    }
    const Remote second(store.path());
    second.toCity();
    const std::pair<std::string, int> expected[]{
        {"Menu.din", 50 - 1 + 1 - 28}, {"Invent.hp", 140},   {"Loja.corLin", 2},
        {"Invent.vagaQuant", 3},       {"Invent.vaga02", 0}, {"Invent.vaga04", 1}};
    for (const auto& [field, value] : expected) EXPECT_EQ(second.ask("get " + field), value) << field;
    // By now the second game has saved what it loaded.
    EXPECT_EQ(second.stored(4), Json({"Pip09 (Kite)", 1}));
}

TEST(NewProcess, FindsThreeKitesAfterAFirstGameIsKilledAnywhereInItsOpening) {
    constexpr int Moments = 12, AllKeys = 1 + 2 * game::SlotCount;
    // How many kills left none of the save's keys, and how many all of them.
    std::map<int, int> kills;
    for (int moment = 0; moment < Moments; ++moment) {
        const TemporaryFolder store;
        Remote first(store.path());
        // The start-up save comes once the starter kites are in their slots: kills before it, as it
        // begins and while its notice is up, 0.41 s apart so that no two fall alike in the 0.4 s steps.
        first.toCity(4 + 0.41f * moment);
        const float killed = first.played();
        first.stop(SIGKILL);
        ASSERT_EQ(first.exitCode(), std::nullopt);

        const Remote next(store.path());
        const int keys = next.savedKeys();
        EXPECT_TRUE(keys == 0 || keys == AllKeys) << keys << " keys stored by a kill " << killed << " s in";
        ++kills[keys];
        next.toCity();
        EXPECT_EQ(next.ask("get Invent.vagaQuant"), 3) << "after a kill " << killed << " s in";
    }
    EXPECT_GT(kills[0], 0);
    EXPECT_GT(kills[AllKeys], 0);
}

TEST(NewProcess, FindsEverySlotWholeAfterAKillInTheMiddleOfASave) {
    const Json owned{"Rai03 (Kite)", 1}, sold{"Xsimbol (Kite)", 0};
    const auto storeAll = [](const Remote& game, const Json& slot) {
        for (int n = 1; n <= game::SlotCount; ++n) {
            game.ask(fmt::format("set pref.ns{:02} {}", n, slot[0].dump()));
            game.ask(fmt::format("set pref.vaga{} {}", n, slot[1].dump()));
        }
    };
    const TemporaryFolder store;
    Remote first(store.path());
    storeAll(first, owned);
    first.toCity();
    // The game holds eight kites and the store none, so that the shop's save has all eight to write.
    storeAll(first, sold);
    first.openShop();
    // The kill comes while the notice of the shop's save is up and the game runs.
    first.taps({"Loja.FechaLoja"}, 1);
    const Json texts = first.ask("texts");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Salvando"), texts.end()) << texts;
    first.writeLine("wait 1.2");
    first.stop(SIGKILL);
    ASSERT_EQ(first.exitCode(), std::nullopt);

    const Remote second(store.path());
    for (int slot = 1; slot <= game::SlotCount; ++slot) EXPECT_EQ(second.stored(slot), owned) << slot;
}

TEST(NewProcess, KeepsWhatWasTradedJustBeforeAKill) {
    const struct {
        const char* name;
        std::vector<std::string> taps;
        float money;
        int kites;
        float moneyAfter;
    } cases[]{// Three starter kites, and four at 1 each, with the shop closed 0.3 s before the kill.
              {"bought",
               {"Loja.Esc01", "Loja.Compra", "Loja.Esc02", "Loja.Compra", "Loja.Esc03", "Loja.Compra",
                "Loja.Esc04", "Loja.Compra", "Loja.FechaLoja"},
               30,
               7,
               26},
              // One of the three starters is left, and each sold brought 1; the shop is still open.
              {"sold", {"Loja.vende01", "Loja.vende02"}, 10, 1, 12}};
    for (const auto& [name, taps, money, kites, moneyAfter] : cases) {
        const TemporaryFolder store;
        Remote first(store.path());
        first.toShop(money);
        for (const std::string& tap : taps) first.taps({tap});
        first.stop(SIGKILL);
        ASSERT_EQ(first.exitCode(), std::nullopt) << name;

        const Remote second(store.path());
        second.toCity();
        EXPECT_EQ(second.ask("get Invent.vagaQuant"), kites) << name;
        EXPECT_EQ(second.ask("get Menu.din"), moneyAfter) << name;
    }
}

/// Starts the game with a video driver that has no OpenGL.
void expectRefusal(const fs::path& program, std::string_view cause, std::string_view remedy) {
    const TemporaryFolder home;
    Process game(fmt::format("env SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME={} {} 2>&1",
                             home.path().string(), program.string()));
    const std::vector<std::string> log = game.readAll();
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    for (const std::string_view words : {cause, remedy})
        EXPECT_NE(log[0].find(words), std::string::npos) << log[0];
}

TEST(BadStart, WithoutOpenGlOneLineSaysWhatToDo) {
    expectRefusal(buildFolder() / "tarvolo", "OpenGL ES 3.0", "update the graphics driver");
}

TEST(BadStart, WithoutADataFileOneLineNamesIt) {
    const TemporaryFolder copy;
    fs::copy(buildFolder() / "tarvolo", copy.path());
    fs::copy(buildFolder() / "data", copy.path() / "data",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove(copy.path() / "data/instruments.sf2");
    expectRefusal(copy.path() / "tarvolo", "instruments.sf2", "install Tarvolo again");
}

} // namespace
