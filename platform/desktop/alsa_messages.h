#pragma once
// ALSA's library tells every step of an opening that fails on standard error: eight lines on a
// machine without a sound card, on top of the one line the game logs with SDL's reason. While the
// audio device opens, those lines are dropped; at any other time ALSA's messages print as its own
// handler prints them, so a fault of the playing sound still shows.

namespace quorp {

class AlsaOpeningQuiet {
  public:
    // Loads ALSA's library, where it is installed, before SDL does, and hands it the handler.
    AlsaOpeningQuiet();
    ~AlsaOpeningQuiet();
    AlsaOpeningQuiet(const AlsaOpeningQuiet&) = delete;
    AlsaOpeningQuiet& operator=(const AlsaOpeningQuiet&) = delete;
};

}  // namespace quorp
