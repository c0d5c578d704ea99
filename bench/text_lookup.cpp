// A text lookup with the parsed table kept in memory, against a parse of the whole table per lookup,
// over the shipped English UI table.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "game/model/text_table.h"

namespace {

std::string EnglishTable() {
    std::ifstream in(std::string(QUORP_SOURCE_DIR) + "/assets/text/en.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CachedLookup(benchmark::State& state) {
    const std::string xml = EnglishTable();
    quorp::Result<quorp::TextTable> table = quorp::TextTable::Parse(xml, "en.xml");
    if (!table) return state.SkipWithError(table.error().message.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(table->Lookup("eu_consent_text"));
}
BENCHMARK(CachedLookup);

void ParsePerLookup(benchmark::State& state) {
    const std::string xml = EnglishTable();
    for (auto _ : state) benchmark::DoNotOptimize(quorp::LookupByParsing(xml, "eu_consent_text", "en.xml"));
}
BENCHMARK(ParsePerLookup);

}  // namespace

BENCHMARK_MAIN();
