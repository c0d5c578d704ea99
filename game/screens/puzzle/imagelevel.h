#pragma once
// The level picture (the element tagged "ImgLvl"): loads the current level's picture, shows it at
// the saved zoom, and zooms out step by step, a little for a bought zoom-out and fully when the
// level is solved. The layout puts it in a masked frame, so only the enlarged centre shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/texture.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

class GameData;
class LoadSav;

class Imagelevel : public Component {
  public:
    static void Describe(Describer<Imagelevel>& d);

    // The zoom steps start as the build's settings; a layout may set its own.
    Imagelevel();

    void Awake() override;
    void Start() override;
    // Starts the full zoom-out when it has been asked for.
    void Update(float deltaTime) override;

    // Loads the current level's picture and applies ActualZoom once it is there.
    void UpdateLevelImage();
    // Whether a zoom-out can still show more.
    bool CheckDezoom() const;
    // The bought zoom-out; saves at its end.
    Sequence LittledeZomm();
    void DezoomHelp();
    // The full zoom-out of a solved level; the next level starts at ZooMBase.
    Sequence DeZoomImage();

    bool Reveal = false;
    float DeZoom = 0;
    float DezoomHelpAmount = 0;
    float DezoomStep = 0;
    float DeZoomSpeed = 0;
    Vec2 ImgScale;
    GameData* Data = nullptr;
    LoadSav* SavGame = nullptr;
    // Shown in the frame when the level's picture is missing or cannot be decoded.
    std::string NoPicture = "streamingAssetsPath/Ui/NoPicture";

  private:
    // Fetches candidates_[next]; a file that is missing or broken sends it on to the next one.
    void FetchCandidate(std::size_t next, std::uint64_t request);
    void ShowPicture(std::shared_ptr<Texture> texture);
    void ShowNoPicture();
    void WriteScale();
    float imgScaleX() const { return ImgScale.x; }
    bool deZooMing() const;

    // The files a level's picture may be in, the mode's own first.
    std::vector<std::string> candidates_;
    std::string failures_;  // why the candidates tried so far could not be shown
    // Each load counts up, so that a fetch overtaken by a newer load is dropped when it arrives.
    std::uint64_t request_ = 0;
};

}  // namespace quorp
