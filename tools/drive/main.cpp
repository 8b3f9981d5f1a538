/*
 * Lets another program play the game over standard input and output. The command line becomes the
 * driver's options, and words that make no sense end the run with a usage line before any game is
 * built. From then on each line read goes to drive::answer, and its answer is written and flushed
 * before the next line is read.
 */
#include "drive/commands.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

#include <iostream>
#include <sstream>

namespace {

using drive::Driver;

/// Nothing if the words make no sense.
std::optional<Driver::Options> readOptions(std::span<char*> words) {
    Driver::Options options;
    engine::IVec2& size = options.app.screenSize;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view option = words[i];
        if (option == "--device") {
            options.app.developmentRun = false;
            continue;
        }
        // Past --device, each option takes a value, so this steps on to it; a lone --seed at the
        // end fails here.
        if (++i == words.size()) return std::nullopt;
        std::istringstream value(words[i]);
        if (option == "--data")
            options.app.preferenceFolder = words[i];
        else if (option == "--seed")
            value >> options.app.seed;
        else if (option == "--size")
            (value >> size.x).ignore() >> size.y;
        else if (option == "--fps")
            value >> options.framesPerSecond;
        else
            return std::nullopt;
        if (value.fail()) return std::nullopt;
    }
    const bool sound = !options.app.preferenceFolder.empty() && options.framesPerSecond >= 1 &&
                       options.framesPerSecond <= 1000 && std::min(size.x, size.y) >= 16 &&
                       std::max(size.x, size.y) <= 8192;
    return sound ? std::optional(options) : std::nullopt;
}

void serve(const Driver::Options& options) {
    engine::requireDataFiles();
    art::Library library;
    // Made after the library that it is given, and so destroyed before it.
    Driver driver(options, library);
    // The quit flag is tested before reading, so a command that ends the game does not leave the
    // loop waiting for one more line.
    for (std::string line; !driver.app().game().quit && std::getline(std::cin, line);)
        std::cout << drive::answer(driver, line) << std::endl;
}

} // namespace

int main(int count, char** words) {
    const auto options = readOptions({words + 1, words + count});
    if (!options) {
        std::cerr << "usage: tarvolo-drive --data DIR [--seed N] [--size WxH] [--fps N] [--device]\n";
        return EXIT_FAILURE;
    }
    try {
        serve(*options);
        return EXIT_SUCCESS;
    } catch (const engine::SetupError& error) {
        engine::log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
