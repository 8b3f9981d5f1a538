#pragma once

#include <string_view>

namespace game {

/// What the console's field holds once a command is carried out; it closes the console.
constexpr std::string_view ConsoleAnswer = "Ok!";
/// The one command that `Menu` carries out, and `DevTest` only answers.
constexpr std::string_view LevelResetCommand = "levelreset";

} // namespace game
