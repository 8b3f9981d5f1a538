#pragma once

#include <cstddef>

namespace engine {

/// Drawing empties the caches, so the next frame spends most of its time waiting for memory. A loop over
/// scattered things asks for those this many places ahead, and the waits overlap.
constexpr std::size_t PrefetchAhead = 6;

/// Bytes.
constexpr std::size_t CacheLine = 64;

/// Starts fetching something into the cache. Reading beyond its end does no harm.
template <class T>
void prefetch(const T& thing, std::size_t bytes = sizeof(T)) {
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(&thing) + offset);
}

} // namespace engine
