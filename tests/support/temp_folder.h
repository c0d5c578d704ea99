#pragma once
// A fresh folder for one test, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorp::testing {

// Writes `content` to `file`, making its folders.
inline void WriteText(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file can be read as soon as
    // the function returns.
    std::ofstream(file, std::ios::binary) << content;
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorp-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path file = path_ / relative;
        WriteText(file, content);
        return file;
    }

  private:
    std::filesystem::path path_;
};

// A path under `folder` of at least `length` bytes, not made: longer than a socket's path may be.
inline std::filesystem::path LongPathUnder(const std::filesystem::path& folder, std::size_t length = 160) {
    std::filesystem::path path = folder;
    while (path.string().size() < length) path /= "a-folder-with-a-rather-long-name";
    return path;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace quorp::testing
