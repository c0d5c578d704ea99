/*
 * Shrinks an RGBA texture by averaging blocks of source pixels. Spans works out beforehand which
 * source columns and rows lie under each output column and row. ScaledToFit then reads the source
 * row by row, gathers the totals for one output row in sums, and divides them by the size of each
 * block.
 */
#include "core/picture_scale.h"

#include <algorithm>
#include <cstddef>

namespace quorp {
namespace {

// The source span [from, to) under each of `out` cells of a `in`-long axis.
struct Span {
    int from = 0;
    int to = 0;
};

// Each span ends where the next begins, so when shrinking no source cell is missed or counted
// twice: 5 cells into 2 give [0, 2) and [2, 5). The max keeps a span at least one cell long.
std::vector<Span> Spans(int in, int out) {
    std::vector<Span> spans(static_cast<std::size_t>(out));
    for (int i = 0; i < out; ++i) {
        const int from = static_cast<int>(static_cast<long long>(i) * in / out);
        const int to = static_cast<int>(static_cast<long long>(i + 1) * in / out);
        spans[static_cast<std::size_t>(i)] = {from, std::max(to, from + 1)};
    }
    return spans;
}

}  // namespace

Texture ScaledToFit(const Texture& source, int longest, std::string name) {
    Texture scaled;
    scaled.name = std::move(name);
    scaled.id = NextTextureId();
    const int side = std::max(source.width, source.height);
    // An empty picture is copied too; the minimum side of 1 below would give it a pixel with no
    // source under it.
    if (side <= longest || source.width <= 0 || source.height <= 0) {
        scaled.width = source.width;
        scaled.height = source.height;
        scaled.rgba = source.rgba;
        return scaled;
    }
    // A thin picture keeps at least one pixel across: 4000 x 10 with longest 100 gives 100 x 1,
    // where the division alone gives a height of 0.
    scaled.width = std::max(1, static_cast<int>(static_cast<long long>(source.width) * longest / side));
    scaled.height = std::max(1, static_cast<int>(static_cast<long long>(source.height) * longest / side));
    scaled.rgba.resize(static_cast<std::size_t>(scaled.width) * scaled.height * 4);
    const std::vector<Span> columns = Spans(source.width, scaled.width);
    const std::vector<Span> rows = Spans(source.height, scaled.height);
    const std::size_t stride = static_cast<std::size_t>(source.width) * 4;
    // Totals for one output row, four channels a pixel, cleared before each row. Even 4096 x 4096
    // pixels averaged into one fit: 16777216 * 255 is below 2^32.
    std::vector<unsigned> sums(static_cast<std::size_t>(scaled.width) * 4);
    for (int y = 0; y < scaled.height; ++y) {
        const Span row = rows[static_cast<std::size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0u);
        for (int sy = row.from; sy < row.to; ++sy) {
            const std::uint8_t* line = source.rgba.data() + static_cast<std::size_t>(sy) * stride;
            for (int x = 0; x < scaled.width; ++x) {
                const Span column = columns[static_cast<std::size_t>(x)];
                unsigned* sum = &sums[static_cast<std::size_t>(x) * 4];
                for (int sx = column.from; sx < column.to; ++sx) {
                    const std::uint8_t* pixel = line + static_cast<std::size_t>(sx) * 4;
                    for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
                }
            }
        }
        std::uint8_t* out = scaled.rgba.data() + static_cast<std::size_t>(y) * scaled.width * 4;
        for (int x = 0; x < scaled.width; ++x) {
            const Span column = columns[static_cast<std::size_t>(x)];
            // At least 1, since no span is empty, so the division below is never by zero.
            const unsigned count = static_cast<unsigned>((column.to - column.from) * (row.to - row.from));
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = sums[static_cast<std::size_t>(x) * 4 + c];
                // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4
                // = 3. The result cannot pass 255.
                out[x * 4 + c] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return scaled;
}

}  // namespace quorp
