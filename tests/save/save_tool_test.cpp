// quorp-save check tells what the game would make of a save, from the same judgement.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/files.h"
#include "game/save/data_game_codec.h"
#include "save_fixtures.h"

namespace quorp {
namespace {

// The status stays -1 when the tool could not be started or did not exit by itself, so neither
// case can pass for an exit code of 0 or 1.
struct ToolRun {
    std::string output;
    int status = -1;
};

// The arguments go to the shell unquoted, so a path with a space in it would arrive as two. The
// pipe carries standard output alone.
ToolRun Check(const std::string& arguments) {
    const std::string command = std::string(QUORP_BINARY_DIR) + "/tools/save/quorp-save check " + arguments;
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code, so the code has to be taken out of it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SaveTool, CheckTellsWhatTheGameWouldChangeAndWhatItWouldSetAside) {
    // The process id in the name keeps test runs going on at the same time off each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quorp-tool-" + std::to_string(::getpid()) + ".dat"))
            .string();
    DataGame record = testing::PlayedRecord();
    record.GlobalStars = -3;
    // Mode 0 sits exactly at the pack's 2 levels and draws no line, while mode 1 with 7 goes over.
    record.TotalLevelDone = {2, 7, 0, 0};
    ASSERT_TRUE(WriteFileAtomically(path, *EncodeDataGame(record)));
    const std::string pack = std::string(QUORP_SOURCE_DIR) + "/tests/app/pack";

    const ToolRun withPack = Check(path + " --pack " + pack);
    EXPECT_EQ(withPack.status, 0) << withPack.output;
    EXPECT_EQ(withPack.output,
              path + ": GlobalStars -3 is taken as 0\n" + path +
                  ": TotalLevelDone[1] 7 is more than the 2 levels of the pack: the mode counts "
                  "as finished, with a fresh board\n" +
                  path + ": the game would load it\n");
    // With no pack there is no level count to hold the 7 against, so the line about it is gone.
    const ToolRun withoutPack = Check(path);
    EXPECT_EQ(withoutPack.output,
              path + ": GlobalStars -3 is taken as 0\n" + path + ": the game would load it\n");

    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>{'h', 'i'}));
    const ToolRun notASave = Check(path);
    EXPECT_EQ(notASave.status, 1);
    EXPECT_NE(notASave.output.find(path + ": "), std::string::npos) << notASave.output;
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace quorp
