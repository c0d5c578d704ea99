#pragma once
// What the game keeps in its data folder, as the harness compares it: the bytes of the save and
// of the preferences (nothing for a missing file), and the other names the folder holds.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorp {

using FileBytes = std::optional<std::vector<std::uint8_t>>;

inline constexpr const char* kSaveFile = "Zorvalinthas.dat";

struct FileStates {
    FileBytes save;
    FileBytes prefs;
    bool operator==(const FileStates&) const = default;
};

FileStates ReadFileStates(const std::filesystem::path& folder);

struct FolderListing {
    int temporaries = 0;              // left by an interrupted write, for the next start to clear
    std::vector<std::string> others;  // neither the game's own files nor temporaries
};

FolderListing ListFolder(const std::filesystem::path& folder);

// Removes the save and the preferences, and nothing else, so that the next start is a first start
// on a folder that still holds whatever else the last run left.
void RemoveGameFiles(const std::filesystem::path& folder);

}  // namespace quorp
