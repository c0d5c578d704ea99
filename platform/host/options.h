#pragma once
// The command line shared by every Quorp executable.
#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"

namespace quorp {

struct LaunchOptions {
    bool headless = false;
    std::string script;    // FILE, or "-" for standard input; headless only
    std::string dataDir;   // empty: the backend's default
    std::string assets;    // empty: "assets" next to the executable
    std::string pack;      // a level pack of the player's own to play; empty: the assets' own pack
    std::string language;  // two-letter code from --lang; empty: from the environment
    bool languageGiven = false;
    std::uint32_t seed = 1;
    bool debug = false;      // debug build settings
    double adsFailRate = 0;  // the share of the desktop's ad loads that fail, 0 to 1
    bool help = false;
    bool version = false;  // --version: print the game's version and exit
};

Result<LaunchOptions> ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText(const std::string& program);
// "quorp 1.0.0": the program's name and the game's version.
std::string VersionText(const std::string& program);

}  // namespace quorp
