/*
 * Lets one process own a data folder and lets later starts signal it. Claim derives a socket name
 * from the folder, then tries the lock: the process that gets it listens on that name, and one
 * that does not connects to it instead. The owner picks the signals up by polling RaiseRequested.
 * The lock alone decides who is first; the socket only carries the request.
 */
#include "platform/desktop/single_instance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace quorp {
namespace fs = std::filesystem;

namespace {

// A start that finds the lock taken while its holder is still opening its socket waits this long.
constexpr int kConnectTries = 40;
// With 40 tries, the pauses add up to about 2 seconds before a start gives up.
constexpr auto kConnectPause = std::chrono::milliseconds(50);

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// FNV-1a: the same name for the same folder in every build of the game.
std::uint64_t NameHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// An abstract socket (its name starts with a NUL byte) has no file and no path to outgrow.
struct SocketAddress {
    // The braces zero the whole address, which also supplies the leading NUL of the abstract name.
    sockaddr_un address{};
    socklen_t length = 0;
    std::string name;  // for messages, without the NUL
};

Result<SocketAddress> AddressOf(const fs::path& folder) {
    std::error_code error;
    // Links and relative spellings of one folder must resolve to one path, or two starts would
    // hash to different socket names.
    const fs::path canonical = fs::canonical(folder, error);
    if (error) return Fail("cannot find the data folder " + folder.string() + ": " + error.message());
    char hex[17];
    std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(NameHash(canonical.string())));
    SocketAddress socket;
    socket.name = std::string("quorp-instance-") + hex;
    socket.address.sun_family = AF_UNIX;
    std::memcpy(socket.address.sun_path + 1, socket.name.data(), socket.name.size());
    // In an abstract name each counted byte matters, so the length stops right after the text: the
    // NUL plus 15 characters of prefix and 16 hex digits make 32 bytes of sun_path.
    socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + socket.name.size());
    return socket;
}

// Abstract sockets have no permissions: a peer counts only when it runs as this user.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

Result<int> Listen(const SocketAddress& socket) {
    // Non-blocking, because RaiseRequested accepts until nothing is pending and must then return
    // instead of waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Fail(SystemError("cannot make the instance socket"));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&socket.address), socket.length) != 0 ||
        ::listen(fd, 4) != 0) {
        // The message is built before close, which may overwrite errno.
        const std::string error = SystemError("cannot listen on the socket " + socket.name);
        ::close(fd);
        return Fail(error);
    }
    return fd;
}

Status AskToRaise(const SocketAddress& socket, const fs::path& folder) {
    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return Fail(SystemError("cannot make a socket"));
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&socket.address), socket.length) == 0;
        // A refused connection, a peer of another user and a failed send all lead to the pause and
        // another try with a new socket.
        if (connected && SameUser(fd)) {
            const char request = 'r';
            // MSG_NOSIGNAL turns a peer that has gone away into a failed send; otherwise SIGPIPE
            // could end this process.
            const bool sent = ::send(fd, &request, 1, MSG_NOSIGNAL) == 1;
            ::close(fd);
            if (sent) return Ok{};
        } else {
            ::close(fd);
        }
        std::this_thread::sleep_for(kConnectPause);
    }
    return Fail("Quorp already runs with the data folder " + folder.string() +
                " and does not raise a window (a headless run, or a game that does not answer)");
}

}  // namespace

Result<SingleInstance> SingleInstance::Claim(const fs::path& folder) {
    Result<SocketAddress> socket = AddressOf(folder);
    if (!socket) return socket.error();
    Result<std::optional<FolderLock>> lock = FolderLock::Take(folder);
    if (!lock) return lock.error();
    if (!*lock) {
        if (Status asked = AskToRaise(*socket, folder); !asked) return asked.error();
        return SingleInstance(std::nullopt, -1, "");
    }
    Result<int> listening = Listen(*socket);
    // Without the socket the folder is still owned, so the claim succeeds and carries the reason
    // along.
    if (!listening) return SingleInstance(std::move(*lock), -1, listening.error().message);
    return SingleInstance(std::move(*lock), *listening, "");
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : lock_(std::move(other.lock_)),
      listenFd_(other.listenFd_),
      raiseUnavailable_(std::move(other.raiseUnavailable_)) {
    // A moved-from optional still holds a value, so without the reset `other` would go on
    // reporting first(). The -1 below keeps its destructor from closing the descriptor now owned
    // here.
    other.lock_.reset();
    other.listenFd_ = -1;
}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) ::close(listenFd_);
}

bool SingleInstance::RaiseRequested() {
    bool requested = false;
    // Takes every pending connection, so several requests since the last call give one true. The
    // loop ends at the first accept that fails, normally because none is left.
    for (int fd; listenFd_ >= 0 && (fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // The connection is the request; what it sent does not matter.
        if (SameUser(fd)) requested = true;
        ::close(fd);
    }
    return requested;
}

}  // namespace quorp
