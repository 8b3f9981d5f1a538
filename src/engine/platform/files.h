#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The game cannot run on this machine as it is. The message is one line that says what to do.
struct SetupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The path of one of the game's own files, such as "text.ttf". Throws `SetupError` if it is missing.
std::filesystem::path dataFile(std::string_view name);

/// The whole content of one of the game's own files. Throws `SetupError` if it cannot be read.
std::string readDataFile(std::string_view name);

/// Throws `SetupError` unless the fonts and the sound font are all there, so that a missing one is told
/// at the start and not in the middle of a game.
void requireDataFiles();

/// Where this user's settings and progress are kept.
std::filesystem::path preferenceFolder();

} // namespace engine
