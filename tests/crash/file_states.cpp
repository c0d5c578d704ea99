/*
 * Reads, lists and clears the game's files in a data folder, so that the kill harness can compare
 * what a killed run left with the states it expects.
 */
#include "file_states.h"

#include <fstream>
#include <iterator>

#include "platform/host/folder_lock.h"
#include "services/file_services.h"

namespace quorp {
namespace fs = std::filesystem;

namespace {

// A file that does not open gives nullopt and an empty one an empty vector, so the two compare as
// different.
FileBytes ReadIfThere(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

FileStates ReadFileStates(const fs::path& folder) {
    return {ReadIfThere(folder / kSaveFile), ReadIfThere(folder / kPreferencesFileName)};
}

FolderListing ListFolder(const fs::path& folder) {
    FolderListing listing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The lock file stays, empty, like the desktop game's: the lock is the process's hold on it.
        if (name == kSaveFile || name == kPreferencesFileName || name == FolderLock::kFileName) continue;
        // Both parts must match: the save's name followed by ".quorp-tmp-1" counts as temporary,
        // but followed by ".bak" it goes to the others.
        const bool temporary = (name.starts_with(kSaveFile) || name.starts_with(kPreferencesFileName)) &&
                               name.find(".quorp-tmp-") != std::string::npos;
        if (temporary)
            ++listing.temporaries;
        else
            listing.others.push_back(name);
    }
    return listing;
}

void RemoveGameFiles(const fs::path& folder) {
    std::error_code ignored;
    fs::remove(folder / kSaveFile, ignored);
    fs::remove(folder / kPreferencesFileName, ignored);
}

}  // namespace quorp
