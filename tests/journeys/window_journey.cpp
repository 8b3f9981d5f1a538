#include "support/journey.h"
#include "support/process.h"

#include <fmt/format.h>
#include <thread>

namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr IVec2 ScreenSize{1280, 720};
/// Only a broken game takes this long, however busy the machine is.
constexpr auto Patience = 120s;

/// The real program in a real window. Nothing here counts on its speed: a round of clicks does no harm on
/// any page, and is repeated ever more slowly until it has had its effect.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        findControls();
        server_.emplace(fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24",
                                    ScreenSize.x, ScreenSize.y));
        display_ = server_->readLine().value_or("");
        ASSERT_NE(display_, "") << "Xvfb did not start";
    }

    /// The window system and the graphics driver never free some of their memory, so leaks go unchecked.
    Process startGame(std::string_view soundDriver = "null") const {
        return Process(fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS={} "
                                   "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME={} {} 2>&1",
                                   display_, soundDriver, home_.path().string(),
                                   (buildFolder() / "tarvolo").string()));
    }

    bool clickUntil(std::initializer_list<const char*> operations, const std::function<bool()>& done) const {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        for (auto pause = 100ms; std::chrono::steady_clock::now() < deadline; pause += 30ms) {
            for (const char* operation : operations) {
                click(places_.at(operation));
                std::this_thread::sleep_for(pause);
                if (done()) return true;
            }
            std::this_thread::sleep_for(pause);
            if (done()) return true;
        }
        return false;
    }

    /// From a copy of the store, which cannot get in the running game's way.
    std::optional<float> storedVolume() const {
        const TemporaryFolder copy;
        std::error_code missing;
        fs::copy(home_.path() / "tarvolo", copy.path(), missing);
        const float volume = Preferences(copy.path()).read(FloatKey{"volG", -1});
        return volume < 0 ? std::nullopt : std::optional(volume);
    }

    /// Gets from the hardware screen to the audio page, and presses "quieter" until the store shows a change.
    bool turnVolumeDown(float from) const {
        return clickUntil({"Hard.Pula", "TelaIni.Opt", "TelaIni.Som", "Som.Menos"},
                          [&] { return storedVolume().value_or(from) != from; });
    }

    bool quit(Process& game) const {
        return clickUntil({"TelaIni.Volta", "TelaIni.Volta", "TelaIni.ConfSair", "TelaIni.Sair"},
                          [&] { return game.ended(); }) &&
               game.succeeded();
    }

private:
    /// Has the scripted player go the same way first, to learn where the buttons are.
    void findControls() {
        Journey scout({.screenSize = ScreenSize});
        for (const char* operation : {"Hard.Pula", "Hard.Pula", "TelaIni.Opt", "TelaIni.Som", "Som.Menos",
                                      "TelaIni.Volta", "TelaIni.Volta", "TelaIni.ConfSair", "TelaIni.Sair"}) {
            scout.until([&] { return scout.canTap(operation); }, 2);
            for (const auto& [control, min, max] : scout.app().canvas().visibleControls())
                if (std::ranges::count(control->operations(), operation) > 0)
                    places_[operation] = (min + max) / 2.0f;
            scout.tap(operation);
        }
    }

    void click(IVec2 point) const {
        const auto command = fmt::format("DISPLAY=:{} xdotool mousemove {} {} click 1", display_, point.x,
                                         ScreenSize.y - point.y);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    TemporaryFolder home_;
    std::optional<Process> server_;
    std::string display_;
    std::map<std::string, IVec2> places_;
};

TEST_F(RealWindow, TheVolumeSetWithTheMouseIsKeptForTheNextStart) {
    Process first = startGame();
    ASSERT_TRUE(turnVolumeDown(1));
    ASSERT_TRUE(quit(first));
    const float kept = storedVolume().value();
    EXPECT_LT(kept, 1);

    // A game that had forgotten the volume would store a full one here.
    Process second = startGame();
    ASSERT_TRUE(turnVolumeDown(kept));
    EXPECT_TRUE(quit(second));
    EXPECT_LT(storedVolume().value(), kept);
}

TEST_F(RealWindow, WithoutASoundDeviceTheGameSaysSoOnceAndRuns) {
    Process game = startGame("none-such");
    ASSERT_TRUE(turnVolumeDown(1));
    ASSERT_TRUE(quit(game));
    std::vector<std::string> log = game.readAll();
    std::erase_if(log, [](const std::string& line) { return line.find("[info]") != std::string::npos; });
    ASSERT_EQ(log.size(), 1u) << testing::PrintToString(log);
    EXPECT_TRUE(log[0].ends_with("No sound device: the game runs silent.")) << log[0];
}

} // namespace
