#pragma once

#include <memory>
#include <string>

namespace engine {

/// A reading that the device does not give is 0.
struct DeviceFacts {
    int processorCores = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
};

DeviceFacts readDeviceFacts();

/// Writes amounts of money as a region does; in dollars where no region is named.
class CurrencyFormat {
public:
    /// A locale such as "pt_BR"; null is the device's own.
    explicit CurrencyFormat(const char* locale);
    CurrencyFormat() : CurrencyFormat(nullptr) {}
    ~CurrencyFormat();

    /// Valid until the next call. The last few amounts are remembered, so asking every frame is cheap.
    const std::string& operator()(float amount);

private:
    struct Rules;
    std::unique_ptr<Rules> rules_;
};

} // namespace engine
