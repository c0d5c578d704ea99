#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "save/data_game.h"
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
    };
    for (const Case& test : cases) {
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
    for (std::int32_t link : {0, 11, 99}) {
        record.PlaceRepTab[0].assign(10, link);
        EXPECT_TRUE(ValidateDataGame(record)) << link;
    }
}

}  // namespace
}  // namespace quorp
