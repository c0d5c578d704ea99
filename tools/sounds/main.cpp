// quorp-sounds --out DIR
// Writes the game's music and sound effects as WAV files into DIR/sounds/.
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "tools/sounds/write_sounds.h"

namespace {

constexpr const char* kUsage = "usage: quorp-sounds --out DIR\n";

}  // namespace

// Exit status is 0 on success or for help, 1 when writing fails and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The option and its directory are both required, in this order; there is no default output
    // place.
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::filesystem::path outDir = argv[2];
    const quorp::Result<int> written = quorp::sounds::WriteSounds(outDir);
    // Errors go to stderr, so stdout carries only the help or the success line.
    if (!written) {
        std::fprintf(stderr, "quorp-sounds: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-sounds: %d sounds in %s/sounds\n", *written, outDir.c_str());
    return 0;
}
