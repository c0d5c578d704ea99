/*
 * Checks an address, then hands it to an external program in a detached process. OpenAddress first
 * calls AddressToOpen, which passes web and store addresses unchanged and sends file addresses and
 * relative pages through AssetFileAddress; that decodes the path, resolves it and requires a
 * regular file under the assets folder. Only the checked string reaches execvp. The parent waits
 * for the short-lived first child and for the outcome of the exec, not for the program itself.
 */
#include "platform/desktop/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace quorp {

namespace {

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // Plain char may be signed; unconverted, UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a "file:///..." address, percent-decoded; empty when it is not one.
std::string PathOfFileAddress(std::string_view address) {
    constexpr std::string_view kPrefix = "file://";
    if (!address.starts_with(kPrefix)) return "";
    address.remove_prefix(kPrefix.size());
    // Only local absolute paths, without queries or fragments a browser would read otherwise.
    if (!address.starts_with('/') || address.find_first_of("?#") != std::string_view::npos) return "";
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] != '%') {
            path += address[i];
            continue;
        }
        // "%41" becomes 4 * 16 + 1 = 65, 'A'. An escape cut short by the end, such as "%4", or one
        // with a bad digit refuses the whole address.
        const int high = i + 2 < address.size() ? HexDigit(address[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(address[i + 2]) : -1;
        if (low < 0) return "";
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked after decoding, since an escape such as %00 or %0A shows no control character
    // before.
    return HasControlCharacter(path) ? "" : path;
}

// True when `path` is `folder` or lies below it; both are real paths.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares whole path components: /a/assets-old is not inside /a/assets, though a plain string
    // prefix test would accept it.
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

Result<std::string> AssetFileAddress(std::string_view address, const std::filesystem::path& assetsFolder) {
    const std::string refused = "not an address to open: '" + std::string(address) + "'";
    const std::string path = PathOfFileAddress(address);
    if (path.empty() || assetsFolder.empty()) return Fail(refused);
    std::error_code error;
    // canonical needs an existing path, so a missing file fails here. Both sides are resolved
    // before comparing, since an assets folder reached through a link would otherwise not match.
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) return Fail(refused + ": " + error.message());
    const std::filesystem::path folder = std::filesystem::canonical(assetsFolder, error);
    if (error) return Fail(refused + ": the assets folder: " + error.message());
    if (!IsInside(real, folder) || !std::filesystem::is_regular_file(real, error))
        return Fail(refused + ": only files of the assets folder are opened");
    return FileAddressOf(real);
}

// A page named relative to the assets folder: no scheme, not absolute, not an option.
bool IsRelativePage(std::string_view address) {
    return !address.empty() && address.find(':') == std::string_view::npos && address.front() != '/' &&
           address.front() != '-' && !HasControlCharacter(address);
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"http:", "https:", "market:"};
    bool known = false;
    for (std::string_view scheme : kSchemes) {
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) known = true;
    }
    return known && !HasControlCharacter(address);
}

std::string FileAddressOf(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (char c : path.string()) {
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
        } else {
            address += '%';
            // High half first: a space, 0x20, becomes "%20".
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

Result<std::string> AddressToOpen(std::string_view address, const std::filesystem::path& assetsFolder) {
    if (IsOpenableAddress(address)) return std::string(address);
    if (address.starts_with("file:")) return AssetFileAddress(address, assetsFolder);
    // Encoding the joined path lets a page take the same checks as a file address; a '?' in its
    // name arrives there as %3F and decodes back.
    if (IsRelativePage(address) && !assetsFolder.empty())
        return AssetFileAddress(FileAddressOf(std::filesystem::absolute(assetsFolder) / address),
                                assetsFolder);
    return Fail("not an address to open: '" + std::string(address) + "'");
}

Status OpenAddress(const std::string& program, const std::string& requested,
                   const std::filesystem::path& assetsFolder) {
    Result<std::string> checked = AddressToOpen(requested, assetsFolder);
    if (!checked) return checked.error();
    const std::string& address = *checked;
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
        // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would
        // run and flush a second time.
        _exit(0);
    }
    // The parent's own write end must be closed first, or the read below would never reach end of
    // file.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    // A whole int is the errno of a failed exec; after a successful one the read ends with 0
    // bytes.
    if (got == sizeof error) return Fail(program + ": " + std::strerror(error));
    return Ok{};
}

}  // namespace quorp
