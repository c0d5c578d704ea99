#pragma once
// The picture-zoom view: one of the puzzle screen's pictures shown large, until it is closed.
#include <string>

#include "engine/component.h"

namespace quorp {

// What the view calls on the puzzle screen (GamePlay) when it closes.
class PictureButtonsLock {
  public:
    // Makes the picture buttons interactive (true) or not.
    virtual void ZoomLockUnlock(bool UnLock) = 0;

  protected:
    ~PictureButtonsLock() = default;
};

class ZoomInOut : public Component {
  public:
    static void Describe(Describer<ZoomInOut>& d);

    // Shows the picture Game::ImageToZoom of the current mode.
    void Start() override;
    void Close();

    Element* ZoomButton = nullptr;
};

// "streamingAssetsPath/LvlImg/" + the mode's folder + "/" + picture: a picture of the zoom view.
std::string ZoomPictureName(int mode, const std::string& picture);

}  // namespace quorp
