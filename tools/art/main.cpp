// quorp-art --out DIR [--sheet FILE] [--font PATH]
// Writes the UI pictures of the game's screens into DIR/streamingAssetsPath/Ui/, and with --sheet
// a contact sheet of all of them.
#include <cstdio>

#include "core/command_line.h"
#include "tools/art/write_art.h"

int main(int argc, char** argv) {
    quorp::art::ArtOptions options;
    CLI::App app("", "quorp-art");
    quorp::UseQuorpLook(app, "usage: quorp-art --out DIR [--sheet FILE] [--font PATH]\n");
    app.add_option("--out", options.outDir, "the assets folder to write into")->type_name("DIR")->required();
    app.add_option("--sheet", options.sheetPath, "also a contact sheet of every picture, as PNG")
        ->type_name("FILE");
    app.add_option("--font", options.fontPath, "the font of the pictures' texts")->type_name("PATH");
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    const quorp::Result<int> written = quorp::art::WriteUiPictures(options);
    if (!written) {
        std::fprintf(stderr, "quorp-art: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-art: %d pictures in %s/%s\n", *written, options.outDir.c_str(), quorp::art::kUiFolder);
    return 0;
}
