// quorp-letters --out DIR [--font PATH]
// Writes the letter pictures of keys and answer slots into DIR/streamingAssetsPath/Letters/.
#include <cstdio>
#include <string_view>

#include "game/pack/letter_pictures.h"
#include "tools/letters/write_letters.h"

namespace {

constexpr const char* kUsage = "usage: quorp-letters --out DIR [--font PATH]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    quorp::letters::LettersOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--out" && i + 1 < argc) {
            options.outDir = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            options.fontPath = argv[++i];
        } else {
            return Usage();
        }
    }
    if (options.outDir.empty()) return Usage();
    const quorp::Result<int> written = quorp::letters::WriteLetterPictures(options);
    if (!written) {
        std::fprintf(stderr, "quorp-letters: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-letters: %d pictures in %s/%s\n", *written, options.outDir.c_str(),
                quorp::letters::kLettersFolder);
    return 0;
}
