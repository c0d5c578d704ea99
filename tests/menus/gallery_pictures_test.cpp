// Where the gallery's pictures come from: the pack's own thumbnails, or ones the game makes from the
// level pictures when a pack has none, once for the run; and the whole picture of a solved level.
#include <gtest/gtest.h>

#include "game/screens/gallery/gallery.h"
#include "tests/puzzle/puzzle_session.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

// Starts a puzzle session per test and opens the gallery on it. The tests then change the picture
// files, the progress or the thumbnail cache before they open it.
class GalleryPictures : public ::testing::Test {
  protected:
    // The test pack's easy mode has two levels; both solved.
    void SetUp() override {
        session.Start();
        session.data().progress.TotalLevelDone[0] = 2;
    }
    // Runs a few frames by default so that the pictures are there when the caller looks. The
    // gallery belongs to the session, so the reference is good only until its element is
    // destroyed.
    Gallery& OpenGallery(int frames = 4) {
        Element& screen = session.Open("Gallery");
        session.Frames(frames);
        return *screen.GetComponent<Gallery>();
    }
    static const Image& Thumb(const Gallery& gallery, int level) {
        return *gallery.TileThumb.at(level)->image;
    }
    // A loaded sprite is named by its texture; without one, the image's own picture name is
    // returned, which is how the "no picture" card is recognised.
    static std::string Shown(const Image& image) {
        return image.sprite ? image.sprite->texture->name : image.picture;
    }

    testing::PuzzleSession session;
};

TEST_F(GalleryPictures, AThumbnailIsThePacksOwnElseMadeFromTheLevelPicture) {
    const std::string picture = testing::GradientJpeg(600, 450);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* shown;
        int width, height;
    };
    // The longer side is brought down to 256 and the other follows: 600 by 450 becomes 256 by 450
    // * 256 / 600 = 192. A picture already smaller keeps its 100 by 80, though its texture still
    // gets the scaled name. A width of 0 marks the case without a sprite to measure.
    const Case cases[] = {
        {"the pack's thumbnail",
         {{"easy/thumb1.jpg", testing::GradientJpeg(64, 48)}, {"easy/lvl1.jpg", picture}},
         "easy/thumb1.jpg",
         64,
         48},
        {"no thumbnail: made from the mode's picture",
         {{"easy/lvl1.jpg", picture}},
         "easy/lvl1.jpg scaled to 256",
         256,
         192},
        {"no thumbnail: made from the picture at the top of the pack",
         {{"lvl1.jpg", picture}},
         "lvl1.jpg scaled to 256",
         256,
         192},
        {"a broken thumbnail: made from the picture",
         {{"easy/thumb1.jpg", "not a picture"}, {"easy/lvl1.jpg", picture}},
         "easy/lvl1.jpg scaled to 256",
         256,
         192},
        {"a small picture is kept as it is",
         {{"easy/lvl1.jpg", testing::GradientJpeg(100, 80)}},
         "easy/lvl1.jpg scaled to 256",
         100,
         80},
        {"no picture at all: the card", {}, "streamingAssetsPath/Ui/NoPicture", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left in the pack; removing a file that does not exist is no
        // error.
        for (const char* file : {"easy/thumb1.jpg", "easy/lvl1.jpg", "lvl1.jpg"})
            std::filesystem::remove(session.pack() / file);
        for (const auto& [file, bytes] : c.files) session.WritePicture(file, bytes);
        // A fresh cache is needed for each case, since a thumbnail made for an earlier one would
        // otherwise be shown again for the same level.
        session.data().thumbnails = ThumbnailCache();
        Gallery& gallery = OpenGallery();
        const Image& thumb = Thumb(gallery, 0);
        EXPECT_EQ(Shown(thumb), c.shown);
        if (c.width > 0) {
            ASSERT_TRUE(thumb.sprite);
            EXPECT_EQ(thumb.sprite->region.width, c.width);
            EXPECT_EQ(thumb.sprite->region.height, c.height);
        }
        session.engine().Destroy(gallery.element());
        session.Frames(1);
    }
}

TEST_F(GalleryPictures, AThumbnailMadeByTheGameIsMadeOnceForTheRun) {
    session.WritePicture("easy/lvl1.jpg", testing::GradientJpeg(600, 600));
    session.WritePicture("easy/lvl2.jpg", testing::GradientJpeg(300, 600));
    Gallery& first = OpenGallery();
    ASSERT_TRUE(Thumb(first, 0).sprite && Thumb(first, 1).sprite);
    // The ids are copied out because the first gallery is destroyed before they are compared.
    const std::uint64_t made[] = {Thumb(first, 0).sprite->texture->id, Thumb(first, 1).sprite->texture->id};
    // The tall picture is limited by its height: 300 by 600 becomes 128 by 256.
    EXPECT_EQ(Thumb(first, 1).sprite->region.width, 128);
    session.engine().Destroy(first.element());
    session.Frames(1);

    // Opened again, with the pictures gone from the pack: the thumbnails show from the first frame,
    // the very ones made before.
    std::filesystem::remove(session.pack() / "easy/lvl1.jpg");
    std::filesystem::remove(session.pack() / "easy/lvl2.jpg");
    // A single frame, with no source files left, leaves the cache as the place the thumbnails can
    // come from; equal texture ids show that they were not made again.
    Gallery& again = OpenGallery(1);
    ASSERT_TRUE(Thumb(again, 0).sprite && Thumb(again, 1).sprite);
    EXPECT_EQ(Thumb(again, 0).sprite->texture->id, made[0]);
    EXPECT_EQ(Thumb(again, 1).sprite->texture->id, made[1]);
}

TEST_F(GalleryPictures, ASolvedTileShowsItsPictureWholeAndALockedOneOnlyShakes) {
    // Overrides the fixture's two solved levels, so level 0 is open and level 1 locked.
    session.data().progress.TotalLevelDone[0] = 1;
    session.WritePicture("easy/lvl1.jpg", testing::GradientJpeg(600, 450));
    Gallery& gallery = OpenGallery();
    ASSERT_FALSE(gallery.TileThumb[1]->activeSelf()) << "the second level is still to solve";
    EXPECT_TRUE(gallery.TileLock[1]->activeSelf());

    // A locked tile opens no picture, so pictureLevel stays empty. Three frames catch the shake
    // under way, and thirty more must bring the rotation back to exactly 0.
    gallery.GalleryPicture(1);
    session.Frames(3);
    EXPECT_FALSE(gallery.pictureLevel());
    EXPECT_NE(gallery.Tile[1]->localRotation, 0.0f) << "it shakes";
    session.Frames(30);
    EXPECT_EQ(gallery.Tile[1]->localRotation, 0.0f) << "and comes to rest";

    gallery.GalleryPicture(0);
    session.Frames(3);
    EXPECT_EQ(gallery.pictureLevel(), 0);
    // A reference to the live image, so the check after ClosePicture sees the sprite being
    // dropped.
    const Image& whole = *gallery.ViewPicture->image;
    ASSERT_TRUE(whole.sprite);
    EXPECT_EQ(whole.sprite->texture->name, "easy/lvl1.jpg");
    EXPECT_EQ(whole.sprite->region.width, 600) << "the picture itself, not its thumbnail";
    gallery.ClosePicture();
    EXPECT_FALSE(whole.sprite) << "the whole picture is let go once closed";
    EXPECT_FALSE(gallery.PictureView->activeSelf());
}

}  // namespace
}  // namespace quorp
