// quorp-pack: builds the default level pack, or checks any pack.
//   quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR]
//   quorp-pack check PACK
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "content/pack_check.h"
#include "tools/pack/pack_build.h"

namespace {

constexpr const char* kUsage =
    "usage: quorp-pack build --out DIR [--jobs N] [--sources DIR] [--texts DIR]\n"
    "       quorp-pack check PACK\n"
    "  --sources DIR  picture sources laid out as DIR/stamps (Tux Paint) and DIR/node_modules (npm)\n"
    "  --texts DIR    the UI text tables <code>.xml (default: the repo's assets/text)\n";

int Usage(std::string_view problem) {
    std::cerr << "quorp-pack: " << problem << "\n" << kUsage;
    return 2;
}

int Build(int argc, char** argv) {
    quorp::PackBuildOptions options = quorp::DefaultBuildOptions();
    for (int i = 2; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return Usage(std::string(flag) + " needs a value");
        const char* value = argv[++i];
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--sources") {
            quorp::UseSourceRoot(options, value);
        } else if (flag == "--texts") {
            options.ui_texts = value;
        } else if (flag == "--jobs") {
            unsigned jobs = 0;
            const char* end = value + std::strlen(value);
            if (std::from_chars(value, end, jobs).ptr != end || jobs == 0)
                return Usage("--jobs needs a count of 1 or more");
            options.jobs = jobs;
        } else {
            return Usage("unknown option " + std::string(flag));
        }
    }
    if (options.out.empty()) return Usage("build needs --out DIR");
    quorp::Status built = quorp::BuildPack(options, std::cerr);
    if (!built) {
        std::cerr << "quorp-pack: " << built.error().message << "\n";
        return 1;
    }
    return 0;
}

int Check(int argc, char** argv) {
    if (argc != 3) return Usage("check needs one PACK folder");
    const std::vector<quorp::PackProblem> problems = quorp::CheckPack(argv[2]);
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
    if (command == "build") return Build(argc, argv);
    if (command == "check") return Check(argc, argv);
    return Usage("unknown command " + std::string(command));
}
