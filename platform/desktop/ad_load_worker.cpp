/*
 * Keeps pending loads in a map ordered by due time and lets one worker sleep until the earliest is
 * due, then hand its callback to post_. The mutex guards the map, which Schedule fills and Work
 * empties.
 */
#include "platform/desktop/ad_load_worker.h"

namespace quorp {

AdLoadWorker::AdLoadWorker(std::function<void(std::function<void()>)> post)
    : post_(std::move(post)), worker_([this](std::stop_token stop) { Work(stop); }) {}

AdLoadWorker::~AdLoadWorker() {
    worker_.request_stop();
    worker_.join();
}

void AdLoadWorker::Schedule(double delaySeconds, std::function<void()> finished) {
    const auto dueAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(mutex_);
        due_.emplace(dueAt, std::move(finished));
    }
    // The new load may be due before the one the worker is sleeping for.
    wake_.notify_one();
}

void AdLoadWorker::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (due_.empty()) {
            wake_.wait(lock, stop, [this] { return !due_.empty(); });
            continue;
        }
        const auto soonest = due_.begin()->first;
        // The map is not empty here, and only this worker erases from it, so the predicate may
        // read begin().
        if (Clock::now() < soonest) {
            // Woken early by a sooner load or by the stop; either way the loop looks again.
            wake_.wait_until(lock, stop, soonest, [this, soonest] { return due_.begin()->first < soonest; });
            continue;
        }
        std::function<void()> finished = std::move(due_.begin()->second);
        due_.erase(due_.begin());
        // Unlocked during the call, so Schedule is not held up by post_.
        lock.unlock();
        post_(std::move(finished));
        lock.lock();
    }
}

}  // namespace quorp
