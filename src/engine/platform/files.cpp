/*
 * Locates the game's data folder and the user's preference folder through SDL. Each data lookup
 * works out the folder anew and checks that the file exists; reading goes through the same lookup,
 * and both fail with the same message.
 */
#include "engine/platform/files.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Owns `text`, which SDL allocated, and frees it once copied. Null becomes the current folder.
std::filesystem::path takePath(char* text) {
    std::filesystem::path path = text ? text : ".";
    SDL_free(text);
    return path;
}

std::filesystem::path dataFolder() {
    const std::filesystem::path program = takePath(SDL_GetBasePath());
    const std::filesystem::path installed = program / "../share/tarvolo";
    std::error_code ignored;
    // With an error code, a failed query counts as no folder instead of throwing.
    return std::filesystem::is_directory(installed, ignored) ? installed : program / "data";
}

[[noreturn]] void failToRead(const std::filesystem::path& path) {
    throw SetupError(fmt::format("Cannot read the data file {}: run \"make build\" or install Tarvolo again.",
                                 path.lexically_normal().string()));
}

} // namespace

std::filesystem::path dataFile(std::string_view name) {
    std::filesystem::path path = dataFolder() / name;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) failToRead(path);
    return path;
}

std::string readDataFile(std::string_view name) {
    const std::filesystem::path path = dataFile(name);
    std::ostringstream content;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file is refused
    // just like one that cannot be opened.
    if (!(content << std::ifstream(path, std::ios::binary).rdbuf())) failToRead(path);
    return std::move(content).str();
}

void requireDataFiles() {
    for (const char* name : {"text.ttf", "heading.ttf", "display.ttf", "icons.ttf", "instruments.sf2"})
        dataFile(name);
}

std::filesystem::path preferenceFolder() {
    return takePath(SDL_GetPrefPath("", "tarvolo"));
}

} // namespace engine
