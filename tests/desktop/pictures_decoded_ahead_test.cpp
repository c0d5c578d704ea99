// The first screen's pictures decoded on a worker: the main thread gets each decoded picture once,
// decodes itself what the worker has not begun, and a picture that fails ahead fails on the main
// thread as it always did.
#include "platform/desktop/pictures_decoded_ahead.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/picture_cache.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

// Pictures by name, counting their loads; loading the one named `held` waits until the test lets
// it go, so a test knows where the worker is.
class HeldResources : public Resources {
  public:
    std::map<std::string, std::string> files;
    std::string held;

    Result<Bytes> Load(const std::string& name) const override {
        std::unique_lock lock(mutex_);
        ++loads_[name];
        if (name == held) {
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [&] { return released_; });
        }
        auto found = files.find(name);
        if (found == files.end()) return Fail("no resource '" + name + "'");
        return Bytes(found->second.begin(), found->second.end());
    }
    bool Exists(const std::string& name) const override { return files.contains(name); }

    void WaitUntilHeld() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_; });
    }
    void Release() const {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int LoadsOf(const std::string& name) const {
        std::lock_guard lock(mutex_);
        return loads_[name];
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool entered_ = false;
    mutable bool released_ = false;
    mutable std::map<std::string, int> loads_;
};

// Lets the held load go when a test ends, before the worker is joined.
struct LetGoAtEnd {
    const HeldResources& resources;
    ~LetGoAtEnd() { resources.Release(); }
};

int WidthOf(SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
}

class PicturesDecodedAheadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // before any worker decodes, as the window's run does
        resources.files = {{"background", testing::GradientJpeg(16, 8)},
                           {"panel", testing::GradientJpeg(4, 4)},
                           {"broken", ""},
                           {"last", testing::GradientJpeg(2, 2)}};
    }
    HeldResources resources;
};

TEST_F(PicturesDecodedAheadTest, HandsOutEachDecodedPictureOnceAndNothingElse) {
    resources.held = "last";  // once the worker is there, it has decoded the others
    PicturesDecodedAhead ahead(resources, {"background", "panel", "last"});
    const LetGoAtEnd letGo{resources};
    resources.WaitUntilHeld();
    SurfaceHandle background = ahead.Take("background");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->w, 16);
    EXPECT_EQ(background->h, 8);
    EXPECT_FALSE(ahead.Take("background"));
    EXPECT_FALSE(ahead.Take("title"));
    SurfaceHandle panel = ahead.Take("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->w, 4);
}

TEST_F(PicturesDecodedAheadTest, LeavesToTheCallerWhatTheWorkerHasNotBegunAndWaitsForWhatItHas) {
    resources.held = "background";
    PicturesDecodedAhead ahead(resources, {"background", "panel"});
    const LetGoAtEnd letGo{resources};
    resources.WaitUntilHeld();
    EXPECT_FALSE(ahead.Take("panel"));  // not begun: the caller decodes it itself, nobody waits
    resources.Release();
    SurfaceHandle background = ahead.Take("background");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->w, 16);
}

TEST_F(PicturesDecodedAheadTest, TheCacheUploadsWhatWasDecodedAheadAndReportsAFailureAsBefore) {
    SurfaceHandle target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    ASSERT_TRUE(renderer);
    auto logOf = [&](PicturesDecodedAhead* ahead) {
        std::vector<std::string> log;
        PictureCache cache(
            renderer.get(), resources, [&](const std::string& line) { log.push_back(line); }, ahead);
        EXPECT_EQ(WidthOf(cache.Find("background")), 16);
        EXPECT_EQ(WidthOf(cache.Find("panel")), 4);  // not decoded ahead
        EXPECT_EQ(cache.Find("broken"), nullptr);
        EXPECT_EQ(cache.Find("broken"), nullptr);
        return log;
    };
    resources.held = "last";
    PicturesDecodedAhead ahead(resources, {"background", "broken", "last"});
    const LetGoAtEnd letGo{resources};
    resources.WaitUntilHeld();
    const std::vector<std::string> withAhead = logOf(&ahead);
    EXPECT_EQ(resources.LoadsOf("background"), 1) << "the worker's picture is uploaded, not decoded again";
    EXPECT_EQ(resources.LoadsOf("broken"), 2) << "the worker's failure is tried again here";
    EXPECT_EQ(withAhead, logOf(nullptr));
    ASSERT_EQ(withAhead.size(), 1u);
    EXPECT_EQ(withAhead[0], "picture 'broken' cannot be shown: empty file");
}

}  // namespace
}  // namespace quorp
