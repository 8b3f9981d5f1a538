/*
 * Builds the window, art library, game and sound output in turn, then repeats input, game step,
 * sound and drawing until the game asks to quit. A `SetupError` from any of this is logged and
 * becomes a failing exit code.
 */
#include "app/screen.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "scenes/scenes.h"

#include <chrono>

namespace {

using namespace engine;

class Stopwatch {
public:
    /// Seconds since the last call, or since it was made.
    float lap() {
        // One clock reading ends this lap and begins the next, so no time is lost between laps.
        const auto began = std::exchange(lapBegan_, std::chrono::steady_clock::now());
        return std::chrono::duration<float>(lapBegan_ - began).count();
    }

private:
    std::chrono::steady_clock::time_point lapBegan_ = std::chrono::steady_clock::now();
};

void show(app::App& app, app::Screen& screen) {
    screen.window.setTyping(app.canvas().typing());
    screen.draw(app);
    screen.window.present();
}

void play() {
    Stopwatch stopwatch;
    keepHeapLean();
    requireDataFiles();
    app::Screen screen({1280, 720}, Window::Kind::OnScreen);
    art::Library library(scenes::ArtWorkers);
    app::App app(
        {.preferenceFolder = preferenceFolder(),
         .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
         .screenSize = screen.window.size(),
         .developmentRun = TARVOLO_DEVELOPMENT_RUN},
        library);
    show(app, screen);
    // This also restarts the watch, so the first game step leaves out the start-up time before it.
    log::info("First frame after {:.2f} s.", stopwatch.lap());

    scenes::prepareArt(library);
    AudioOutput audio(AudioOutput::Target::Speakers);
    app.onLeavingScene = [&] { audio.releaseAll(); };
    while (!app.game().quit) {
        app.scene().screenSize = screen.window.size();
        while (const auto event = screen.window.poll()) app.handle(*event);
        app.runFrame(stopwatch.lap());
        // The scene is fetched again here because the frame may have replaced it.
        audio.follow(app.scene().system<AudioWorld>(), app.game().masterVolume);
        show(app, screen);
    }
}

} // namespace

int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const SetupError& error) {
        log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
