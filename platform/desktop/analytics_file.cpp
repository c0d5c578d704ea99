/*
 * Queues events on the caller's thread and appends them as JSON lines from one worker. The two
 * sides meet at pending_, guarded by mutex_ and announced through wake_; formatting and disk work
 * happen outside the lock.
 */
#include "platform/desktop/analytics_file.h"

#include <span>

#include "core/files.h"
#include "core/json.h"

namespace quorp {

std::string AnalyticsLine(const AnalyticsEvent& event) {
    return JsonText({{"time", event.time.IsoText()}, {"name", event.name}}) + "\n";
}

AnalyticsFile::AnalyticsFile(std::filesystem::path file, const Clock& clock,
                             std::function<void(const std::string&)> log)
    : file_(std::move(file)),
      clock_(clock),
      log_(std::move(log)),
      worker_([this](std::stop_token stop) { Work(stop); }) {}

AnalyticsFile::~AnalyticsFile() {
    // Also ends a wait in Work, which is given this stop token.
    worker_.request_stop();
    worker_.join();
}

void AnalyticsFile::RecordEvent(const std::string& name) {
    AnalyticsEvent event{clock_.LocalNow(), name};
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(event));
    }
    wake_.notify_one();
}

// Takes whatever has been queued at each wake-up and appends it in one write; once asked to stop,
// it goes on until nothing is left.
void AnalyticsFile::Work(std::stop_token stop) {
    std::vector<AnalyticsEvent> batch;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !pending_.empty(); });
            if (pending_.empty()) return;  // asked to stop with everything written
            // batch is empty here, so the swap empties pending_ and hands it the old capacity;
            // three events queued during one write go out together in the next.
            batch.swap(pending_);
        }
        Append(batch);
        batch.clear();
    }
}

void AnalyticsFile::Append(const std::vector<AnalyticsEvent>& events) {
    std::string lines;
    for (const AnalyticsEvent& event : events) lines += AnalyticsLine(event);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(lines.data());
    Status appended = AppendToFile(file_.string(), std::span(bytes, lines.size()));
    // After a failure later batches still try the file; only the log line is held back.
    if (appended || failureLogged_) return;
    failureLogged_ = true;
    log_("the analytics events are not kept: " + appended.error().message);
}

}  // namespace quorp
