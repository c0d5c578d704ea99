/*
 * Claims one temporary folder repeatedly within a single process and checks which claim becomes
 * the first. A claim on a held folder still succeeds, but reports first() as false and leaves a
 * request that the holder reads through RaiseRequested(). The hold lasts as long as the first
 * object, so the scopes in these tests decide who owns the folder.
 */
#include "platform/desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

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

}  // namespace
}  // namespace quorp
