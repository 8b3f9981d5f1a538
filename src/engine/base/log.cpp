/*
 * Passes finished lines to standard error through one spdlog logger, built on the first write.
 */
#include "engine/base/log.h"

#include <array>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {

void write(Level level, std::string_view line) {
    static spdlog::logger logger("tarvolo", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // Indexed by Level, so the order must match its declaration.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels.at(static_cast<std::size_t>(level)), line);
}

} // namespace engine::log
