/*
 * Checks the verdict on a save file and the JSON text of a save record. The first test writes
 * encoded records and broken bytes to one path in turn and compares the reason CheckSaveFile
 * gives. The others turn a record into JSON and look for fragments of the text. Both halves start
 * from the played record of the fixtures, so a change to that record changes the expected strings
 * here.
 */
#include "save/save_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "save/data_game_codec.h"
#include "save/data_game_json.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

TEST(SaveFileCheck, SaysWhyTheGameWouldNotLoadAFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quorp-check-" + std::to_string(::getpid()) + ".dat"))
            .string();
    // Differs from the good save in one member. The record still encodes, so the refusal comes
    // from checking the content and not from a broken byte layout.
    DataGame negative_stars = testing::PlayedRecord();
    negative_stars.GlobalStars = -3;
    auto encoded = [](const DataGame& record) { return *EncodeDataGame(record); };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // The version the caller expects. The fixture records carry 1, so asking for 2 makes a
        // good file fail.
        std::int32_t version;
        const char* reason;  // nullptr: the game loads it
    };
    const Case cases[] = {
        {"played save", encoded(testing::PlayedRecord()), 1, nullptr},
        {"other version asked for", encoded(testing::PlayedRecord()), 2,
         "GameVersion is 1, the game expects 2"},
        {"invalid content", encoded(negative_stars), 1, "GlobalStars is negative"},
        {"not a save at all", {'h', 'e', 'l', 'l', 'o'}, 1, "not a serialization header"},
        {"empty file", {}, 1, "truncated in header"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(WriteFileAtomically(path, test.bytes));
        const Status status = CheckSaveFile(path, test.version);
        if (!test.reason) {
            // The streamed text is evaluated just when the expectation fails, so error() is not
            // called on a success.
            EXPECT_TRUE(status) << test.what << ": " << status.error().message;
            continue;
        }
        ASSERT_FALSE(status) << test.what;
        // The path comes first in the message and the reason follows it.
        EXPECT_NE(status.error().message.find(path + ": "), std::string::npos) << status.error().message;
        EXPECT_NE(status.error().message.find(test.reason), std::string::npos)
            << test.what << ": " << status.error().message;
    }
    // Removing the file sets up the missing-file case and also frees the name, because mkfifo
    // fails on a path that exists.
    std::filesystem::remove(path);
    EXPECT_FALSE(CheckSaveFile(path, 1));
    // A FIFO under the name gives its reason at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const Status fifo = CheckSaveFile(path, 1);
    // Removed before the assertion, so that a failure does not leave the FIFO in the temporary
    // folder.
    std::filesystem::remove(path);
    ASSERT_FALSE(fifo);
    EXPECT_NE(fifo.error().message.find("not a regular file"), std::string::npos) << fifo.error().message;
}

TEST(DataGameJson, PrintsEveryMemberInFileOrder) {
    const std::string json = DataGameToJson(testing::PlayedRecord());
    // Pieces of the one-line output, with long runs of repeated values left out between some of
    // them. The u16 strings appear as UTF-8, the date has seven decimals because a tick is 100 ns,
    // and PlaceClavTab is empty because the fixture does not fill it.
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
        // Searching from the last match makes order count: a member printed earlier than its
        // predecessor is not found.
        const std::size_t found = json.find(fragment, at);
        ASSERT_NE(found, std::string::npos) << fragment << "\nin " << json;
        at = found;
    }
}

TEST(DataGameJson, EscapesWhatJsonCannotHoldAsIs) {
    DataGame record;
    record.RepTab = {u"a\"b\\c\n", std::u16string(1, char16_t(0xd800))};
    // Widened to double, 0.1f is about 0.100000001, so the expected 0.1 needs the shortest text
    // that suits a float.
    record.ActualZoom = 0.1f;
    const std::string json = DataGameToJson(record);
    EXPECT_NE(json.find(R"("RepTab":["a\"b\\c\n","\ud800"])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("ActualZoom":0.1})"), std::string::npos) << json;
}

}  // namespace
}  // namespace quorp
