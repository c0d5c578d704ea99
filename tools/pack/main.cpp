// quorp-pack: builds the default level pack, or checks any pack.
//   quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR] [--words DIR] [--settings FILE]
//   quorp-pack check PACK [--settings FILE]
//   quorp-pack candidates [--all] [--sources DIR] [--words DIR]
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "game/pack/pack_check.h"
#include "game/pack/pack_content_check.h"
#include "tools/pack/pack_build.h"
#include "tools/pack/start_zoom.h"

namespace {

constexpr const char* kUsage =
    "usage: quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR] [--words DIR] [--settings "
    "FILE]\n"
    "       quorp-pack check PACK [--settings FILE]\n"
    "       quorp-pack candidates [--all] [--sources DIR] [--words DIR]\n"
    "  --sources DIR    picture sources laid out as DIR/stamps (Tux Paint) and DIR/node_modules (npm)\n"
    "  --texts DIR      the UI text tables <code>.xml (default: the repo's assets/text)\n"
    "  --words DIR      the word table *.tsv and first_levels.txt (default: the repo's tools/pack/words)\n"
    "  --settings FILE  the game's settings, for the start zoom (default: the repo's assets/settings.xml)\n"
    "  --all            candidates: every candidate, not only those the word table has no row for\n";

int Usage(std::string_view problem) {
    std::cerr << "quorp-pack: " << problem << "\n" << kUsage;
    return 2;
}

// Reads the options from argv[first] on into `options`; an empty string when they are all known.
std::string ReadOptions(int argc, char** argv, int first, quorp::PackBuildOptions& options, bool& all) {
    for (int i = first; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--all") {
            all = true;
            continue;
        }
        if (i + 1 >= argc) return std::string(flag) + " needs a value";
        const char* value = argv[++i];
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--sources") {
            quorp::UseSourceRoot(options, value);
        } else if (flag == "--texts") {
            options.ui_texts = value;
        } else if (flag == "--words") {
            options.words = value;
        } else if (flag == "--settings") {
            options.settings = value;
        } else if (flag == "--jobs") {
            unsigned jobs = 0;
            const char* end = value + std::strlen(value);
            if (std::from_chars(value, end, jobs).ptr != end || jobs == 0)
                return "--jobs needs a count of 1 or more";
            options.jobs = jobs;
        } else {
            return "unknown option " + std::string(flag);
        }
    }
    return "";
}

int Fails(const quorp::Error& error) {
    std::cerr << "quorp-pack: " << error.message << "\n";
    return 1;
}

int Build(int argc, char** argv) {
    quorp::PackBuildOptions options = quorp::DefaultBuildOptions();
    bool all = false;
    if (std::string problem = ReadOptions(argc, argv, 2, options, all); !problem.empty() || all)
        return Usage(all ? "--all is an option of candidates" : problem);
    if (options.out.empty()) return Usage("build needs --out DIR");
    if (quorp::Status built = quorp::BuildPack(options, std::cerr); !built) return Fails(built.error());
    return 0;
}

int Candidates(int argc, char** argv) {
    quorp::PackBuildOptions options = quorp::DefaultBuildOptions();
    bool all = false;
    if (std::string problem = ReadOptions(argc, argv, 2, options, all); !problem.empty())
        return Usage(problem);
    if (quorp::Status printed = quorp::PrintCandidateRows(options, all, std::cout); !printed)
        return Fails(printed.error());
    return 0;
}

int Check(int argc, char** argv) {
    if (argc < 3) return Usage("check needs one PACK folder");
    quorp::PackBuildOptions options = quorp::DefaultBuildOptions();
    bool all = false;
    if (std::string problem = ReadOptions(argc, argv, 3, options, all); !problem.empty() || all)
        return Usage(all ? "--all is an option of candidates" : problem);
    quorp::Result<float> zoom = quorp::ReadStartZoom(options.settings);
    if (!zoom) return Fails(zoom.error());
    std::vector<quorp::PackProblem> problems = quorp::CheckPack(argv[2], quorp::PictureCheck::Decode);
    for (quorp::PackProblem& problem : quorp::CheckPackContent(argv[2], *zoom))
        problems.push_back(std::move(problem));
    for (const quorp::PackProblem& problem : problems) std::cout << quorp::Describe(problem) << "\n";
    if (!problems.empty()) {
        std::cerr << "quorp-pack: " << problems.size() << " problem(s) in " << argv[2] << "\n";
        return 1;
    }
    std::cerr << "quorp-pack: " << argv[2] << " is sound\n";
    return 0;
}

}  // namespace

// Under LeakSanitizer: fontconfig's process-wide caches and libxml2's entity values, both reached
// through librsvg, are never freed by those libraries; they are not leaks of this tool.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libxml2.so\n";
}

int main(int argc, char** argv) {
    if (argc < 2) return Usage("no command");
    const std::string_view command = argv[1];
    if (command == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "build") return Build(argc, argv);
    if (command == "check") return Check(argc, argv);
    if (command == "candidates") return Candidates(argc, argv);
    return Usage("unknown command " + std::string(command));
}
