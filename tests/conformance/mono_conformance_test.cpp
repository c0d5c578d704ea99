// The game's save files against Mono's BinaryFormatter, both ways: Mono must read what the game
// writes into its own DataGame, and the game must read exactly what Mono writes.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <map>

#include "core/files.h"
#include "game/save/data_game_codec.h"
#include "game/save/data_game_direct.h"
#include "tests/support/program_run.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

using testing::ProgramRun;
using testing::RunProgram;

// The lookup goes through a shell because `command -v` is built into it. The name is pasted in
// unquoted, so it has to be a plain word such as mono; status 0 means it was found.
bool OnPath(const std::string& program) {
    return RunProgram({"sh", "-c", "command -v " + program + " >/dev/null"}).status == 0;
}

// The text form SaveConformance.cs prints: one member a line, numbers only.
std::string Describe(const DataGame& d) {
    // Letters and numbers take the same path: the cast makes a 64-bit integer of a char16_t as of
    // an int, so é prints as 233 and no text encoding enters the comparison. An empty list gives
    // an empty string.
    auto join = [](const auto& items) {
        std::string out;
        for (const auto& item : items)
            out += (out.empty() ? "" : ",") + std::to_string(static_cast<std::int64_t>(item));
        return out;
    };
    // The count in front tells apart what the separators cannot: no lists give "0:", one empty
    // list gives "1:", and {{}, {1, 2}} gives "2:|1,2".
    auto lists = [&](const auto& all) {
        std::string out = std::to_string(all.size()) + ":";
        for (std::size_t i = 0; i < all.size(); ++i) out += (i ? "|" : "") + join(all[i]);
        return out;
    };
    auto bits = [](std::initializer_list<bool> values) {
        std::string out;
        for (bool value : values) out += value ? '1' : '0';
        return out;
    };
    // The rows are laid end to end, so LevelIds[0][0] prints first and LevelIds[3][449] last.
    std::vector<std::int32_t> grid;
    for (const auto& row : d.LevelIds) grid.insert(grid.end(), row.begin(), row.end());
    std::string s;
    s += "GameVersion=" + std::to_string(d.GameVersion) + "\n";
    s += "GlobalStars=" + std::to_string(d.GlobalStars) + "\n";
    s += "TotalLevelDone=" + join(d.TotalLevelDone) + "\n";
    s += "RepTab=" + lists(d.RepTab) + "\n";
    s += "ClavTab=" + lists(d.ClavTab) + "\n";
    s += "PlaceRepTab=" + lists(d.PlaceRepTab) + "\n";
    s += "PlaceClavTab=" + lists(d.PlaceClavTab) + "\n";
    s += "LevelIds=4x450:" + join(grid) + "\n";
    s += "AdNumber=" + std::to_string(d.AdNumber) + "\n";
    s += "Options=" + bits({d.DisplayAds, d.OptionMusic, d.OptionSound, d.OptionVibs, d.OptionAnim}) + "\n";
    s += "LastRateDate=" + std::to_string(d.LastRateDate.ticks) + " " +
         std::to_string(int(d.LastRateDate.kind)) + "\n";
    s += "Rating=" + bits({d.FirstRate, d.rated, d.GPDRStatue}) + "\n";
    s += "TutoStep=" + bits({d.TutoStep[0]}) + "," + bits({d.TutoStep[1]}) + "," + bits({d.TutoStep[2]}) +
         "," + bits({d.TutoStep[3]}) + "," + bits({d.TutoStep[4]}) + "\n";
    // The float goes out as its bits, since two runtimes may write its decimals differently. 1.75f
    // gives 1071644672, and -0.0f gives 2147483648 where 0.0f gives 0, so a lost sign shows.
    s += "ActualZoom=" + std::to_string(std::bit_cast<std::uint32_t>(d.ActualZoom)) + "\n";
    return s;
}

// A read failure comes back as text, so the comparison with Describe fails and shows the error.
std::string ReadText(const fs::path& path) {
    auto bytes = ReadWholeFile(path.string());
    return bytes ? std::string(bytes->begin(), bytes->end()) : "unreadable: " + bytes.error().message;
}

// Gives a test its own folder and a newly compiled SaveConformance.exe. After a skip or a failed
// assertion in SetUp, googletest does not run the test body, so the bodies can count on program_.
class MonoConformance : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OnPath("mcs") || !OnPath("mono")) {
            GTEST_SKIP() << "mcs or mono is missing: scripts/setup installs mono-mcs and mono-runtime";
        }
        work_ = fs::path(QUORP_CONFORMANCE_WORK) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A .dat file left by an earlier run would otherwise be picked up by the directory scan in
        // TheGameReadsExactlyWhatMonoWrites.
        fs::remove_all(work_);
        fs::create_directories(work_);
        program_ = (work_ / "SaveConformance.exe").string();
        const ProgramRun compiled = RunProgram(
            {"mcs", "-nologo", "-out:" + program_, QUORP_CONFORMANCE_SOURCE, QUORP_CONFORMANCE_RECORD});
        ASSERT_EQ(compiled.status, 0) << compiled.output;
    }

    fs::path work_;
    std::string program_;
};

// The map sorts by file name, so a pass over it runs extremes.dat, fresh.dat, played.dat, whatever
// the order they are listed in below.
std::map<std::string, DataGame> RecordsTheGameWrites() {
    DataGame played;
    played.GameVersion = 1;
    played.GlobalStars = 2'147'483'647;
    // The least 32-bit int is written as a subtraction because 2147483648 on its own does not fit
    // an int.
    played.TotalLevelDone = {20, 0, -1, -2'147'483'647 - 1};
    played.RepTab = {u"é*********", u"cœur$_____", u"ßã________", u"**********"};
    played.ClavTab = {u"éœßãabcdefgh", u"____________", u"************", u"zyxwvutsrqpo"};
    for (int m = 0; m < 4; ++m) played.PlaceRepTab.push_back({0, 11, 99, 99, 99, 99, 99, 99, 99, m});
    played.PlaceClavTab = {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    played.LevelIds[0][0] = -2'147'483'647 - 1;
    played.LevelIds[3][449] = 2'147'483'647;
    played.AdNumber = 3;
    played.DisplayAds = played.OptionMusic = played.OptionVibs = true;
    played.LastRateDate = DateTime::LocalNow();
    played.rated = played.GPDRStatue = true;
    played.TutoStep = {true, false, true, true, false};
    played.ActualZoom = 1.75f;

    DataGame extremes;
    extremes.GameVersion = -2'147'483'647 - 1;
    extremes.AdNumber = 2'147'483'647;
    extremes.LastRateDate = DateTime{DateTime::kMaxTicks, DateTimeKind::Utc};
    extremes.ActualZoom = -0.0f;
    extremes.RepTab = {std::u16string(17, u'ã')};  // a list that outgrew its first capacities
    return {{"fresh.dat", DataGame{}}, {"played.dat", played}, {"extremes.dat", extremes}};
}

TEST_F(MonoConformance, MonoReadsWhatTheGameWrites) {
    std::vector<std::string> command = {"mono", program_, "read"};
    std::string expected;
    // The command's arguments and the expected text grow in the same pass, so Mono's output, in
    // argument order, lines up with it.
    for (const auto& [name, record] : RecordsTheGameWrites()) {
        auto bytes = EncodeDataGame(record);
        ASSERT_TRUE(bytes) << bytes.error().message;
        const std::string path = (work_ / name).string();
        ASSERT_TRUE(WriteFileAtomically(path, *bytes));
        command.push_back(path);
        expected += "== " + name + "\n" + Describe(record);
    }
    const ProgramRun mono_read = RunProgram(command);
    ASSERT_EQ(mono_read.status, 0) << mono_read.output;
    EXPECT_EQ(mono_read.output, expected);
}

TEST_F(MonoConformance, TheGameReadsExactlyWhatMonoWrites) {
    const ProgramRun written = RunProgram({"mono", program_, "write", work_.string()});
    ASSERT_EQ(written.status, 0) << written.output;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(work_)) {
        // The folder also holds the compiled program and the .txt files that go with the records.
        if (entry.path().extension() != ".dat") continue;
        ++files;
        auto bytes = ReadWholeFile(entry.path().string());
        ASSERT_TRUE(bytes);
        auto record = DecodeDataGame(*bytes);
        ASSERT_TRUE(record) << entry.path().filename() << ": " << record.error().message;
        // replace_extension changes the path in place, hence the copy: x.dat is compared with
        // x.txt.
        fs::path text = entry.path();
        EXPECT_EQ(Describe(*record), ReadText(text.replace_extension(".txt"))) << entry.path().filename();
        // Both reading paths give that record, where the direct one takes the layout at all.
        auto general = DecodeDataGameThroughDocument(*bytes);
        ASSERT_TRUE(general) << entry.path().filename() << ": " << general.error().message;
        EXPECT_EQ(Describe(*general), Describe(*record)) << entry.path().filename();
        // An empty optional means that the direct reader declines the layout, which is no failure
        // here.
        if (std::optional<DataGame> direct = DecodeDataGameDirect(*bytes)) {
            EXPECT_EQ(Describe(*direct), Describe(*record)) << entry.path().filename();
        }
    }
    // Without this, a Mono run that wrote no .dat file would pass, as the loop would compare
    // nothing.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace quorp
