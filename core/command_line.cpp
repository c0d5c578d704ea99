/*
 * Gives a CLI11 app the common help layout and turns its exceptions into results. UseQuorpLook has
 * to run before parsing, because it lets unknown arguments through for ReadCommandLine to name.
 * ReadToolCommandLine wraps that reading for a tool's main and maps it to an exit status, or to
 * nothing when the tool should go on.
 */
#include "core/command_line.h"

#include <iostream>
#include <memory>

namespace quorp {
namespace {

class QuorpFormatter : public CLI::Formatter {
  public:
    explicit QuorpFormatter(std::string usage) : usage_(std::move(usage)) {
        column_width(23);
        label("REQUIRED", "required");
    }
    std::string make_usage(const CLI::App*, std::string) const override { return usage_; }
    // The usage first, whichever command the help is for; its description after.
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
        // A subcommand listed inside its parent's help keeps CLI11's layout, so the usage is not
        // repeated there.
        if (mode == CLI::AppFormatMode::Sub) return CLI::Formatter::make_help(app, std::move(name), mode);
        return make_usage(app, name) + make_description(app) + make_positionals(app) +
               make_groups(app, mode) + make_subcommands(app, mode) + '\n' + make_footer(app);
    }

  private:
    std::string usage_;
};

// "--seed" of "--seed" or "--seed=4".
std::string OptionName(const std::string& argument) {
    // Without a '=' find gives npos, and substr then keeps the whole argument.
    return argument.substr(0, argument.find('='));
}

}  // namespace

void UseQuorpLook(CLI::App& app, std::string usage) {
    app.formatter(std::make_shared<QuorpFormatter>(std::move(usage)));
    app.set_help_flag("-h,--help", "this text");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // What no option takes is named in the program's words rather than CLI11's.
    app.allow_extras();
}

Result<CommandLineRead> ReadCommandLine(CLI::App& app, const std::vector<std::string>& arguments) {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // the order CLI11 takes
    CommandLineRead read = CommandLineRead::Parsed;
    try {
        // CallForHelp and ArgumentMismatch derive from ParseError, so their handlers must stand
        // before the general one.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        read = CommandLineRead::HelpAsked;
    } catch (const CLI::ArgumentMismatch& error) {
        // A value is missing only when its option ends the line; other mismatches say what they are.
        const std::string last = arguments.empty() ? "" : OptionName(arguments.back());
        // With "--seed" last and CLI11 speaking of something missing, the message becomes "--seed
        // needs a value".
        if (last.rfind('-', 0) == 0 && std::string(error.what()).find("missing") != std::string::npos)
            return Fail(last + " needs a value");
        return Fail(error.what());
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    // Reached after a call for help as well, so leftover arguments turn that into a failure too.
    if (const std::vector<std::string> unknown = app.remaining(true); !unknown.empty())
        return Fail("unknown option '" + unknown.front() + "' (see --help)");
    return read;
}

std::optional<int> ReadToolCommandLine(CLI::App& app, int argc, char** argv) {
    // argc may be 0, and then there is no program name to skip.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    Result<CommandLineRead> read = ReadCommandLine(app, arguments);
    if (!read) {
        std::cerr << app.get_name() << ": " << read.error().message << '\n'
                  << app.help("", CLI::AppFormatMode::All);
        return 2;
    }
    if (*read == CommandLineRead::HelpAsked) {
        std::cout << app.help("", CLI::AppFormatMode::All);
        return 0;
    }
    return std::nullopt;
}

}  // namespace quorp
