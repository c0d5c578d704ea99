// The save at start-up and at save points: the zoom rule, the preference mirror, and files the
// game cannot use, which are set aside before new progress starts.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/files.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_mend.h"
#include "game/save/load_sav.h"
#include "game/save/nrbf/writer.h"
#include "game/save/save_file_check.h"
#include "tests/app/game_session.h"
#include "tests/save/save_fixtures.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

// Encodes the record as it stands: the encoder does not mend it, which the out-of-range cases
// below rely on when they put -1 stars or a short keyboard on disk. The ASSERT lines end only this
// helper, not the test that calls it, so after a failure here the test goes on without the file it
// wanted.
void WriteSave(const fs::path& path, const DataGame& record) {
    Result<std::vector<std::uint8_t>> bytes = EncodeDataGame(record);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(WriteFileAtomically(path.string(), *bytes).ok());
}

// Matches on the save's name plus a further dot, so the save itself is not counted. A leftover
// temporary file, named Zorvalinthas.dat.quorp-tmp-..., would be, so an empty result rules out
// both kinds. The directory order is unspecified: callers check that there is one entry before
// they use index 0.
std::vector<fs::path> SetAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("Zorvalinthas.dat.")) found.push_back(entry.path());
    }
    return found;
}

// Looks for the text within one log line at a time, so a message spread over two entries is not
// found. Callers pass fragments where the rest of the line, such as a path or a system error, does
// not matter.
bool LogHas(const testing::GameSession& game, const std::string& text) {
    for (const std::string& line : game.session().appService().log()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// No zoom-out makes the picture larger than it starts, so a larger zoom starts over too.
TEST(SaveAtStartUp, AZoomBelowOneOrAboveTheStartingZoomLoadsAsTheStartingZoom) {
    struct Case {
        float saved, loaded;
    };
    // The accepted range is 1 to 2.5. Of the five values 0.5 and 0 lie below it and 3.25 above, so
    // they load as 2.5, while 1, the lower bound itself, and 2.25 come back unchanged.
    for (const Case c :
         {Case{0.5f, 2.5f}, Case{0.f, 2.5f}, Case{1.f, 1.f}, Case{2.25f, 2.25f}, Case{3.25f, 2.5f}}) {
        testing::GameSession game;
        DataGame record = testing::PlayedRecord();
        record.ActualZoom = c.saved;
        WriteSave(game.SavePath(), record);
        game.Start();
        EXPECT_FLOAT_EQ(game.data().progress.ActualZoom, c.loaded) << c.saved;
        // Shows that the file was really loaded and only its zoom replaced: the played record
        // holds kMaxCount stars, while new progress would hold 100.
        EXPECT_EQ(game.data().progress.GlobalStars, record.GlobalStars);
    }
}

// Without it the first picture of a new player would be drawn at scale 0, that is not at all.
TEST(SaveAtStartUp, NewProgressStartsAtTheStartingZoom) {
    testing::GameSession game;
    game.Start();
    EXPECT_FLOAT_EQ(game.data().progress.ActualZoom, 2.5f);
    // The test asks for no save itself, so this file is the one that start-up wrote for the new
    // player. The starting zoom has to be in it too, not just in memory.
    Result<DataGame> saved = LoadSaveFile(game.SavePath().string());
    ASSERT_TRUE(saved.ok());
    EXPECT_FLOAT_EQ(saved->ActualZoom, 2.5f);
}

TEST(SaveAtStartUp, EverySaveMirrorsItsValuesIntoThePreferencesWithoutFlushing) {
    testing::GameSession game;
    game.StartPastConsent();
    Game& data = game.data();
    data.progress.GlobalStars = 250;
    // The preference holds one number for four modes. The 3 expected below is the entry of mode 3,
    // neither the 20 of mode 0 nor the sum 23, so the entries are chosen to tell these apart.
    data.progress.TotalLevelDone = {20, 0, 0, 3};
    data.progress.rated = true;
    data.progress.OptionSound = false;
    data.progress.GPDRStatue = false;
    data.progress.TutoStep[0] = true;
    data.progress.AdNumber = 2;
    game.data().save.SaveGame(false);

    const Preferences& prefs = game.session().engine().services().preferences;
    const std::pair<const char*, int> expected[] = {
        {"GlobalStarsz", 250}, {"Tuto", 1},  {"TotalLevelDone", 3}, {"AdNumber", 2}, {"DisplayAds", 1},
        {"Rated", 0},          {"Music", 1}, {"Sound", 0},          {"Vibs", 1},     {"GDPR", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(prefs.GetInt(key), value) << key;
    // The value in memory is already 250, as the loop above checked, while the file still has the
    // 100 stars of new progress. A 250 here would mean that the save point wrote the preference
    // file as well.
    EXPECT_EQ(game.PreferenceOnDisk("GlobalStarsz"), 100) << "the save point flushed the preferences";

    Result<DataGame> saved = LoadSaveFile(game.SavePath().string());
    ASSERT_TRUE(saved.ok());
    // The save file has rated as true although the preference Rated was just expected to be 0. The
    // two stores differ for this value, so neither can stand in for the other.
    EXPECT_TRUE(saved->rated);
    EXPECT_EQ(saved->GlobalStars, 250);
}

// The game's own saves need no change at the next load.
bool SavedAsTheGameWritesIt(const testing::GameSession& game) {
    const std::string path = game.SavePath().string();
    Result<SaveBytes> bytes = ReadSaveBytes(path);
    // The check on bytes comes first because a file that cannot be read has no value to
    // dereference; it then counts as not written by the game.
    return bytes && UsableSave(path, *bytes, 1).ok();
}

TEST(SaveAtStartUp, AFileTheGameCannotDecodeIsSetAsideAndNewProgressStarts) {
    std::vector<std::uint8_t> valid = *EncodeDataGame(testing::PlayedRecord());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each entry fails in its own way: no bytes at all, five bytes of plain text, the first half
    // of a valid save, and one byte more than kMaxSaveBytes. The truncated one begins exactly like
    // a real save, so it is only the missing second half that makes it undecodable.
    const Case cases[] = {
        {"empty", {}},
        {"not a save", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)}},
        {"far larger than a save", std::vector<std::uint8_t>(kMaxSaveBytes + 1, 0)},
    };
    for (const Case& c : cases) {
        testing::GameSession game;
        ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), c.bytes).ok());
        game.Start();

        const std::vector<fs::path> aside = SetAside(game.dataFolder());
        ASSERT_EQ(aside.size(), 1u) << c.what;
        // The file set aside has to hold the same bytes as before, so nothing the player had is
        // lost by starting over. Index 0 exists because the size was asserted just above.
        EXPECT_EQ(*ReadWholeFile(aside[0].string()), c.bytes) << c.what;
        EXPECT_EQ(game.data().progress.GlobalStars, 100) << c.what;
        EXPECT_EQ(game.data().progress.RepTab.size(), 4u) << c.what;
        EXPECT_TRUE(SavedAsTheGameWritesIt(game)) << c.what;
        // The log must not be empty before back() is called on it. The message is looked for in
        // the last entry, so anything that start-up logged after setting the file aside would make
        // this check fail.
        const std::vector<std::string>& log = game.session().appService().log();
        ASSERT_FALSE(log.empty()) << c.what;
        EXPECT_NE(log.back().find("Save set aside as " + aside[0].string()), std::string::npos) << log.back();
    }
}

// A save that decodes is played, whatever is out of range in it: only what cannot be used changes.
TEST(SaveAtStartUp, ASaveThatDecodesIsKeptWithWhatIsOutOfRangeBroughtIntoRange) {
    // One damaged save: change is applied to the played record before it is written, and loaded to
    // a second played record, which then serves as the expected result. Whatever loaded does not
    // touch must come back as it was saved.
    struct Case {
        const char* what;
        std::function<void(DataGame&)> change;
        std::function<void(DataGame&)> loaded;  // what the played record loads as
        const char* logged;
    };
    // Builds the expectation that one mode's board is replaced. The inner lambda copies mode
    // because it runs long after the outer call has returned. LayFreshBoard itself makes the
    // expected board, so these cases check which boards are replaced, not what a fresh board looks
    // like.
    const auto fresh = [](std::size_t mode) { return [mode](DataGame& r) { LayFreshBoard(r, mode); }; };
    // Each change is just past a limit where there is one: 11 keys instead of 12, or a link to key
    // 12 when the keys run from 0 to 11. The 99 in a fresh board's links is also above 11 but is
    // accepted. The save of a newer version loads unchanged and is merely logged.
    const Case cases[] = {
        {"a newer game's save", [](DataGame& r) { r.GameVersion = 2; }, [](DataGame&) {},
         "GameVersion is 2, the game's is 1"},
        {"keyboard of 11", [](DataGame& r) { r.ClavTab[1].pop_back(); }, fresh(1),
         "the board of mode 1 is laid fresh: ClavTab[1] holds 11 entries"},
        {"link outside the keyboard", [](DataGame& r) { r.PlaceRepTab[1][3] = 12; }, fresh(1),
         "PlaceRepTab[1] links to key 12"},
        {"zoom not a number", [](DataGame& r) { r.ActualZoom = std::numeric_limits<float>::quiet_NaN(); },
         [](DataGame& r) { r.ActualZoom = 2.5f; }, "is taken as the starting zoom 2.5"},
        {"negative stars", [](DataGame& r) { r.GlobalStars = -1; }, [](DataGame& r) { r.GlobalStars = 0; },
         "GlobalStars -1 is taken as 0"},
        // The test pack has two levels per mode.
        {"more levels solved than the pack has",
         [](DataGame& r) {
             r.TotalLevelDone = {2, 7, 3, 0};
         },
         [](DataGame& r) {
             // With two levels per mode, 7 and 3 both come down to 2, and modes 1 and 2 get fresh
             // boards. Mode 0 already stands at 2, which is within the limit, so its board must
             // stay.
             r.TotalLevelDone = {2, 2, 2, 0};
             LayFreshBoard(r, 1);
             LayFreshBoard(r, 2);
         },
         "TotalLevelDone[1] 7 is more than the 2 levels of the pack: the mode counts as finished"},
    };
    for (const Case& c : cases) {
        testing::GameSession game;
        DataGame record = testing::PlayedRecord();
        c.change(record);
        WriteSave(game.SavePath(), record);
        game.Start();

        DataGame expected = testing::PlayedRecord();
        c.loaded(expected);
        EXPECT_TRUE(SetAside(game.dataFolder()).empty()) << c.what;
        EXPECT_EQ(game.data().progress.GlobalStars, expected.GlobalStars) << c.what;
        EXPECT_EQ(game.data().progress.TotalLevelDone, expected.TotalLevelDone) << c.what;
        EXPECT_EQ(game.data().progress.RepTab, expected.RepTab) << c.what;
        EXPECT_EQ(game.data().progress.ClavTab, expected.ClavTab) << c.what;
        EXPECT_EQ(game.data().progress.PlaceRepTab, expected.PlaceRepTab) << c.what;
        // A NaN is equal to nothing, not even to itself, so this comparison also fails if the
        // unusable zoom came through the load.
        EXPECT_FLOAT_EQ(game.data().progress.ActualZoom, expected.ActualZoom) << c.what;
        EXPECT_EQ(game.data().progress.TutoStep, expected.TutoStep) << c.what;
        EXPECT_EQ(game.data().progress.rated, expected.rated) << c.what;
        EXPECT_TRUE(LogHas(game, "Save " + game.SavePath().string() + ": ")) << c.what;
        EXPECT_TRUE(LogHas(game, c.logged)) << c.what;
        // Loading mends the progress in memory; saving has to carry the mended values to the disk.
        // After this the file passes the check without a change, so the same message does not come
        // back at each start.
        game.data().save.SaveGame(false);
        EXPECT_TRUE(SavedAsTheGameWritesIt(game)) << c.what;
    }
}

TEST(SaveAtStartUp, TheWriterBringsCountsIntoRangeSoThatTheNextLoadNeedsNoChange) {
    testing::GameSession game;
    game.Start();
    // The sum is 1000000007, which still fits in a 32-bit int, so the limit is exceeded without an
    // overflow.
    game.data().progress.GlobalStars = DataGame::kMaxCount + 7;
    game.data().progress.AdNumber = -3;
    game.data().save.SaveGame(false);
    EXPECT_TRUE(LogHas(game,
                       "Save written with a value brought into range: GlobalStars 1000000007 is taken as "
                       "1000000000"));
    EXPECT_TRUE(LogHas(game, "AdNumber -3 is taken as 0"));
    ASSERT_TRUE(SavedAsTheGameWritesIt(game));
    EXPECT_EQ(LoadSaveFile(game.SavePath().string())->GlobalStars, DataGame::kMaxCount);
    // The mirrored preference has to get the limited number as well, not the 1000000007 that was
    // in memory before the save.
    EXPECT_EQ(game.session().engine().services().preferences.GetInt("GlobalStarsz"), DataGame::kMaxCount);
}

// A save whose keyboard ends between the two halves of a surrogate pair: the list's size cuts
// the pair that its items hold. The reader takes it; the game's own writer could not save it.
std::vector<std::uint8_t> EncodedWithHalfAPair() {
    DataGame record = testing::PlayedRecord();
    // The pair takes two UTF-16 units, so the keyboard has 13 units with the pair at indexes 11
    // and 12. Cut to 12, it ends with the first half of the pair at index 11.
    record.ClavTab[1] = u"abcdefghijk\U0001F600";  // 11 units and a pair
    nrbf::Document document = DataGameToDocument(record);
    // Lowers the stored _size from 13 to 12 and leaves the item array alone. Objects of another
    // kind give a null pointer, and classes without _size give -1; both are passed over. Lists are
    // picked by their size alone, so a second list of 13 entries in the played record would be cut
    // too.
    for (auto& [id, object] : document.objects) {
        auto* list = std::get_if<nrbf::ClassObject>(&object);
        const int size = list ? list->layout->IndexOf("_size") : -1;
        if (size >= 0 && std::get<nrbf::Primitive>(list->values[size]).bits == 13)
            std::get<nrbf::Primitive>(list->values[size]).bits = 12;
    }
    return *nrbf::Write(document);
}

TEST(SaveAtStartUp, ASaveThatCannotBeReadIsLeftAloneAndPlayGoesOnInMemory) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // Opening a FIFO for reading normally waits until someone writes to it, so a start-up that
    // opened the path before looking at its type would hang in the first case. The last case is a
    // regular file, and there the reason comes from the system.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const fs::path& save) { fs::create_directory(save); }, "not a regular file"},
        {"no permission to read",
         [](const fs::path& save) {
             WriteSave(save, testing::PlayedRecord());
             fs::permissions(save, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        testing::GameSession game;
        c.make(game.SavePath());
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses, not text.
        if (std::string(c.what) == "no permission to read" && ::geteuid() == 0)
            continue;  // root reads anyway
        // Taken after make has put the obstacle in place and before the game runs, so that the
        // type can be compared after the save point. symlink_status looks at the path itself and
        // does not follow a link.
        const fs::file_status before = fs::symlink_status(game.SavePath());
        game.Start();

        EXPECT_TRUE(LogHas(game, "Save cannot be read: " + game.SavePath().string() + ": ")) << c.what;
        EXPECT_TRUE(LogHas(game, c.reason)) << c.what;
        EXPECT_TRUE(LogHas(game, "kept in memory only")) << c.what;
        EXPECT_EQ(game.data().progress.GlobalStars, 100) << c.what;
        EXPECT_EQ(game.data().progress.RepTab.size(), 4u) << c.what;
        // A save point during play must not replace what could not be read. It logs that nothing
        // was written, and the path keeps its type.
        game.data().save.SaveGame(false);
        EXPECT_TRUE(LogHas(game, "Save not written")) << c.what;
        EXPECT_EQ(fs::symlink_status(game.SavePath()).type(), before.type()) << c.what;
        EXPECT_TRUE(SetAside(game.dataFolder()).empty()) << c.what;
        fs::permissions(game.SavePath(), fs::perms::owner_all);
    }
}

TEST(SaveAtStartUp, ABadSaveWithNoFreeNameToMoveToIsNeverWrittenOver) {
    testing::GameSession game;
    const std::vector<std::uint8_t> bad = {'b', 'a', 'd'};
    ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), bad).ok());
    game.Start();
    // The headless clock is fixed, so every start picks the same name: take all the others too.
    const std::vector<fs::path> first = SetAside(game.dataFolder());
    ASSERT_EQ(first.size(), 1u);
    // The first start used the plain name, and the loop takes the endings -2 to -999, which makes
    // 999 names in all. The next start finds none free and gives up.
    for (int taken = 2; taken < 1000; ++taken)
        testing::WriteText(first[0].string() + "-" + std::to_string(taken), "");
    // The first start moved the bad file away and wrote new progress in its place, so the bad
    // bytes have to be put back before the restart.
    ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), bad).ok());
    game.Restart();

    EXPECT_TRUE(LogHas(game, "could not be set aside: ")) << "no reason logged";
    EXPECT_TRUE(LogHas(game, "too many files named")) << "no reason logged";
    EXPECT_EQ(game.data().progress.GlobalStars, 100);
    EXPECT_EQ(game.data().progress.RepTab.size(), 4u);
    game.data().save.SaveGame(false);
    // Both the restart and the save point above had a chance to write here; the three bytes must
    // have survived both.
    EXPECT_EQ(*ReadWholeFile(game.SavePath().string()), bad);
}

TEST(SaveAtStartUp, ASaveWithHalfASurrogatePairGetsAFreshBoardAndSavingWorksAgain) {
    testing::GameSession game;
    const std::vector<std::uint8_t> bytes = EncodedWithHalfAPair();
    ASSERT_TRUE(WriteFileAtomically(game.SavePath().string(), bytes).ok());
    // If the reader refused these bytes, start-up would set the file aside, and the checks below
    // would no longer be about mending a board.
    ASSERT_TRUE(LoadSaveFile(game.SavePath().string()).ok()) << "the reader takes it";
    game.Start();

    EXPECT_TRUE(SetAside(game.dataFolder()).empty());
    EXPECT_TRUE(LogHas(game, "ClavTab[1] holds half of a surrogate pair at index 11"));
    EXPECT_EQ(game.data().progress.ClavTab[1], std::u16string(12, u'*'));
    // The stars of the played record are kept, so just the board of mode 1 was given up. New
    // progress would show 100.
    EXPECT_EQ(game.data().progress.GlobalStars, DataGame::kMaxCount);
    game.data().progress.GlobalStars = 321;
    game.data().save.SaveGame(false);
    EXPECT_FALSE(LogHas(game, "Save failed"));
    // 321 is neither the loaded count nor that of new progress, so it can only have come from the
    // save just made.
    EXPECT_EQ(LoadSaveFile(game.SavePath().string())->GlobalStars, 321);
}

TEST(SaveAtStartUp, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    testing::GameSession game;
    // The name is that of the save followed by .quorp-tmp- and a random-looking ending. The second
    // file does not share it and shows that the cleaning keeps to the game's own leftovers.
    const fs::path stray = game.dataFolder() / "Zorvalinthas.dat.quorp-tmp-Ab12Cd";
    const fs::path other = game.dataFolder() / "notes.txt";
    testing::WriteText(stray, "half a sa");
    testing::WriteText(other, "mine");
    game.Start();
    EXPECT_FALSE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(LogHas(game, "Removed the temporary file Zorvalinthas.dat.quorp-tmp-Ab12Cd"));
}

}  // namespace
}  // namespace quorp
