#include "game/screens/puzzle/imagelevel.h"

#include <cmath>
#include <utility>

#include <algorithm>
#include <sstream>

#include "core/formats.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/sequence.h"
#include "game/model/game.h"
#include "game/pack/pack_layout.h"
#include "game/save/load_sav.h"
#include "game/ui/level_picture_fetch.h"
#include "services/services.h"

namespace quorp {

namespace {

// Stream formatting drops trailing zeros: 2.5 gives "2.5", where std::to_string would give
// "2.500000".
std::string Decimal(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void Imagelevel::Describe(Describer<Imagelevel>& d) {
    d.Value("DeZoom", &Imagelevel::DeZoom);
    d.Value("DezoomHelpAmount", &Imagelevel::DezoomHelpAmount);
    d.Value("DezoomStep", &Imagelevel::DezoomStep);
    d.Value("DeZoomSpeed", &Imagelevel::DeZoomSpeed);
    d.Value("NoPicture", &Imagelevel::NoPicture);
    d.State("Reveal", &Imagelevel::Reveal);
    d.State("ImgScale", &Imagelevel::imgScaleX);
    d.State("DeZooMing", &Imagelevel::deZooMing);
}

// Taken at creation, so that the puzzle screen may call in before the picture's first frame.
void Imagelevel::Awake() {
    Data = &game();
    const BuildSettings& settings = Data->settings;
    for (auto [value, setting] : {std::pair{&DeZoom, settings.DeZoom},
                                  {&DezoomHelpAmount, settings.DezoomHelpAmount},
                                  {&DezoomStep, settings.DezoomStep},
                                  {&DeZoomSpeed, settings.DeZoomSpeed}}) {
        // NaN never compares equal, even to itself, so only isnan can tell a value the layout left
        // out.
        if (std::isnan(*value)) *value = setting;
    }
    SavGame = &game().save;
}

void Imagelevel::Start() {
    UpdateLevelImage();
}

void Imagelevel::Update(float) {
    if (!Reveal) return;
    // Cleared before the sequence starts, so one request starts one zoom-out, not another on the
    // next update.
    Reveal = false;
    StartSequence(DeZoomImage());
}

void Imagelevel::UpdateLevelImage() {
    const int mode = Data->ActualSlot;
    // The number of levels done in this mode is also the index of the level to show.
    const int level = Data->progress.TotalLevelDone.at(mode);
    services().app.Log("Current Level : " + LevelPictureName(level));
    // Until the new picture is there the frame stays empty, rather than showing the solved
    // level's picture zoomed in again.
    if (element().image) element().image->sprite.reset();
    const std::uint64_t request = ++request_;
    FetchLevelPicture(services().packagedFiles, mode, level,
                      WhileAlive([this, request](Result<std::shared_ptr<Texture>> picture) {
                          if (request != request_) return;
                          if (picture) return ShowPicture(std::move(*picture));
                          ShowNoPicture(picture.error().message);
                      }));
}

void Imagelevel::ShowPicture(std::shared_ptr<Texture> texture) {
    Image& image = element().image ? *element().image : element().image.emplace();
    // Measured before the move on the next line, which leaves texture null.
    const PixelRect whole{0, 0, texture->width, texture->height};
    image.sprite = MakeSprite(std::move(texture), whole);
    ImgScale = {Data->progress.ActualZoom, Data->progress.ActualZoom};
    WriteScale();
    services().app.Log("Zoom amount : " + Decimal(Data->progress.ActualZoom));
}

// The card shows whole, so no zoom-out is sold on it; the saved zoom stays for a later start.
void Imagelevel::ShowNoPicture(const std::string& why) {
    services().app.Log("No picture for this level: " + why);
    Image& image = element().image ? *element().image : element().image.emplace();
    image.sprite.reset();
    image.picture = NoPicture;
    ImgScale = {1, 1};
    WriteScale();
}

void Imagelevel::WriteScale() {
    element().localScale = {ImgScale.x, ImgScale.y, 0};
}

bool Imagelevel::CheckDezoom() const {
    return element().localScale.x > 1;
}

Sequence Imagelevel::LittledeZomm() {
    Data->DeZooMing = true;
    // Never below full view: at scale 1.3 with a help amount of 0.5 the goal is 1, not 0.8.
    const float goal = std::max(1.0f, element().localScale.x - DezoomHelpAmount);
    // The zoom-out is paid when it starts: a save while the picture still moves (the app sent to
    // the background, a quit) keeps it with its price.
    Data->progress.ActualZoom = goal;
    bool last = false;
    while (!last) {
        ImgScale = {element().localScale.x - DezoomStep, element().localScale.y - DezoomStep};
        WriteScale();
        // The last step may pass the goal: from 3 to 2.5 in steps of 0.2 it shows 2.8, 2.6, 2.4,
        // and the exact 2.5 is written after the final wait. DezoomStep must be above zero or the
        // loop never ends.
        last = element().localScale.x <= goal;
        co_await WaitForSecondsRealtime{DeZoomSpeed};
    }
    Data->DeZooMing = false;
    ImgScale = {goal, goal};
    WriteScale();
    SavGame->SaveGame(false);
}

void Imagelevel::DezoomHelp() {
    StartSequence(LittledeZomm());
}

Sequence Imagelevel::DeZoomImage() {
    bool last = false;
    while (!last) {
        ImgScale = {element().localScale.x - DeZoom, element().localScale.y - DeZoom};
        // Stops a step from shrinking the picture below its full size, as 1.05 less 0.1 would.
        if (ImgScale.x < 1) ImgScale = {1, 1};
        WriteScale();
        last = element().localScale.x <= 1;
        co_await WaitForSecondsRealtime{DeZoomSpeed};
    }
    ImgScale = {1, 1};
    // Changes only the progress in memory; unlike the bought zoom-out, nothing is saved here.
    Data->progress.ActualZoom = Data->ZooMBase;
    WriteScale();
}

bool Imagelevel::deZooMing() const {
    return game().DeZooMing;
}

}  // namespace quorp
