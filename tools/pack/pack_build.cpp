#include "tools/pack/pack_build.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <ostream>
#include <thread>

#include "content/manifest.h"
#include "content/pack_check.h"
#include "tools/pack/fluent_emoji.h"
#include "tools/pack/mode_assignment.h"
#include "tools/pack/pack_files.h"
#include "tools/pack/picture_render.h"
#include "tools/pack/tuxpaint_stamps.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

Status WriteFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) return Fail(path.string() + ": cannot be written");
    return Ok{};
}

Status WriteText(const fs::path& path, const std::string& text) {
    return WriteFile(path, text.data(), text.size());
}

// A fresh folder to build into; an existing one with files is left alone rather than mixed with.
Status PrepareOutput(const fs::path& out) {
    std::error_code error;
    if (fs::exists(out, error) && !fs::is_empty(out, error)) {
        return Fail("output folder " + out.string() + " is not empty: give a new or empty folder");
    }
    fs::create_directories(out / "text", error);
    for (std::string_view folder : kModeFolders) fs::create_directories(out / folder, error);
    if (error) return Fail(out.string() + ": " + error.message());
    return Ok{};
}

struct PictureJob {
    const PictureCandidate* candidate;
    fs::path target;
};

// Renders every picture on `jobs` workers; each file depends only on its source, so the order in
// which workers finish changes nothing in the pack.
Status RenderPictures(const std::vector<PictureJob>& pictures, unsigned jobs, std::ostream& progress) {
    std::atomic<std::size_t> next{0};
    std::mutex lock;  // guards done, failure and progress
    std::size_t done = 0;
    std::string failure;
    auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            Result<std::vector<std::uint8_t>> jpeg = RenderLevelPicture(pictures[i].candidate->file);
            Status written =
                jpeg ? WriteFile(pictures[i].target, jpeg->data(), jpeg->size()) : Status(jpeg.error());
            std::lock_guard guard(lock);
            if (!written && failure.empty()) failure = written.error().message;
            ++done;
            // A line at every tenth: readable in a terminal and in a build log alike.
            if (done * 10 / pictures.size() != (done - 1) * 10 / pictures.size()) {
                progress << "pictures " << done << "/" << pictures.size() << "\n" << std::flush;
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned w = 1; w < std::max(jobs, 1u); ++w) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (!failure.empty()) return Fail(failure);
    return Ok{};
}

}  // namespace

PackBuildOptions DefaultBuildOptions() {
    PackBuildOptions options;
    options.stamps = "/usr/share/tuxpaint/stamps";
    options.node_modules = QUORP_PACK_NPM_DIR;
    options.ui_texts = QUORP_PACK_TEXTS_DIR;
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    return options;
}

void UseSourceRoot(PackBuildOptions& options, const fs::path& root) {
    options.stamps = root / "stamps";
    options.node_modules = root / "node_modules";
}

Status BuildPack(const PackBuildOptions& options, std::ostream& progress) {
    auto ui_tables = ReadUiTables(options.ui_texts);
    if (!ui_tables) return ui_tables.error();
    auto stamps = ReadTuxPaintStamps(options.stamps);
    if (!stamps) return stamps.error();
    auto emoji = ReadFluentEmoji(options.node_modules);
    if (!emoji) return emoji.error();
    std::vector<PictureCandidate> candidates = std::move(*stamps);
    candidates.insert(candidates.end(), std::make_move_iterator(emoji->begin()),
                      std::make_move_iterator(emoji->end()));
    progress << "candidates: " << candidates.size() << " pictures with a usable answer in every language\n";

    const LevelsByMode levels = AssignModes(std::move(candidates));
    PackManifest manifest;
    for (int m = 0; m < kModeCount; ++m) {
        if (levels[m].empty()) return Fail("mode " + std::string(kModeFolders[m]) + " got no picture");
        manifest.NumberOfLevel[m] = static_cast<int>(levels[m].size()) - 1;
        progress << kModeFolders[m] << ": " << levels[m].size() << " levels\n";
    }

    if (Status ready = PrepareOutput(options.out); !ready) return ready;
    std::vector<PictureJob> pictures;
    for (int m = 0; m < kModeCount; ++m) {
        for (std::size_t index = 0; index < levels[m].size(); ++index) {
            pictures.push_back({&levels[m][index],
                                options.out / kModeFolders[m] / LevelPictureName(static_cast<int>(index))});
        }
    }
    if (Status rendered = RenderPictures(pictures, options.jobs, progress); !rendered) return rendered;

    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        if (Status written =
                WriteText(options.out / TextTableFile(Lang), TextTableXml((*ui_tables)[Lang], levels, Lang));
            !written) {
            return written;
        }
    }
    if (Status written = WriteText(options.out / kManifestFile, ManifestXml(manifest)); !written)
        return written;
    if (Status written = WriteText(options.out / kCreditsFile, CreditsText(levels)); !written) return written;

    // The builder's own output must pass the check the game runs, or it is not a pack.
    const std::vector<PackProblem> problems = CheckPack(options.out);
    if (!problems.empty()) {
        std::string message = "the built pack has problems:";
        for (const PackProblem& problem : problems) message += "\n  " + Describe(problem);
        return Fail(message);
    }
    return Ok{};
}

}  // namespace quorp
