// quorp-save dump FILE               prints the 20 members of the save record as one JSON object
// quorp-save check FILE [--version N] exits 0 when the game would load FILE, else 1 with the reason
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "save/data_game_json.h"
#include "save/save_file_check.h"

namespace {

// The data version of this build of the game: GameVer of assets/settings.xml, read by the build.
constexpr std::int32_t kGameVer = QUORP_GAME_VER;

constexpr const char* kUsage = "usage: quorp-save dump FILE\n       quorp-save check FILE [--version N]\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

bool ParseVersion(const char* text, std::int32_t& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command == "dump" && argc == 3) {
        auto record = quorp::LoadSaveFile(path);
        if (!record) {
            std::fprintf(stderr, "quorp-save: %s\n", record.error().message.c_str());
            return 1;
        }
        std::printf("%s\n", quorp::DataGameToJson(*record).c_str());
        return 0;
    }
    if (command == "check" && (argc == 3 || argc == 5)) {
        std::int32_t version = kGameVer;
        if (argc == 5 && (std::string(argv[3]) != "--version" || !ParseVersion(argv[4], version)))
            return Usage();
        const quorp::Status status = quorp::CheckSaveFile(path, version);
        if (!status) {
            std::printf("%s\n", status.error().message.c_str());
            return 1;
        }
        std::printf("%s: the game would load it\n", path.c_str());
        return 0;
    }
    return Usage();
}
