/*
 * Starts one worker 200 times, waiting after each start, and checks that its job has then run
 * exactly once more, on another thread.
 */
#include "engine/base/worker.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Worker, EveryStartIsDoneOnItsOwnThreadByTheTimeTheWaitReturns) {
    // Needs no atomic only as long as `wait` orders the worker's write before the read here.
    int done = 0;
    std::thread::id ranOn;
    Worker worker([&] {
        ranOn = std::this_thread::get_id();
        ++done;
    });
    worker.wait(); // Nothing under way yet.
    for (int round = 1; round <= 200; ++round) {
        worker.start();
        worker.wait();
        ASSERT_EQ(done, round);
    }
    EXPECT_NE(ranOn, std::this_thread::get_id());
}
