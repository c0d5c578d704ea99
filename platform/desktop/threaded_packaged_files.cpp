/*
 * Turns each fetch into a job for one worker thread, which runs the jobs in the order queued. A
 * job does the reading and decoding and returns a second callback holding the result; the worker
 * passes that to `post_`, so `done` is not called on the worker itself. The mutex guards only the
 * job queue.
 */
#include "platform/desktop/threaded_packaged_files.h"

#include <memory>

#include "core/formats.h"

namespace quorp {

ThreadedPackagedFiles::ThreadedPackagedFiles(PackFolder pack, std::function<void(std::function<void()>)> post)
    : pack_(std::move(pack)), post_(std::move(post)), worker_([this](std::stop_token stop) { Work(stop); }) {}

ThreadedPackagedFiles::~ThreadedPackagedFiles() {
    // Wakes a worker that is waiting on an empty queue; without it the join would never return.
    worker_.request_stop();
    worker_.join();
}

void ThreadedPackagedFiles::Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) {
    Queue([this, address, done = std::move(done)]() -> std::function<void()> {
        // Copies of the callback share this one result, and the move empties it, so the callback
        // is good for a single run.
        auto result = std::make_shared<Result<Bytes>>(pack_.ReadAddress(address));
        return [done, result] { done(std::move(*result)); };
    });
}

void ThreadedPackagedFiles::FetchJpeg(const std::string& address, std::string name,
                                      std::function<void(Result<std::shared_ptr<Texture>>)> done) {
    Queue([this, address, name = std::move(name), done = std::move(done)]() -> std::function<void()> {
        Result<Bytes> bytes = pack_.ReadAddress(address);
        // A failed read skips the decoding and passes its own error on.
        auto result = std::make_shared<Result<std::shared_ptr<Texture>>>(
            bytes ? DecodeJpeg(*bytes, name) : Result<std::shared_ptr<Texture>>(bytes.error()));
        return [done, result] { done(std::move(*result)); };
    });
}

void ThreadedPackagedFiles::Queue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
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
        // The job runs with the mutex released, so fetches can be queued during a long read.
        post_(job());
    }
}

}  // namespace quorp
