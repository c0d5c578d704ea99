#pragma once
// The sample app: a tile that flips over when tapped, a label counting the taps (kept in the
// preference "Taps"), a button opening a dialog whose backdrop covers the screen, and a quit button.
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"

namespace quorp::sample {

inline constexpr int kFlipFrames = 30;

class SampleCounter : public Component {
  public:
    static void Describe(Describer<SampleCounter>& d);

    void Start() override;
    // Counts one tap and keeps the count in the preferences (written when the app quits).
    void AddTap();
    int taps() const { return taps_; }

  private:
    void Show();
    int taps_ = 0;
};

class SampleTile : public Component {
  public:
    static void Describe(Describer<SampleTile>& d);

    SampleCounter* Counter = nullptr;
    AudioSource* Player = nullptr;
    AudioClip FlipSound;

    // The tile's button: a tap counts, and turns the tile over unless it is turning already.
    void Flip();
    bool flipping() const { return flipping_; }
    bool faceUp() const { return faceUp_; }

  private:
    // Scale x goes from 1 to -1 (or back) over 30 frames; the other face shows from the middle on.
    Sequence TurnOver();
    bool flipping_ = false;
    bool faceUp_ = true;
};

class SampleBoard : public Component {
  public:
    static void Describe(Describer<SampleBoard>& d);

    const Template* Cover = nullptr;

    void ShowCover();
    void QuitApp();
};

// The covering dialog: a full-screen backdrop that takes every tap, and a close button.
class SampleCover : public Component {
  public:
    static void Describe(Describer<SampleCover>& d);
    void CloseCover();
};

void RegisterSampleComponents(ComponentRegistry& registry);

}  // namespace quorp::sample
