/*
 * Checks the rules on a record's content, which apply after its shape has been decoded.
 * ValidateDataGame looks at the record alone: table sizes, key links, counts, the zoom and the
 * text. CheckLevelCounts compares the solved levels with the limits of a level pack. Most refusals
 * are made by altering a valid played record, and the last but one test ties validation to the
 * encoder, so that both give the same verdict on the same text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "save/data_game.h"
#include "save/data_game_codec.h"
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
        const char* reason;
    };
    // The limits are tried just past the edge: keys run from 0 to 11, so 12 and -1 are refused, as
    // is 98 next to the 99 that stands for no link. Likewise 451 solved levels are one more than
    // the 450 allowed.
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
        // Each case alters its own new copy, so the reason found belongs to that one change.
        DataGame record = testing::PlayedRecord();
        test.change(record);
        const Status status = ValidateDataGame(record);
        ASSERT_FALSE(status) << test.what;
        EXPECT_NE(status.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << status.error().message;
    }
}

TEST(DataGameValidation, AcceptsEveryKeyAndNoLink) {
    DataGame record = testing::PlayedRecord();
    // 0 and 11 are the first and last of the twelve keys, and 99 marks a slot without a link. All
    // ten slots get the same value, so several slots may name one key.
    for (std::int32_t link : {0, 11, 99}) {
        record.PlaceRepTab[0].assign(10, link);
        EXPECT_TRUE(ValidateDataGame(record)) << link;
    }
}

TEST(DataGameValidation, EveryRecordItAcceptsCanBeSavedAgain) {
    DataGame paired = testing::PlayedRecord();
    paired.RepTab[0] = u"😀abcdefgh";  // a pair takes two of the ten slots
    DataGame lone = testing::PlayedRecord();
    // The first half of a pair in the last slot has nothing after it to complete it.
    lone.RepTab[0][9] = char16_t(0xd800);
    for (const DataGame& record : {testing::PlayedRecord(), paired, lone}) {
        // Compares the two verdicts, not their messages: the paired row must pass both and the
        // lone half must fail both.
        EXPECT_EQ(ValidateDataGame(record).ok(), EncodeDataGame(record).ok());
    }
    // Agreement alone would also hold if both accepted the lone half, so its refusal is checked
    // separately.
    EXPECT_FALSE(ValidateDataGame(lone));
}

TEST(DataGameValidation, LevelCountsMustFitThePack) {
    DataGame record = testing::PlayedRecord();
    record.TotalLevelDone = {20, 7, 0, 3};
    // The limits are the numbers of the last levels counted from 0, so 19 stands for 20 levels and
    // a count of 20 still fits.
    EXPECT_TRUE(CheckLevelCounts(record, {19, 6, 0, 2}));  // every level of modes 0, 1 and 3 solved
    // A limit of 5 means 6 levels in mode 1, so 7 solved ones are too many. The message gives the
    // 6, not the 5.
    const Status over = CheckLevelCounts(record, {19, 5, 0, 2});
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().message, "TotalLevelDone[1] is 7, more than the 6 levels of the pack");
}

}  // namespace
}  // namespace quorp
