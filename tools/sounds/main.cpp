// quorp-sounds --out DIR
// Writes the game's music and sound effects as WAV files into DIR/sounds/.
#include <cstdio>
#include <filesystem>

#include "core/command_line.h"
#include "tools/sounds/write_sounds.h"

int main(int argc, char** argv) {
    std::filesystem::path outDir;
    CLI::App app("", "quorp-sounds");
    quorp::UseQuorpLook(app, "usage: quorp-sounds --out DIR\n");
    app.add_option("--out", outDir, "the assets folder to write into")->type_name("DIR")->required();
    // A value here is the exit code to end with at once, so outDir is used only when the command
    // line lets the run go on.
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    const quorp::Result<int> written = quorp::sounds::WriteSounds(outDir);
    // A failure prints its message to stderr and exits with 1, so stdout carries the count only
    // after a full run.
    if (!written) {
        std::fprintf(stderr, "quorp-sounds: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-sounds: %d sounds in %s/sounds\n", *written, outDir.c_str());
    return 0;
}
