/*
 * Reads the UI text tables and writes the finished pack to disk. WritePackFiles makes the folders,
 * writes the pictures, then a text table per language through TextTableXml, then the manifest and
 * the credits. Level numbers are not stored anywhere: they are the positions in the per-mode
 * vectors, and the picture names, answer keys and credit lines are derived from them. The vectors
 * of levels and pictures must therefore run in step. RefuseFilledFolder is a separate step that
 * callers run before choosing where to write.
 */
#include "tools/pack/pack_files.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

#include "game/pack/manifest.h"

namespace quorp {
namespace {

// "lvl" followed by digits only: a level answer ("lvlup" and "lvlhard" are UI texts).
bool IsLevelAnswerKey(const std::string& key) {
    // The size test is needed because a bare "lvl" has no character after the prefix and would
    // pass the digit search. "lvl12" is a level answer, "lvl12a" is not.
    return key.size() > 3 && key.starts_with("lvl") &&
           key.find_first_not_of("0123456789", 3) == std::string::npos;
}

// The value is added as plain text and pugixml escapes it when saving, so "a & b" is stored as "a
// &amp; b" and must not be escaped beforehand.
void AppendEntry(pugi::xml_node resources, const std::string& key, const std::string& value) {
    pugi::xml_node entry = resources.append_child("string");
    entry.append_attribute("name") = key.c_str();
    entry.append_child(pugi::node_pcdata).set_value(value.c_str());
}

Status WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may reach the disk only on closing, so the stream is tested afterwards. A
    // failed opening or write also leaves the stream in error, so the one test covers them as
    // well.
    out.close();
    if (!out) return Fail(path.string() + ": cannot be written");
    return Ok{};
}

// Goes through the binary writer, so line ends are written exactly as they stand in the text.
Status WriteText(const std::filesystem::path& path, const std::string& text) {
    return WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

Result<UiTables> ReadUiTables(const std::filesystem::path& dir) {
    UiTables tables;
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        const std::filesystem::path file = dir / (ReturnLangString(Lang) + ".xml");
        std::ifstream in(file, std::ios::binary);
        if (!in) return Fail("UI text table " + file.string() + " is missing: every language needs one");
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<PackProblem> problems;
        tables[Lang] = ReadTableEntries(text.str(), file.string(), problems);
        // Reading stops at the first faulty table and reports only its first problem.
        if (!problems.empty()) return Fail(Describe(problems.front()));
    }
    return tables;
}

std::string TextTableXml(const std::vector<TextEntry>& ui_entries, const LevelsByMode& levels, int Lang) {
    pugi::xml_document document;
    // pugixml adds a declaration of its own, without an encoding, only to a document that has
    // none; this one names the encoding used for saving.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node resources = document.append_child("resources");
    for (const TextEntry& entry : ui_entries) {
        // Level answers come from `levels` alone. One kept from the UI file could repeat a key
        // added below or belong to a level the pack does not have.
        if (!IsLevelAnswerKey(entry.key)) AppendEntry(resources, entry.key, entry.value);
    }
    for (int m = 0; m < kModeCount; ++m) {
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            // The index counts from 0 within its mode and is the same number that names the
            // level's picture file, which ties the answer to the picture.
            AppendEntry(resources, LevelAnswerKey(m, static_cast<int>(index)),
                        levels[m][index].answers[Lang]);
        }
    }
    std::ostringstream out;
    document.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::string CreditsText(std::string_view header, const LevelsByMode& levels) {
    std::string text(header);
    for (int m = 0; m < kModeCount; ++m) {
        // Leaves a blank line before each mode's block, provided the header ends with a line
        // break.
        text += "\n";
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            text += std::string(kModeFolders[m]) + "/" + LevelPictureName(static_cast<int>(index)) + "  " +
                    levels[m][index].credit + "\n";
        }
    }
    return text;
}

Status RefuseFilledFolder(const std::filesystem::path& out) {
    std::error_code error;
    // The error_code forms do not throw for file system errors. is_empty gives false when it
    // fails, so a folder that exists but cannot be looked into is refused like a filled one.
    if (std::filesystem::exists(out, error) && !std::filesystem::is_empty(out, error)) {
        return Fail("output folder " + out.string() + " is not empty: give a new or empty folder");
    }
    return Ok{};
}

Status WritePackFiles(const std::filesystem::path& dir, const LevelsByMode& levels,
                      const PictureFilesByMode& pictures, const UiTables& ui_tables,
                      const std::string& credits) {
    std::error_code error;
    std::filesystem::create_directories(dir / "text", error);
    for (std::string_view folder : kModeFolders) std::filesystem::create_directories(dir / folder, error);
    if (error) return Fail(dir.string() + ": " + error.message());
    PackManifest manifest;
    for (int m = 0; m < kModeCount; ++m) {
        // Holds the index of the last level, not the count: 90 levels give 89. The size is
        // converted to int before the subtraction, so an empty mode gives -1 instead of wrapping.
        manifest.NumberOfLevel[m] = static_cast<int>(levels[m].size()) - 1;
        // Runs over the pictures while the manifest and the tables go by `levels`, so the caller
        // must pass both with the same length for each mode.
        for (std::size_t index = 0; index < pictures[m].size(); ++index) {
            const std::filesystem::path folder = dir / kModeFolders[m];
            const int level = static_cast<int>(index);
            // A failure returns at once and leaves the files written so far. WriteCheckedPack
            // copes with that by writing to a staging folder that it removes.
            if (Status written = WriteFile(folder / LevelPictureName(level), pictures[m][index].picture);
                !written)
                return written;
            if (Status written = WriteFile(folder / ThumbnailName(level), pictures[m][index].thumbnail);
                !written)
                return written;
        }
    }
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        if (Status written =
                WriteText(dir / TextTableFile(Lang), TextTableXml(ui_tables[Lang], levels, Lang));
            !written) {
            return written;
        }
    }
    // Written after the pictures and tables, so a run that stops earlier leaves no new manifest
    // behind.
    if (Status written = WriteText(dir / kManifestFile, ManifestXml(manifest)); !written) return written;
    return WriteText(dir / kCreditsFile, credits);
}

}  // namespace quorp
