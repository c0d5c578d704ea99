#include "tools/pack/pack_make.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "game/pack/pack_layout.h"
#include "game/pack/picture_file.h"
#include "tools/pack/pack_files.h"
#include "tools/pack/photo_level_picture.h"
#include "tools/pack/photo_words.h"
#include "tools/pack/picture_progress.h"
#include "tools/pack/picture_render.h"
#include "tools/pack/start_zoom.h"
#include "tools/pack/tab_lines.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnPhotosCredits =
    "A Quorp level pack made with quorp-pack make from these pictures\n"
    "(each level's picture, then the file it was made from):\n";

struct MadeLevels {
    LevelsByMode levels;
    PictureFilesByMode pictures;
    std::map<std::string, std::string> places;  // level picture file or answer key -> word file place
    std::vector<std::string> errors;            // the rows' own and their pictures', in file order
};

// The row's faults, and its picture made into the next level of its mode when it has none.
void AddRow(const PackMakeOptions& options, const PhotoRow& row, MadeLevels& made, std::ostream& report) {
    made.errors.insert(made.errors.end(), row.errors.begin(), row.errors.end());
    if (row.file.empty()) return;  // a fault of the row, told already
    const std::string where = row.place + ": " + row.file;
    Result<std::vector<std::uint8_t>> bytes = ReadPictureFile(options.pictures / row.file, "picture");
    Result<LevelPhoto> photo = bytes ? MakeLevelPhoto(*bytes, row.focus) : Result<LevelPhoto>(bytes.error());
    if (!photo) {
        made.errors.push_back(where + ": " + photo.error().message);
        return;
    }
    for (const std::string& warning : photo->warnings) report << where << ": warning: " << warning << "\n";
    if (photo->enlargement > kMaxEnlargement) {
        std::ostringstream factor;
        factor << std::setprecision(3) << photo->enlargement;
        report << where << ": warning: its square of " << photo->square_side << " px is enlarged "
               << factor.str() << "x to " << kLevelPictureSize << " px and will look blurred\n";
    }
    if (!row.errors.empty()) return;
    const int index = static_cast<int>(made.levels[row.mode].size());
    made.places[std::string(kModeFolders[row.mode]) + "/" + LevelPictureName(index)] = row.place;
    made.places[LevelAnswerKey(row.mode, index)] = row.place;
    made.levels[row.mode].push_back({row.place, {}, row.answers, "", row.file, 0});
    made.pictures[row.mode].push_back({std::move(photo->jpeg), std::move(photo->thumbnail)});
}

// Every row's picture made into a level, in the word file's order within each mode.
MadeLevels MakeLevels(const PackMakeOptions& options, const std::vector<PhotoRow>& rows,
                      std::ostream& report) {
    MadeLevels made;
    for (std::size_t done = 0; done < rows.size(); ++done) {
        AddRow(options, rows[done], made, report);
        ReportPictureProgress(report, done + 1, rows.size());
    }
    return made;
}

// A problem of the made pack, with the word file's row it comes from when it is a level's.
std::string DescribeMade(const PackProblem& problem, const MadeLevels& made) {
    std::string text = Describe(problem);
    for (const std::string& name : {problem.file, problem.key}) {
        if (auto found = made.places.find(name); found != made.places.end())
            return text + " (" + found->second + ")";
    }
    return text;
}

// The folder a pack goes to, without a trailing separator.
fs::path TargetFolder(const fs::path& out) {
    const fs::path absolute = fs::absolute(out).lexically_normal();
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

// A folder beside the target to write into, so that the target appears whole or not at all.
Result<fs::path> MakeStagingFolder(const fs::path& target) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".making-XXXXXX")).string();
    if (error || !mkdtemp(pattern.data()))
        return Fail(target.parent_path().string() + ": no folder can be made there");
    // mkdtemp keeps the folder to its owner; the pack gets the mode any new folder would get
    const mode_t mask = umask(0);
    umask(mask);
    fs::permissions(pattern, static_cast<fs::perms>(0777 & ~mask), error);
    return fs::path(pattern);
}

void PrintLevels(const LevelsByMode& levels, std::ostream& summary) {
    for (int m = 0; m < kModeCount; ++m) {
        summary << kModeFolders[m] << ": " << levels[m].size()
                << (levels[m].size() == 1 ? " level" : " levels") << "\n";
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            summary << kModeFolders[m] << " " << index + 1 << ":";
            for (int Lang = 0; Lang < kLanguageCount; ++Lang)
                summary << (Lang == 0 ? " " : " / ") << levels[m][index].answers[Lang];
            summary << "\n";
        }
    }
}

// Writes the pack into a staging folder, checks it as the game and `quorp-pack check` would, and
// puts it in place when the game would take it.
Status WriteCheckedPack(const PackMakeOptions& options, const MadeLevels& made, const UiTables& ui_tables,
                        float zoom, std::ostream& report) {
    const fs::path target = TargetFolder(options.out);
    QUORP_TRY(staging, MakeStagingFolder(target));
    auto written = [&]() -> Status {
        if (Status files = WritePackFiles(*staging, made.levels, made.pictures, ui_tables,
                                          CreditsText(kOwnPhotosCredits, made.levels));
            !files) {
            return files;
        }
        const std::vector<PackProblem> refused = CheckPack(*staging, PictureCheck::Decode);
        for (const PackProblem& problem : refused) report << DescribeMade(problem, made) << "\n";
        if (!refused.empty())
            return Fail(std::to_string(refused.size()) + " problem(s) the game would refuse the pack for");
        const ContentCheck content = CheckPackContent(*staging, zoom);
        for (const PackProblem& problem : content.problems)
            report << "warning: " << DescribeMade(problem, made) << "\n";
        std::error_code error;
        fs::rename(*staging, target, error);
        if (error) return Fail(options.out.string() + ": " + error.message());
        return Ok{};
    }();
    std::error_code ignored;
    if (!written) fs::remove_all(*staging, ignored);
    return written;
}

}  // namespace

Status MakePack(const PackMakeOptions& options, std::ostream& summary, std::ostream& report) {
    QUORP_TRY(ui_tables, ReadUiTables(options.ui_texts));
    QUORP_TRY(zoom, ReadStartZoom(options.settings));
    if (Status free = RefuseFilledFolder(options.out); !free) return free;
    QUORP_TRY(text, ReadHandKeptFile(options.words));
    const std::string words_name = options.words.string();
    const PhotoWords words = ReadPhotoWords(*text, words_name);
    MadeLevels made = MakeLevels(options, words.rows, report);

    const std::size_t errors = made.errors.size() + words.errors.size();
    for (const std::string& error : made.errors) report << error << "\n";
    for (const std::string& error : words.errors) report << error << "\n";
    if (errors > 0) return Fail(std::to_string(errors) + " error(s) in " + words_name + ", nothing written");

    if (Status written = WriteCheckedPack(options, made, *ui_tables, *zoom, report); !written) return written;
    PrintLevels(made.levels, summary);
    return Ok{};
}

}  // namespace quorp
