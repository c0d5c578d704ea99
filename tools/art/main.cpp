// quorp-art --out DIR [--sheet FILE] [--font PATH]
// Writes the UI pictures of the game's screens into DIR/streamingAssetsPath/Ui/, and with --sheet
// a contact sheet of all of them.
#include <cstdio>
#include <string_view>

#include "tools/art/write_art.h"

namespace {

constexpr const char* kUsage = "usage: quorp-art --out DIR [--sheet FILE] [--font PATH]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    quorp::art::ArtOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--out" && i + 1 < argc) {
            options.outDir = argv[++i];
        } else if (arg == "--sheet" && i + 1 < argc) {
            options.sheetPath = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            options.fontPath = argv[++i];
        } else {
            return Usage();
        }
    }
    if (options.outDir.empty()) return Usage();
    const quorp::Result<int> written = quorp::art::WriteUiPictures(options);
    if (!written) {
        std::fprintf(stderr, "quorp-art: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-art: %d pictures in %s/%s\n", *written, options.outDir.c_str(), quorp::art::kUiFolder);
    return 0;
}
