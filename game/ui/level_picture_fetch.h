#pragma once
// A level's picture through the packaged-files service, from wherever a pack keeps it.
#include <functional>
#include <memory>

#include "core/result.h"
#include "core/texture.h"

namespace quorp {

class PackagedFiles;

// Fetches the picture of level `level` of mode `mode`: from the mode's folder, else from the top of
// the pack, where older packs keep them all. `done` gets the picture, or the reason of each place
// tried, joined by "; ". The caller wraps `done` in WhileAlive; the service outlives the fetch.
void FetchLevelPicture(PackagedFiles& files, int mode, int level,
                       std::function<void(Result<std::shared_ptr<Texture>>)> done);

}  // namespace quorp
