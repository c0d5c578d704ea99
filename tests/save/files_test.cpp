#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quorp {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("quorp-files-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    fs::path folder_;
};

TEST_F(FilesTest, WritesReplacesAndReadsBack) {
    const std::string path = Path("Zorvalinthas.dat");
    EXPECT_FALSE(FileExists(path));
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("first")));
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("second save")));
    EXPECT_TRUE(FileExists(path));
    auto read = ReadWholeFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Bytes("second save"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Zorvalinthas.dat"});  // no temporary file left
}

TEST_F(FilesTest, ErrorsNameThePathAndTheCause) {
    const std::string missing = Path("missing.dat");
    auto read = ReadWholeFile(missing);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find(missing), std::string::npos);
    EXPECT_NE(read.error().message.find("No such file"), std::string::npos);
    const Status write = WriteFileAtomically(Path("no-folder/save.dat"), Bytes("x"));
    ASSERT_FALSE(write);
    EXPECT_NE(write.error().message.find("no-folder/save.dat"), std::string::npos);
}

TEST_F(FilesTest, LeftoverTemporaryFileDoesNotDisturbTheSave) {
    // What a write cut off before its rename leaves behind.
    const std::string path = Path("Zorvalinthas.dat");
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("old")));
    std::ofstream(Path("Zorvalinthas.dat.tmp-AbC123")) << "half a sa";
    EXPECT_EQ(*ReadWholeFile(path), Bytes("old"));
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("new")));
    EXPECT_EQ(*ReadWholeFile(path), Bytes("new"));
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string path = Path("Zorvalinthas.dat");
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("old save")));
    // A file size limit makes the write of the temporary file fail part way, as a full disk would.
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status status = WriteFileAtomically(path, std::vector<std::uint8_t>(100'000, 7));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().message.find("write failed"), std::string::npos) << status.error().message;
    EXPECT_EQ(*ReadWholeFile(path), Bytes("old save"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Zorvalinthas.dat"});
}

TEST_F(FilesTest, MovesABadFileAsideUnderAUniqueTimestampedName) {
    const std::string path = Path("Zorvalinthas.dat");
    const DateTime when = *DateTime::FromCivil({2026, 12, 23, 3, 45, 1}, DateTimeKind::Local);
    const std::vector<std::string> expected = {"Zorvalinthas.dat.bad-20261223-034501",
                                               "Zorvalinthas.dat.bad-20261223-034501-2",
                                               "Zorvalinthas.dat.bad-20261223-034501-3"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(WriteFileAtomically(path, Bytes("bad " + std::to_string(i))));
        auto moved = MoveAside(path, when);
        ASSERT_TRUE(moved) << moved.error().message;
        EXPECT_EQ(*moved, Path(expected[i]));
        EXPECT_EQ(*ReadWholeFile(*moved), Bytes("bad " + std::to_string(i)));
    }
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(Names(), expected);
    auto missing = MoveAside(path, when);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find(path), std::string::npos);
}

}  // namespace
}  // namespace quorp
