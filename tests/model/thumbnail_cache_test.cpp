// The gallery's thumbnails of the run: kept up to a bound, the least recently used going first.
#include "game/model/thumbnail_cache.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

std::shared_ptr<const Texture> Thumbnail(const std::string& name) {
    return std::make_shared<const Texture>(Texture{name, 1, 1, {0, 0, 0, 255}, NextTextureId()});
}

TEST(ThumbnailCache, KeepsTheMostRecentlyUsedUpToItsBound) {
    ThumbnailCache cache(2);
    cache.Keep("easy/0", Thumbnail("a"));
    cache.Keep("easy/1", Thumbnail("b"));
    ASSERT_NE(cache.Find("easy/0"), nullptr);  // now the most recently used
    cache.Keep("easy/2", Thumbnail("c"));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find("easy/1"), nullptr) << "the least recently used goes first";
    EXPECT_EQ(cache.Find("easy/0")->name, "a");
    EXPECT_EQ(cache.Find("easy/2")->name, "c");
    EXPECT_EQ(cache.Find("medium/0"), nullptr);
}

TEST(ThumbnailCache, KeepingALevelAgainReplacesItsThumbnail) {
    ThumbnailCache cache(2);
    cache.Keep("easy/0", Thumbnail("old"));
    cache.Keep("easy/0", Thumbnail("new"));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Find("easy/0")->name, "new");
}

}  // namespace
}  // namespace quorp
