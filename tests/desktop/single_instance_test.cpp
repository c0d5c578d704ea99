#include "platform/desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

namespace fs = std::filesystem;

TEST(SingleInstance, ALaterStartAsksTheFirstToRaiseAndDoesNotHoldTheFolder) {
    testing::TempFolder folder;
    Result<SingleInstance> first = SingleInstance::Claim(folder.path());
    ASSERT_TRUE(first.ok()) << first.error().message;
    EXPECT_TRUE(first->first());
    EXPECT_FALSE(first->RaiseRequested());

    // The second pass shows that destroying a later claim does not release the first one's hold,
    // and that a request can be raised again after it was read.
    for (int start = 0; start < 2; ++start) {
        Result<SingleInstance> later = SingleInstance::Claim(folder.path());
        ASSERT_TRUE(later.ok()) << later.error().message;
        EXPECT_FALSE(later->first());
        EXPECT_TRUE(first->RaiseRequested()) << "start " << start;
        EXPECT_FALSE(first->RaiseRequested()) << "one request, one raise";
    }
}

TEST(SingleInstance, TheFolderIsFreeAgainOnceTheFirstEnds) {
    testing::TempFolder folder;
    { ASSERT_TRUE(SingleInstance::Claim(folder.path()).ok()); }
    // The claim above was a temporary that died with its statement, so its destructor must already
    // have released the folder.
    Result<SingleInstance> next = SingleInstance::Claim(folder.path());
    ASSERT_TRUE(next.ok()) << next.error().message;
    EXPECT_TRUE(next->first());
}

// A game that crashed leaves its socket and lock files behind, but no process holds the lock.
TEST(SingleInstance, FilesLeftByACrashedGameDoNotBlock) {
    testing::TempFolder folder;
    folder.Write("instance.lock", "");
    const int leftOver = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder.path() / "instance.sock").string();
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(leftOver, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(leftOver);  // the file stays, nothing listens

    Result<SingleInstance> claimed = SingleInstance::Claim(folder.path());
    ASSERT_TRUE(claimed.ok()) << claimed.error().message;
    EXPECT_TRUE(claimed->first());
    // Becoming first is not enough: a request must also get through although a dead socket file
    // stood in the folder.
    Result<SingleInstance> later = SingleInstance::Claim(folder.path());
    ASSERT_TRUE(later.ok()) << later.error().message;
    EXPECT_TRUE(claimed->RaiseRequested());
}

// A socket's path holds at most 107 bytes; the folder's may be as long as it likes.
TEST(SingleInstance, AFolderOfAnyPathLengthIsHeldAndRaised) {
    testing::TempFolder base;
    const fs::path folder = testing::LongPathUnder(base.path());
    fs::create_directories(folder);
    Result<SingleInstance> first = SingleInstance::Claim(folder);
    ASSERT_TRUE(first.ok()) << first.error().message;
    ASSERT_TRUE(first->first());
    EXPECT_EQ(first->raiseUnavailable(), "");
    Result<SingleInstance> later = SingleInstance::Claim(folder);
    ASSERT_TRUE(later.ok()) << later.error().message;
    EXPECT_FALSE(later->first());
    EXPECT_TRUE(first->RaiseRequested());
}

// Two names of one folder are one folder; two folders are two games.
TEST(SingleInstance, TheFolderIsKnownByItsCanonicalPath) {
    testing::TempFolder base;
    fs::create_directories(base.path() / "data");
    fs::create_directories(base.path() / "other");
    fs::create_directory_symlink(base.path() / "data", base.path() / "link");
    Result<SingleInstance> first = SingleInstance::Claim(base.path() / "data");
    ASSERT_TRUE(first.ok()) << first.error().message;
    Result<SingleInstance> throughTheLink = SingleInstance::Claim(base.path() / "link" / ".");
    ASSERT_TRUE(throughTheLink.ok()) << throughTheLink.error().message;
    EXPECT_FALSE(throughTheLink->first());
    EXPECT_TRUE(first->RaiseRequested());
    Result<SingleInstance> other = SingleInstance::Claim(base.path() / "other");
    ASSERT_TRUE(other.ok()) << other.error().message;
    EXPECT_TRUE(other->first());
    EXPECT_FALSE(first->RaiseRequested());
}

// A lock file that points elsewhere would have the game make or lock a file outside its folder.
TEST(SingleInstance, ASymlinkedLockFileIsRefused) {
    testing::TempFolder base;
    fs::create_directories(base.path() / "data");
    fs::create_symlink(base.path() / "elsewhere", base.path() / "data" / "instance.lock");
    Result<SingleInstance> claimed = SingleInstance::Claim(base.path() / "data");
    ASSERT_FALSE(claimed.ok());
    EXPECT_NE(claimed.error().message.find("instance.lock is a symbolic link"), std::string::npos)
        << claimed.error().message;
    EXPECT_FALSE(fs::exists(base.path() / "elsewhere"));
}

// A headless run holds the folder without a window to raise: a desktop start does not run beside it.
TEST(SingleInstance, AFolderHeldWithoutAWindowIsNotShared) {
    testing::TempFolder folder;
    Result<std::optional<FolderLock>> headless = FolderLock::Take(folder.path());
    ASSERT_TRUE(headless.ok() && *headless);
    Result<SingleInstance> claimed = SingleInstance::Claim(folder.path());
    ASSERT_FALSE(claimed.ok());
    EXPECT_NE(
        claimed.error().message.find("Quorp already runs with the data folder " + folder.path().string()),
        std::string::npos)
        << claimed.error().message;
}

}  // namespace
}  // namespace quorp
