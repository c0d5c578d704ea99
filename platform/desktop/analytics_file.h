#pragma once
// Analytics on the desktop: every event becomes one JSON line with its local time and its name,
//   {"time":"2026-12-23T18:40:12","name":"QP:1"}
// appended to a file (analytics.jsonl in the data folder). RecordEvent only queues the event with
// the time it happened; a worker appends the lines, so a frame never waits for the disk. A file
// that cannot be written is logged once and its events are lost; the game plays on.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics.h"
#include "services/time_and_chance.h"

namespace quorp {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

struct AnalyticsEvent {
    DateTime time;
    std::string name;
};

// One line of the file, newline included.
std::string AnalyticsLine(const AnalyticsEvent& event);

class AnalyticsFile : public Analytics {
  public:
    // `clock` gives each event its time on the main thread; `log` is called on the worker.
    AnalyticsFile(std::filesystem::path file, const Clock& clock,
                  std::function<void(const std::string&)> log);
    // Writes every event recorded so far, then stops the worker: the flush at quit.
    ~AnalyticsFile() override;
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    void RecordEvent(const std::string& name) override;

  private:
    void Work(std::stop_token stop);
    void Append(const std::vector<AnalyticsEvent>& events);

    const std::filesystem::path file_;
    const Clock& clock_;
    std::function<void(const std::string&)> log_;
    bool failureLogged_ = false;  // worker only
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<AnalyticsEvent> pending_;
    std::jthread worker_;  // last, so it starts after everything it uses and stops first
};

}  // namespace quorp
