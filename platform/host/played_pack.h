#pragma once
// The level pack a run plays: the assets' own (<assets>/pack), or a folder of the player's given
// with --pack, whose save and preferences live in a folder of its own below the data folder, so
// that the progress of one pack never reaches another.
#include <filesystem>
#include <string>

namespace quorp {

// The folder under the data folder that holds the folders of the players' own packs.
inline constexpr const char* kPackProgressFolder = "packs";

// The folder of the pack played: `packOption` when given, else <assets>/pack.
std::filesystem::path PlayedPackFolder(const std::filesystem::path& assets, const std::string& packOption);

// A pack's name, its folder's own name, as one safe folder name in valid UTF-8: no path separator,
// no control character (each becomes '_'), never "", "." or "..". Two packs of the same name get
// the same name.
std::string PackName(const std::filesystem::path& pack);

// Where the save and the preferences of a run live: the data folder for the game's own pack,
// <data folder>/packs/<PackName> for another.
std::filesystem::path ProgressFolder(const std::filesystem::path& dataFolder, const std::string& packOption);

}  // namespace quorp
