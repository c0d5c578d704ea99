#pragma once
// `quorp-pack build`: the default level pack from the installed picture sources.
#include <filesystem>
#include <iosfwd>

#include "platform/result.h"

namespace quorp {

struct PackBuildOptions {
    std::filesystem::path out;           // must not exist yet, or be empty
    std::filesystem::path stamps;        // Tux Paint stamps folder
    std::filesystem::path node_modules;  // holds fluentui-emoji and emojibase-data
    std::filesystem::path ui_texts;      // <code>.xml UI tables, one per language
    unsigned jobs = 1;                   // picture workers
};

// The installed locations: Debian's stamps, this tool's npm packages, the repo's UI texts.
PackBuildOptions DefaultBuildOptions();

// Points the picture sources at one folder laid out as stamps/ and node_modules/.
void UseSourceRoot(PackBuildOptions& options, const std::filesystem::path& root);

// Builds the pack; the same sources always give byte-identical files. Progress goes to `progress`.
Status BuildPack(const PackBuildOptions& options, std::ostream& progress);

}  // namespace quorp
