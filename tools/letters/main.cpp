// quorp-letters --out DIR [--font PATH]
// Writes the letter pictures of keys and answer slots into DIR/streamingAssetsPath/Letters/.
#include <cstdio>

#include "core/command_line.h"
#include "game/pack/letter_pictures.h"
#include "tools/letters/write_letters.h"

// Exits with 1 if the pictures can't be written, and with ReadToolCommandLine's own code if that
// ends the run. The options bind straight to the fields of LettersOptions, so leaving out --font
// keeps the default path there, while --out has no default and is required.
int main(int argc, char** argv) {
    quorp::letters::LettersOptions options;
    CLI::App app("", "quorp-letters");
    quorp::UseQuorpLook(app, "usage: quorp-letters --out DIR [--font PATH]\n");
    app.add_option("--out", options.outDir, "the assets folder to write into")->type_name("DIR")->required();
    app.add_option("--font", options.fontPath, "the font of the letters")->type_name("PATH");
    if (std::optional<int> ended = quorp::ReadToolCommandLine(app, argc, argv)) return *ended;
    // The count may be read only after the error check.
    const quorp::Result<int> written = quorp::letters::WriteLetterPictures(options);
    if (!written) {
        std::fprintf(stderr, "quorp-letters: %s\n", written.error().message.c_str());
        return 1;
    }
    std::printf("quorp-letters: %d pictures in %s/%s\n", *written, options.outDir.c_str(),
                quorp::letters::kLettersFolder);
    return 0;
}
