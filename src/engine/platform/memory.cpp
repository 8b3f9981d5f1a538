#include "engine/platform/memory.h"

#include <chrono>
#include <malloc.h>

namespace engine {
namespace {

/// Handing back takes a millisecond or two for a heap of a hundred megabytes.
constexpr auto TrimInterval = std::chrono::seconds(10);

} // namespace

#ifdef __GLIBC__

void keepHeapLean() {
    // Left alone, the threshold climbs with every picture that is freed.
    mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);
    // A thread with a heap of its own hoards the free end of it, which trimming does not reach.
    mallopt(M_ARENA_MAX, 1);
    // Software drawing takes and frees a few megabytes in every frame. Handing those back each time would
    // cost more than the drawing itself.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
}

void returnFreeMemory() {
    malloc_trim(0);
}

HeapTrimmer::HeapTrimmer() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

#else

// Other allocators do both by themselves.
void keepHeapLean() {}
void returnFreeMemory() {}
// With nothing to hand back, no thread is worth waking.
HeapTrimmer::HeapTrimmer() = default;

#endif

void HeapTrimmer::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!woken_.wait_for(lock, stop, TrimInterval, [&stop] { return stop.stop_requested(); }))
        returnFreeMemory();
}

} // namespace engine
