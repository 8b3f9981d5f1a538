/*
 * Gives the coroutine frames of sequences memory from one pool per thread, so a frame must be
 * freed on the thread that made it.
 */
#include "engine/scene/sequence.h"

#include <memory_resource>

namespace engine {
namespace {

std::pmr::memory_resource& framePool() {
    thread_local std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

} // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    return framePool().allocate(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) {
    framePool().deallocate(frame, size);
}

} // namespace engine
