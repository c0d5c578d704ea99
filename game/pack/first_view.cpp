#include "game/pack/first_view.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace quorp {
namespace {

// A channel further than this from the common colour is a clear difference: above the noise JPEG
// leaves in flat areas, below the shading flat emoji draw their details with (a pumpkin's ribs).
constexpr int kClearDifference = 20;
constexpr int kBinBits = 4;  // colours are counted in bins of 16 levels per channel

int Bin(const std::uint8_t* pixel) {
    return (pixel[0] >> (8 - kBinBits)) << (2 * kBinBits) | (pixel[1] >> (8 - kBinBits)) << kBinBits |
           pixel[2] >> (8 - kBinBits);
}

}  // namespace

ViewSquare FirstViewSquare(const Texture& picture, float zoom) {
    const int shorter = std::min(picture.width, picture.height);
    const int side = std::clamp(static_cast<int>(shorter / std::max(zoom, 1.0f)), 0, shorter);
    return {(picture.width - side) / 2, (picture.height - side) / 2, side};
}

double CommonColourShare(const Texture& picture, const ViewSquare& square) {
    if (square.side <= 0) return 1;  // nothing to see is as plain as it gets
    auto pixel = [&](int x, int y) {
        return &picture
                    .rgba[(static_cast<std::size_t>(square.top + y) * picture.width + square.left + x) * 4];
    };
    // the most common colour: the fullest bin, then the mean of the pixels in it
    std::vector<int> bins(1 << (3 * kBinBits), 0);
    for (int y = 0; y < square.side; ++y) {
        for (int x = 0; x < square.side; ++x) ++bins[Bin(pixel(x, y))];
    }
    const int common_bin = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    std::array<long long, 3> sum{};
    for (int y = 0; y < square.side; ++y) {
        for (int x = 0; x < square.side; ++x) {
            if (Bin(pixel(x, y)) != common_bin) continue;
            for (int c = 0; c < 3; ++c) sum[c] += pixel(x, y)[c];
        }
    }
    const long long in_bin = bins[common_bin];
    std::array<int, 3> common{};
    for (int c = 0; c < 3; ++c) common[c] = static_cast<int>(sum[c] / in_bin);

    long long alike = 0;
    for (int y = 0; y < square.side; ++y) {
        for (int x = 0; x < square.side; ++x) {
            const std::uint8_t* p = pixel(x, y);
            bool same = true;
            for (int c = 0; c < 3; ++c) same = same && std::abs(p[c] - common[c]) <= kClearDifference;
            alike += same;
        }
    }
    return static_cast<double>(alike) / (static_cast<double>(square.side) * square.side);
}

double FirstViewShare(const Texture& picture, float zoom) {
    return CommonColourShare(picture, FirstViewSquare(picture, zoom));
}

}  // namespace quorp
