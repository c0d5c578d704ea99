// Save write and save read of a full record (all four boards in play), in memory: the direct path
// the game takes, and the general path through an nrbf::Document that reads any other layout.
// `bench_save_codec --write-record FILE` writes that record instead, for the comparison with
// Mono's BinaryFormatter (bench/save_vs_binaryformatter.sh).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "game/save/data_game_codec.h"

namespace {

// One fixed record feeds all four benchmarks and --write-record, so their results are about the
// same data. Its words hold letters outside ASCII, which makes the codec's text conversion part of
// what is measured.
quorp::DataGame FullRecord() {
    quorp::DataGame record;
    record.GameVersion = 1;
    record.GlobalStars = 1234;
    record.TotalLevelDone = {120, 64, 17, 5};
    record.RepTab = {u"maison$___", u"cœur______", u"straße____", u"maçã______"};
    record.ClavTab = {u"msnoai_pqrtz", u"cœ_urbxlkie", u"stra_ßewqyz", u"ma_ç_ãgbnfhx"};
    // Each row lines up with the ten characters of the same row in RepTab: the letters count up
    // from 0 and the other places hold 99. For "cœur______" that gives 0 to 3, then 99 six times.
    record.PlaceRepTab = {{0, 1, 2, 3, 4, 5, 99, 99, 99, 99},
                          {0, 1, 2, 3, 99, 99, 99, 99, 99, 99},
                          {0, 1, 2, 3, 4, 5, 99, 99, 99, 99},
                          {0, 1, 2, 3, 99, 99, 99, 99, 99, 99}};
    record.AdNumber = 2;
    record.DisplayAds = record.OptionMusic = record.OptionSound = record.OptionVibs = record.OptionAnim =
        true;
    // A fixed time instead of the clock's keeps the record the same from run to run. The
    // dereference relies on the civil date being a valid one.
    record.LastRateDate = *quorp::DateTime::FromCivil({2026, 12, 23, 3, 45, 1}, quorp::DateTimeKind::Local);
    record.FirstRate = true;
    record.TutoStep = {true, true, true, true, true};
    record.ActualZoom = 2.5f;
    return record;
}

void BM_SaveWrite(benchmark::State& state) {
    const quorp::DataGame record = FullRecord();
    for (auto _ : state) {
        auto bytes = quorp::EncodeDataGame(record);
        // Marks the result as used, so that the compiler cannot drop the encoding being timed.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
    // Encoded once, outside the loop, so that only decoding is timed.
    const auto bytes = *quorp::EncodeDataGame(FullRecord());
    for (auto _ : state) {
        auto record = quorp::DecodeDataGame(bytes);
        benchmark::DoNotOptimize(record);
    }
    // Lets the library report a throughput: 1,000 iterations over 2,000 bytes would count as
    // 2,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveRead);

void BM_SaveWriteGeneral(benchmark::State& state) {
    const quorp::DataGame record = FullRecord();
    for (auto _ : state) {
        auto bytes = quorp::EncodeDataGameThroughDocument(record);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SaveWriteGeneral);

void BM_SaveReadGeneral(benchmark::State& state) {
    // These bytes come from the direct encoder, as in BM_SaveRead, so the two read paths are
    // compared on identical input.
    const auto bytes = *quorp::EncodeDataGame(FullRecord());
    for (auto _ : state) {
        auto record = quorp::DecodeDataGameThroughDocument(bytes);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveReadGeneral);

}  // namespace

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments, and no benchmark runs in this mode.
    // With any other number of arguments the program goes on to the benchmarks.
    if (argc == 3 && std::strcmp(argv[1], "--write-record") == 0) {
        const quorp::Status written =
            quorp::WriteFileAtomically(argv[2], *quorp::EncodeDataGame(FullRecord()));
        if (!written) std::fprintf(stderr, "%s\n", written.error().message.c_str());
        // The exit code tells a calling script whether the record was written.
        return written ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
