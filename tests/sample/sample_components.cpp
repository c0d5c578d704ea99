/*
 * Runs a small board where a tap on the tile is counted, stored and shown, and a sequence turns
 * the tile over frame by frame. The tile passes each tap to its linked counter first, then plays
 * its sound and turns unless flipping_ says a turn is running. The Describe methods tie names to
 * fields, handlers and state, and RegisterSampleComponents gives the classes their names in the
 * registry.
 */
#include "tests/sample/sample_components.h"

#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/sequence.h"
#include "services/services.h"

namespace quorp::sample {

void SampleCounter::Describe(Describer<SampleCounter>& d) {
    d.State("taps", &SampleCounter::taps);
}

void SampleCounter::Start() {
    taps_ = services().preferences.GetInt("Taps");
    Show();
}

void SampleCounter::AddTap() {
    // The count is raised and stored before it is shown, so the next Start reads the same number
    // that stood in the label.
    ++taps_;
    services().preferences.SetInt("Taps", taps_);
    Show();
}

void SampleCounter::Show() {
    element().text->text = "Taps: " + std::to_string(taps_);
}

void SampleTile::Describe(Describer<SampleTile>& d) {
    d.Field("Counter", &SampleTile::Counter);
    d.Field("Player", &SampleTile::Player);
    d.Field("FlipSound", &SampleTile::FlipSound);
    d.Handler("Flip", &SampleTile::Flip);
    d.State("flipping", &SampleTile::flipping);
    d.State("faceUp", &SampleTile::faceUp);
}

void SampleTile::Flip() {
    Counter->AddTap();
    if (flipping_) return;
    Player->SetClip(FlipSound);
    Player->Play();
    StartSequence(TurnOver());
}

Sequence SampleTile::TurnOver() {
    // Set before the first wait and cleared after the last frame: a tap in between is counted but
    // starts no second turn.
    flipping_ = true;
    Element& tile = element();
    // A turn starts from the sign the last one left, so two turns bring the tile back to 1.
    const float from = tile.localScale.x < 0 ? -1.0f : 1.0f;
    for (int frame = 1; frame <= kFlipFrames; ++frame) {
        co_await NextFrame{};
        tile.localScale.x = from * (1.0f - 2.0f * frame / kFlipFrames);
        // At frame 15 of 30 the scale is 1 - 2 * 15 / 30 = 0, so the picture changes while the
        // tile has no width. An odd kFlipFrames would have no such frame.
        if (frame == kFlipFrames / 2) {
            faceUp_ = !faceUp_;
            tile.image->picture = tile.image->pictures.at(faceUp_ ? 0 : 1);
        }
    }
    flipping_ = false;
}

void SampleBoard::Describe(Describer<SampleBoard>& d) {
    d.Field("Cover", &SampleBoard::Cover);
    d.Handler("ShowCover", &SampleBoard::ShowCover);
    d.Handler("QuitApp", &SampleBoard::QuitApp);
}

void SampleBoard::ShowCover() {
    engine().Instantiate(*Cover);
}

void SampleBoard::QuitApp() {
    services().app.Quit();
}

void SampleCover::Describe(Describer<SampleCover>& d) {
    d.Handler("CloseCover", &SampleCover::CloseCover);
}

void SampleCover::CloseCover() {
    // Removes the whole screen that holds this element, not the element alone.
    engine().Destroy(element().screen());
}

void RegisterSampleComponents(ComponentRegistry& registry) {
    registry.Register<SampleCounter>("SampleCounter");
    registry.Register<SampleTile>("SampleTile");
    registry.Register<SampleBoard>("SampleBoard");
    registry.Register<SampleCover>("SampleCover");
}

}  // namespace quorp::sample
