// tarvolo-tour FOLDER [WIDTH HEIGHT [LANGUAGE]]: plays through the game and writes screenshots.

#include "drive/tour.h"
#include "engine/base/log.h"

// Runs one tour with settings from the command line, saving a numbered screenshot at each sight
// reported, and turns a standard exception into a logged error and a failing exit code.
int main(int count, char** words) try {
    const auto argument = [&](int index, int usual) {
        // The usual value covers only a missing argument; non-numeric text reads as 0.
        return index < count ? std::atoi(words[index]) : usual;
    };
    const std::filesystem::path folder = std::filesystem::absolute(count > 1 ? words[1] : "tour");
    std::filesystem::create_directories(folder);
    drive::Tour tour({.seed = drive::Tour::Seed, .screenSize{argument(2, 1280), argument(3, 720)}});
    int taken = 0;
    tour.bestGraphics = true;
    // Set before play, which runs while the captured counter and folder are still alive.
    tour.atSight = [&](std::string_view name) {
        // Counting up first makes the first file 01; zero padding keeps names in order through 99.
        tour.shot(folder / fmt::format("{:02}-{}.png", ++taken, name));
    };
    tour.play(static_cast<game::Language>(argument(4, static_cast<int>(game::Language::English))));
    fmt::print("The screenshots are in {}\n", folder.string());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::log::error("The tour stopped: {}", error.what());
    return EXIT_FAILURE;
}
