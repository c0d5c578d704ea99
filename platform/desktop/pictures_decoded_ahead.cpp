/*
 * Passes surfaces from a worker to the callers of Take through a stage per name, guarded by
 * mutex_. Decoding itself runs outside the lock, so Take waits only when the very picture it wants
 * is being decoded.
 */
#include "platform/desktop/pictures_decoded_ahead.h"

#include "platform/desktop/picture_decoding.h"

namespace quorp {

PicturesDecodedAhead::PicturesDecodedAhead(const Resources& resources, std::vector<std::string> names)
    : resources_(resources), order_(std::move(names)) {
    // The map gets all its entries before the worker starts and its keys never change afterwards.
    // A name given twice shares one entry.
    for (const std::string& name : order_) pictures_.try_emplace(name);
    worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

SurfaceHandle PicturesDecodedAhead::Take(const std::string& name) {
    std::unique_lock lock(mutex_);
    auto found = pictures_.find(name);
    if (found == pictures_.end()) return nullptr;
    Picture& picture = found->second;
    decoded_.wait(lock, [&] { return picture.stage != Stage::Decoding; });
    // Left makes the worker skip a picture not yet begun. A second Take finds the surface moved
    // out and gets null.
    picture.stage = Stage::Left;
    return std::move(picture.surface);
}

void PicturesDecodedAhead::Work(std::stop_token stop) {
    for (const std::string& name : order_) {
        if (stop.stop_requested()) return;
        {
            std::lock_guard lock(mutex_);
            Picture& picture = pictures_.at(name);
            if (picture.stage != Stage::Waiting) continue;  // taken before it was begun, or named twice
            picture.stage = Stage::Decoding;
        }
        Result<SurfaceHandle> surface = DecodePicture(resources_, name);
        {
            std::lock_guard lock(mutex_);
            Picture& picture = pictures_.at(name);
            // The stage advances after a failed decode too; otherwise Take would wait forever.
            picture.stage = Stage::Decoded;
            if (surface) picture.surface = std::move(*surface);
        }
        decoded_.notify_all();
    }
}

}  // namespace quorp
