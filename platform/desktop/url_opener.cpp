#include "platform/desktop/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quorp {

bool IsOpenableAddress(std::string_view address) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"http:", "https:", "market:"};
    bool known = false;
    for (std::string_view scheme : kSchemes) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) known = true;
    }
    if (!known) return false;
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

Status OpenAddress(const std::string& program, const std::string& address) {
    if (!IsOpenableAddress(address)) return Fail("not an address to open: '" + address + "'");
    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return Fail(std::string("pipe: ") + std::strerror(errno));
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return Fail(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        // Double fork so the opener is adopted by init and never left as a zombie.
        if (fork() == 0) {
            char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
            execvp(argv[0], argv);
            int error = errno;
            (void)!write(report[1], &error, sizeof error);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == sizeof error) return Fail(program + ": " + std::strerror(error));
    return Ok{};
}

}  // namespace quorp
