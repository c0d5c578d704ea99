#include "platform/file_services.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using testing::ReadText;
using testing::TempFolder;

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
    EXPECT_EQ(ReadText(file), "GlobalStarsz=-25\nHasPlayed=2\n");

    FilePreferences read(file);
    ASSERT_TRUE(read.Load().ok());
    EXPECT_EQ(read.GetInt("HasPlayed"), 2);
    EXPECT_EQ(read.GetInt("GlobalStarsz"), -25);
    EXPECT_TRUE(read.HasKey("HasPlayed"));
    EXPECT_FALSE(read.HasKey("Music"));
    EXPECT_EQ(read.GetInt("Music"), 0);
}

TEST(FilePreferences, UnflushedValuesNeverReachTheFile) {
    TempFolder folder;
    const auto file = folder.path() / "prefs.txt";
    FilePreferences store(file);
    store.SetInt("Tuto", 1);
    ASSERT_TRUE(store.Flush().ok());
    store.SetInt("Tuto", 5);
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
    EXPECT_EQ(loaded.error().message, file.string() + ":2: not a preference line (key=integer)");
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetInt("Vibs"), 1);
    EXPECT_FALSE(store.HasKey("Sound"));
}

TEST(FilePreferences, KeysThatCannotBeStoredAreRefused) {
    TempFolder folder;
    FilePreferences store(folder.path() / "prefs.txt");
    for (const char* key : {"", "a=b", "two\nlines"}) {
        EXPECT_THROW(store.SetInt(key, 1), std::invalid_argument) << key;
    }
}

TEST(CheckRelativeName, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        const char* name;
        bool allowed;
    };
    const Case cases[] = {
        {"easy/lvl1.jpg", true}, {"text/fr.xml", true},  {"a..b/c", true},       {"../secret", false},
        {"easy/../../x", false}, {"/etc/passwd", false}, {"easy\\..\\x", false}, {"", false},
        {"..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckRelativeName(c.name).ok(), c.allowed) << c.name;
}

TEST(FileResources, FindsByNameInExtensionOrder) {
    TempFolder assets;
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
    PackFolder pack(assets.path() / "");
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
    EXPECT_FALSE(pack.ReadRelative("../settings.xml").ok());
}

TEST(FileDataFolder, PathHasNoTrailingSlashAndIsCreated) {
    TempFolder folder;
    FileDataFolder data(folder.path() / "nested" / "quorp" / "");
    EXPECT_EQ(data.persistentDataPath(), (folder.path() / "nested" / "quorp").string());
    ASSERT_TRUE(data.Prepare().ok());
    EXPECT_TRUE(std::filesystem::is_directory(data.persistentDataPath()));
}

}  // namespace
}  // namespace quorp
