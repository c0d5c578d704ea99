// The options menu: a new player's switches, each switch inverted, shown and saved at the press,
// the sample sound and the vibration that play even when switched off, the title music, closing.
#include <array>
#include <functional>
#include <string>

#include "game/screens/options/option.h"
#include "tests/menus/menus_fixture.h"

namespace quorp {
namespace {

using Screens = std::vector<std::string>;
// Tests compare these picture paths because a button's picture is what the player sees; the
// setting behind it is checked separately.
constexpr const char* kOn = "streamingAssetsPath/Ui/SwitchOn";
constexpr const char* kOff = "streamingAssetsPath/Ui/SwitchOff";

// One switch of the menu: its handler, its button and the setting it inverts.
struct Switch {
    const char* handler;
    int button;
    // Takes the game as an argument instead of holding a reference to the field, so that one table
    // serves each new session and the state loaded after a restart.
    std::function<bool&(Game&)> setting;
};
// The number is the index in Option::OptionButton. The lambdas spell out bool& because a deduced
// return type would be a plain bool, a copy of the setting.
const std::array<Switch, 4> kSwitches = {{
    {"Music", 0, [](Game& d) -> bool& { return d.progress.OptionMusic; }},
    {"Bruitage", 1, [](Game& d) -> bool& { return d.progress.OptionSound; }},
    {"vibs", 2, [](Game& d) -> bool& { return d.progress.OptionVibs; }},
    {"Animations", 3, [](Game& d) -> bool& { return d.progress.OptionAnim; }},
}};

class OptionTest : public testing::MenusTest {
  protected:
    // Needs the title on show, with its options button free to tap. The new menu is the topmost
    // screen, so it is the last of screens(). The reference holds until the menu closes or the
    // session ends.
    Option& OpenOptions() {
        testing::Tap(game(), "LaunchOptions");
        Element* menu = game().engine().screens().back();
        Option* option = menu->GetComponent<Option>();
        EXPECT_NE(option, nullptr);
        return *option;
    }
    // Reads the picture and not the setting, so a switch that changes its setting without
    // redrawing its button is caught.
    std::string Shown(const Option& option, int button) const {
        return option.OptionButton[static_cast<std::size_t>(button)]->image->picture;
    }
};

TEST_F(OptionTest, ANewPlayerHasMusicSoundAndVibrationOnAndAnimationsOff) {
    StartOnTitle();
    Option& option = OpenOptions();
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title", "Options"}));
    EXPECT_EQ(Shown(option, 0), kOn);
    EXPECT_EQ(Shown(option, 1), kOn);
    EXPECT_EQ(Shown(option, 2), kOn);
    EXPECT_EQ(Shown(option, 3), kOff);
    EXPECT_EQ(option.TitleTxt->text->text, "Options");
    EXPECT_EQ(option.MusicTxt->text->text, "Music");
    EXPECT_EQ(option.SoundTxt->text->text, "Sound effects");
    EXPECT_EQ(option.VibsTxt->text->text, "Vibration");
    EXPECT_EQ(option.AnimationTxt->text->text, "Animations");
    EXPECT_EQ(option.PrivacyTxt->text->text, "Privacy");
    EXPECT_EQ(option.QuitTxt->text->text, "Back");
}

// Each pass starts a new session, so one switch's press does not carry over to the next. The press
// is checked in the setting and in the picture, then both again after a restart.
TEST_F(OptionTest, EachSwitchIsShownAndSavedAtThePressAndSurvivesAnAbruptEnd) {
    for (const Switch& s : kSwitches) {
        StartOnTitle();
        std::array<std::string, 4> expected;
        Option& option = OpenOptions();
        // A copy, since setting() returns a reference that would follow the press.
        const bool before = s.setting(game().data());
        testing::Tap(game(), s.handler);
        EXPECT_EQ(s.setting(game().data()), !before) << s.handler;
        // The picture must be the opposite of the old state: music goes from on to off,
        // animations, off for a new player, from off to on.
        EXPECT_EQ(Shown(option, s.button), before ? kOff : kOn) << s.handler;
        // All four pictures are kept, so the restart also shows that saving one switch left the
        // other three as they were.
        for (int i = 0; i < 4; ++i) expected[static_cast<std::size_t>(i)] = Shown(option, i);

        // Nothing is written when the app ends abruptly: what comes back is the press's own save.
        game().session().Crash();
        game().Start();
        EXPECT_EQ(s.setting(game().data()), !before) << s.handler;
        // The menu from before the crash is gone, and its reference with it; the reopened one
        // draws its pictures from the loaded settings.
        Option& reopened = OpenOptions();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(reopened, i), expected[static_cast<std::size_t>(i)]) << s.handler;
    }
}

TEST_F(OptionTest, TheSampleSoundPlaysOnceAtEachPressEvenWhenSwitchedOff) {
    StartOnTitle();
    OpenOptions();
    // A reference to the session's growing list, so its size is current after each tap, while the
    // count below is a copy taken before the first press.
    const std::vector<std::string>& effects = game().session().audio().effectPlays();
    const std::size_t before = effects.size();
    testing::Tap(game(), "Bruitage");
    EXPECT_FALSE(game().data().progress.OptionSound);
    // This press has just switched sound off and the sample is still heard, so the sample does not
    // depend on the setting. ASSERT guards the call to back() below.
    ASSERT_EQ(effects.size(), before + 1);
    EXPECT_EQ(effects.back(), "sounds/sample");
    testing::Tap(game(), "Bruitage");
    EXPECT_TRUE(game().data().progress.OptionSound);
    EXPECT_EQ(effects.size(), before + 2);
}

TEST_F(OptionTest, TheDeviceVibratesOnceAtEachPressEvenWhenSwitchedOff) {
    StartOnTitle();
    OpenOptions();
    // Unlike the list of sounds this is a plain number, so it has to be asked for again after each
    // press.
    const int before = game().session().audio().vibrations();
    testing::Tap(game(), "vibs");
    EXPECT_FALSE(game().data().progress.OptionVibs);
    EXPECT_EQ(game().session().audio().vibrations(), before + 1);
    testing::Tap(game(), "vibs");
    EXPECT_EQ(game().session().audio().vibrations(), before + 2);
}

TEST_F(OptionTest, TheMusicSwitchStopsAndStartsTheTitleMusicAtOnce) {
    StartOnTitle();
    Element* titleScreen = game().engine().FindWithTag("Title");
    ASSERT_NE(titleScreen, nullptr);
    // The title stays open under the menu, so this reference to its player remains good through
    // both presses.
    AudioSource& music = *titleScreen->GetComponent<Title>()->PlayinMusic;
    ASSERT_TRUE(music.isPlaying());
    OpenOptions();
    const std::size_t plays = game().session().audio().musicPlays().size();
    testing::Tap(game(), "Music");
    EXPECT_FALSE(music.isPlaying());
    testing::Tap(game(), "Music");
    EXPECT_TRUE(music.isPlaying());
    // Two presses add one play: switching off only stops the music, and switching on starts the
    // title's clip again.
    ASSERT_EQ(game().session().audio().musicPlays().size(), plays + 1);
    EXPECT_EQ(game().session().audio().musicPlays().back(), "sounds/title");
}

TEST_F(OptionTest, TheOtherSwitchesPlayNothing) {
    StartOnTitle();
    OpenOptions();
    const std::size_t effects = game().session().audio().effectPlays().size();
    const std::size_t music = game().session().audio().musicPlays().size();
    testing::Tap(game(), "Animations");
    EXPECT_TRUE(game().data().progress.OptionAnim);
    EXPECT_EQ(game().session().audio().effectPlays().size(), effects);
    EXPECT_EQ(game().session().audio().musicPlays().size(), music);
    // Compared with 0 and not with an earlier count, so opening the menu must not vibrate either.
    EXPECT_EQ(game().session().audio().vibrations(), 0);
}

TEST_F(OptionTest, APressInTheFrameTheMenuOpensIsSavedAndHeard) {
    StartOnTitle();
    Element* titleScreen = game().engine().FindWithTag("Title");
    ASSERT_NE(titleScreen, nullptr);
    Title& title = *titleScreen->GetComponent<Title>();
    // Called directly because Tap would run two frames, and the menu would have started before the
    // presses that follow.
    title.LaunchOptions();
    Option* option = game().engine().screens().back()->GetComponent<Option>();
    ASSERT_NE(option, nullptr);
    // Before the menu's first frame, as a second event of the same frame would.
    option->Bruitage();
    option->Music();
    // Sound and music are on for a new player, so each press switched its setting off; the sample
    // plays all the same, and the title's music stops before the menu has had a frame.
    EXPECT_EQ(game().session().audio().effectPlays().back(), "sounds/sample");
    EXPECT_FALSE(title.PlayinMusic->isPlaying());
    // No frame has run since the presses, so the values read after the restart come from saves
    // made inside the handlers themselves.
    game().session().Crash();
    game().Start();
    EXPECT_FALSE(game().data().progress.OptionSound);
    EXPECT_FALSE(game().data().progress.OptionMusic);
}

TEST_F(OptionTest, BackAndEscapeCloseTheMenuOverTheTitle) {
    StartOnTitle();
    OpenOptions();
    testing::Tap(game(), "DestroyMenu");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));

    OpenOptions();
    game().engine().PostKey({KeyPress::Kind::Escape});
    game().Frames(2);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title"}));
    // The title below still takes taps.
    testing::Tap(game(), "LaunchOptions");
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title", "Options"}));
}

TEST_F(OptionTest, TheMenuTakesTheTapsMeantForTheTitleUnderIt) {
    StartOnTitle();
    OpenOptions();
    // FindButton searches the element tree and ignores what lies on top, so it finds the title's
    // button under the menu. The tap at its centre then goes through hit-testing, where the menu
    // must take it. Mode 0 is open from the start, so a tap that got through would change the
    // screens.
    Element* mode = testing::FindButton(game().engine().root(), "LaunchGame", "0");
    ASSERT_NE(mode, nullptr);
    game().engine().PostTap(mode->worldRect().center());
    game().Frames(2);
    EXPECT_EQ(game().Screens(), (Screens{"Background", "Title", "Options"}));
}

}  // namespace
}  // namespace quorp
