#pragma once
// Packaged files on the desktop: a fetch reads (and for a picture decodes) the file on a worker
// thread and hands the result back to the main thread through the engine's event queue.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "services/file_services.h"
#include "services/storage.h"

namespace quorp {

class ThreadedPackagedFiles : public PackagedFiles {
  public:
    // `post` runs a callback on the main thread (Engine::Post); it is called from the worker.
    ThreadedPackagedFiles(PackFolder pack, std::function<void(std::function<void()>)> post);
    // Finishes the fetch being read; fetches not started yet are dropped.
    ~ThreadedPackagedFiles() override;
    ThreadedPackagedFiles(const ThreadedPackagedFiles&) = delete;
    ThreadedPackagedFiles& operator=(const ThreadedPackagedFiles&) = delete;

    std::string streamingAssetsPath() const override { return pack_.streamingAssetsPath(); }
    void Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) override;
    void FetchJpeg(const std::string& address, std::string name,
                   std::function<void(Result<std::shared_ptr<Texture>>)> done) override;
    Result<Bytes> ReadDirect(const std::string& relativePath) const override {
        return pack_.ReadRelative(relativePath);
    }

  private:
    // Runs on the worker and returns what runs on the main thread afterwards.
    using Job = std::function<std::function<void()>()>;
    void Queue(Job job);
    void Work(std::stop_token stop);

    const PackFolder pack_;
    std::function<void(std::function<void()>)> post_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread worker_;  // last, so it starts after everything it uses and stops first
};

}  // namespace quorp
