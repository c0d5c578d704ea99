/*
 * Drives ReadCommandLine with a small CLI11 program and checks its three outcomes: an error with
 * an exact message, a parsed line, or a request for help. Parsed values land in the fields of
 * Program, so the tests look there and not in the result. The help text is checked on its own,
 * without reading a line.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

// A small program in the look of the game's tools: a flag, a valued option and a command with a
// required argument.
struct Program {
    CLI::App app{"", "tool"};
    bool verbose = false;
    std::string out;
    std::string file;
    CLI::App* show = nullptr;

    // The options write straight into the fields of this object, so it has to outlive the read.
    // The loops below build a new one for each case, which keeps one case's values out of the
    // next.
    Program() {
        UseQuorpLook(app, "usage: tool [--verbose] [--out DIR]\n       tool show FILE\n");
        app.add_flag("--verbose", verbose, "more lines");
        app.add_option("--out", out, "where to write")->type_name("DIR");
        show = app.add_subcommand("show", "shows a file");
        // FILE is required only once show is given: an empty line parses, while "show" alone
        // fails.
        show->add_option("FILE", file, "the file")->type_name("")->required();
    }
};

TEST(ReadCommandLine, NamesWhatItCannotUse) {
    // FILE takes a single value, so in "show a b" the a is used up and b is the word reported.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"stray"}, "unknown option 'stray' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"show", "a", "b"}, "unknown option 'b' (see --help)"},
        // Asking for help does not hide a mistake on the same line.
        {{"--help", "--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--out"}, "--out needs a value"},
        {{"--verbose", "--out"}, "--out needs a value"},
        {{"show"}, "FILE is required"},
    };
    for (const auto& [arguments, message] : cases) {
        Program program;
        Result<CommandLineRead> read = ReadCommandLine(program.app, arguments);
        ASSERT_FALSE(read.ok()) << message;
        EXPECT_EQ(read.error().message, message);
    }
}

TEST(ReadCommandLine, ReadsValuesAndHelp) {
    struct Case {
        std::vector<std::string> arguments;
        CommandLineRead read;
        std::string out, file;
    };
    const Case cases[] = {
        {{}, CommandLineRead::Parsed, "", ""},
        {{"--out", "a", "--out", "b"}, CommandLineRead::Parsed, "b", ""},  // the last is kept
        {{"--out=c"}, CommandLineRead::Parsed, "c", ""},
        {{"show", "f"}, CommandLineRead::Parsed, "", "f"},
        {{"--help"}, CommandLineRead::HelpAsked, "", ""},
        {{"-h"}, CommandLineRead::HelpAsked, "", ""},
    };
    for (const Case& c : cases) {
        Program program;
        Result<CommandLineRead> read = ReadCommandLine(program.app, c.arguments);
        ASSERT_TRUE(read.ok()) << read.error().message;
        EXPECT_EQ(*read, c.read);
        EXPECT_EQ(program.out, c.out);
        EXPECT_EQ(program.file, c.file);
    }
}

TEST(ReadCommandLine, TheHelpBeginsWithTheUsageAndListsTheOptions) {
    Program program;
    // The All mode writes subcommands out too, which brings in the text of show.
    const std::string help = program.app.help("", CLI::AppFormatMode::All);
    EXPECT_EQ(help.rfind("usage: tool [--verbose] [--out DIR]\n       tool show FILE\n", 0), 0u) << help;
    EXPECT_NE(help.find("  --out DIR            where to write\n"), std::string::npos) << help;
    EXPECT_NE(help.find("shows a file"), std::string::npos) << help;
}

}  // namespace
}  // namespace quorp
