// Decoding a level picture of the default pack (build/assets/pack, made by the build), as the
// desktop's fetch worker does before it hands the texture to the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/formats.h"
#include "game/pack/pack_layout.h"

namespace {

// The largest picture among the first levels of the easy mode: the worst the player waits for.
std::filesystem::path LargestEasyPicture() {
    const std::filesystem::path pack = std::filesystem::path(QUORP_BINARY_DIR) / "assets/pack";
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (int index = 0; index < 10; ++index) {
        const std::filesystem::path file = quorp::LevelPicturePath(pack, 0, index);
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        if (!error && bytes > size) {
            size = bytes;
            largest = file;
        }
    }
    return largest;
}

void DecodeLevelPicture(benchmark::State& state) {
    const std::filesystem::path file = LargestEasyPicture();
    if (file.empty()) return state.SkipWithError("no default pack: run scripts/build first");
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    int width = 0, height = 0;
    for (auto _ : state) {
        quorp::Result<std::shared_ptr<quorp::Texture>> texture = quorp::DecodeJpeg(bytes, "lvl.jpg");
        if (!texture) return state.SkipWithError(texture.error().message.c_str());
        width = (*texture)->width;
        height = (*texture)->height;
        benchmark::DoNotOptimize(texture);
    }
    state.SetLabel(file.filename().string() + " " + std::to_string(bytes.size()) + " bytes, " +
                   std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(DecodeLevelPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
