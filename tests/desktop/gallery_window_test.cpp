// The gallery in a real desktop window, clicked through as a player would: from the title, its tiles
// with the pack's thumbnails, a solved level's picture whole, and back to the title. Its screenshots
// are those of the README (build/desktop_gallery.png, build/desktop_gallery_picture.png).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "game/model/game.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"

namespace quorp {
namespace {

using namespace desktop_test;

// The level pictures' light background at a thumbnail's edge, not the grey-blue of a tile still
// waiting for its thumbnail.
bool IsPictureBackground(Rgba c) {
    // Red must lead blue by more than 8, which turns away a neutral grey or a bluish colour
    // however bright it is.
    return c.r > 225 && c.r > c.b + 8;
}
// The channels must lie close together at a middling brightness. Blue may stray further from green
// (under 30) than red may (under 20).
bool IsLockedGrey(Rgba c) {
    return c.r > 120 && c.r < 230 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 30;
}

// True once tiles 0 to solved - 1 all show a thumbnail with a sprite. One that is missing or still
// without its sprite makes the caller ask again at a later frame.
bool Thumbnailed(const Engine& engine, int solved) {
    const Element* gallery = engine.FindWithTag("Gallery");
    if (gallery == nullptr) return false;
    for (int i = 0; i < solved; ++i) {
        const Element* thumb = FindShown(*gallery, "TileThumb[" + std::to_string(i) + "]");
        if (thumb == nullptr || !thumb->image->sprite) return false;
    }
    return true;
}

TEST_F(VirtualDisplay, TheGalleryShowsTheSolvedLevelsThumbnailsAndAPictureWhole) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    AnswerTheConsentBeforehand();
    const std::string galleryShot = std::string(QUORP_BINARY_DIR) + "/desktop_gallery.png";
    const std::string pictureShot = std::string(QUORP_BINARY_DIR) + "/desktop_gallery_picture.png";
    constexpr int kSolved = 12;
    // Each step runs once its condition holds and the frames after it have settled; it clicks on.
    struct Step {
        std::function<bool(const Engine&)> ready;
        std::function<void(DesktopFrame&)> act;
    };
    std::map<std::string, Rgba> seen;
    bool backOnTitle = false;
    const Step steps[] = {
        {[](const Engine& engine) { return engine.FindWithTag("Title") != nullptr; },
         [&](DesktopFrame& frame) {
             // Set in memory while the title shows, before the gallery opens. With 12 levels
             // solved in the first mode, tiles 0 to 11 have thumbnails and Tile[12] is the first
             // locked one.
             frame.engine().game().progress.TotalLevelDone = {kSolved, 0, 0, 0};
             frame.Click(*CentreOf(frame, "GalleryButton"));
         }},
        {[](const Engine& engine) { return Thumbnailed(engine, kSolved); },
         [&](DesktopFrame& frame) {
             EXPECT_TRUE(frame.SaveScreenshot(galleryShot).ok());
             // The offsets move each sample off the centre of its element. The first and last
             // thumbnails are sampled at opposite corners, (-68, 68) and (68, -68).
             for (const auto& [what, at] :
                  PixelsAt(frame, {{"open tab", *CentreOf(frame, "ModeTab[0]") + Vec2{-90, -30}},
                                   {"other tab", *CentreOf(frame, "ModeTab[1]") + Vec2{-90, -30}},
                                   {"thumbnail", *CentreOf(frame, "TileThumb[0]") + Vec2{-68, 68}},
                                   {"last thumbnail", *CentreOf(frame, "TileThumb[11]") + Vec2{68, -68}},
                                   {"locked tile", *CentreOf(frame, "Tile[12]") + Vec2{-80, -80}}})) {
                 seen[what] = at;
             }
             frame.Click(*CentreOf(frame, "Tile[0]"));
         }},
        {[](const Engine& engine) {
             const Element* gallery = engine.FindWithTag("Gallery");
             const Element* picture = gallery ? FindShown(*gallery, "ViewPicture") : nullptr;
             // The element can be shown before its picture is there, so the step also waits for
             // the sprite.
             return picture && picture->image->sprite;
         },
         [&](DesktopFrame& frame) {
             EXPECT_TRUE(frame.SaveScreenshot(pictureShot).ok());
             // The two samples lie on either side of the picture's edge: 430 from the centre is
             // still picture, 475 is already the white panel around it.
             for (const auto& [what, at] :
                  PixelsAt(frame, {{"picture", *CentreOf(frame, "ViewPicture") + Vec2{-430, 430}},
                                   {"frame", *CentreOf(frame, "ViewPicture") + Vec2{-475, 0}}})) {
                 seen[what] = at;
             }
             frame.Click(*CentreOf(frame, "ClosePictureButton"));
         }},
        {[](const Engine& engine) {
             // The gallery must still be there with the picture gone, which shows that the close
             // button left only the picture.
             const Element* gallery = engine.FindWithTag("Gallery");
             return gallery && !FindShown(*gallery, "ViewPicture");
         },
         [&](DesktopFrame& frame) { frame.Click(*CentreOf(frame, "BackButton")); }},
        {[](const Engine& engine) { return engine.FindWithTag("Gallery") == nullptr; },
         [&](DesktopFrame& frame) { backOnTitle = frame.engine().FindWithTag("Title") != nullptr; }},
    };
    // `next` is the step to run. `settledAt` is -1 while its condition is awaited, and otherwise
    // the number of the frame in which it acts.
    std::size_t next = 0;
    std::int64_t settledAt = -1;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        // Ends the run when a condition never comes true; `next` then falls short of the number of
        // steps, and the assertion after the run names the step.
        if (frame.number() >= 900) return false;
        if (next == std::size(steps)) return false;
        if (settledAt < 0) {
            // A condition first met in frame 10 sets `settledAt` to 14, so the step acts four
            // frames later. Frames before the third are not asked.
            if (frame.number() >= 3 && steps[next].ready(frame.engine())) settledAt = frame.number() + 4;
            return true;
        }
        if (frame.number() < settledAt) return true;
        steps[next++].act(frame);
        settledAt = -1;
        return true;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_EQ(next, std::size(steps)) << "stopped before step " << next;
    EXPECT_TRUE(backOnTitle);
    // Five samples come from the gallery and two from the picture view. The count is asserted
    // first because operator[] would quietly add a default colour for a missing name.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_TRUE(IsAccentOrange(seen["open tab"]));
    EXPECT_TRUE(IsTeal(seen["other tab"]));
    EXPECT_TRUE(IsPictureBackground(seen["thumbnail"]));
    EXPECT_TRUE(IsPictureBackground(seen["last thumbnail"]));
    EXPECT_TRUE(IsLockedGrey(seen["locked tile"]));
    EXPECT_TRUE(IsPictureBackground(seen["picture"]));
    EXPECT_TRUE(IsPanelWhite(seen["frame"]));
}

}  // namespace
}  // namespace quorp
