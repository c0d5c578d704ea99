#pragma once
// The picture-zoom view: one of the puzzle screen's pictures shown large, until it is closed.
#include <functional>
#include <string>

#include "engine/component.h"

namespace quorp {

class ZoomInOut : public Component {
  public:
    static void Describe(Describer<ZoomInOut>& d);

    // Shows the picture Game::ImageToZoom of the current mode.
    void Start() override;
    void Close();

    Element* ZoomButton = nullptr;
    // Set by the opener: what closing the view gives back (the picture buttons it locked).
    std::function<void()> onClose;
};

// "streamingAssetsPath/LvlImg/" + the mode's folder + "/" + picture: a picture of the zoom view.
std::string ZoomPictureName(int mode, const std::string& picture);

}  // namespace quorp
