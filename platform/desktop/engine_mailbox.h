#pragma once
// Fetch results and ad loads reach the engine only while it exists; a worker may finish after it is gone.
// Each post wakes the loop, which may be waiting for events on a still screen.
#include <functional>
#include <mutex>

#include "engine/engine.h"

namespace quorp {

class EngineMailbox {
  public:
    explicit EngineMailbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    void Attach(Engine* engine) {
        std::lock_guard lock(mutex_);
        engine_ = engine;
    }
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        if (!engine_) return;
        engine_->Post(std::move(event));
        wake_();
    }

  private:
    const std::function<void()> wake_;
    std::mutex mutex_;
    Engine* engine_ = nullptr;
};

}  // namespace quorp
