#pragma once

#include <functional>
#include <semaphore>
#include <thread>

namespace engine {

/// Does one fixed piece of work at a time on a thread of its own, beside whatever its owner goes on with.
/// Starting and waiting allocate nothing, so that a steady frame can use it.
class Worker {
public:
    explicit Worker(std::function<void()> job);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Waits for work under way.
    ~Worker();

    /// Sets the job going. Each start must be waited for before the next.
    void start();
    /// Returns once the job is done; at once if it is not under way.
    void wait();

private:
    void run(const std::stop_token& stop);

    std::function<void()> job_;
    std::binary_semaphore started_{0};
    std::binary_semaphore done_{0};
    bool underWay_ = false;
    std::jthread thread_;
};

} // namespace engine
