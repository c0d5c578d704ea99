// Flying stars landing on the header star icon of the test puzzle screen.
#include "game/screens/puzzle/anim_head_stars.h"

#include "tests/puzzle/puzzle_session.h"

namespace quorp {
namespace {

class AnimHeadStarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Start();
        session.Open("PicturePuzzle");
        session.Frames(1);
        icon = session.engine().root().FindDescendant("StarsIcone");
    }
    testing::PuzzleSession session;
    Element* icon = nullptr;
};

TEST_F(AnimHeadStarsTest, AStarReachingTheIconRemovesItsWholeInstanceOnce) {
    Element& landing = session.Open("FlyingStar", {0, 0});
    Element& flying = session.Open("FlyingStar", {0, -500});
    ElementHandle landed = landing.handle();
    session.Frames(2);
    ASSERT_TRUE(session.engine().IsAlive(landed));
    landing.child(0).SetWorldPosition(icon->worldPosition());
    // A second collider of the same instance arrives in the same frame: still one removal.
    landing.child(0).AddChild(std::make_unique<Element>("Tail")).collider = true;
    session.Frames(1);
    EXPECT_FALSE(session.engine().IsAlive(landed));
    EXPECT_TRUE(session.engine().IsAlive(flying.handle())) << "a star still on its way stays";
    EXPECT_TRUE(icon->activeInHierarchy());
}

TEST_F(AnimHeadStarsTest, AColliderWithoutAnInstanceAboveItIsLeftAlone) {
    // One directly on the canvas, one a level below: the canvas is nobody's instance.
    Element& loose = session.engine().root().AddChild(std::make_unique<Element>("Loose"));
    loose.collider = true;
    loose.SetWorldPosition(icon->worldPosition());
    loose.AddChild(std::make_unique<Element>("Inner")).collider = true;
    session.Frames(2);
    EXPECT_TRUE(session.engine().IsAlive(loose.handle()));
}

}  // namespace
}  // namespace quorp
