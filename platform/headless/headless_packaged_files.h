#pragma once
// Packaged files of the headless backend: read from the played pack, and a fetch completes on a
// later frame, as on a device, never inside the call that started it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "services/file_services.h"

namespace quorp {

class HeadlessPackagedFiles : public PackagedFiles {
  public:
    explicit HeadlessPackagedFiles(const std::filesystem::path& assets) : pack_(assets) {}
    HeadlessPackagedFiles(const std::filesystem::path& assets, std::filesystem::path pack)
        : pack_(assets, std::move(pack)) {}

    std::string streamingAssetsPath() const override { return pack_.streamingAssetsPath(); }
    void Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) override;
    // Decodes on the main thread, among the events of the later frame: runs stay deterministic.
    void FetchJpeg(const std::string& address, std::string name,
                   std::function<void(Result<std::shared_ptr<Texture>>)> done) override;
    Result<Bytes> ReadDirect(const std::string& relativePath) const override;

    // Hands the fetches started so far to the engine; their callbacks run among the events of the
    // engine's next frame. Called before each frame.
    void DeliverTo(Engine& engine);
    // Forgets fetches of an app that has ended.
    void DropPending() { pending_.clear(); }

  private:
    PackFolder pack_;
    std::vector<std::pair<std::string, std::function<void(Result<Bytes>)>>> pending_;
};

}  // namespace quorp
