/*
 * Holds each fetch with its callback until DeliverTo, and reads the pack only when the engine runs
 * the posted event. A JPEG fetch is a plain fetch with a decoding callback, which passes a read
 * error on; direct reads skip the queue.
 */
#include "platform/headless/headless_packaged_files.h"

#include "core/formats.h"

namespace quorp {

void HeadlessPackagedFiles::Fetch(const std::string& address, std::function<void(Result<Bytes>)> done) {
    pending_.emplace_back(address, std::move(done));
}

void HeadlessPackagedFiles::FetchJpeg(const std::string& address, std::string name,
                                      std::function<void(Result<std::shared_ptr<Texture>>)> done) {
    Fetch(address, [name = std::move(name), done = std::move(done)](Result<Bytes> bytes) {
        done(bytes ? DecodeJpeg(*bytes, name) : Result<std::shared_ptr<Texture>>(bytes.error()));
    });
}

Result<Bytes> HeadlessPackagedFiles::ReadDirect(const std::string& relativePath) const {
    return pack_.ReadRelative(relativePath);
}

void HeadlessPackagedFiles::DeliverTo(Engine& engine) {
    auto fetches = std::move(pending_);
    // A moved-from vector has an unspecified content, so it is emptied before new fetches join it.
    pending_.clear();
    for (auto& [address, done] : fetches) {
        engine.Post([this, address = std::move(address), done = std::move(done)] {
            done(pack_.ReadAddress(address));
        });
    }
}

}  // namespace quorp
