// What recording an analytics event costs the main thread on the desktop: the event is queued with
// its local time while the worker appends the lines to a real file in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_time_and_chance.h"

namespace {

void RecordEvent(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorp-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    {
        quorp::WallClock clock;
        quorp::AnalyticsFile analytics(folder / quorp::kAnalyticsFileName, clock,
                                       [](const std::string& line) { std::cerr << line << "\n"; });
        const std::string name = "QP:" + std::to_string(123);
        for (auto _ : state) analytics.RecordEvent(name);
    }
    std::filesystem::remove_all(folder);
}
// A fixed count keeps the file small (about 10 MB).
BENCHMARK(RecordEvent)->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
