// The picture-zoom view of assets/screens/PictureZoom.xml.
#include "game/screens/picture_zoom/zoom_in_out.h"

#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

TEST(ZoomInOut, ShowsTheModesPictureAndClosingRunsWhatItsOpenerGave) {
    testing::PuzzleSession session;
    session.Start();
    session.Open("PicturePuzzle");
    session.data().ActualSlot = 1;
    // Slot and name are set before the view opens; the path expected below joins this name to the
    // folder medium.
    session.data().ImageToZoom = "cat";
    Element& view = session.Open("PictureZoom");
    int closings = 0;
    view.GetComponentInChildren<ZoomInOut>()->onClose = [&] { ++closings; };
    // Taken while the view is alive: after the tap the reference may no longer be used, but the
    // handle can still be asked about.
    ElementHandle opened = view.handle();
    session.Frames(1);
    Element* picture = view.FindDescendant("ZoomButton");
    EXPECT_EQ(picture->image->picture, "streamingAssetsPath/LvlImg/medium/cat");

    ASSERT_NE(session.engine().Tap(picture->worldPosition()), nullptr) << "a tap on the picture closes it";
    EXPECT_EQ(closings, 1);
    session.Frames(1);
    EXPECT_FALSE(session.engine().IsAlive(opened));
}

}  // namespace
}  // namespace quorp
