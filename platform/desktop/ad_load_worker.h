#pragma once
// The house-ad network's loads: each finishes on a worker thread after its delay, and what it
// hands back runs on the main thread through `post` (Engine::Post). Loads still waiting when the
// worker goes are dropped; the destructor wakes the worker at once and joins it.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace quorp {

class AdLoadWorker {
  public:
    // `post` is called from the worker.
    explicit AdLoadWorker(std::function<void(std::function<void()>)> post);
    ~AdLoadWorker();
    AdLoadWorker(const AdLoadWorker&) = delete;
    AdLoadWorker& operator=(const AdLoadWorker&) = delete;

    // After `delaySeconds`, posts `finished` to the main thread.
    void Schedule(double delaySeconds, std::function<void()> finished);

  private:
    using Clock = std::chrono::steady_clock;
    void Work(std::stop_token stop);

    std::function<void(std::function<void()>)> post_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::multimap<Clock::time_point, std::function<void()>> due_;  // soonest first, then in order asked
    std::jthread worker_;  // last, so it starts after everything it uses and stops first
};

}  // namespace quorp
