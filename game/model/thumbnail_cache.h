#pragma once
// The gallery's thumbnails of the run, so that a page opened again shows at once and a thumbnail
// the game had to make from a level picture is made once. Bounded: the least recently used go first.
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "core/texture.h"

namespace quorp {

class ThumbnailCache {
  public:
    // Two gallery pages of 256 px thumbnails: about 16 MB.
    static constexpr std::size_t kCapacity = 60;

    explicit ThumbnailCache(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // The thumbnail of a level ("easy/3"), or null; a hit becomes the most recently used.
    std::shared_ptr<const Texture> Find(const std::string& key);
    void Keep(const std::string& key, std::shared_ptr<const Texture> thumbnail);
    std::size_t size() const { return entries_.size(); }

  private:
    std::size_t capacity_;
    // Most recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Texture>>> entries_;
};

}  // namespace quorp
