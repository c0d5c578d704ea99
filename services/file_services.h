#pragma once
// File-backed storage services shared by both backends: integer preferences in a small text file,
// the data folder, resources by name from the assets folder, and the packaged files below
// <assets>/pack addressed the way the game addresses them ("jar:file://<assets>!/assets/<name>").
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "services/storage.h"

namespace quorp {

// Preferences files are a few hundred bytes; a larger one is not read into memory.
inline constexpr std::uint64_t kMaxPreferencesBytes = 1 << 20;
// No packaged file or resource of the game comes near this; a larger one is refused unread.
inline constexpr std::uint64_t kMaxPackagedFileBytes = 64u << 20;
// The preferences file in the data folder.
inline constexpr const char* kPreferencesFileName = "prefs.txt";

// Preferences kept as "key=value" lines in one file, read when created and rewritten whole (through
// a temporary file and a rename) on Flush. Keys may not hold '=', line breaks or be empty.
class FilePreferences : public Preferences {
  public:
    explicit FilePreferences(std::filesystem::path file);

    // Reads the file; a missing file is an empty store. Lines may end in CR LF, blank lines are
    // skipped; a malformed line is skipped and reported (the file and line) after the good lines
    // have been read. A file that cannot be read, is too large or holds a malformed line is moved
    // aside as "<file>.bad-YYYYMMDD-HHMMSS" by the next Flush, before the new file is written.
    Status Load();

    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;
    Status Flush() override;
    void KeepInMemory() override { inMemory_ = true; }
    // From now on Flush writes nothing: the process is taken to have died (a simulated crash).
    void StopWriting() { writable_ = false; }

    const std::map<std::string, int, std::less<>>& values() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
    bool writable_ = true;
    bool inMemory_ = false;
    bool keepAside_ = false;
};

class FileDataFolder : public DataFolder {
  public:
    explicit FileDataFolder(std::filesystem::path folder);
    // Creates the folder when it is missing.
    Status Prepare() const;
    std::string persistentDataPath() const override;

  private:
    std::string path_;
};

// Resources by name: <assets>/<name>.png, then .jpg, then .wav, then .xml (text tables, settings, the
// manifest), then .html (the game's own pages). Names below "pack/" are read from the played pack,
// which is <assets>/pack unless another is given.
class FileResources : public Resources {
  public:
    explicit FileResources(std::filesystem::path assets);
    FileResources(std::filesystem::path assets, std::filesystem::path pack);
    Result<Bytes> Load(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    // The file a name stands for, or an error when there is none or the name is not allowed.
    Result<std::filesystem::path> Find(std::string_view name) const;

  private:
    std::filesystem::path assets_;
    std::filesystem::path pack_;
};

// A name below a folder that cannot leave it: not empty, relative, no "..", no backslash, no NUL.
Status CheckRelativeName(std::string_view name);

// The packaged files of the played pack (<assets>/pack unless another is given) and the addresses
// that reach them, which are the same for every pack.
class PackFolder {
  public:
    explicit PackFolder(std::filesystem::path assets);
    PackFolder(const std::filesystem::path& assets, std::filesystem::path pack);

    // "jar:file://<absolute assets folder>!/assets"
    const std::string& streamingAssetsPath() const { return streamingAssetsPath_; }
    // The file an address stands for; anything not below streamingAssetsPath() is refused.
    Result<std::filesystem::path> Resolve(std::string_view address) const;
    Result<Bytes> ReadAddress(std::string_view address) const;
    // A path relative to the pack ("easy/lvl3.jpg").
    Result<Bytes> ReadRelative(std::string_view relativePath) const;

  private:
    std::filesystem::path pack_;
    std::string streamingAssetsPath_;
};

}  // namespace quorp
