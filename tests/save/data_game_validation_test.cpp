/*
 * Checks how a save record is refused, repaired and fitted to the levels the game has.
 * ValidateDataGame only judges a record and names the fault; MendDataGame and FitDataGameToGame
 * change the record in place and return lines telling what they changed, the second measuring it
 * against a SaveRules value. The table tests start from testing::PlayedRecord(), alter one thing
 * in a new copy and compare the outcome, so that fixture must itself be valid and need no mending.
 * Message texts are part of what is checked: rewording one in the game code means rewording it
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/save/data_game.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_mend.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

TEST(DataGameValidation, AcceptsNewAndPlayedProgress) {
    EXPECT_TRUE(ValidateDataGame(testing::NewProgressRecord()));
    EXPECT_TRUE(ValidateDataGame(testing::PlayedRecord()));
}

TEST(DataGameValidation, RejectsContentTheGameCannotUse) {
    struct Case {
        const char* what;
        std::function<void(DataGame&)> change;
        // Part of the expected message, looked up with find, so a case may quote only the words
        // that set it apart.
        const char* reason;
    };
    // The cases sit just past each limit: four lists per table, ten entries in an answer row or
    // link list, twelve on a keyboard, links 0 to 11 or 99, counts from 0 to kMaxCount, and 450
    // for levels done. Link 98 shows that 99 is one special value and not the start of a range.
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {
        {"no tables (a fresh record)", [](DataGame& r) { r = DataGame{}; },
         "RepTab holds 0 lists instead of 4"},
        {"five answer rows", [](DataGame& r) { r.RepTab.push_back(r.RepTab[0]); },
         "RepTab holds 5 lists instead of 4"},
        {"short answer row", [](DataGame& r) { r.RepTab[2].pop_back(); },
         "RepTab[2] holds 9 entries instead of 10"},
        {"long keyboard", [](DataGame& r) { r.ClavTab[3] += u'a'; },
         "ClavTab[3] holds 13 entries instead of 12"},
        {"three link lists", [](DataGame& r) { r.PlaceRepTab.pop_back(); },
         "PlaceRepTab holds 3 lists instead of 4"},
        {"short link list", [](DataGame& r) { r.PlaceRepTab[0].pop_back(); },
         "PlaceRepTab[0] holds 9 entries"},
        {"link to key 12", [](DataGame& r) { r.PlaceRepTab[1][0] = 12; }, "PlaceRepTab[1] links to key 12"},
        {"link to key -1", [](DataGame& r) { r.PlaceRepTab[1][9] = -1; }, "links to key -1"},
        {"link 98", [](DataGame& r) { r.PlaceRepTab[3][4] = 98; }, "links to key 98"},
        {"negative stars", [](DataGame& r) { r.GlobalStars = -1; }, "GlobalStars is negative"},
        {"negative level count", [](DataGame& r) { r.TotalLevelDone[2] = -5; },
         "TotalLevelDone[2] is negative"},
        {"negative ad count", [](DataGame& r) { r.AdNumber = -2'147'483'647 - 1; }, "AdNumber is negative"},
        {"zoom NaN", [](DataGame& r) { r.ActualZoom = std::nanf(""); }, "ActualZoom is not a finite number"},
        {"zoom infinite", [](DataGame& r) { r.ActualZoom = -std::numeric_limits<float>::infinity(); },
         "not a finite"},
        {"half a pair in a row", [](DataGame& r) { r.RepTab[1][4] = char16_t(0xd83d); },
         "RepTab[1] holds half of a surrogate pair at index 4"},
        {"second half alone on a key", [](DataGame& r) { r.ClavTab[0][11] = char16_t(0xde00); },
         "ClavTab[0] holds half of a surrogate pair at index 11"},
        {"stars past the most", [](DataGame& r) { r.GlobalStars = DataGame::kMaxCount + 1; },
         "GlobalStars is 1000000001, more than 1000000000"},
        {"more levels than any mode has", [](DataGame& r) { r.TotalLevelDone[3] = 451; },
         "TotalLevelDone[3] is 451, more than 450"},
        {"ad count past the most", [](DataGame& r) { r.AdNumber = 2'147'483'647; }, "AdNumber is 2147483647"},
    };
    for (const Case& test : cases) {
        // A new copy for each case keeps one case's damage out of the next.
        DataGame record = testing::PlayedRecord();
        test.change(record);
        const Status status = ValidateDataGame(record);
        // ASSERT rather than EXPECT, since the next line reads error(), which needs a failed
        // status.
        ASSERT_FALSE(status) << test.what;
        EXPECT_NE(status.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << status.error().message;
    }
}

// 0 and 11 are the first and last key, and 99 stands for no link. Filling the whole list with one
// value also shows that several slots may link to the same key.
TEST(DataGameValidation, AcceptsEveryKeyAndNoLink) {
    DataGame record = testing::PlayedRecord();
    for (std::int32_t link : {0, 11, 99}) {
        record.PlaceRepTab[0].assign(10, link);
        EXPECT_TRUE(ValidateDataGame(record)) << link;
    }
}

// Validation and encoding must agree on each record: if validation passed something the encoder
// refuses, a loaded game could not be saved again.
TEST(DataGameValidation, EveryRecordItAcceptsCanBeSavedAgain) {
    DataGame paired = testing::PlayedRecord();
    paired.RepTab[0] = u"😀abcdefgh";  // a pair takes two of the ten slots
    DataGame lone = testing::PlayedRecord();
    // The first half of a pair in the last slot has nothing after it to complete it, so the row
    // keeps its ten entries and only the pairing is wrong.
    lone.RepTab[0][9] = char16_t(0xd800);
    for (const DataGame& record : {testing::PlayedRecord(), paired, lone}) {
        EXPECT_EQ(ValidateDataGame(record).ok(), EncodeDataGame(record).ok());
    }
    // The loop would also pass if both functions accepted the lone half, so its refusal is checked
    // separately.
    EXPECT_FALSE(ValidateDataGame(lone));
}

TEST(DataGameMend, BringsCountsIntoRangeAndReplacesOnlyTheBoardsThatCannotBeUsed) {
    struct Case {
        const char* what;
        std::function<void(DataGame&)> change;
        std::function<void(DataGame&)> mended;  // what the played record becomes
        const char* logged;
    };
    // Builds the expected change for a board that is replaced. The inner lambda captures mode by
    // value because it is called long after this call has returned.
    const auto fresh = [](std::size_t mode) { return [mode](DataGame& r) { LayFreshBoard(r, mode); }; };
    // Counts are clamped to the nearest limit, so -5 becomes 0 and 451 becomes 450, while a fault
    // in a table costs the board of that mode alone. Dropping the last link list leaves mode 3
    // without one, so only mode 3 is laid fresh. The fifth answer row is surplus: it is dropped,
    // and the record ends up equal to the played one.
    const Case cases[] = {
        {"negative stars", [](DataGame& r) { r.GlobalStars = -1; }, [](DataGame& r) { r.GlobalStars = 0; },
         "GlobalStars -1 is taken as 0"},
        {"stars past the most", [](DataGame& r) { r.GlobalStars = 2'147'483'647; },
         [](DataGame& r) { r.GlobalStars = DataGame::kMaxCount; },
         "GlobalStars 2147483647 is taken as 1000000000"},
        {"negative level count", [](DataGame& r) { r.TotalLevelDone[2] = -5; },
         [](DataGame& r) { r.TotalLevelDone[2] = 0; }, "TotalLevelDone[2] -5 is taken as 0"},
        {"more levels than any mode has", [](DataGame& r) { r.TotalLevelDone[3] = 451; },
         [](DataGame& r) { r.TotalLevelDone[3] = 450; }, "TotalLevelDone[3] 451 is taken as 450"},
        {"negative ad count", [](DataGame& r) { r.AdNumber = -2'147'483'647 - 1; },
         [](DataGame& r) { r.AdNumber = 0; }, "AdNumber -2147483648 is taken as 0"},
        {"short answer row", [](DataGame& r) { r.RepTab[1].pop_back(); }, fresh(1),
         "the board of mode 1 is laid fresh: RepTab[1] holds 9 entries instead of 10"},
        {"long keyboard", [](DataGame& r) { r.ClavTab[3] += u'a'; }, fresh(3),
         "the board of mode 3 is laid fresh: ClavTab[3] holds 13 entries instead of 12"},
        {"link to key 12", [](DataGame& r) { r.PlaceRepTab[1][0] = 12; }, fresh(1),
         "the board of mode 1 is laid fresh: PlaceRepTab[1] links to key 12"},
        {"half a pair in a row", [](DataGame& r) { r.RepTab[1][4] = char16_t(0xd83d); }, fresh(1),
         "RepTab[1] holds half of a surrogate pair at index 4"},
        {"three link lists", [](DataGame& r) { r.PlaceRepTab.pop_back(); }, fresh(3),
         "the board of mode 3 is laid fresh: no board is saved for it"},
        {"five answer rows", [](DataGame& r) { r.RepTab.push_back(r.RepTab[1]); }, [](DataGame&) {},
         "RepTab holds 5 lists: the ones past the fourth are dropped"},
    };
    for (const Case& test : cases) {
        DataGame record = testing::PlayedRecord();
        test.change(record);
        DataGame expected = testing::PlayedRecord();
        test.mended(expected);
        const std::vector<std::string> changes = MendDataGame(record);
        // Comparing whole records also catches a mend that touches a mode or member it should have
        // left alone.
        EXPECT_EQ(record, expected) << test.what;
        // Must stop the test on a wrong size, as changes[0] is read next.
        ASSERT_EQ(changes.size(), 1u) << test.what;
        EXPECT_NE(changes[0].find(test.logged), std::string::npos) << test.what << ": " << changes[0];
        EXPECT_TRUE(ValidateDataGame(record)) << test.what;
    }
}

// A default record has no tables, so each of the four modes gets a fresh board and one line.
// Mending does not turn it into new progress, though: GameVersion and GlobalStars keep their
// zeros, hence the two adjustments to the expected record.
TEST(DataGameMend, LaysEveryBoardOfARecordWithoutTables) {
    DataGame record;
    EXPECT_EQ(MendDataGame(record).size(), 4u);
    DataGame expected = testing::NewProgressRecord();
    expected.GameVersion = 0;
    expected.GlobalStars = 0;
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(MendDataGame(record).empty()) << "a mended record needs no second mend";
}

TEST(DataGameMend, AModeSolvedPastThePackCountsAsFinishedWithAFreshBoard) {
    DataGame record = testing::PlayedRecord();
    record.TotalLevelDone = {20, 9, 0, 3};
    // The four numbers are last level indexes, so a mode has one level more than its number: 19
    // means 20 levels and 5 means 6. Mode 1 claims 9 of 6 and is cut to 6, while 20 of 20 and 3 of
    // 3 stand as they are and keep their boards.
    const SaveRules rules{1, {19, 5, 0, 2}, 2.5f};  // modes 0 and 3 have every level solved
    const std::vector<std::string> changes = FitDataGameToGame(record, rules);
    DataGame expected = testing::PlayedRecord();
    expected.TotalLevelDone = {20, 6, 0, 3};
    LayFreshBoard(expected, 1);
    EXPECT_EQ(record, expected);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(
        changes[0],
        "TotalLevelDone[1] 9 is more than the 6 levels of the pack: the mode counts as finished, with a "
        "fresh board");
}

// Both ends, 1 and 2.5, are kept. A zoom below 1 is replaced without a line, while one above the
// start, NaN or infinity is replaced and reported.
TEST(DataGameMend, AZoomOutsideOneToTheStartingZoomBecomesTheStartingZoom) {
    struct Case {
        float saved, loaded;
        bool logged;
    };
    const Case cases[] = {{1.75f, 1.75f, false},
                          {1.f, 1.f, false},
                          {2.5f, 2.5f, false},
                          {0.5f, 2.5f, false},
                          {2.6f, 2.5f, true},
                          {std::nanf(""), 2.5f, true},
                          {std::numeric_limits<float>::infinity(), 2.5f, true}};
    for (const Case& test : cases) {
        DataGame record = testing::PlayedRecord();
        record.ActualZoom = test.saved;
        // A limit of 1 allows two levels per mode, which the played record does not exceed, so any
        // line returned here comes from the zoom.
        const std::vector<std::string> changes = FitDataGameToGame(record, {1, {1, 1, 1, 1}, 2.5f});
        EXPECT_FLOAT_EQ(record.ActualZoom, test.loaded) << test.saved;
        EXPECT_EQ(changes.size(), test.logged ? 1u : 0u) << test.saved;
    }
}

}  // namespace
}  // namespace quorp
