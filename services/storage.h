#pragma once
// Storage: integer preferences, the per-user data folder, packaged files fetched by address, and
// resources by name. The file operations themselves are in platform/files.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/texture.h"

namespace quorp {

using Bytes = std::vector<std::uint8_t>;

class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    // 0 when the key was never set.
    virtual int GetInt(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // Writes the preferences to storage (atomically on backends that keep a file).
    virtual Status Flush() = 0;
    // From now on Flush leaves storage as it is: the values live in memory for the rest of the run.
    virtual void KeepInMemory() = 0;
};

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    // The app's per-user persistent data folder, without a trailing slash.
    virtual std::string persistentDataPath() const = 0;
};

class PackagedFiles {
  public:
    virtual ~PackagedFiles() = default;
    // "jar:file://<data path>!/assets": packaged files are addressed below it.
    virtual std::string streamingAssetsPath() const = 0;
    // Fetches a packaged file by address; `done` runs on the main thread on a later frame (a
    // component wraps it in WhileAlive, so that it is not called after the component is gone).
    virtual void Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) = 0;
    // Fetches a packaged JPEG and decodes it into a texture named `name`, like Fetch. Where fetches
    // run on a worker, the decoding runs there too, so a large picture never holds up a frame.
    virtual void FetchJpeg(const std::string& address, std::string name,
                           std::function<void(Result<std::shared_ptr<Texture>>)> done) = 0;
    // Reads a packaged file directly by its path below the pack (the development environment's way).
    virtual Result<Bytes> ReadDirect(const std::string& relativePath) const = 0;

    // The name of the player's own pack when the game plays one instead of its own, else "".
    const std::string& otherPackName() const { return otherPackName_; }
    void SetOtherPackName(std::string name) { otherPackName_ = std::move(name); }

  private:
    std::string otherPackName_;
};

class Resources {
  public:
    virtual ~Resources() = default;
    // A packaged resource by name without extension ("streamingAssetsPath/Letters/lettrea").
    virtual Result<Bytes> Load(const std::string& name) const = 0;
    virtual bool Exists(const std::string& name) const = 0;
};

}  // namespace quorp
