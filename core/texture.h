#pragma once
// Decoded pictures held in memory, and sprites cut from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorp {

struct Texture {
    std::string name;  // where it came from, for dumps and logs ("easy/lvl5.jpg")
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
    std::uint64_t id = 0;            // unique per texture, so backends can cache uploads
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    PixelRect region;
};

// A fresh id for a new texture.
std::uint64_t NextTextureId();

}  // namespace quorp
