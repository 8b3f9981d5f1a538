#pragma once

#include <fmt/format.h>
#include <iterator>
#include <string_view>

/// Single lines on standard error.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);

/// Formats on the stack, so that a line logged in a running game allocates nothing.
template <class... Args>
void say(Level level, fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    write(level, {line.data(), line.size()});
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    say(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    say(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    say(Level::Error, format, std::forward<Args>(args)...);
}

} // namespace engine::log
