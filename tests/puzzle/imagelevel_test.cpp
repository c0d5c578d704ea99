// The level picture: which file a level shows, the card for a missing one, and the zoom-outs.
#include "game/screens/puzzle/imagelevel.h"

#include <algorithm>

#include "tests/puzzle/puzzle_session.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

// Writes picture files into the test pack, opens the puzzle screen on a chosen mode and level, and
// checks what the picture component shows, logs and stores. Levels are indexed from 0 and files
// numbered from 1, so index 2 asks for lvl3.jpg, first in the mode's folder and then at the top of
// the pack. A fetch takes frames to arrive, which is why opening a level runs a few. The second
// fixture adds a picture for the first level and follows the zoom-outs, which run as sequences and
// leave their result in ActualZoom.
class ImagelevelTest : public ::testing::Test {
  protected:
    void SetUp() override { session.Start(); }
    // Opens the test puzzle screen on level `index` of `mode` and lets the picture arrive.
    Imagelevel& OpenLevel(int mode, int index, float zoom = 2.5f) {
        // Slot, level and zoom are set before the screen opens, because the component picks its
        // file and its scale from them.
        session.data().ActualSlot = mode;
        session.data().progress.TotalLevelDone[mode] = index;
        session.data().progress.ActualZoom = zoom;
        session.Open("PicturePuzzle");
        session.Frames(3);
        return *session.engine().FindWithTag("ImgLvl")->GetComponent<Imagelevel>();
    }
    // A loaded picture is a sprite whose texture is named after its file, while the card is a
    // picture name without a sprite. One string can therefore tell them apart.
    static std::string Shown(const Imagelevel& level) {
        const Image& image = *level.element().image;
        return image.sprite ? image.sprite->texture->name : image.picture;
    }
    static float Scale(const Imagelevel& level) { return level.element().localScale.x; }
    // Counts over the whole session's log, so a test that opens several levels has to allow for
    // earlier lines.
    int LogLinesWith(const std::string& part) const {
        return static_cast<int>(
            std::count_if(session.log().begin(), session.log().end(),
                          [&](const std::string& line) { return line.find(part) != line.npos; }));
    }

    testing::PuzzleSession session;
};

TEST_F(ImagelevelTest, ShowsTheModesOwnPictureAndFallsBackToTheTopLevelOne) {
    session.WritePicture("hard/lvl3.jpg", testing::GradientJpeg(40, 30));
    session.WritePicture("lvl3.jpg", testing::GradientJpeg(20, 20));
    struct Case {
        int mode;
        const char* shown;
    };
    // Only the hard mode, 2, has a file of its own. Modes 0 and 3 have none and end up with the
    // one at the top of the pack.
    for (const Case& c : {Case{2, "hard/lvl3.jpg"}, Case{0, "lvl3.jpg"}, Case{3, "lvl3.jpg"}}) {
        Imagelevel& level = OpenLevel(c.mode, 2);
        EXPECT_EQ(Shown(level), c.shown) << "mode " << c.mode;
        // Closed before the next pass, or the search by tag could find this screen's picture
        // again.
        session.engine().Destroy(level.element().screen());
        session.Frames(1);
    }
    // One line for each of the three openings, with the bare file name whichever folder supplied
    // it.
    EXPECT_EQ(LogLinesWith("Current Level : lvl3.jpg"), 3);
}

TEST_F(ImagelevelTest, ShowsThePictureWholeAtTheSavedZoom) {
    session.WritePicture("easy/lvl1.jpg", testing::GradientJpeg(40, 30));
    Imagelevel& level = OpenLevel(0, 0, 1.75f);
    const Image& image = *level.element().image;
    ASSERT_TRUE(image.sprite);
    // The region is the full 40 by 30 of the file, so nothing is cropped at load; the zoom comes
    // from the element's scale alone.
    EXPECT_EQ(image.sprite->region.width, 40);
    EXPECT_EQ(image.sprite->region.height, 30);
    EXPECT_EQ(level.element().localScale.x, 1.75f);
    EXPECT_EQ(level.element().localScale.y, 1.75f);
    EXPECT_EQ(level.element().localScale.z, 0.0f);
    EXPECT_EQ(level.ImgScale.x, 1.75f);
    EXPECT_TRUE(level.CheckDezoom());
    EXPECT_EQ(LogLinesWith("Zoom amount : 1.75"), 1);
}

TEST_F(ImagelevelTest, AMissingOrBrokenPictureShowsTheCardOnceAndTheLevelGoesOn) {
    const std::string jpeg = testing::GradientJpeg(40, 30);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
    };
    const Case cases[] = {
        {"missing", {}},
        {"undecodable", {{"medium/lvl1.jpg", "not a picture"}}},
        {"cut short, in both places",
         {{"medium/lvl1.jpg", jpeg.substr(0, 200)}, {"lvl1.jpg", jpeg.substr(0, 9)}}},
        // What the start-up check lets through: a sound header over damaged picture data.
        {"cut short after its header", {{"medium/lvl1.jpg", jpeg.substr(0, jpeg.size() - 40)}}},
    };
    for (const Case& c : cases) {
        for (const auto& [file, bytes] : c.files) session.WritePicture(file, bytes);
        // The passes share one log, so only the difference tells whether this pass logged its
        // failure once.
        const int before = LogLinesWith("medium/lvl1.jpg");
        Imagelevel& level = OpenLevel(1, 0);
        EXPECT_EQ(Shown(level), "streamingAssetsPath/Ui/NoPicture") << c.what;
        // The card is shown at scale 1 although the saved zoom is 2.5, so there is nothing left to
        // zoom out.
        EXPECT_EQ(Scale(level), 1.0f) << c.what;
        EXPECT_FALSE(level.CheckDezoom()) << c.what << ": no zoom-out is sold on the card";
        session.Frames(5);
        EXPECT_EQ(LogLinesWith("medium/lvl1.jpg") - before, 1) << c.what;
        EXPECT_EQ(session.data().progress.ActualZoom, 2.5f) << c.what << ": the saved zoom stays";

        level.Reveal = true;  // solving the level still zooms out and moves on to the base zoom
        session.data().progress.ActualZoom = 1.5f;
        // A few frames are enough, because at scale 1 the reveal has no distance to cover.
        session.Frames(3);
        EXPECT_FALSE(level.Reveal);
        EXPECT_EQ(session.data().progress.ActualZoom, session.data().ZooMBase) << c.what;
        session.engine().Destroy(level.element().screen());
        session.Frames(1);
        // Takes the damaged files away again, so that the next case meets only its own.
        for (const auto& [file, bytes] : c.files) std::filesystem::remove(session.pack() / file);
    }
}

TEST_F(ImagelevelTest, ALoadOvertakenByTheNextLevelShowsTheNextLevel) {
    session.WritePicture("lvl1.jpg", testing::GradientJpeg(10, 10));
    session.WritePicture("easy/lvl2.jpg", testing::GradientJpeg(20, 20));
    Imagelevel& level = OpenLevel(0, 1);
    // Steps back to the first level, which has no file in the easy folder: its first fetch fails
    // and a second has to follow. The second level is found by its first fetch and so overtakes
    // it.
    session.data().progress.TotalLevelDone[0] = 0;
    level.UpdateLevelImage();  // needs a second fetch, from the top of the pack
    session.data().progress.TotalLevelDone[0] = 1;
    level.UpdateLevelImage();  // found at once, so it arrives first
    session.Frames(4);
    // The first level's picture comes in last. Shown without asking whether it is still wanted, it
    // would replace this one.
    EXPECT_EQ(Shown(level), "easy/lvl2.jpg");
}

TEST_F(ImagelevelTest, ZoomStepsComeFromTheBuildSettingsUnlessTheLayoutSetsThem) {
    const BuildSettings& settings = session.data().settings;
    const Imagelevel& plain = OpenLevel(0, 0);
    EXPECT_EQ(plain.DeZoom, settings.DeZoom);
    EXPECT_EQ(plain.DezoomHelpAmount, settings.DezoomHelpAmount);
    EXPECT_EQ(plain.DezoomStep, settings.DezoomStep);
    EXPECT_EQ(plain.DeZoomSpeed, settings.DeZoomSpeed);
    const Imagelevel& tuned = *session.Open("TunedPicture").GetComponent<Imagelevel>();
    EXPECT_EQ(tuned.DezoomStep, 0.3f);
    EXPECT_EQ(tuned.DeZoomSpeed, 0.1f);
    // The tuned layout sets only step and speed, so each value falls back to the settings on its
    // own and not as a group.
    EXPECT_EQ(tuned.DeZoom, settings.DeZoom);
}

// Supplies a top-level picture for the first level, because the card stands at scale 1 and would
// leave no zoom-out to watch.
class ZoomOutTest : public ImagelevelTest {
  protected:
    void SetUp() override {
        ImagelevelTest::SetUp();
        session.WritePicture("lvl1.jpg", testing::GradientJpeg(10, 10));
    }
    // Runs frames until the level's zoom-out has ended, at most `seconds` of real time.
    void RunZoomOut(Imagelevel& level, double seconds) {
        // Measured in real time, as the zoom-out's own waits are, so a paused game clock cannot
        // stretch the limit.
        const double until = session.engine().realTime() + seconds;
        // One frame goes by first, so that a zoom-out asked for through Reveal has started.
        // Without it no sequence would be running yet and the wait would end at once.
        session.Frames(1);
        while (level.runningSequences() > 0 && session.engine().realTime() < until) session.Frames(1);
        EXPECT_EQ(level.runningSequences(), 0u) << "the zoom-out did not end";
    }
};

TEST_F(ZoomOutTest, ABoughtZoomOutEndsOnItsGoalSavedAndNeverBelowOne) {
    struct Case {
        float from, amount, step, goal;
    };
    // The goals are from - amount, held at 1 or above: 1.2 - 0.5 = 0.7 becomes 1. In the second
    // case steps of 0.3 give 2.2 and then 1.9, which is past the goal, so the last step must stop
    // at 2.0.
    for (const Case& c :
         {Case{1.2f, 0.5f, 0.02f, 1.0f}, Case{2.5f, 0.5f, 0.3f, 2.0f}, Case{2.0f, 0.5f, 0.02f, 1.5f}}) {
        Imagelevel& level = OpenLevel(0, 0, c.from);
        level.DezoomHelpAmount = c.amount;
        level.DezoomStep = c.step;
        // Removed first, so that a file found at the end can only have been written by this
        // zoom-out.
        std::filesystem::remove(session.SavePath());
        level.DezoomHelp();
        EXPECT_TRUE(session.data().DeZooMing);
        // The first step is taken inside the call, before a frame has run.
        EXPECT_NEAR(Scale(level), c.from - c.step, 1e-5);
        RunZoomOut(level, 10);
        EXPECT_FALSE(session.data().DeZooMing);
        EXPECT_FLOAT_EQ(Scale(level), c.goal) << "from " << c.from;
        EXPECT_FLOAT_EQ(level.element().localScale.y, c.goal);
        EXPECT_FLOAT_EQ(session.data().progress.ActualZoom, c.goal) << "from " << c.from;
        EXPECT_TRUE(std::filesystem::exists(session.SavePath())) << "saved at its end";
        session.engine().Destroy(level.element().screen());
        session.Frames(1);
    }
}

TEST_F(ZoomOutTest, ABoughtZoomOutStepsInRealTimeWhileTheGameIsPaused) {
    Imagelevel& level = OpenLevel(0, 0, 2.0f);
    level.DezoomStep = 0.1f;
    level.DeZoomSpeed = 0.1f;
    // Stops the game's clock; a zoom-out waiting on that clock would stay at 1.9.
    session.engine().timeScale = 0;
    level.DezoomHelp();
    session.Frames(7);  // past one step's wait of real time
    // Two steps of 0.1 from 2.0: one in the call, one after the 0.1 s wait. The frames run must
    // stay short of a second wait.
    EXPECT_NEAR(Scale(level), 1.8f, 1e-5);
}

TEST_F(ZoomOutTest, ASolvedLevelZoomsFullyOutToOneThenNextLevelsStartAtTheBase) {
    // From 2.5 there are steps to take. From 1.0 there are none, yet the reveal must still end and
    // store the base zoom.
    for (float from : {2.5f, 1.0f}) {
        Imagelevel& level = OpenLevel(0, 0, from);
        // Set apart from both starting zooms, so that finding it in ActualZoom proves it was
        // written.
        session.data().ZooMBase = 3.0f;
        level.Reveal = true;
        session.Frames(1);
        EXPECT_FALSE(level.Reveal) << "cleared when the zoom-out starts";
        EXPECT_FLOAT_EQ(Scale(level), std::max(1.0f, from - level.DeZoom)) << "one step, never below 1";
        RunZoomOut(level, 60);
        EXPECT_EQ(Scale(level), 1.0f);
        EXPECT_EQ(level.ImgScale.x, 1.0f);
        // The solved picture stays on screen at scale 1, while the stored zoom is already the one
        // the next level starts with.
        EXPECT_EQ(session.data().progress.ActualZoom, 3.0f) << "from " << from;
        session.engine().Destroy(level.element().screen());
        session.Frames(1);
    }
}

}  // namespace
}  // namespace quorp
