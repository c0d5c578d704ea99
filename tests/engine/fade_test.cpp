// Image fades, one linear step per frame.
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

TEST_F(EngineTest, FadeToZeroOverSixTenthsOfASecondIsLinearAndEndsAfter36Frames) {
    Element& picture = Add("Picture");
    picture.image = Picture("lvl1");
    engine.FadeImage(picture, 0, 0.6f);
    for (int frame = 1; frame <= 35; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(picture.image->fadeAlpha, 1 - frame / 36.0f, 1e-4) << "frame " << frame;
    }
    RunFrames(1);
    EXPECT_EQ(picture.image->fadeAlpha, 0);
    EXPECT_FALSE(picture.image->fade.has_value());
}

struct FadeCase {
    const char* what;
    bool ignoreTimeScale;
    int frames;  // at time scale 0.5, to go from 0 to 1 over 0.5 s
};

class FadeTimeTest : public EngineTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTimeTest, FadeFollowsItsClock) {
    Element& picture = Add("Picture");
    picture.image = Picture("lvl1");
    picture.image->fadeAlpha = 0;
    engine.timeScale = 0.5f;
    engine.FadeImage(picture, 1, 0.5f, GetParam().ignoreTimeScale);
    RunFrames(GetParam().frames - 1);
    EXPECT_LT(picture.image->fadeAlpha, 1) << GetParam().what;
    RunFrames(1);
    EXPECT_EQ(picture.image->fadeAlpha, 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeTimeTest,
                         ::testing::Values(FadeCase{"game time", false, 60}, FadeCase{"real time", true, 30}),
                         quorp::testing::CaseName());

TEST_F(EngineTest, FadeOverNoTimeSetsTheOpacityAtOnce) {
    Element& picture = Add("Picture");
    picture.image = Picture("lvl1");
    engine.FadeImage(picture, 0.25f, 0);
    EXPECT_EQ(picture.image->fadeAlpha, 0.25f);
    EXPECT_THROW(engine.FadeImage(Add("NoImage"), 0, 1), std::logic_error);
}

}  // namespace
}  // namespace quorp::engine_test
