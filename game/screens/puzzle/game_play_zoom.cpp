// GamePlay: the picture-zoom view, a flip of one picture button and then that picture shown large.
#include <algorithm>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/packaging_error.h"
#include "engine/sequence.h"
#include "engine/template.h"
#include "game/model/game.h"
#include "game/screens/picture_zoom/zoom_in_out.h"
#include "game/screens/puzzle/game_play.h"

namespace quorp {

namespace {

// From 1, nine steps reach -0.08, and nine or ten more, depending on rounding, bring the width
// back to 1 or just past it.
constexpr float kFlipStep = 0.12f;

}  // namespace

void GamePlay::ZoomIn(int Img) {
    if (LockTouch || Img < 0 || Img >= static_cast<int>(PictureButtons.size())) return;
    StartSequence(TurnZoom(PictureButtons[Img]));
    CurrentZoomed = Img;
    // Locks the other picture buttons too, so that CurrentZoomed stays the same until TurnZoom
    // reads it after the flip.
    ZoomLockUnlock(false);
}

// The button narrows to nothing and widens back, one step every ZoomSpeed seconds of real time.
Sequence GamePlay::TurnZoom(Element* Zoomed) {
    if (Zoomed->button) Zoomed->button->interactable = false;
    float width = -kFlipStep;
    while (true) {
        Zoomed->localScale = {Zoomed->localScale.x + width, 1, Zoomed->localScale.z};
        if (Zoomed->localScale.x <= 0)
            width = kFlipStep;
        else if (Zoomed->localScale.x >= 1)
            break;
        co_await WaitForSecondsRealtime{game().ZoomSpeed};
    }
    // The last step may overshoot, to 1.12 for instance, so the width is set back to exactly 1.
    Zoomed->localScale = {1, 1, Zoomed->localScale.z};
    Game& data = game();
    if (CurrentZoomed < 0 || CurrentZoomed >= static_cast<int>(data.ActualImages.size())) co_return;
    // Stored before the view is created, so the choice is already in the model when the view
    // starts.
    data.ImageToZoom = data.ActualImages[CurrentZoomed];
    Element& view = engine().Instantiate(*ZoomImage);
    ZoomInOut* zoom = view.GetComponentInChildren<ZoomInOut>();
    if (zoom == nullptr) throw PackagingError(ZoomImage->name() + ": the zoom view has no ZoomInOut");
    // Closing the view makes the picture buttons tappable again, unless this screen has gone by
    // then.
    zoom->onClose = WhileAlive([this] { ZoomLockUnlock(true); });
}

void GamePlay::ZoomLockUnlock(bool UnLock) {
    // Pictures and buttons may differ in number: with three pictures and four buttons, only the
    // first three buttons change.
    const std::size_t count = std::min(game().ActualImages.size(), PictureButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (PictureButtons[i]->button) PictureButtons[i]->button->interactable = UnLock;
    }
}

}  // namespace quorp
