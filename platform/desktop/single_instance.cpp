/*
 * Decides through an exclusive flock which process owns a data folder, and lets a later one signal
 * the owner over a Unix socket. Claim takes the lock first; only the winner removes and rebinds
 * the socket path, while a loser connects, sends a byte and returns an object without descriptors.
 * The owner learns of such requests from RaiseRequested and keeps lock and socket until its
 * destructor runs.
 */
#include "platform/desktop/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace quorp {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLockName = "instance.lock";
constexpr const char* kSocketName = "instance.sock";
// A start that finds the lock taken while its holder is still opening its socket waits this long.
constexpr int kConnectTries = 40;
constexpr auto kConnectPause = std::chrono::milliseconds(50);

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

Result<sockaddr_un> SocketAddress(const fs::path& folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder / kSocketName).string();
    // The path must leave room for its closing zero: with Linux's 108-byte sun_path, 107 bytes fit
    // and 108 are refused.
    if (path.size() >= sizeof(address.sun_path))
        return Fail("the data folder's path is too long for its socket: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

Result<int> Listen(const sockaddr_un& address) {
    ::unlink(address.sun_path);  // a socket left by a game that crashed; the lock says none listens
    // Non-blocking, so that accept4 in RaiseRequested returns at once when nobody waits.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Fail(SystemError("cannot make the instance socket"));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, 4) != 0) {
        const std::string error = SystemError(std::string("cannot listen on ") + address.sun_path);
        ::close(fd);
        return Fail(error);
    }
    return fd;
}

Status AskToRaise(const sockaddr_un& address) {
    // Each try uses a fresh socket; 40 pauses of 50 ms make about 2 seconds before giving up.
    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return Fail(SystemError("cannot make a socket"));
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (connected) {
            const char request = 'r';
            // MSG_NOSIGNAL turns a peer that has already closed into a failed send, and so another
            // try, instead of a SIGPIPE that would end the process.
            const bool sent = ::send(fd, &request, 1, MSG_NOSIGNAL) == 1;
            ::close(fd);
            if (sent) return Ok{};
        } else {
            ::close(fd);
        }
        std::this_thread::sleep_for(kConnectPause);
    }
    return Fail(std::string("Quorp already runs with this data folder but does not answer on ") +
                address.sun_path);
}

}  // namespace

Result<SingleInstance> SingleInstance::Claim(const fs::path& folder) {
    Result<sockaddr_un> address = SocketAddress(folder);
    if (!address) return address.error();
    const std::string lockPath = (folder / kLockName).string();
    // Close-on-exec keeps the lock out of programs started later; an inherited descriptor would
    // hold it after this process ended.
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) return Fail(SystemError("cannot open " + lockPath));
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before another call can change it: EWOULDBLOCK means another holder,
        // anything else a real failure.
        const bool held = errno == EWOULDBLOCK;
        const std::string error = SystemError("cannot lock " + lockPath);
        ::close(lockFd);
        if (!held) return Fail(error);
        if (Status asked = AskToRaise(*address); !asked) return asked.error();
        // The -1 values make first() false and leave the destructor nothing to close or unlink.
        return SingleInstance(-1, -1, "");
    }
    Result<int> listening = Listen(*address);
    if (!listening) {
        ::close(lockFd);
        return listening.error();
    }
    return SingleInstance(lockFd, *listening, address->sun_path);
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : lockFd_(other.lockFd_), listenFd_(other.listenFd_), socketPath_(std::move(other.socketPath_)) {
    other.lockFd_ = -1;
    other.listenFd_ = -1;
}

SingleInstance::~SingleInstance() {
    // The socket goes while the lock is still held; were the lock released first, a new start
    // could bind the path that unlink then removes.
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
    }
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::RaiseRequested() {
    bool requested = false;
    // Takes all the queued connections, so several requests since the last call give a single
    // true.
    for (int fd; listenFd_ >= 0 && (fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        requested = true;  // the connection is the request; what it sent does not matter
        ::close(fd);
    }
    return requested;
}

}  // namespace quorp
