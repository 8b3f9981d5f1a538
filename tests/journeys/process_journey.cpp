#include "support/journey.h"
#include "support/process.h"

#include <csignal>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using drive::Json;
namespace fs = std::filesystem;

/// The scripted player as a program of its own, so that nothing but the disk can carry anything over.
class Remote : public Process {
public:
    explicit Remote(const fs::path& store)
        : Process(
              fmt::format("{}/tarvolo-drive --fps 25 --data {}", buildFolder().string(), store.string())) {}

    Json ask(const std::string& command) const {
        writeLine(command);
        const Json answer = Json::parse(readLine().value());
        if (answer.at("ok") != true) throw drive::Refusal(command + ": " + answer.dump());
        return answer.value("value", Json());
    }

    void taps(std::initializer_list<std::string> operations, float pause = 0.3f) const {
        for (const std::string& operation : operations) {
            ask("tap " + operation);
            ask(fmt::format("wait {}", pause));
        }
    }

    void toCity() const {
        taps({"Hard.Pula", "Hard.Pula", "TelaIni.Single"}, 1.5f);
        taps({"TelaIni.StartTeste"}, 12.5f);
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
    // Three slots are surely saved, and the kill races with the next three.
    first.taps({"Loja.FechaLoja"}, 1);
    first.writeLine("wait 1.2");
    first.stop(SIGKILL);
    ASSERT_EQ(first.exitCode(), std::nullopt);

    const Remote second(store.path());
    int saved = 0;
    while (saved < game::SlotCount && second.stored(saved + 1) == owned) ++saved;
    EXPECT_TRUE(saved >= 3 && saved < game::SlotCount) << saved;
    for (int slot = saved + 1; slot <= game::SlotCount; ++slot) EXPECT_EQ(second.stored(slot), sold) << slot;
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
