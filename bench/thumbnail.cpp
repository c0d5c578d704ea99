// The gallery's thumbnails: decoding one of the pack's (the fetch worker's part), and what the main
// thread spends making one from a level picture when a pack has none (scaling 1024 px to 256 px).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/formats.h"
#include "core/picture_scale.h"
#include "game/pack/pack_layout.h"

namespace {

// A file that cannot be opened gives an empty vector and no error, so each caller has to notice
// that itself.
std::vector<std::uint8_t> ReadPackFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(QUORP_BINARY_DIR) / "assets/pack" / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file is read before the loop, so disk time stays out of the measurement.
void DecodePackThumbnail(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = ReadPackFile("easy/" + quorp::ThumbnailName(0));
    if (bytes.empty()) return state.SkipWithError("no default pack: run scripts/build first");
    for (auto _ : state) {
        quorp::Result<std::shared_ptr<quorp::Texture>> texture = quorp::DecodeJpeg(bytes, "thumb.jpg");
        if (!texture) return state.SkipWithError(texture.error().message.c_str());
        benchmark::DoNotOptimize(texture);
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(DecodePackThumbnail)->Unit(benchmark::kMicrosecond);

// Reading and decoding happen once before the loop; only the scaling is timed, and each iteration
// starts from the same full-size picture.
void ScaleALevelPictureToAThumbnail(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = ReadPackFile("easy/" + quorp::LevelPictureName(0));
    quorp::Result<quorp::Texture> picture = quorp::DecodeJpegPixels(bytes);
    // ReadPackFile does not report a missing file, so a failed decode is what stands for a missing
    // pack here.
    if (!picture) return state.SkipWithError("no default pack: run scripts/build first");
    for (auto _ : state) {
        quorp::Texture thumbnail = quorp::ScaledToFit(*picture, quorp::kThumbnailSize, "thumb");
        // Handing over the pixel pointer makes the compiler treat the scaled pixels as needed, so
        // the work is not optimised away.
        benchmark::DoNotOptimize(thumbnail.rgba.data());
    }
    state.SetLabel(std::to_string(picture->width) + "x" + std::to_string(picture->height) + " to " +
                   std::to_string(quorp::kThumbnailSize));
}
BENCHMARK(ScaleALevelPictureToAThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
