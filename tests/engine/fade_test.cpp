// Fades of images, labels and groups, one linear step per frame, and waits for their end.
#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace quorp::engine_test {
namespace {

// Fades are started on images, labels and groups, frames are run, and the opacity is checked at
// and just before the expected end. Each frame moves the value by an equal step, the target is
// reached exactly, and the stored fade is then cleared. Sequences can wait on a fade, and such a
// wait ends when the fade ends, is replaced or loses its element.
TEST_F(EngineTest, FadeToZeroOverSixTenthsOfASecondIsLinearAndEndsAfter36Frames) {
    Element& picture = Add("Picture");
    picture.image = Picture("lvl1");
    engine.FadeImage(picture, 0, 0.6f);
    for (int frame = 1; frame <= 35; ++frame) {
        RunFrames(1);
        // 0.6 s is 36 frames, so each takes off 1/36: after frame 18 half is left.
        EXPECT_NEAR(picture.image->fadeAlpha, 1 - frame / 36.0f, 1e-4) << "frame " << frame;
    }
    RunFrames(1);
    EXPECT_EQ(picture.image->fadeAlpha, 0);
    EXPECT_FALSE(picture.image->fade.has_value());
}

struct FadeCase {
    const char* what;
    bool ignoreTimeScale;
    // Half a second takes 30 frames in real time, but 60 in game time running at half speed.
    int frames;  // at time scale 0.5, to go from 0 to 1 over 0.5 s
};

class FadeTimeTest : public EngineTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTimeTest, FadeFollowsItsClock) {
    Element& picture = Add("Picture");
    picture.image = Picture("lvl1");
    picture.image->fadeAlpha = 0;
    engine.timeScale = 0.5f;
    engine.FadeImage(picture, 1, 0.5f, GetParam().ignoreTimeScale);
    // Stops one frame short, so a fade that ends early fails as well as one that ends late.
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
    // An element without an image cannot fade one: that is an error, not a silent no-op.
    EXPECT_THROW(engine.FadeImage(Add("NoImage"), 0, 1), std::logic_error);
}

TEST_F(EngineTest, LabelsAndGroupsFadeLikeImages) {
    Element& screen = Add("Screen");
    screen.groupOpacity = 0;
    Element& title = Add("Title", &screen);
    title.text = Label("Quorp");
    engine.FadeGroup(screen, 1, 0.5f);
    engine.FadeText(title, 0.25f, 0.25f);
    // A quarter of a second: the group is half way and the label's shorter fade is done.
    RunFrames(15);
    EXPECT_NEAR(screen.groupOpacity, 0.5f, 1e-4);
    EXPECT_EQ(title.text->fadeAlpha, 0.25f);
    RunFrames(15);
    EXPECT_EQ(screen.groupOpacity, 1);
    EXPECT_FALSE(screen.groupFade.has_value());
    // The screen has no picture, so the first item is the title: its fade of 0.25 times the
    // group's 1.
    EXPECT_FLOAT_EQ(engine.DrawList()[0].opacity, 0.25f);
    EXPECT_THROW(engine.FadeText(screen, 0, 1), std::logic_error);
}

struct Fader : Component {
    Element* target = nullptr;
    std::int64_t resumedAt = -1;
    float opacityThen = -1;
    Sequence FadeIn(float duration) {
        const ElementHandle faded = target->handle();  // the target may be destroyed meanwhile
        co_await engine().FadeGroup(*target, 1, duration);
        resumedAt = engine().frameCount();
        // The handle gives null once the element is gone, and opacityThen then keeps its -1.
        if (Element* still = engine().Resolve(faded)) opacityThen = still->groupOpacity;
    }
};

TEST_F(EngineTest, ASequenceWaitsForItsFadeToEnd) {
    Element& screen = Add("Screen");
    screen.groupOpacity = 0;
    Fader& fader = Attach<Fader>(Add("Fader"));
    fader.target = &screen;
    fader.StartSequence(fader.FadeIn(0.5f));
    RunFrames(30);
    EXPECT_EQ(fader.resumedAt, -1);
    RunFrames(1);  // the fade ended in frame 30: the wait sees it in the next sequence step
    EXPECT_EQ(fader.resumedAt, 31);
    EXPECT_EQ(fader.opacityThen, 1);

    fader.StartSequence(fader.FadeIn(0));  // nothing to wait for: it goes on at once
    EXPECT_EQ(fader.resumedAt, 31);
}

TEST_F(EngineTest, AWaitForAFadeEndsWhenTheFadedElementGoesOrFadesAnew) {
    Fader& fader = Attach<Fader>(Add("Fader"));
    Element& first = Add("First");
    fader.target = &first;
    fader.StartSequence(fader.FadeIn(10));
    engine.Destroy(first);
    // The element is removed at the end of frame 1, so the wait sees it gone in frame 2, long
    // before the 10 s are over.
    RunFrames(2);
    EXPECT_EQ(fader.resumedAt, 2);

    Element& second = Add("Second");
    second.groupOpacity = 0;
    fader.target = &second;
    fader.StartSequence(fader.FadeIn(10));
    // Replaces the fade being waited for. The wait ends in the next frame, though the new fade has
    // 10 s to run.
    engine.FadeGroup(second, 0.5f, 10);
    RunFrames(1);
    EXPECT_EQ(fader.resumedAt, 3);
}

}  // namespace
}  // namespace quorp::engine_test
