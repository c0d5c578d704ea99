/*
 * Exercises the two address checks, the launcher that starts an external opener, and the desktop
 * app that joins them. Two fixtures build throwaway folders under the temporary directory: one
 * holds a small assets tree with a file lying just outside it, the other a shell script that
 * records its arguments. The script runs detached, so a test must wait for its record before
 * comparing it. The last tests leave the throwaway folders and read the project's real assets,
 * following each configured page from the settings through the path check to the file itself.
 */
#include "platform/desktop/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/model/build_settings.h"
#include "game/model/special_characters.h"
#include "game/screens/message/privacy_page.h"
#include "platform/desktop/desktop_app.h"
#include "services/file_services.h"

namespace quorp {
namespace {

TEST(UrlOpener, OpensOnlyWebAndStoreAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"market://details?id=org.example.game", true},
        {"https:", false},  // a scheme alone
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.org", false},
        {"--help", false},
        {"", false},
        {"https://example.org/\nrm -rf /", false},
        {"https://example.org/a b;$(touch x)", true},  // odd, but harmless as one argument
    };
    for (const auto& [address, openable] : cases) EXPECT_EQ(IsOpenableAddress(address), openable) << address;
}

// The game's own pages are files of its assets folder; no other file is opened, whatever the
// address does with "..", links, percent-escapes or hosts.
class AssetPages : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run at the same time apart. The
    // secret lies beside the assets folder, not in it, so reaching it takes a step out of the
    // folder.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("quorp-pages-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets() / "privacy");
        std::ofstream(assets() / "privacy/quorp page.html") << "<p>ours</p>";
        std::ofstream(root_ / "secret.html") << "<p>not ours</p>";
        // The link's own path lies inside the assets folder and its target outside, so a check of
        // the path's text would let it through; the link has to be resolved first.
        std::filesystem::create_symlink(root_ / "secret.html", assets() / "privacy/link.html");
        // A folder named like a page exists on disk, so a test for mere existence would accept it.
        std::filesystem::create_directory(assets() / "privacy/folder.html");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path assets() const { return root_ / "assets"; }
    // The one address expected for the page, however it was asked for. The path is canonical
    // because the temporary directory may itself be reached through a link, and the space of the
    // file name is written as %20.
    std::string Page() const {
        return "file://" + std::filesystem::canonical(assets()).string() + "/privacy/quorp%20page.html";
    }

    std::filesystem::path root_;
};

TEST_F(AssetPages, OnlyFilesInsideTheAssetsFolderAreOpened) {
    const std::string page = Page();
    // This file exists, so its refusal comes from where it lies and not from its being missing.
    const std::string secret = "file://" + std::filesystem::canonical(root_).string() + "/secret.html";
    const std::string inside = page.substr(0, page.rfind('/'));  // .../assets/privacy
    const std::pair<std::string, std::string> cases[] = {
        {"privacy/quorp page.html", page},  // named relative to the assets folder
        {page, page},
        {inside + "/../privacy/quorp%20page.html", page},
        {"https://example.org/privacy", "https://example.org/privacy"},
        {"privacy/../../secret.html", ""},
        {inside + "/../../secret.html", ""},
        {inside + "/%2E%2E/%2E%2E/secret.html", ""},
        {inside + "/link.html", ""},  // a link out of the folder
        {secret, ""},
        {"file:///etc/passwd", ""},
        {"file://example.org" + page.substr(7), ""},  // another host
        {page + "?x=1", ""},
        {page + "#top", ""},
        {inside + "/quorp%2", ""},
        {inside + "/quorp%00page.html", ""},
        {inside + "/missing.html", ""},
        {inside + "/folder.html", ""},
        {"/etc/passwd", ""},
        {"--help", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    for (const auto& [address, opened] : cases) {
        // A refusal is turned into an empty string, so one comparison serves both kinds of case
        // and the result is read only when it holds a value.
        Result<std::string> target = AddressToOpen(address, assets());
        EXPECT_EQ(target.ok() ? *target : std::string(), opened) << address;
    }
    // Without an assets folder no file is opened at all.
    EXPECT_FALSE(AddressToOpen(page, {}).ok());
    EXPECT_FALSE(AddressToOpen("privacy/quorp page.html", {}).ok());
}

TEST_F(AssetPages, TheDesktopAppHandsTheRealFileAddressToTheOpener) {
    std::vector<std::string> opened, log;
    // The empty string returned by the opener means that it succeeded, so the single log line
    // expected below can come only from the refused link.
    DesktopApp app(
        "en", assets(),
        [&](const std::string& address) {
            opened.push_back(address);
            return std::string();
        },
        [&](const std::string& line) { log.push_back(line); });
    app.OpenUrl("privacy/quorp page.html");
    app.OpenUrl("privacy/link.html");
    // The app was given a relative name, yet the opener must receive the full file address. The
    // link never gets that far.
    EXPECT_EQ(opened, std::vector<std::string>{Page()});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("privacy/link.html"), std::string::npos);
}

// Stands in for the system's opener with a script that writes down how many arguments it got and
// the first of them, which lets a test see exactly what was passed.
class FakeOpener : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("quorp-opener-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        opener_ = (folder_ / "opener").string();
        // The script writes to a temporary name and then renames it, so the record appears
        // complete or not at all. The stream closes at the end of this statement; a script still
        // open for writing could not be executed.
        std::ofstream(opener_)
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n";
        chmod(opener_.c_str(), 0755);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // What the opener was given, once it has run (it runs detached).
    std::string ArgumentsSeen() {
        std::filesystem::path seen = opener_ + ".args";
        // Waits at most 1000 times 10 ms, about ten seconds. If the record never comes, the read
        // below yields an empty string and the caller's comparison fails instead of hanging.
        for (int tries = 0; tries < 1000 && !std::filesystem::exists(seen); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(seen);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::string opener_;
};

TEST_F(FakeOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    // A shell would split this at the space and run both touch and id. Passed whole, it gives a
    // count of 1 followed by the unchanged text.
    const std::string address = "https://example.org/a b;$(touch pwned)`id`";
    ASSERT_TRUE(OpenAddress(opener_, address).ok());
    EXPECT_EQ(ArgumentsSeen(), "1\n" + address + "\n");
    // Looked at after ArgumentsSeen has waited, when the opener has already run.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(FakeOpener, RefusesOtherAddressesWithoutRunningTheOpener) {
    Status refused = OpenAddress(opener_, "file:///etc/passwd");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("file:///etc/passwd"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(opener_ + ".args"));
}

// The address is a valid one, so the failure comes from the program's path, and the message has to
// name it. The launch must therefore report a failed start even though the opener runs detached.
TEST(UrlOpener, MissingOpenerIsAnError) {
    Status failed = OpenAddress("/nonexistent/quorp-opener", "https://example.org");
    ASSERT_FALSE(failed.ok());
    EXPECT_NE(failed.error().message.find("/nonexistent/quorp-opener"), std::string::npos);
}

TEST(DesktopApp, OpenUrlHandsOnlyOpenableAddressesToTheOpenerAndLogsFailures) {
    std::vector<std::string> opened, log;
    DesktopApp app(
        "fr", {},
        [&](const std::string& address) {
            opened.push_back(address);
            return std::string(address.find("broken") != std::string::npos ? "no browser" : "");
        },
        [&](const std::string& line) { log.push_back(line); });
    app.OpenUrl("https://example.org");
    app.OpenUrl("ftp://example.org");
    app.OpenUrl("market://broken");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "market://broken"}));
    ASSERT_EQ(log.size(), 2u);
    // The log keeps the order of the calls: the ftp address refused before the opener, then the
    // error the opener returned.
    EXPECT_NE(log[0].find("ftp://example.org"), std::string::npos);
    EXPECT_NE(log[1].find("no browser"), std::string::npos);
    EXPECT_EQ(app.SystemLanguage(), "fr");
    EXPECT_EQ(app.targetFrameRate(), 60);
}

// The game never goes online: its store pages and its privacy pages are pages of its own assets,
// so a good rating or a link of the consent dialog on the desktop opens a real page.
Result<BuildSettings> ShippedSettings(const std::filesystem::path& assets) {
    // A file that cannot be opened leaves the text empty, and the parser then decides what that
    // means.
    std::ifstream file(assets / "settings.xml");
    std::stringstream text;
    text << file.rdbuf();
    return ParseBuildSettings(text.str(), "settings.xml");
}

TEST(UrlOpener, TheShippedStorePagesAreFilesOfTheAssets) {
    const std::filesystem::path assets = std::filesystem::path(QUORP_SOURCE_DIR) / "assets";
    Result<BuildSettings> settings = ShippedSettings(assets);
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    for (const std::string& page :
         {settings->AndroidRateURL, settings->OtherGameA, settings->OtherGameB, settings->OtherGameC}) {
        Result<std::string> opened = AddressToOpen(page, assets);
        ASSERT_TRUE(opened.ok()) << page << ": " << opened.error().message;
        EXPECT_TRUE(opened->starts_with("file://")) << *opened;
    }
}

// Every page in every language opens, is written in that language, and says where the data
// folder is and how to choose another one.
TEST(UrlOpener, EachLanguageHasItsOwnPrivacyPagesInTheAssets) {
    const std::filesystem::path assets = std::filesystem::path(QUORP_SOURCE_DIR) / "assets";
    Result<BuildSettings> settings = ShippedSettings(assets);
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    const FileResources resources(assets);
    for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
        const std::string code = ReturnLangString(Lang);
        for (const std::string& setting : {settings->PrivacyVexo, settings->PrivacyGoogle,
                                           settings->PrivacyAdcolony, settings->PrivacyAnalytics}) {
            const std::string page = PrivacyPageIn(setting, Lang, resources);
            // For the code fr the part up to the last slash must be privacy/fr/, so falling back
            // to another language's page fails here.
            EXPECT_EQ(page.substr(0, page.rfind('/') + 1), "privacy/" + code + "/") << setting;
            Result<std::string> opened = AddressToOpen(page, assets);
            ASSERT_TRUE(opened.ok()) << page << ": " << opened.error().message;
            EXPECT_TRUE(opened->starts_with("file://")) << *opened;
            // The page's name is relative to the assets folder, so the same string serves for the
            // address check and for reading the file.
            std::ifstream file(assets / page);
            std::stringstream text;
            text << file.rdbuf();
            const std::string html = text.str();
            // The code pt is the one exception: its pages declare pt-BR. The tag is searched for
            // as plain text, so its spelling and quotes must match exactly.
            EXPECT_NE(html.find("<html lang=\"" + (code == "pt" ? std::string("pt-BR") : code) + "\">"),
                      std::string::npos)
                << page;
            for (const char* named : {"$XDG_DATA_HOME/quorp", "~/.local/share/quorp", "--data-dir"})
                EXPECT_NE(html.find(named), std::string::npos) << page << " names " << named;
        }
    }
}

}  // namespace
}  // namespace quorp
