/*
 * Shows one picture large: Start reads the choice from Game, and Close hands control back to the
 * opener.
 */
#include "game/screens/picture_zoom/zoom_in_out.h"

#include "game/model/game.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "game/pack/pack_layout.h"

namespace quorp {

void ZoomInOut::Describe(Describer<ZoomInOut>& d) {
    d.Field("ZoomButton", &ZoomInOut::ZoomButton);
    d.Handler("Close", &ZoomInOut::Close);
}

void ZoomInOut::Start() {
    const Game& data = game();
    // The button may come without an image, so one is created when needed.
    Image& image = ZoomButton->image ? *ZoomButton->image : ZoomButton->image.emplace();
    image.picture = ZoomPictureName(data.ActualSlot, data.ImageToZoom);
}

void ZoomInOut::Close() {
    // Called before the view's destruction is requested; the opener may have left it unset.
    if (onClose) onClose();
    engine().Destroy(element().screen());
}

std::string ZoomPictureName(int mode, const std::string& picture) {
    // at() throws for a mode that has no folder.
    return "streamingAssetsPath/LvlImg/" + std::string(kModeFolders.at(mode)) + "/" + picture;
}

}  // namespace quorp
