/*
 * Checks what JudgeSaveFile reports about a file on disk and how DataGameToJson prints a record.
 * The first test sends encoded records and broken bytes through a real file and expects either a
 * loaded save with its list of changes or an error that begins with the path. The JSON tests work
 * on records in memory and compare text, so member order, escaping and number format are all fixed
 * here.
 */
#include "game/save/save_file_check.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "core/files.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_json.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

TEST(SaveFileCheck, TellsWhatTheGameWouldMakeOfAFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quorp-check-" + std::to_string(::getpid()) + ".dat"))
            .string();
    DataGame negative_stars = testing::PlayedRecord();
    negative_stars.GlobalStars = -3;
    // Dereferences the result unchecked, so it is only for records that can be encoded. Negative
    // stars can: -3 is written as it stands and is put right on loading.
    auto encoded = [](const DataGame& record) { return *EncodeDataGame(record); };
    // A limit of 1 allows two levels per mode and the zoom may run from 1 to 2.5. The played
    // record, with at most two levels done and a zoom of 1.75, therefore loads without a change.
    const SaveRules rules{1, {1, 1, 1, 1}, 2.5f};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int32_t version;
        const char* change;  // nullptr: loaded as it is
        const char* reason;  // nullptr: the game loads it
    };
    const Case cases[] = {
        {"played save", encoded(testing::PlayedRecord()), 1, nullptr, nullptr},
        {"a newer game's save", encoded(testing::PlayedRecord()), 2,
         "GameVersion is 1, the game's is 2: its members are read as this game's", nullptr},
        {"negative stars", encoded(negative_stars), 1, "GlobalStars -3 is taken as 0", nullptr},
        {"not a save at all", {'h', 'e', 'l', 'l', 'o'}, 1, nullptr, "not a serialization header"},
        {"empty file", {}, 1, nullptr, "truncated in header"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(WriteFileAtomically(path, test.bytes));
        SaveRules asked = rules;
        // Only the version asked for varies. The newer game's case stores version 1 and asks for
        // 2, which yields a line in the changes but does not stop the load.
        asked.gameVersion = test.version;
        const Result<LoadedSave> loaded = JudgeSaveFile(path, asked);
        if (!test.reason) {
            ASSERT_TRUE(loaded) << test.what << ": " << loaded.error().message;
            if (!test.change) {
                // The message reads changes[0] only when the check fails, and then there is at
                // least one entry.
                EXPECT_TRUE(loaded->changes.empty()) << test.what << ": " << loaded->changes[0];
                continue;
            }
            ASSERT_EQ(loaded->changes.size(), 1u) << test.what;
            EXPECT_EQ(loaded->changes[0], test.change) << test.what;
            continue;
        }
        ASSERT_FALSE(loaded) << test.what;
        EXPECT_NE(loaded.error().message.find(path + ": "), std::string::npos) << loaded.error().message;
        EXPECT_NE(loaded.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << loaded.error().message;
    }
    std::filesystem::remove(path);
    // With the file gone, judging it must fail as well.
    EXPECT_FALSE(JudgeSaveFile(path, rules));
    // A FIFO under the name gives its reason at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const Result<LoadedSave> fifo = JudgeSaveFile(path, rules);
    // Removed before the checks, so that a failing ASSERT does not leave the FIFO in the shared
    // temporary folder.
    std::filesystem::remove(path);
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().message.find("not a regular file"), std::string::npos) << fifo.error().message;
}

TEST(DataGameJson, PrintsEveryMemberInFileOrder) {
    const std::string json = DataGameToJson(testing::PlayedRecord());
    const char* fragments[] = {
        R"({"GameVersion":1,"GlobalStars":1000000000,"TotalLevelDone":[2,1,0,2],)",
        R"("RepTab":["**********","cœur$_____","**********","**********"],)",
        R"("ClavTab":["************","éßãxœ_abcdef",)",
        R"("PlaceRepTab":[[99,99,99,99,99,99,99,99,99,99],[0,4,11,99,99,99,99,99,99,99],)",
        R"("PlaceClavTab":[],"LevelIds":[[0,0,)",
        R"(0]],"AdNumber":2,"DisplayAds":true,"OptionMusic":true,"OptionSound":false,"OptionVibs":false,)",
        R"("OptionAnim":true,"LastRateDate":"2026-12-23T03:45:01.0000000 Local","FirstRate":false,"rated":true,)",
        R"("GPDRStatue":true,"TutoStep":[true,true,false,true,false],"ActualZoom":1.75})",
    };
    std::size_t at = 0;
    for (const char* fragment : fragments) {
        // Each search starts where the last fragment was found, so fragments that are present but
        // in the wrong order fail. Text between fragments, such as the remaining keyboards, is not
        // compared.
        const std::size_t found = json.find(fragment, at);
        ASSERT_NE(found, std::string::npos) << fragment << "\nin " << json;
        at = found;
    }
}

TEST(DataGameJson, EscapesWhatJsonCannotHoldAsIs) {
    DataGame record;
    // Two rows instead of four would not pass validation, yet they are printed: the JSON shows a
    // record as it is.
    record.RepTab = {u"a\"b\\c\n", std::u16string(1, char16_t(0xd800))};
    record.ActualZoom = 0.1f;
    const std::string json = DataGameToJson(record);
    // Half of a surrogate pair, which no save file holds, shows as U+FFFD, as JSON text is UTF-8.
    EXPECT_NE(json.find(R"("RepTab":["a\"b\\c\n","�"])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("ActualZoom":0.1})"), std::string::npos) << json;
}

// The digits must be the fewest that give the same float back. Widened to double, 0.1f would print
// as 0.10000000149011612. JSON has no numbers for NaN and infinity, so they appear as strings.
TEST(DataGameJson, PrintsTheZoomAsTheShortestDecimalOfTheFloat) {
    const std::pair<float, std::string> cases[] = {
        {2.0f, R"("ActualZoom":2})"},
        {0.1f, R"("ActualZoom":0.1})"},
        {2.48f, R"("ActualZoom":2.48})"},
        {std::numeric_limits<float>::quiet_NaN(), R"("ActualZoom":"NaN"})"},
        {-std::numeric_limits<float>::infinity(), R"("ActualZoom":"-Infinity"})"},
    };
    for (const auto& [zoom, text] : cases) {
        DataGame record;
        record.ActualZoom = zoom;
        const std::string json = DataGameToJson(record);
        // ActualZoom is the last member and its value holds no comma, so the text after the last
        // comma is that member and the closing brace.
        EXPECT_EQ(json.substr(json.rfind(",") + 1), text) << zoom;
    }
}

}  // namespace
}  // namespace quorp
