/*
 * Checks the services that keep their data in plain files: preferences, resources found by name,
 * the pack read by address, and the data folder. The tests work in temporary folders, and the
 * preference tests compare the store with the bytes on disk. Preferences go through Load, SetInt
 * and Flush, and only a Flush reaches the file. The name and address tests share one rule: nothing
 * outside the given folder may be read.
 */
#include "services/file_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using testing::ReadText;
using testing::TempFolder;

// Turns loaded bytes into a string so that a failed comparison prints readable text.
std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(FilePreferences, FlushedValuesAreReadBackByANewStore) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.txt";
    FilePreferences written(file);
    ASSERT_TRUE(written.Load().ok());
    written.SetInt("HasPlayed", 1);
    written.SetInt("GlobalStarsz", -25);
    written.SetInt("HasPlayed", 2);
    ASSERT_TRUE(written.Flush().ok());
    // Lines come out sorted by key, not in the order they were set, and a key set twice leaves one
    // line with its later value.
    EXPECT_EQ(ReadText(file), "GlobalStarsz=-25\nHasPlayed=2\n");

    FilePreferences read(file);
    ASSERT_TRUE(read.Load().ok());
    EXPECT_EQ(read.GetInt("HasPlayed"), 2);
    EXPECT_EQ(read.GetInt("GlobalStarsz"), -25);
    EXPECT_TRUE(read.HasKey("HasPlayed"));
    EXPECT_FALSE(read.HasKey("Music"));
    // A missing key reads as 0, just like a stored 0, so only HasKey tells the two apart.
    EXPECT_EQ(read.GetInt("Music"), 0);
}

TEST(FilePreferences, UnflushedValuesNeverReachTheFile) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.txt";
    FilePreferences store(file);
    store.SetInt("Tuto", 1);
    ASSERT_TRUE(store.Flush().ok());
    store.SetInt("Tuto", 5);
    // After StopWriting a Flush reports failure instead of passing quietly. The file keeps the 1
    // from the first Flush, and the 5 set later is lost.
    store.StopWriting();
    EXPECT_FALSE(store.Flush().ok());

    FilePreferences read(file);
    ASSERT_TRUE(read.Load().ok());
    EXPECT_EQ(read.GetInt("Tuto"), 1);
}

TEST(FilePreferences, MalformedLinesAreSkippedAndNamed) {
    TempFolder folder;
    const auto file = folder.Write("prefs.txt", "Music=1\nbroken line\nSound=x\n=4\nVibs=1\n");
    FilePreferences store(file);
    Status loaded = store.Load();
    ASSERT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.error().message.starts_with(file.string() + ":2: not a preference line (key=integer)"))
        << loaded.error().message;
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetInt("Vibs"), 1);
    EXPECT_FALSE(store.HasKey("Sound"));
}

TEST(FilePreferences, WindowsLineEndsAndBlankLinesAreRead) {
    TempFolder folder;
    // The carriage returns must not end up in the values, the line of two spaces counts as blank,
    // and the last line is read although no newline ends it.
    const auto file = folder.Write("prefs.txt", "HasPlayed=1\r\n\r\n  \nMusic=0\r\n\nGDPR=1");
    FilePreferences store(file);
    Status loaded = store.Load();
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_EQ(store.values(),
              (std::map<std::string, int, std::less<>>{{"GDPR", 1}, {"HasPlayed", 1}, {"Music", 0}}));
}

// Finds the copies of a bad preferences file by the start of their names, as the rest of the name
// is not fixed here. Directory order is unspecified, so index the result only after checking that
// it holds one entry.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.txt.bad-")) found.push_back(entry.path());
    }
    return found;
}

TEST(FilePreferences, ABadFileIsKeptAsideWhenNextWritten) {
    TempFolder folder;
    const std::string bad = "HasPlayed=1\nMusic=loud\n";
    const auto file = folder.Write("prefs.txt", bad);
    FilePreferences store(file);
    // Load fails because of "loud", yet HasPlayed is kept. The store has to remember the failure
    // until the first Flush, which saves the old bytes under another name before the new file
    // takes their place.
    ASSERT_FALSE(store.Load().ok());
    EXPECT_EQ(store.GetInt("HasPlayed"), 1);
    EXPECT_TRUE(KeptAside(folder.path()).empty()) << "nothing moves before a write";
    store.SetInt("Music", 1);
    ASSERT_TRUE(store.Flush().ok());

    const auto aside = KeptAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), bad);
    EXPECT_EQ(ReadText(file), "HasPlayed=1\nMusic=1\n");
    ASSERT_TRUE(store.Flush().ok());
    EXPECT_EQ(KeptAside(folder.path()).size(), 1u) << "a good file is not kept aside again";
}

TEST(FilePreferences, AFileTooLargeOrNotRegularIsRefusedWithoutReadingIt) {
    TempFolder folder;
    // One byte over the limit, and made of newlines only: blank lines are valid content, so the
    // size alone can be the reason for the refusal.
    const auto large = folder.Write("large.txt", std::string(kMaxPreferencesBytes + 1, '\n'));
    const auto fifo = folder.path() / "fifo.txt";
    // Nobody ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    for (const Case& c : {Case{large, "more than the 1048576 bytes"}, Case{fifo, "not a regular file"}}) {
        FilePreferences store(c.file);
        Status loaded = store.Load();
        ASSERT_FALSE(loaded.ok()) << c.file;
        EXPECT_NE(loaded.error().message.find(c.reason), std::string::npos) << loaded.error().message;
        EXPECT_TRUE(store.values().empty());
    }
}

TEST(FilePreferences, KeysThatCannotBeStoredAreRefused) {
    TempFolder folder;
    FilePreferences store(folder.path() / "prefs.txt");
    // None of these would survive the key=integer lines: an empty key gives a malformed line,
    // "a=b" would be split at the wrong sign, and a newline would break the entry in two.
    for (const char* key : {"", "a=b", "two\nlines"}) {
        EXPECT_THROW(store.SetInt(key, 1), std::invalid_argument) << key;
    }
}

TEST(CheckRelativeName, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // Two dots are refused only as a whole path part, so "a..b/c" passes. Backslashes are refused
    // as well, though they do not separate folders on POSIX systems.
    const Case cases[] = {
        {"easy/lvl1.jpg", true}, {"text/fr.xml", true},  {"a..b/c", true},       {"../secret", false},
        {"easy/../../x", false}, {"/etc/passwd", false}, {"easy\\..\\x", false}, {"", false},
        {"..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckRelativeName(c.name).ok(), c.allowed) << c.name;
}

TEST(FileResources, FindsByNameInExtensionOrder) {
    TempFolder assets;
    // Both files answer to the same name without extension; the lookup must settle on the png.
    assets.Write("streamingAssetsPath/Letters/lettrea.png", "png");
    assets.Write("streamingAssetsPath/Letters/lettrea.jpg", "jpg");
    assets.Write("pictures/only.jpg", "jpg");
    assets.Write("sounds/music1.wav", "wav");
    FileResources resources(assets.path());

    struct Case {
        const char* name;
        const char* content;  // null: not found
    };
    const Case cases[] = {
        {"streamingAssetsPath/Letters/lettrea", "png"},
        {"pictures/only", "jpg"},
        {"sounds/music1", "wav"},
        {"sounds/music2", nullptr},
        {"../assets/sounds/music1", nullptr},
        {"sounds", nullptr},
    };
    for (const Case& c : cases) {
        Result<Bytes> loaded = resources.Load(c.name);
        EXPECT_EQ(resources.Exists(c.name), c.content != nullptr) << c.name;
        // Exists and Load have to agree on each name, including "sounds", which is there but is a
        // folder. The assertion also guards the dereference below.
        ASSERT_EQ(loaded.ok(), c.content != nullptr) << c.name;
        if (c.content) {
            EXPECT_EQ(Text(*loaded), c.content) << c.name;
        }
    }
}

TEST(PackFolder, AddressesReachOnlyThePack) {
    TempFolder assets;
    assets.Write("pack/easy/lvl1.jpg", "easy one");
    assets.Write("settings.xml", "not packaged");
    // The empty last part gives the path a trailing slash, which must not show up in the addresses
    // built from it.
    PackFolder pack(assets.path() / "");
    // The part after "!/assets" is looked up below the pack folder, so base + "/easy/lvl1.jpg"
    // reads pack/easy/lvl1.jpg under the assets folder.
    const std::string base = "jar:file://" + assets.path().string() + "!/assets";
    EXPECT_EQ(pack.streamingAssetsPath(), base);

    struct Case {
        std::string address;
        const char* content;  // null: refused or missing
    };
    const Case cases[] = {
        {base + "/easy/lvl1.jpg", "easy one"},
        {base + "/easy/lvl2.jpg", nullptr},
        {base + "/../settings.xml", nullptr},
        {base + "//etc/passwd", nullptr},
        {base + "/", nullptr},
        {base, nullptr},
        {"file://" + assets.path().string() + "/pack/easy/lvl1.jpg", nullptr},
        {"http://example.com/lvl1.jpg", nullptr},
        {"jar:file:///elsewhere!/assets/easy/lvl1.jpg", nullptr},
    };
    for (const Case& c : cases) {
        Result<Bytes> read = pack.ReadAddress(c.address);
        ASSERT_EQ(read.ok(), c.content != nullptr) << c.address;
        if (c.content) {
            EXPECT_EQ(Text(*read), c.content);
        }
    }
    ASSERT_TRUE(pack.ReadRelative("easy/lvl1.jpg").ok());
    // settings.xml does exist beside the pack, so this failure comes from the name and not from a
    // missing file.
    EXPECT_FALSE(pack.ReadRelative("../settings.xml").ok());
}

TEST(FileDataFolder, PathHasNoTrailingSlashAndIsCreated) {
    TempFolder folder;
    // Neither nested nor quorp exists yet, so Prepare has to create the parents too.
    FileDataFolder data(folder.path() / "nested" / "quorp" / "");
    EXPECT_EQ(data.persistentDataPath(), (folder.path() / "nested" / "quorp").string());
    ASSERT_TRUE(data.Prepare().ok());
    EXPECT_TRUE(std::filesystem::is_directory(data.persistentDataPath()));
}

}  // namespace
}  // namespace quorp
