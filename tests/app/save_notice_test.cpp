// What the player is told of the save: a save point that cannot write, told once until a save
// succeeds again, and a data folder that cannot be read at start-up. The fault is a folder where
// the save file should be: neither reading nor replacing it works, even for root.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/utf8.h"
#include "game/model/load_xml.h"
#include "game/save/data_game_codec.h"
#include "game/save/load_sav.h"
#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/title/title.h"
#include "tests/app/game_session.h"
#include "tests/save/save_fixtures.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;
using Screens = std::vector<std::string>;

// The notices are compared with starts_with, so these texts need to cover only the beginning and
// whatever follows them in a dialog is left unchecked.
constexpr const char* kSaveFailedEn =
    "Your progress could not be saved: the game cannot write to its folder.";
constexpr const char* kSaveFailedFr =
    "Votre progression n’a pas pu être enregistrée : le jeu ne peut pas écrire dans son dossier.";
constexpr const char* kLoadFailedEn = "Your progress could not be loaded: the game cannot read its folder";

// The folder gets a child because an empty one could be removed or replaced more easily. Call
// MendSave before breaking the save a second time: fs::remove throws on a folder that is not
// empty.
void BreakSave(const testing::GameSession& game) {
    fs::remove(game.SavePath());
    fs::create_directories(game.SavePath() / "in the way");
}
// Leaves no save at all, not the earlier one; the next save point creates the file. remove_all is
// needed because the folder has a child.
void MendSave(const testing::GameSession& game) {
    fs::remove_all(game.SavePath());
}

// The open message dialogs, oldest first.
std::vector<Message*> Messages(const testing::GameSession& game) {
    std::vector<Message*> open;
    for (Element* screen : game.engine().screens()) {
        // A closed dialog can still be in the list while it waits to be destroyed, and must not
        // count as open. The returned pointers are borrowed from the engine, so they are of no use
        // once their dialog has been closed and a frame has run.
        if (screen->destroyPending()) continue;
        if (Message* message = screen->GetComponent<Message>()) open.push_back(message);
    }
    return open;
}
// Counts just the dialogs marked as notices, so the consent dialog and the puzzle's own messages
// do not disturb the number.
int NoticesShowing(const testing::GameSession& game) {
    int count = 0;
    for (const Message* message : Messages(game)) count += message->Notice ? 1 : 0;
    return count;
}

// A player on the title screen, with a save that loads.
void StartOnTheTitle(testing::GameSession& game, const DataGame& record = testing::PlayedRecord()) {
    ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), *EncodeDataGame(record)).ok());
    // HasPlayed is what leads to the title; without it the start would open the consent dialog and
    // the screens asserted below would differ.
    testing::WriteText(game.dataFolder() / "prefs.txt", "HasPlayed=1\n");
    game.Start();
    ASSERT_EQ(game.Screens(), (Screens{"Background", "Title"}));
}

// Runs a frame after the save so that the screens the callers read next include a notice opened by
// it.
void SavePoint(testing::GameSession& game) {
    game.data().save.SaveGame(false);
    game.Frames(1);
}

TEST(SaveNotice, AFailedSaveIsToldOnceInThePlayersLanguageAndAgainAfterASuccess) {
    testing::GameSession game("fr");
    StartOnTheTitle(game);
    BreakSave(game);
    SavePoint(game);
    EXPECT_EQ(game.Screens(), (Screens{"Background", "Title", "Message"}));
    ASSERT_EQ(NoticesShowing(game), 1);
    Message& notice = *Messages(game).back();
    EXPECT_TRUE(notice.text().starts_with(kSaveFailedFr)) << notice.text();
    EXPECT_EQ(notice.button(), "Retour");
    EXPECT_TRUE(notice.ClosesQuietly());

    SavePoint(game);
    EXPECT_EQ(NoticesShowing(game), 1) << "the failure goes on: no second notice";
    notice.back();
    game.Frames(1);
    // The notice has been closed by now, yet the third failure in a row opens none. What counts is
    // therefore that the failure was already told, not whether its dialog is still open.
    SavePoint(game);
    EXPECT_EQ(game.Screens(), (Screens{"Background", "Title"})) << "nothing new to tell";

    MendSave(game);
    // This success is what ends the silence: the next failure is new again and gets its own
    // notice.
    SavePoint(game);
    EXPECT_EQ(NoticesShowing(game), 0);
    EXPECT_TRUE(fs::is_regular_file(game.SavePath()));
    BreakSave(game);
    SavePoint(game);
    ASSERT_EQ(NoticesShowing(game), 1) << "a new failure after a success";
    EXPECT_TRUE(Messages(game).back()->text().starts_with(kSaveFailedFr));
}

TEST(SaveNotice, AFailingFirstSaveIsToldOverTheConsentDialog) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anyway";
    testing::GameSession game;
    // Without write permission the folder can still be listed and searched, so the absence of a
    // save is seen normally and it is the first write that fails.
    fs::permissions(game.dataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    game.Start();
    // The results are collected first and checked only after the permissions are back, so a failed
    // check cannot leave the folder locked. The size is tested before the indexes are used.
    const Screens screens = game.Screens();
    const std::vector<Message*> open = Messages(game);
    const bool toldOverConsent = open.size() == 2 && open[0]->asksConsent() && open[1]->Notice &&
                                 open[1]->text().starts_with(kSaveFailedEn);
    (void)game.session().Quit();  // the preferences cannot be written either
    fs::permissions(game.dataFolder(), fs::perms::owner_all);
    EXPECT_EQ(screens, (Screens{"Background", "Message", "Message"}));
    EXPECT_TRUE(toldOverConsent);
}

// The save point of a judged row fails while the good-letters message opens: the notice is its own
// dialog, and neither takes the place of the other nor touches the puzzle's flags.
TEST(SaveNotice, OverThePuzzleTheNoticeLeavesThePuzzlesFlagsAndMessagesAlone) {
    testing::GameSession game;
    DataGame record = testing::PlayedRecord();
    record.TotalLevelDone = {1, 0, 0, 0};  // mode 0 shows "summer"
    record.OptionAnim = false;
    StartOnTheTitle(game, record);
    game.engine().FindWithTag("Title")->GetComponent<Title>()->LaunchGame(0);
    game.Frames(2);
    GamePlay& puzzle = *game.engine().FindWithTag("GamePlay")->GetComponent<GamePlay>();
    BreakSave(game);
    // Four letters right and the last two swapped: the good-letters message.
    for (char32_t letter : U"summre") {
        if (letter == 0) break;
        game.engine().PostKey({KeyPress::Kind::Character, letter});
        game.Frames(1);
    }
    game.Frames(60);
    const std::vector<Message*> open = Messages(game);
    // The order is oldest first, so the notice at index 0 opened before the good-letters message
    // at index 1. The text after the check is built only on failure and shows the board and the
    // log.
    ASSERT_EQ(open.size(), 2u) << Utf16ToUtf8(game.data().progress.RepTab[0]) << " "
                               << Utf16ToUtf8(game.data().progress.ClavTab[0]) << " " << game.Screens().back()
                               << [&] {
                                      std::string all;
                                      for (auto& l : game.session().appService().log()) all += l + "\n";
                                      return all;
                                  }();
    EXPECT_TRUE(open[0]->Notice);
    EXPECT_TRUE(open[0]->text().starts_with(kSaveFailedEn)) << open[0]->text();
    EXPECT_TRUE(open[1]->Closes(closing::kGoodLetters));
    EXPECT_NE(open[1]->text().find("4"), std::string::npos) << open[1]->text();
    EXPECT_TRUE(puzzle.MsgDisplay);

    open[1]->back();  // the good-letters message, on top
    game.Frames(1);
    EXPECT_FALSE(puzzle.MsgDisplay);
    // Closing the good-letters message has just cleared the flag. It is set by hand so that a
    // notice which wrongly cleared it would be caught.
    puzzle.MsgDisplay = true;  // as if another message showed
    const bool locked = puzzle.LockTouch;
    open[0]->back();
    game.Frames(1);
    EXPECT_TRUE(puzzle.MsgDisplay) << "closing the notice releases nothing";
    EXPECT_EQ(puzzle.LockTouch, locked);
    EXPECT_EQ(game.Screens().back(), "Puzzle");
}

TEST(SaveNotice, AnUnreadableDataFolderIsANewPlayersAndIsNeverWritten) {
    testing::GameSession game;
    // These preferences belong to someone who has played and turned the music off. As the save
    // cannot be read, the game still starts as for a new player, and the file must keep exactly
    // this text.
    testing::WriteText(game.dataFolder() / "prefs.txt", "HasPlayed=1\nMusic=0\n");
    fs::create_directories(game.SavePath() / "in the way");
    game.Start();

    ASSERT_EQ(game.Screens(), (Screens{"Background", "Message", "Message"}));
    const std::vector<Message*> open = Messages(game);
    EXPECT_TRUE(open[0]->asksConsent()) << "asked for consent again";
    EXPECT_TRUE(open[1]->Notice);
    EXPECT_TRUE(open[1]->text().starts_with(kLoadFailedEn)) << open[1]->text();
    EXPECT_EQ(game.data().progress.GlobalStars, 100);
    EXPECT_EQ(game.data().progress.TotalLevelDone, (std::array<int, 4>{0, 0, 0, 0}));

    open[1]->back();
    game.Frames(1);
    // The save point behind this answer cannot write either, but no second notice follows: the one
    // about loading has already told the player.
    open[0]->back();  // yes to consent: a save point
    game.Frames(1);
    EXPECT_EQ(game.Screens(), (Screens{"Background", "Title"})) << "nothing failed that was not told";
    // Ends the session and starts another, which gives the game its chance to write the
    // preferences on the way out. The text compared next shows that it did not.
    game.Restart();
    EXPECT_EQ(testing::ReadText(game.dataFolder() / "prefs.txt"), "HasPlayed=1\nMusic=0\n");
    EXPECT_TRUE(fs::is_directory(game.SavePath()));
}

TEST(SaveNotice, AFolderWithoutPermissionToReadIsTold) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads anyway";
    testing::GameSession game;
    StartOnTheTitle(game);
    // The first session has to be over, with its preferences written, before the text to compare
    // is read and the folder is locked.
    ASSERT_TRUE(game.session().Quit().ok());
    const std::string prefs = testing::ReadText(game.dataFolder() / "prefs.txt");
    // Write permission alone allows neither listing the folder nor reaching the files in it, so
    // both the save and the preferences are out of reach.
    fs::permissions(game.dataFolder(), fs::perms::owner_write);
    game.Start();
    const Screens screens = game.Screens();
    const bool told = Messages(game).size() == 2 && Messages(game)[1]->text().starts_with(kLoadFailedEn);
    ASSERT_TRUE(game.session().Quit().ok());
    fs::permissions(game.dataFolder(), fs::perms::owner_all);
    EXPECT_EQ(screens, (Screens{"Background", "Message", "Message"}));
    EXPECT_TRUE(told);
    EXPECT_EQ(testing::ReadText(game.dataFolder() / "prefs.txt"), prefs);
}

}  // namespace
}  // namespace quorp
