/*
 * Keeps the list in order of use, so that eviction is simply dropping from the back.
 */
#include "game/model/thumbnail_cache.h"

#include <algorithm>

namespace quorp {

std::shared_ptr<const Texture> ThumbnailCache::Find(const std::string& key) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == entries_.end()) return nullptr;
    // Relinks the node at the front without copying the entry.
    entries_.splice(entries_.begin(), entries_, found);
    return entries_.front().second;
}

void ThumbnailCache::Keep(const std::string& key, std::shared_ptr<const Texture> thumbnail) {
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
    // Dropping the old entry keeps each key in the list once, so a replacement never pushes out
    // another thumbnail.
    if (found != entries_.end()) entries_.erase(found);
    entries_.emplace_front(key, std::move(thumbnail));
    while (entries_.size() > capacity_) entries_.pop_back();
}

}  // namespace quorp
