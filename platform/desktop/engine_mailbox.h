#pragma once
// Fetch results and ad loads reach the engine only while it exists; a worker may finish after it is gone.
#include <functional>
#include <mutex>

#include "engine/engine.h"

namespace quorp {

class EngineMailbox {
  public:
    void Attach(Engine* engine) {
        std::lock_guard lock(mutex_);
        engine_ = engine;
    }
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        if (engine_) engine_->Post(std::move(event));
    }

  private:
    std::mutex mutex_;
    Engine* engine_ = nullptr;
};

}  // namespace quorp
