#pragma once
// Where things are in a level pack: one picture folder per mode, one text table per language,
// and the manifest with the index of each mode's last level.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorp {

inline constexpr int kModeCount = 4;
// Mode index 0 easy, 1 medium, 2 hard, 3 special.
inline constexpr std::array<std::string_view, kModeCount> kModeFolders = {"easy", "medium", "hard", "spe"};

inline constexpr std::string_view kManifestFile = "manifest.xml";
inline constexpr std::string_view kCreditsFile = "CREDITS.txt";
inline constexpr int kMaxAnswerLength = 10;  // the answer row has 10 slots

// "lvl" + mode + index, no separator: lvl00, lvl213.
std::string LevelAnswerKey(int mode, int index);

// "lvl" + (index + 1) + ".jpg".
std::string LevelPictureName(int index);

// The gallery's thumbnail of a level, beside its picture in the mode folder: "thumb" + (index + 1) +
// ".jpg", kThumbnailSize pixels on its longer side. A pack may have none; the game then makes them.
inline constexpr int kThumbnailSize = 256;
std::string ThumbnailName(int index);

// "text/fr.xml" and so on, relative to the pack.
std::string TextTableFile(int Lang);

// The picture of a level inside a pack: the mode folder's file, or the one at the top of the pack
// when the mode folder has none (older packs keep every picture at the top).
std::filesystem::path LevelPicturePath(const std::filesystem::path& pack, int mode, int index);

}  // namespace quorp
