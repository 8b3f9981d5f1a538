#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A seeded random source that gives the same numbers on every platform, which the standard
/// library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// A whole number from 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(std::uint64_t{next()} * count >> 32) : 0; }
    /// A real number from `low` to `high`, both included.
    float real(float low, float high) { return low + (high - low) * (float(next() >> 8) / 0xFFFFFF); }
    bool chance(float probability) { return real(0, 1) < probability; }

    template <class Items>
    decltype(auto) pick(const Items& items) {
        return std::begin(items)[below(static_cast<int>(std::size(items)))];
    }

private:
    /// The SplitMix64 generator.
    std::uint32_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
    }

    std::uint64_t state_;
};

} // namespace engine
