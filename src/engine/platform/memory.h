#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// Has large blocks go straight back to the system when they are freed. Call it before any thread starts.
void keepHeapLean();

/// Gives back to the system what building a scene needed only for a moment.
void returnFreeMemory();

/// Gives free memory back to the system every few seconds, on a thread of its own, for as long as it lives.
/// Drawing in software leaves free holes all through the heap, which stay resident until they are handed
/// back; a steady frame allocates nothing, so the game's thread never waits for it.
class HeapTrimmer {
public:
    HeapTrimmer();
    HeapTrimmer(const HeapTrimmer&) = delete;
    HeapTrimmer& operator=(const HeapTrimmer&) = delete;

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::jthread thread_;
};

} // namespace engine
