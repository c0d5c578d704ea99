// The desktop's analytics file: JSON lines with the local time and the name of each event, in the
// order they happened, all of them written by the end of the run; a file that cannot be written
// is logged once and the events are lost.
#include "platform/desktop/analytics_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using testing::ReadText;
using testing::TempFolder;

// Starts at 2026-12-23 18:40:12 and moves one second on at every reading.
class SteppingClock : public Clock {
  public:
    DateTime LocalNow() const override {
        const DateTime start = DateTime::FromCivil({2026, 12, 23, 18, 40, 12}, DateTimeKind::Local).value();
        // The count goes up after it is used: the first reading gives 18:40:12 itself and the
        // fourth gives 18:40:15.
        return DateTime{start.ticks + readings_++ * DateTime::kTicksPerSecond, DateTimeKind::Local};
    }

  private:
    // Changes inside a const method and without a lock, so two threads must not read the clock at
    // the same time.
    mutable std::int64_t readings_ = 0;
};

// Log lines arrive on the worker.
class Log {
  public:
    // The returned function keeps a pointer to this Log, which must therefore outlive the
    // recorder; the tests declare the Log first, so it is destroyed last.
    std::function<void(const std::string&)> Sink() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
    }
    // Hands out a copy made under the lock, so a test can look through it while the worker still
    // adds lines.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST(AnalyticsFile, AppendsOneJsonLinePerEventInOrderWithItsLocalTime) {
    TempFolder data;
    const std::filesystem::path file = data.path() / kAnalyticsFileName;
    // A line from an earlier run has to come first in the result: the recorder appends and does
    // not start the file afresh.
    testing::WriteText(file, "{\"time\":\"2026-12-22T09:00:00\",\"name\":\"QP:7\"}\n");
    SteppingClock clock;
    Log log;
    {
        // The scope ends the recorder before the file is read; reading sooner could miss lines the
        // worker has yet to write.
        AnalyticsFile analytics(file, clock, log.Sink());
        for (const char* name : {"QP:1", "QP: The End", "QP Rate :0", "QP: Wrong Rate: "})
            analytics.RecordEvent(name);
    }
    EXPECT_EQ(ReadText(file),
              "{\"time\":\"2026-12-22T09:00:00\",\"name\":\"QP:7\"}\n"
              "{\"time\":\"2026-12-23T18:40:12\",\"name\":\"QP:1\"}\n"
              "{\"time\":\"2026-12-23T18:40:13\",\"name\":\"QP: The End\"}\n"
              "{\"time\":\"2026-12-23T18:40:14\",\"name\":\"QP Rate :0\"}\n"
              "{\"time\":\"2026-12-23T18:40:15\",\"name\":\"QP: Wrong Rate: \"}\n");
    EXPECT_TRUE(log.lines().empty());
}

TEST(AnalyticsFile, NamesAreEscapedSoEachEventStaysOneLineOfJson) {
    const struct {
        std::string name, json;
    } cases[] = {
        {"say \"hi\"", "\"say \\\"hi\\\"\""},   {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\r", "\"two\\nlines\\r\""}, {std::string("tab\tbell\a", 9), "\"tab\\tbell\\u0007\""},
        {"Stéphane ✓", "\"Stéphane ✓\""},
    };
    const DateTime time = DateTime::FromCivil({2026, 1, 2, 3, 4, 5}, DateTimeKind::Local).value();
    for (const auto& c : cases) {
        EXPECT_EQ(AnalyticsLine({time, c.name}),
                  "{\"time\":\"2026-01-02T03:04:05\",\"name\":" + c.json + "}\n")
            << c.name;
    }
}

TEST(AnalyticsFile, EveryEventRecordedBeforeTheEndIsWrittenByIt) {
    TempFolder data;
    const std::filesystem::path file = data.path() / kAnalyticsFileName;
    SteppingClock clock;
    Log log;
    constexpr int kEvents = 5000;
    {
        AnalyticsFile analytics(file, clock, log.Sink());
        for (int i = 1; i <= kEvents; ++i) analytics.RecordEvent("QP:" + std::to_string(i));
    }
    const std::string text = ReadText(file);
    std::vector<std::string> lines;
    // Only text closed by a newline counts as a line, so a last line cut short would leave the
    // count below 5000.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kEvents));
    // Index i holds event i + 1. The tail runs from the name key to the closing brace, so QP:1
    // cannot pass for QP:11.
    for (int i = 0; i < kEvents; ++i) {
        const std::string tail = "\"name\":\"QP:" + std::to_string(i + 1) + "\"}";
        ASSERT_TRUE(lines[static_cast<std::size_t>(i)].ends_with(tail)) << lines[static_cast<std::size_t>(i)];
    }
}

TEST(AnalyticsFile, AFileThatCannotBeWrittenIsLoggedOnceAndTheRecorderGoesOn) {
    TempFolder data;
    // The data folder's place is taken by a file: nothing can be created below it.
    const std::filesystem::path blocked = data.Write("quorp", "not a folder");
    // Nothing opens this pipe for reading, so a plain open for writing would block and a
    // non-blocking one fails with ENXIO.
    const std::filesystem::path fifo = data.path() / "fifo.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& file : {blocked / kAnalyticsFileName, fifo}) {
        SteppingClock clock;
        Log log;
        {
            AnalyticsFile analytics(file, clock, log.Sink());
            analytics.RecordEvent("QP:1");
            // A second failing write, after the first has been reported.
            for (int tries = 0; tries < 10000 && log.lines().empty(); ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The wait above gives up after 10000 sleeps of a millisecond, at least ten seconds; a
            // log still empty then ends the test here.
            ASSERT_FALSE(log.lines().empty()) << file;
            analytics.RecordEvent("QP:2");
            analytics.RecordEvent("QP: The End");
        }
        // Read after the recorder has ended, so a second report made during its last writes would
        // be counted too.
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << file;
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("analytics"), std::string::npos) << lines[0];
    }
}

}  // namespace
}  // namespace quorp
