// Pictures the desktop loads by name: the size a header claims is checked before SDL_image
// allocates for it, and only PNG and JPEG are decoded.
#include "platform/desktop/picture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

// A name that is absent fails to load, while a name with an empty string loads as zero bytes. The
// cache thus meets the empty file itself and has to refuse it.
class MemoryResources : public Resources {
  public:
    std::map<std::string, std::string> files;

    Result<Bytes> Load(const std::string& name) const override {
        auto found = files.find(name);
        if (found == files.end()) return Fail("no resource '" + name + "'");
        return Bytes(found->second.begin(), found->second.end());
    }
    bool Exists(const std::string& name) const override { return files.contains(name); }
};

// A real 4 x 4 red PNG, as the letters tool writes them.
std::string RedPng() {
    SurfaceHandle red{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    // The memory stream cannot grow, so the encoded picture has to fit in these 4096 bytes; the
    // check on the save catches one that does not.
    std::vector<char> buffer(4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(red.get(), out, 0), 0) << IMG_GetError();
    // The write position is the length of the file. It has to be read before the close frees the
    // stream, which is why the save is told with 0 to leave it open.
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    return std::string(buffer.data(), size);
}

// A 4 x 4 BMP: SDL_image reads it too when asked to guess the format.
std::string Bmp() {
    // The pixels are left unpainted, since only the file format matters to the test.
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)};
    std::vector<char> buffer(4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(SDL_SaveBMP_RW(surface.get(), out, 0), 0) << SDL_GetError();
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    return std::string(buffer.data(), size);
}

TEST(PictureCache, LoadsPngAndJpegAndRefusesOversizedClaimsBeforeDecoding) {
    // A software renderer draws into this surface, so textures can be made without a display. The
    // surface is declared first because it must outlive the renderer.
    SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    ASSERT_TRUE(renderer);
    MemoryResources resources;
    const std::string png = RedPng();
    // The two huge files are small pictures whose headers claim 65500 x 65500 pixels. At four
    // bytes a pixel that would be about 17 GB, so the refusal has to come from the header alone.
    resources.files = {
        {"red", png},
        {"photo", testing::GradientJpeg(8, 8)},
        {"huge png", testing::ClaimPngSize(png, 65500, 65500)},
        {"huge jpeg", testing::ClaimJpegSize(testing::GradientJpeg(8, 8), 65500, 65500)},
        {"bitmap", Bmp()},
        {"empty", ""},
    };
    std::vector<std::string> log;
    PictureCache cache(renderer.get(), resources, [&](const std::string& line) { log.push_back(line); });

    for (const char* name : {"red", "photo"}) {
        SDL_Texture* texture = cache.Find(name);
        ASSERT_NE(texture, nullptr) << name << ": " << (log.empty() ? "" : log.back());
        int width = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
        // The different widths also show that each name got its own picture.
        EXPECT_EQ(width, std::string(name) == "red" ? 4 : 8);
    }
    EXPECT_TRUE(log.empty());

    const std::map<std::string, std::string> refused = {
        {"huge png", "picture of 65500 x 65500 pixels is too large"},
        {"huge jpeg", "picture of 65500 x 65500 pixels is too large"},
        {"bitmap", "not a PNG or JPEG picture"},
        {"empty", "empty file"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_EQ(cache.Find(name), nullptr) << name;
        EXPECT_EQ(cache.Find(name), nullptr) << name;  // logged once
        ASSERT_FALSE(log.empty());
        // Searching backwards from position 0 can match only at the start, so the line may go on
        // after the reason.
        EXPECT_EQ(log.back().rfind("picture '" + name + "' cannot be shown: " + reason, 0), 0u) << log.back();
    }
    // Four names were looked up twice each and left four lines, so a failure is remembered and not
    // reported again.
    EXPECT_EQ(log.size(), refused.size());
}

}  // namespace
}  // namespace quorp
