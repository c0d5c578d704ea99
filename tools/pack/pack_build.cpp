/*
 * Builds the default level pack from start to finish. BuildPack reads the sources and hand-kept
 * files, keeps the pictures the word table accepts, renders them on several threads, drops the
 * unsuitable ones, lets AssignModes order the rest, writes the files and then checks what it
 * wrote. Pictures are matched to their renderings by index at first and by id afterwards, because
 * the assignment reorders them. Nothing is written to the output folder until the picture
 * selection and mode assignment have succeeded. PrintCandidateRows shares only the reading steps
 * and prints rows instead of building.
 */
#include "tools/pack/pack_build.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <ostream>
#include <thread>
#include <unordered_map>

#include "core/formats.h"
#include "game/pack/first_view.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "tools/pack/detail_points.h"
#include "tools/pack/difficulty.h"
#include "tools/pack/first_levels.h"
#include "tools/pack/fluent_emoji.h"
#include "tools/pack/mode_assignment.h"
#include "tools/pack/pack_files.h"
#include "tools/pack/picture_progress.h"
#include "tools/pack/picture_render.h"
#include "tools/pack/repeat_words.h"
#include "tools/pack/start_zoom.h"
#include "tools/pack/tuxpaint_stamps.h"
#include "tools/pack/word_frequency.h"
#include "tools/pack/word_review.h"
#include "tools/pack/word_table.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstLevelsFile = "first_levels.txt";
constexpr const char* kDetailPointsFile = "detail_points.txt";

// CreditsText adds its lines for the levels straight after this text, so the last line has to end
// with a line break.
constexpr const char* kDefaultPackCredits =
    "Quorp default level pack: pictures and their sources\n"
    "\n"
    "Tux Paint stamps: Debian package tuxpaint-stamps-default, GNU GPL version 2 or later\n"
    "  (https://tuxpaint.org/, full licence text in /usr/share/common-licenses/GPL-2).\n"
    "Fluent Emoji: Microsoft, MIT licence, through the npm package fluentui-emoji.\n"
    "Answers in six languages: Quorp's own word table, reviewed by native readers, started from\n"
    "  Unicode CLDR names (npm emojibase-data, MIT) and the Tux Paint stamp descriptions.\n"
    "Every picture was cropped to its drawing and centred on a plain background.\n";

// Every candidate of both sources, sorted by id within each.
Result<std::vector<PictureCandidate>> ReadCandidates(const PackBuildOptions& options) {
    QUORP_TRY(stamps, ReadTuxPaintStamps(options.stamps));
    QUORP_TRY(emoji, ReadFluentEmoji(options.node_modules));
    std::vector<PictureCandidate> candidates = std::move(*stamps);
    candidates.insert(candidates.end(), std::make_move_iterator(emoji->begin()),
                      std::make_move_iterator(emoji->end()));
    return candidates;
}

// What one worker leaves behind for one picture. BuildPack judges the two numbers and moves the
// two JPEGs on to the pack files.
struct RenderedPicture {
    std::vector<std::uint8_t> jpeg;
    std::vector<std::uint8_t> thumbnail;  // the gallery's, made from the decoded picture
    double enlargement = 1;
    double first_view_share = 1;  // measured on the decoded JPEG, as the pack check sees it
};

// Renders every picture on `jobs` workers and measures its first view at `zoom`; each result
// depends only on its source, so the order in which workers finish changes nothing.
Result<std::vector<RenderedPicture>> RenderPictures(const std::vector<PictureCandidate>& pictures,
                                                    const DetailPoints& details, float zoom, unsigned jobs,
                                                    std::ostream& progress) {
    // Sized before the threads start: a worker fills only the slot of the index it drew, so the
    // slots need no lock and the vector does not move under them.
    std::vector<RenderedPicture> rendered(pictures.size());
    if (pictures.empty()) return rendered;
    // The shared counter hands out each index once, so a worker with quick pictures simply draws
    // more of them.
    std::atomic<std::size_t> next{0};
    std::mutex lock;  // guards done, failure and progress
    std::size_t done = 0;
    std::string failure;
    auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            auto hand = details.find(pictures[i].id);
            Result<LevelPicture> picture =
                RenderLevelPicture(pictures[i].file, zoom, kLevelPictureSize,
                                   hand == details.end() ? std::nullopt : std::optional(hand->second.point));
            // An error is passed down the chain: when rendering or decoding fails, its message
            // ends up in `thumbnail`, which is then the only result to test.
            Result<Texture> pixels =
                picture ? DecodeJpegPixels(picture->jpeg) : Result<Texture>(picture.error());
            Result<std::vector<std::uint8_t>> thumbnail =
                pixels ? ThumbnailJpeg(*pixels) : Result<std::vector<std::uint8_t>>(pixels.error());
            if (thumbnail) {
                // A good thumbnail means that `picture` and `pixels` are good too, so both can be
                // dereferenced here.
                rendered[i] = {std::move(picture->jpeg), std::move(*thumbnail), picture->enlargement,
                               FirstViewShare(*pixels, zoom)};
            }
            std::lock_guard guard(lock);
            // Keeps the first failure recorded under the lock. The workers still go through the
            // remaining pictures, and the function fails after they have finished.
            if (!thumbnail && failure.empty()) failure = thumbnail.error().message;
            ReportPictureProgress(progress, ++done, pictures.size());
        }
    };
    std::vector<std::thread> workers;
    // Starts one thread fewer than `jobs`, since the calling thread works as well. With 0 or 1
    // jobs no thread is started and the caller does it alone.
    for (unsigned w = 1; w < std::max(jobs, 1u); ++w) workers.emplace_back(work);
    work();
    // Joining comes before `failure` is read, which is why that read needs no lock.
    for (std::thread& worker : workers) worker.join();
    if (!failure.empty()) return Fail(failure);
    return rendered;
}

// Sorts its own copy and takes the upper of the two middle values when the count is even, without
// averaging: 1, 2, 3, 4 gives 3. An empty list gives zero for the number types used here.
template <class T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Prints one line per mode and then one line with the opening difficulty of the modes side by
// side, so a build log shows whether the modes really get harder.
void PrintModeFigures(const LevelsByMode& levels, std::ostream& progress) {
    for (int m = 0; m < kModeCount; ++m) {
        std::vector<double> lengths;
        std::vector<std::int64_t> frequencies;
        for (const PictureCandidate& level : levels[m]) {
            lengths.push_back(MedianAnswerLength(level));
            frequencies.push_back(level.frequency);
        }
        progress << kModeFolders[m] << ": " << levels[m].size() << " levels, median answer length "
                 << Median(lengths) << ", median English frequency " << Median(frequencies) << "\n";
    }
    progress << "first ten: median difficulty";
    for (int m = 0; m < kModeCount; ++m) {
        char score[16];
        std::snprintf(score, sizeof score, "%.2f", FirstLevelsDifficulty(levels[m]));
        progress << (m ? ", " : " ") << kModeFolders[m] << " " << score;
    }
    progress << "\n";
}

// Joins the structural check and the content rules in one list, so BuildPack can report both kinds
// of problem in a single run.
std::vector<PackProblem> AllProblems(const fs::path& pack, float zoom) {
    std::vector<PackProblem> problems = CheckPack(pack, PictureCheck::Decode);
    for (PackProblem& problem : CheckPackContent(pack, zoom).problems) problems.push_back(std::move(problem));
    return problems;
}

}  // namespace

PackBuildOptions DefaultBuildOptions() {
    PackBuildOptions options;
    options.stamps = "/usr/share/tuxpaint/stamps";
    options.node_modules = QUORP_PACK_NPM_DIR;
    options.ui_texts = QUORP_PACK_TEXTS_DIR;
    options.words = QUORP_PACK_WORDS_DIR;
    options.settings = QUORP_PACK_SETTINGS_FILE;
    // hardware_concurrency may return 0 when the number is unknown, and at least one worker is
    // wanted.
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    return options;
}

// The word frequencies are read from node_modules too, so they move with the pictures. The word
// table, UI texts and settings keep their paths.
void UseSourceRoot(PackBuildOptions& options, const fs::path& root) {
    options.stamps = root / "stamps";
    options.node_modules = root / "node_modules";
}

// The cheap readings come first, so a broken table or settings file stops the build before the
// rendering.
Status BuildPack(const PackBuildOptions& options, std::ostream& progress) {
    const auto start = std::chrono::steady_clock::now();
    QUORP_TRY(ui_tables, ReadUiTables(options.ui_texts));
    QUORP_TRY(zoom, ReadStartZoom(options.settings));
    QUORP_TRY(table, ReadWordTable(options.words));
    QUORP_TRY(first_levels, ReadFirstLevels(options.words / kFirstLevelsFile));
    QUORP_TRY(details, ReadDetailPoints(options.words / kDetailPointsFile));
    QUORP_TRY(frequencies, ReadWordFrequencies(options.node_modules));
    QUORP_TRY(candidates, ReadCandidates(options));
    progress << "candidates: " << candidates->size() << " pictures\n";

    QUORP_TRY(reviewed, ApplyWordTable(*candidates, *table));
    for (PictureCandidate& picture : reviewed->kept) {
        // Answer 1 is the word looked up in the frequency list and reported as English in the
        // figures. A word the list lacks counts as frequency 0.
        auto found = frequencies->find(picture.answers[1]);
        picture.frequency = found == frequencies->end() ? 0 : found->second;
    }

    // Checked before rendering, so an entry for a picture that was renamed or dropped fails early
    // and names its place in the file.
    for (const auto& [id, hand] : *details) {
        if (std::none_of(reviewed->kept.begin(), reviewed->kept.end(),
                         [&](const PictureCandidate& picture) { return picture.id == id; })) {
            return Fail(hand.place + ": " + id + " is no kept picture");
        }
    }
    QUORP_TRY(rendered, RenderPictures(reviewed->kept, *details, *zoom, options.jobs, progress));
    // Keyed by id, because the indexes that tie a picture to its rendering are lost once `sharp`
    // is filtered and shared out.
    std::unordered_map<std::string, std::vector<std::uint8_t>> jpegs;       // id -> level picture
    std::unordered_map<std::string, std::vector<std::uint8_t>> thumbnails;  // id -> its thumbnail
    std::vector<PictureCandidate> sharp;
    int enlarged = 0, plain = 0;
    for (std::size_t i = 0; i < reviewed->kept.size(); ++i) {
        RenderedPicture& picture = (*rendered)[i];
        // Enlargement is tested first, so a picture that fails both tests is counted once, as
        // enlarged.
        if (picture.enlargement > kMaxEnlargement) {
            ++enlarged;
        } else if (!IsFairFirstView(picture.first_view_share)) {
            ++plain;  // no framing of the drawing gives a fair first view
            // The share is a fraction, printed as a rounded percentage: 0.934 shows as 93%.
            progress << "plain first view: " << reviewed->kept[i].id << " left out, "
                     << static_cast<int>(std::lround(picture.first_view_share * 100)) << "% one colour\n";
        } else {
            reviewed->kept[i].first_view_share = picture.first_view_share;
            // The id is still needed for both maps, so the candidate itself is moved into `sharp`
            // last.
            jpegs.emplace(reviewed->kept[i].id, std::move(picture.jpeg));
            thumbnails.emplace(reviewed->kept[i].id, std::move(picture.thumbnail));
            sharp.push_back(std::move(reviewed->kept[i]));
        }
    }
    // Runs on the pictures that passed the tests above, so one that was left out cannot be the one
    // kept for a word. It also has to precede the assignment, which counts its shares from the
    // pictures it is given.
    const int repeats = DropRepeatedWords(sharp, progress);

    // A hand-chosen first level that was left out by one of the steps above is missing from
    // `sharp`, and the assignment then fails with its id.
    QUORP_TRY(plan, AssignModes(std::move(sharp), *first_levels, options.goals));
    const LevelsByMode& levels = plan->levels;
    PictureFilesByMode files;
    for (int m = 0; m < kModeCount; ++m) {
        if (levels[m].empty()) return Fail("mode " + std::string(kModeFolders[m]) + " got no picture");
        // Fills the files in the order of the levels, because WritePackFiles pairs files[m][i]
        // with levels[m][i]. The JPEGs are moved out of the maps, so an id can be used for one
        // level only.
        for (const PictureCandidate& level : levels[m])
            files[m].push_back({std::move(jpegs.at(level.id)), std::move(thumbnails.at(level.id))});
    }

    // Has to come before the writing, which creates folders and overwrites files of the same name.
    if (Status free = RefuseFilledFolder(options.out); !free) return free;
    if (Status written =
            WritePackFiles(options.out, levels, files, *ui_tables, CreditsText(kDefaultPackCredits, levels));
        !written) {
        return written;
    }

    // The builder's own output must pass the full check (every picture decoded) and the content rules,
    // or it is not a pack.
    const std::vector<PackProblem> problems = AllProblems(options.out, *zoom);
    // Lists the problems together rather than stopping at the first. The written files stay in the
    // output folder, so a new build there is refused until it is emptied.
    if (!problems.empty()) {
        std::string message = "the built pack has problems:";
        for (const PackProblem& problem : problems) message += "\n  " + Describe(problem);
        return Fail(message);
    }

    PrintModeFigures(levels, progress);
    // A mode below its goal is reported but does not fail the build.
    for (const std::string& shortfall : plan->shortfalls)
        progress << "short of the goal: " << shortfall << "\n";
    progress << "candidates " << candidates->size() << ", kept rows " << table->kept.size() << ", excluded";
    // Goes through the fixed list of reasons rather than the map, so the figures come in the same
    // order in each run and a reason that met no picture shows 0.
    for (std::string_view reason : kExclusionReasons) {
        auto found = reviewed->excluded.find(std::string(reason));
        progress << " " << reason << " " << (found == reviewed->excluded.end() ? 0 : found->second);
    }
    progress << ", dropped as repeat " << repeats << ", rejected for enlargement " << enlarged
             << ", rejected for plain first view " << plain << ", not reviewed " << reviewed->not_reviewed
             << "\n";
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    progress << "built in " << seconds << " s\n";
    return Ok{};
}

// Needs neither settings nor UI texts and renders nothing, so it works while the word table still
// lacks rows for many pictures.
Status PrintCandidateRows(const PackBuildOptions& options, bool all, std::ostream& out) {
    QUORP_TRY(table, ReadWordTable(options.words));
    QUORP_TRY(candidates, ReadCandidates(options));
    out << CandidateRows(*candidates, *table, all);
    return Ok{};
}

}  // namespace quorp
