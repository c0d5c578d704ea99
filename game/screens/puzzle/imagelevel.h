#pragma once
// The level picture (the element tagged "ImgLvl"): loads the current level's picture, shows it at
// the saved zoom, and zooms out step by step, a little for a bought zoom-out and fully when the
// level is solved. The layout puts it in a masked frame, so only the enlarged centre shows.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/texture.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace quorp {

class Game;
class LoadSav;

class Imagelevel : public Component {
  public:
    static constexpr float kFromSettings = std::numeric_limits<float>::quiet_NaN();
    static void Describe(Describer<Imagelevel>& d);

    void Awake() override;
    void Start() override;
    // Starts the full zoom-out when it has been asked for.
    void Update(float deltaTime) override;
    bool UpdateNeedsFrames() const override { return Reveal; }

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
    // A layout may tune them; the build's settings fill those it leaves out (NaN until then).
    float DeZoom = kFromSettings;
    float DezoomHelpAmount = kFromSettings;
    float DezoomStep = kFromSettings;
    float DeZoomSpeed = kFromSettings;
    Vec2 ImgScale;
    Game* Data = nullptr;
    LoadSav* SavGame = nullptr;
    // Shown in the frame when the level's picture is missing or cannot be decoded.
    std::string NoPicture = "streamingAssetsPath/Ui/NoPicture";

  private:
    void ShowPicture(std::shared_ptr<Texture> texture);
    void ShowNoPicture(const std::string& why);
    void WriteScale();
    float imgScaleX() const { return ImgScale.x; }
    bool deZooMing() const;

    // Each load counts up, so that a fetch overtaken by a newer load is dropped when it arrives.
    std::uint64_t request_ = 0;
};

}  // namespace quorp
