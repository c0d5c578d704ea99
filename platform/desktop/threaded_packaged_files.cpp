#include "platform/desktop/threaded_packaged_files.h"

#include <memory>

namespace quorp {

ThreadedPackagedFiles::ThreadedPackagedFiles(std::filesystem::path assets,
                                             std::function<void(std::function<void()>)> post)
    : pack_(std::move(assets)),
      post_(std::move(post)),
      worker_([this](std::stop_token stop) { Work(stop); }) {}

ThreadedPackagedFiles::~ThreadedPackagedFiles() {
    worker_.request_stop();
    worker_.join();
}

void ThreadedPackagedFiles::Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({address, std::move(done)});
    }
    wake_.notify_one();
}

void ThreadedPackagedFiles::Work(std::stop_token stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        auto result = std::make_shared<Result<Bytes>>(pack_.ReadAddress(job.address));
        post_([done = std::move(job.done), result] { done(std::move(*result)); });
    }
}

}  // namespace quorp
