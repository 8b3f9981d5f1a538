#include "support/journey.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr IVec2 ScreenSize{1280, 720};
/// Only a broken game takes this long, however busy the machine is.
constexpr auto Patience = 120s;

/// A shell command that runs beside the test, and never outlives it.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() {
        if (ended()) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    bool ended() { return ended_ = ended_ || waitpid(id_, &status_, WNOHANG) == id_; }
    bool succeeded() { return ended() && status_ == 0; }

private:
    pid_t id_;
    int status_ = 0;
    bool ended_ = false;
};

/// The real program in a real window. Nothing here counts on its speed: a round of clicks does no harm on
/// any page, and is repeated ever more slowly until it has had its effect.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        findControls();
        const fs::path number = home_.path() / "display";
        server_.emplace(fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 {}x{}x24 >{}",
                                    ScreenSize.x, ScreenSize.y, number.string()));
        ASSERT_TRUE(clickUntil({}, [&] { return !(std::ifstream(number) >> display_).fail(); }))
            << "Xvfb did not start";
    }

    /// The window system and the graphics driver never free some of their memory, so leaks go unchecked.
    Process startGame() const {
        const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "tarvolo";
        return Process(fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "
                                   "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME={} {}",
                                   display_, home_.path().string(), game.string()));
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
    int display_ = 0;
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

} // namespace
