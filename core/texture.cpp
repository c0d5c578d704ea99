#include "core/texture.h"

#include <atomic>

namespace quorp {

std::uint64_t NextTextureId() {
    // Textures are decoded on worker threads too.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace quorp
