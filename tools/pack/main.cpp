// quorp-pack: builds the default level pack, or checks any pack.
//   quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR] [--words DIR] [--settings FILE]
//   quorp-pack check PACK [--settings FILE]
//   quorp-pack sheet PACK --out FILE [--zoom Z] [--settings FILE]
//   quorp-pack candidates [--all] [--sources DIR] [--words DIR]
//   quorp-pack make --pictures DIR --words FILE --out PACK [--texts DIR] [--settings FILE]
#include <charconv>
#include <iostream>
#include <optional>

#include "core/command_line.h"
#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "tools/pack/contact_sheet.h"
#include "tools/pack/pack_build.h"
#include "tools/pack/pack_make.h"
#include "tools/pack/start_zoom.h"

namespace {

// Written by hand, apart from the options registered in main: an option added or renamed there has
// to be changed here as well.
constexpr const char* kUsage =
    "usage: quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR] [--words DIR] [--settings "
    "FILE]\n"
    "       quorp-pack check PACK [--settings FILE]\n"
    "       quorp-pack sheet PACK --out FILE [--zoom Z] [--settings FILE]\n"
    "       quorp-pack candidates [--all] [--sources DIR] [--words DIR]\n"
    "       quorp-pack make --pictures DIR --words FILE --out PACK [--texts DIR] [--settings FILE]\n";

// Returns the exit code, so a command can end with `return Fails(...)`. The message goes to
// stderr, which keeps stdout for results such as candidate rows and pack problems.
int Fails(const quorp::Error& error) {
    std::cerr << "quorp-pack: " << error.message << "\n";
    return 1;
}

int Build(const quorp::PackBuildOptions& options) {
    if (quorp::Status built = quorp::BuildPack(options, std::cerr); !built) return Fails(built.error());
    return 0;
}

int Make(const quorp::PackMakeOptions& options) {
    if (quorp::Status made = quorp::MakePack(options, std::cout, std::cerr); !made)
        return Fails(made.error());
    return 0;
}

// The rows go to stdout and errors to stderr, so the output can be redirected straight into a
// file.
int Candidates(const quorp::PackBuildOptions& options, bool all) {
    if (quorp::Status printed = quorp::PrintCandidateRows(options, all, std::cout); !printed)
        return Fails(printed.error());
    return 0;
}

// Joins the structural and the content problems into one list and returns 0 only when it is empty.
// The settings come first because the content check needs the start zoom, so unreadable settings
// end the command before the pack is looked at.
int Check(const std::string& pack, const quorp::PackBuildOptions& options) {
    quorp::Result<float> zoom = quorp::ReadStartZoom(options.settings);
    if (!zoom) return Fails(zoom.error());
    std::vector<quorp::PackProblem> problems = quorp::CheckPack(pack, quorp::PictureCheck::Decode);
    // Runs even when CheckPack has found problems, so that a single run lists both kinds.
    quorp::ContentCheck content = quorp::CheckPackContent(pack, *zoom);
    // The problems are moved out of `content`; after this loop only its first_views is still read.
    for (quorp::PackProblem& problem : content.problems) problems.push_back(std::move(problem));
    for (const quorp::PackProblem& problem : problems) std::cout << quorp::Describe(problem) << "\n";
    std::cerr << "quorp-pack: " << quorp::FirstViewLine(content.first_views) << "\n";
    if (!problems.empty()) {
        std::cerr << "quorp-pack: " << problems.size() << " problem(s) in " << pack << "\n";
        return 1;
    }
    std::cerr << "quorp-pack: " << pack << " is sound\n";
    return 0;
}

// `zoom` when given, else the start zoom of the settings.
int Sheet(const std::string& pack, const std::string& out, std::optional<float> zoom,
          const quorp::PackBuildOptions& options) {
    // The settings are read only when no zoom was given, so a sheet with --zoom does not depend on
    // them.
    if (!zoom) {
        quorp::Result<float> start = quorp::ReadStartZoom(options.settings);
        if (!start) return Fails(start.error());
        zoom = *start;
    }
    if (quorp::Status drawn = quorp::DrawContactSheet(pack, *zoom, out, std::cerr); !drawn)
        return Fails(drawn.error());
    std::cerr << "quorp-pack: the sheet of " << pack << " is in " << out << "\n";
    return 0;
}

// The options that several commands share.
void AddSources(CLI::App& command, std::string& sources) {
    // Fills a plain string and not the options, because UseSourceRoot applies the folder after
    // parsing. Left empty, it means the default sources stay.
    command
        .add_option("--sources", sources,
                    "picture sources laid out as DIR/stamps (Tux Paint) and DIR/node_modules (npm)")
        ->type_name("DIR");
}
void AddWords(CLI::App& command, quorp::PackBuildOptions& options) {
    // The parser writes through this reference when the command line is read, so the options must
    // outlive the app's parsing. The same holds for the other helpers here.
    command
        .add_option("--words", options.words,
                    "the word table *.tsv, first_levels.txt and detail_points.txt (default: the repo's "
                    "tools/pack/words)")
        ->type_name("DIR");
}
// Takes the path alone and not a whole options struct, since build and make keep theirs in
// different types; AddSettings does likewise.
void AddTexts(CLI::App& command, std::filesystem::path& texts) {
    command.add_option("--texts", texts, "the UI text tables <code>.xml (default: the repo's assets/text)")
        ->type_name("DIR");
}
void AddSettings(CLI::App& command, std::filesystem::path& settings) {
    command
        .add_option("--settings", settings,
                    "the game's settings, for the start zoom (default: the repo's assets/settings.xml)")
        ->type_name("FILE");
}

}  // namespace

// Under LeakSanitizer: fontconfig's process-wide caches and libxml2's entity values, both reached
// through librsvg, are never freed by those libraries; they are not leaks of this tool.
extern "C" const char* __lsan_default_suppressions() {
    // Each line is a `leak:` pattern, and a leak is ignored when a frame of its allocation stack
    // matches. The sanitizer runtime finds this function by its exact name, hence the C linkage;
    // in a build without the sanitizer nothing here calls it.
    return "leak:libfontconfig.so\nleak:libxml2.so\n";
}

int main(int argc, char** argv) {
    // The defaults are in place before any option is bound to a field, so an option left out keeps
    // its default.
    quorp::PackBuildOptions options = quorp::DefaultBuildOptions();
    std::string sources;
    std::string pack;
    bool all = false;
    CLI::App app("", "quorp-pack");
    quorp::UseQuorpLook(app, kUsage);
    // Exactly one command per run. That is why build and candidates can share `sources`, check and
    // sheet can share `pack`, and several commands can write to the same `options`.
    app.require_subcommand(1);

    CLI::App* build = app.add_subcommand("build", "builds the default level pack");
    build->add_option("--out", options.out, "the pack folder to make")->type_name("DIR")->required();
    build->add_option("--jobs", options.jobs, "picture workers (default 1)")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& count) {
                // A validator returns an empty string to accept and a message to refuse. "4x"
                // stops before the end, "-1" does not parse as unsigned, and "0" fails the second
                // test; a number too large for unsigned leaves `jobs` at 0 and is refused too.
                unsigned jobs = 0;
                const char* end = count.data() + count.size();
                return std::from_chars(count.data(), end, jobs).ptr == end && jobs > 0
                           ? std::string()
                           : std::string("needs a count of 1 or more");
            },
            ""));
    AddSources(*build, sources);
    AddTexts(*build, options.ui_texts);
    AddWords(*build, options);
    AddSettings(*build, options.settings);

    CLI::App* check = app.add_subcommand("check", "lists every problem of a level pack");
    check->add_option("PACK", pack, "the pack folder")->type_name("")->required();
    AddSettings(*check, options.settings);

    CLI::App* sheet =
        app.add_subcommand("sheet", "draws every level's first view and whole picture into a PNG");
    std::string sheet_out;
    // The 0 is no zoom anyone sees: the variable is read only when --zoom was given, and then it
    // lies between 1 and 100.
    float sheet_zoom = 0;
    sheet->add_option("PACK", pack, "the pack folder")->type_name("")->required();
    sheet->add_option("--out", sheet_out, "the PNG file to write")->type_name("FILE")->required();
    // The option is kept so that, after parsing, its count can tell a given zoom from one to be
    // taken from the settings.
    CLI::Option* zoom_given =
        sheet->add_option("--zoom", sheet_zoom, "the start zoom (default: ZooMBase of the settings)")
            ->type_name("Z")
            ->check(CLI::Range(1.0f, 100.0f));
    AddSettings(*sheet, options.settings);

    CLI::App* candidates =
        app.add_subcommand("candidates", "prints the candidate pictures as word-table rows");
    candidates->add_flag("--all", all,
                         "candidates: every candidate, not only those the word table has no row for");
    AddSources(*candidates, sources);
    AddWords(*candidates, options);

    // Starts from copies of the default texts and settings paths. The make command binds its
    // options to these copies, so it needs nothing from `options` after this line.
    quorp::PackMakeOptions made{"", "", "", options.ui_texts, options.settings};
    CLI::App* make = app.add_subcommand("make", "makes a level pack from a folder of one's own photos");
    make->add_option("--pictures", made.pictures, "the folder of the photos (JPEG or PNG)")
        ->type_name("DIR")
        ->required();
    make->add_option("--words", made.words, "the word file: a row per photo, its mode and six answers")
        ->type_name("FILE")
        ->required();
    make->add_option("--out", made.out, "the pack folder to make")->type_name("PACK")->required();
    AddTexts(*make, made.ui_texts);
    AddSettings(*make, made.settings);

    // A value is the exit code of a run that ends at the command line; the commands below are
    // reached only without one.
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    // Has to stand between the parsing, which fills `sources`, and the commands, which read the
    // options it changes.
    if (!sources.empty()) quorp::UseSourceRoot(options, sources);
    if (build->parsed()) return Build(options);
    if (check->parsed()) return Check(pack, options);
    // count() is how often --zoom appeared on the command line; zero becomes nullopt, which makes
    // Sheet read the start zoom from the settings.
    if (sheet->parsed())
        return Sheet(pack, sheet_out, zoom_given->count() ? std::optional(sheet_zoom) : std::nullopt,
                     options);
    if (make->parsed()) return Make(made);
    // Needs no test of its own: one command is required and the other four have returned by now. A
    // new command must be tested above this line, or it would run as candidates.
    return Candidates(options, all);
}
