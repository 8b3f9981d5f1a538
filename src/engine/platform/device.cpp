/*
 * Reads the device's processor and memory figures, and formats money through ICU. The figures are
 * read afresh at each call, while the formatter holds one ICU object and a small store of finished
 * strings.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fstream>
#include <map>
#include <unicode/numfmt.h>

namespace engine {
namespace {

int readProcessorMegahertz() {
    int kilohertz = 0;
    // The driver reports kilohertz, so 2400000 becomes 2400. A failed open or parse falls through
    // to the next source.
    if (std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
        return kilohertz / 1000;

    // Virtual machines have no frequency driver, but still report the current clock.
    std::ifstream info("/proc/cpuinfo");
    // From "cpu MHz : 2400.123", atoi skips the blank after the colon and stops at the point:
    // 2400.
    for (std::string line; std::getline(info, line);)
        if (line.starts_with("cpu MHz")) return std::atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

} // namespace

DeviceFacts readDeviceFacts() {
    return {SDL_GetCPUCount(), readProcessorMegahertz(), SDL_GetSystemRAM()};
}

struct CurrencyFormat::Rules {
    std::unique_ptr<icu::NumberFormat> format;
    std::map<float, std::string> remembered;
};

CurrencyFormat::CurrencyFormat(const char* locale) : rules_(std::make_unique<Rules>()) {
    icu::Locale region(locale);
    // The plain "C" locale reaches ICU as a variant of American English.
    if (*region.getCountry() == '\0' || std::string_view(region.getVariant()) == "POSIX")
        region = icu::Locale::getUS();
    UErrorCode status = U_ZERO_ERROR;
    rules_->format.reset(icu::NumberFormat::createCurrencyInstance(region, status));
}

CurrencyFormat::~CurrencyFormat() = default;

const std::string& CurrencyFormat::operator()(float amount) {
    constexpr std::size_t MostRemembered = 32;
    // Emptied before the insertion, so the string returned below survives until the next call. The
    // map can reach 33 entries; the call after that empties it, even if its amount is among them.
    if (rules_->remembered.size() > MostRemembered) rules_->remembered.clear();
    auto [entry, isNew] = rules_->remembered.try_emplace(amount);
    if (isNew) {
        icu::UnicodeString text;
        rules_->format->format(static_cast<double>(amount), text).toUTF8String(entry->second);
    }
    return entry->second;
}

} // namespace engine
