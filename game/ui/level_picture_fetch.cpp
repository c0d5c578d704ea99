/*
 * Tries a list of places for a picture one after another, each failed fetch's callback starting
 * the next.
 */
#include "game/ui/level_picture_fetch.h"

#include <string>
#include <utility>
#include <vector>

#include "game/pack/pack_layout.h"
#include "services/storage.h"

namespace quorp {
namespace {

using PictureDone = std::function<void(Result<std::shared_ptr<Texture>>)>;

void FetchFirstOf(PackagedFiles& files, std::vector<std::string> candidates, std::size_t next,
                  std::string failures, PictureDone done) {
    // A copy, because candidates is moved into the callback within the same call.
    const std::string file = candidates.at(next);
    files.FetchJpeg(files.streamingAssetsPath() + "/" + file, file,
                    [&files, candidates = std::move(candidates), next, failures = std::move(failures),
                     done = std::move(done)](Result<std::shared_ptr<Texture>> picture) mutable {
                        // Success drops the reasons collected so far.
                        if (picture) return done(std::move(picture));
                        failures += (failures.empty() ? "" : "; ") + picture.error().message;
                        // With two candidates, the first failure (next 0) tries again and the
                        // second (next 1) reports both reasons.
                        if (next + 1 < candidates.size())
                            return FetchFirstOf(files, std::move(candidates), next + 1, std::move(failures),
                                                std::move(done));
                        done(Fail(failures));
                    });
}

}  // namespace

void FetchLevelPicture(PackagedFiles& files, int mode, int level, PictureDone done) {
    const std::string name = LevelPictureName(level);
    // at() throws for a mode without a folder, before anything is fetched.
    FetchFirstOf(files, {std::string(kModeFolders.at(mode)) + "/" + name, name}, 0, "", std::move(done));
}

}  // namespace quorp
