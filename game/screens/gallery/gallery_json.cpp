/*
 * Builds the dump's view of the gallery in one pass: the first live screen that carries a Gallery
 * is read through its accessors and returned at once.
 */
#include "game/screens/gallery/gallery_json.h"

#include "game/screens/gallery/gallery.h"

namespace quorp {

Json GalleryJson(const Engine& engine) {
    for (Element* screen : engine.screens()) {
        // A gallery already closing can still be among the screens and must not be reported as
        // open.
        if (screen->destroyPending()) continue;
        const Gallery* gallery = screen->GetComponent<Gallery>();
        if (gallery == nullptr) continue;
        Json tiles = Json::array();
        for (const GalleryTile& tile : gallery->tiles()) {
            if (tile.solved) {
                tiles.push_back({{"level", tile.level}, {"answer", gallery->Answer(tile.level)}});
            } else {
                // A locked tile gives no answer away.
                tiles.push_back({{"level", tile.level}, {"locked", true}});
            }
        }
        Json picture = nullptr;
        if (auto level = gallery->pictureLevel())
            picture = {{"level", *level}, {"answer", gallery->Answer(*level)}};
        return Json{{"mode", gallery->mode()},
                    {"page", gallery->page()},
                    {"pages", gallery->pages()},
                    {"tiles", tiles},
                    {"picture", picture}};
    }
    return nullptr;
}

}  // namespace quorp
