// A machine without sound: the game says so in one line of its own, and the sound library's own
// complaints about the missing card stay out of the log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/virtual_display.h"

namespace quorp {
namespace {

using namespace desktop_test;

// An ALSA setup whose default device names a card the machine does not have: ALSA's library then
// prints four lines of its search (eight with the stock setup on a machine without any card).
constexpr const char* kCardThatIsNotThere =
    "pcm.!default { type hw card { @func card_inum card \"NoSuchCard\" } }\n";

bool AboutSound(const std::string& line) {
    for (const char* word : {"ALSA", "alsa", "audio", "Audio", "sound", "Sound"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

TEST_F(VirtualDisplay, WithoutASoundDeviceTheStartSaysSoInOneLine) {
    fs::create_directories(data_);
    const fs::path setup = data_ / "asound.conf";
    std::ofstream(setup) << kCardThatIsNotThere;
    const std::string command = "ALSA_CONFIG_PATH=" + setup.string() +
                                " SDL_AUDIODRIVER=alsa QUORP_QUIT_AFTER_FIRST_FRAME=1 " +
                                std::string(QUORP_BINARY_DIR) + "/quorp --assets " + QUORP_BINARY_DIR +
                                "/assets --data-dir " + (data_ / "game").string() + " 2>&1";
    std::vector<std::string> aboutSound;
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string everything;
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, output)) > 0;)
        everything.append(buffer, read);
    EXPECT_EQ(pclose(output), 0) << everything;
    std::istringstream lines(everything);
    for (std::string line; std::getline(lines, line);)
        if (AboutSound(line)) aboutSound.push_back(line);
    ASSERT_EQ(aboutSound.size(), 1u) << everything;
    EXPECT_TRUE(aboutSound[0].starts_with("quorp: no audio device, the game plays silently: "))
        << aboutSound[0];
}

}  // namespace
}  // namespace quorp
