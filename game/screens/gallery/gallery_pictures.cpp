// How the gallery gets its pictures: every file through the packaged-files service, fetched and
// decoded off the frame, and the thumbnails kept in the model for the run.
#include <utility>

#include "core/formats.h"
#include "core/picture_scale.h"
#include "engine/element.h"
#include "game/model/game.h"
#include "game/pack/pack_layout.h"
#include "game/screens/gallery/gallery.h"
#include "game/ui/level_picture_fetch.h"
#include "services/services.h"

namespace quorp {

void Gallery::FetchThumbnail(int level, std::uint64_t request) {
    const std::string file = std::string(kModeFolders.at(mode_)) + "/" + ThumbnailName(level);
    // The tab can change while the fetch runs, so the mode of the request is captured and compared
    // on arrival; a reply for another tab is dropped before it can be kept or shown.
    const int mode = mode_;
    services().packagedFiles.FetchJpeg(
        services().packagedFiles.streamingAssetsPath() + "/" + file, file,
        WhileAlive([this, level, mode, request](Result<std::shared_ptr<Texture>> thumbnail) {
            if (mode != mode_) return;
            if (!thumbnail) return MakeThumbnail(level, request);
            std::shared_ptr<const Texture> kept = std::move(*thumbnail);
            // Kept even when the page has been turned meanwhile: only PutThumbnail compares
            // request with pageRequest_, so a late thumbnail is still stored for later.
            Data->thumbnails.Keep(ThumbnailKey(level), kept);
            PutThumbnail(level, request, kept);
        }));
}

// A pack without thumbnails: the level's picture, scaled down once and kept.
void Gallery::MakeThumbnail(int level, std::uint64_t request) {
    const int mode = mode_;
    // No WhileAlive here, since FetchPicture wraps the callback itself.
    FetchPicture(level, [this, level, mode, request](Result<std::shared_ptr<Texture>> picture) {
        if (mode != mode_) return;
        if (!picture) {
            services().app.Log("No thumbnail for the gallery: " + picture.error().message);
            // The failure is logged whatever page is now open, but only the page that asked gets
            // NoPicture in its tile.
            if (request != pageRequest_) return;
            for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
                if (tiles_[slot].level == level) TileThumb[slot]->image->picture = NoPicture;
            }
            return;
        }
        auto made = std::make_shared<const Texture>(ScaledToFit(
            **picture, kThumbnailSize, (*picture)->name + " scaled to " + std::to_string(kThumbnailSize)));
        Data->thumbnails.Keep(ThumbnailKey(level), made);
        PutThumbnail(level, request, made);
    });
}

void Gallery::PutThumbnail(int level, std::uint64_t request,
                           const std::shared_ptr<const Texture>& thumbnail) {
    // A request number from an earlier page no longer equals pageRequest_, so a late picture
    // leaves the tiles now shown alone.
    if (request != pageRequest_) return;
    // tiles_ and TileThumb share their index: the level found at slot 4 of tiles_ is drawn by
    // TileThumb[4].
    for (std::size_t slot = 0; slot < tiles_.size(); ++slot) {
        if (tiles_[slot].level == level)
            TileThumb[slot]->image->sprite =
                MakeSprite(thumbnail, {0, 0, thumbnail->width, thumbnail->height});
    }
}

void Gallery::FetchPicture(int level, std::function<void(Result<std::shared_ptr<Texture>>)> done) {
    FetchLevelPicture(services().packagedFiles, mode_, level, WhileAlive(std::move(done)));
}

}  // namespace quorp
