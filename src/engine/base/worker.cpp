/*
 * Two semaphores pass control between the owner and a standing thread: one starts the job, the
 * other reports it done.
 */
#include "engine/base/worker.h"

#include <cassert>
#include <utility>

namespace engine {

Worker::Worker(std::function<void()> job)
    : job_(std::move(job)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Worker::~Worker() {
    wait();
    thread_.request_stop();
    // Wakes the idle thread so that it sees the stop and can be joined.
    started_.release();
}

void Worker::start() {
    assert(!underWay_);
    underWay_ = true;
    started_.release();
}

void Worker::wait() {
    if (std::exchange(underWay_, false)) done_.acquire();
}

void Worker::run(const std::stop_token& stop) {
    for (;;) {
        started_.acquire();
        if (stop.stop_requested()) return;
        job_();
        done_.release();
    }
}

} // namespace engine
