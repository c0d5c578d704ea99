/*
 * Exercises the file helpers on a real folder: atomic replacement, reads with a size limit,
 * appending, moving a bad file aside and clearing leftover temporaries. The fixture gives each
 * test an empty folder of its own, and several tests compare the full list of names in it, so a
 * temporary file left behind makes them fail. Failures are produced with real system means, such
 * as a file size limit, FIFOs and symbolic links, and the messages are checked for the path or the
 * cause.
 */
#include "core/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quorp {
namespace {

namespace fs = std::filesystem;

// Owns a scratch folder for the length of one test. All paths should be built with Path(), so that
// nothing is written elsewhere and TearDown removes everything.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's folders.
        folder_ =
            fs::temp_directory_path() / ("quorp-files-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed may have left a folder of the same
        // name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // The names are sorted because directory_iterator gives entries in no set order, so expected
    // lists must be in sorted order too.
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
    // The parent folder does not exist, and writing does not create it.
    const Status write = WriteFileAtomically(Path("no-folder/save.dat"), Bytes("x"));
    ASSERT_FALSE(write);
    EXPECT_NE(write.error().message.find("no-folder/save.dat"), std::string::npos);
}

TEST_F(FilesTest, LeftoverTemporaryFileDoesNotDisturbTheSave) {
    // What a write cut off before its rename leaves behind.
    const std::string path = Path("Zorvalinthas.dat");
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("old")));
    // The leftover carries the tag and six-character ending of a temporary file. It must neither
    // be read as the save nor stop the next write.
    std::ofstream(Path("Zorvalinthas.dat.quorp-tmp-AbC123")) << "half a sa";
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
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    auto* previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 100,000 bytes cannot fit under the 64 allowed. The status is kept and checked only after the
    // limit and the signal handler are restored, because a failing ASSERT returns at once and
    // would leave the later tests under the small limit.
    const Status status = WriteFileAtomically(path, std::vector<std::uint8_t>(100'000, 7));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().message.find("write failed"), std::string::npos) << status.error().message;
    EXPECT_EQ(*ReadWholeFile(path), Bytes("old save"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Zorvalinthas.dat"});
}

// With the same time given on each move, the first name is free, and the next ones get -2 and -3
// so that no earlier bad file is overwritten.
TEST_F(FilesTest, MovesABadFileAsideUnderAUniqueTimestampedName) {
    const std::string path = Path("Zorvalinthas.dat");
    const DateTime when = *DateTime::FromCivil({2026, 12, 23, 3, 45, 1}, DateTimeKind::Local);
    const std::vector<std::string> expected = {"Zorvalinthas.dat.bad-20261223-034501",
                                               "Zorvalinthas.dat.bad-20261223-034501-2",
                                               "Zorvalinthas.dat.bad-20261223-034501-3"};
    // The move takes the file away from its path, so each pass writes a new one. Its number in the
    // content proves that the right file was moved.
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

// Opening a FIFO for reading normally waits until someone opens it for writing, so a plain open
// would hang this test rather than fail it.
TEST_F(FilesTest, ReadsOnlyRegularFilesAndNeverWaitsOnAFifo) {
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    for (const char* name : {"fifo", "folder"}) {
        auto read = ReadWholeFile(Path(name), 1 << 20);
        ASSERT_FALSE(read) << name;
        EXPECT_NE(read.error().message.find(Path(name) + ": not a regular file"), std::string::npos)
            << read.error().message;
    }
}

// The first append creates the file and the second adds to its end. Of the refused names, the link
// points at a regular file and is still not followed, and log/below treats a regular file as a
// folder.
TEST_F(FilesTest, AppendsToARegularFileOnlyAndNeverWaitsOnAFifo) {
    ASSERT_TRUE(AppendToFile(Path("log"), Bytes("one\n")));
    ASSERT_TRUE(AppendToFile(Path("log"), Bytes("two\n")));
    EXPECT_EQ(ReadWholeFile(Path("log")).value(), Bytes("one\ntwo\n"));

    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    std::ofstream(Path("elsewhere")) << "kept";
    fs::create_symlink(Path("elsewhere"), Path("link"));
    for (const char* name : {"fifo", "folder", "link", "log/below"}) {
        Status appended = AppendToFile(Path(name), Bytes("x"));
        ASSERT_FALSE(appended) << name;
        EXPECT_NE(appended.error().message.find(Path(name)), std::string::npos) << appended.error().message;
    }
    EXPECT_EQ(ReadWholeFile(Path("elsewhere")).value(), Bytes("kept")) << "not written through the link";
}

TEST_F(FilesTest, AFileOverTheLimitIsNotRead) {
    const std::string path = Path("big");
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(101, 1)));
    // Too large a file is not an error for ReadRegularFile: the result succeeds and holds an empty
    // optional. ReadWholeFile reports the same case as a failure.
    auto over = ReadRegularFile(path, 100);
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->has_value());
    auto whole = ReadWholeFile(path, 100);
    ASSERT_FALSE(whole);
    EXPECT_NE(whole.error().message.find("more than the 100 bytes"), std::string::npos);
    // The limit itself is allowed: 101 bytes fit under a limit of 101 but not 100.
    auto fits = ReadRegularFile(path, 101);
    ASSERT_TRUE(fits && fits->has_value());
    EXPECT_EQ((*fits)->size(), 101u);
}

TEST_F(FilesTest, RemovesOnlyTheTemporaryFilesOfInterruptedWrites) {
    const std::vector<std::string> stray = {"Zorvalinthas.dat.quorp-tmp-AbC123", "prefs.txt.quorp-tmp-z9Y8x7",
                                            "Zorvalinthas.dat.tmp-x1Y2z3"};  // the older name
    // Names that come close to a temporary's but must survive. The last two have a proper
    // six-character ending, but one is a folder and the other a symbolic link.
    const std::vector<std::string> kept = {
        "Zorvalinthas.dat",        "notes.quorp-tmp-abc12",   // five letters: not ours
        "notes.quorp-tmp-abc1234", "notes.quorp-tmp-ab-123",  // seven, and a dash
        ".quorp-tmp-abc123",       "notes.tmp-AbC123",        // no name; the older name of a file not ours
        "folder.quorp-tmp-abc123", "link.quorp-tmp-abc123"};
    for (const std::string& name : stray) std::ofstream(Path(name)) << "half";
    for (const std::string& name : kept) {
        if (name.starts_with("folder")) {
            fs::create_directory(Path(name));
        } else if (name.starts_with("link")) {
            fs::create_symlink(Path("Zorvalinthas.dat"), Path(name));
        } else {
            std::ofstream(Path(name)) << "keep";
        }
    }
    // The listed names matter for the older form: Zorvalinthas.dat.tmp-x1Y2z3 goes because its
    // file is listed, while notes.tmp-AbC123 stays.
    auto removed = RemoveStrayTemporaries(folder_.string(), {"Zorvalinthas.dat", "prefs.txt"});
    ASSERT_TRUE(removed) << removed.error().message;
    // Sorted so that the test does not depend on the order in which the folder was read.
    std::sort(removed->begin(), removed->end());
    EXPECT_EQ(*removed,
              (std::vector<std::string>{"Zorvalinthas.dat.quorp-tmp-AbC123", "Zorvalinthas.dat.tmp-x1Y2z3",
                                        "prefs.txt.quorp-tmp-z9Y8x7"}));
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

}  // namespace
}  // namespace quorp
