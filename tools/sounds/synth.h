#pragma once
// A small synthesizer: each note is a sum of oscillators (partials) shaped by an envelope, a
// pitch glide and a filter, added into a mono buffer of float samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorp::sounds {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Partial {
    Wave wave = Wave::Sine;
    double ratio = 1.0;  // frequency relative to the note
    double gain = 1.0;
    double fadeSeconds = 0;  // extra exponential fade of this partial (bells lose their highs first); 0: none
};

// Attack is linear; decay falls exponentially towards the sustain level with the given time
// constant; release falls exponentially from where the note was let go.
struct Envelope {
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0.0;
    double release = 0.1;
};

struct Instrument {
    std::vector<Partial> partials;
    Envelope envelope;
    double lowpassHz = 0;   // 0: open
    double highpassHz = 0;  // 0: none
    double vibratoHz = 0;
    double vibratoCents = 0;
    double glideSemitones = 0;           // pitch offset at the note start, fading to 0 ...
    double glideSeconds = 0.02;          // ... with this time constant
    double slideSemitonesPerSecond = 0;  // steady pitch drift (a falling buzz)
};

struct Voice {
    double frequency = 440;
    double gateSeconds = 0.5;  // how long the note is held before its release
    double velocity = 1.0;
    std::uint32_t noiseSeed = 1;
};

// How long a voice sounds, release included.
double VoiceSeconds(const Instrument& instrument, const Voice& voice);

// Adds the voice into `out` from sample `start`; with `wrap` the samples past the end continue at
// the beginning (a loop), otherwise they are dropped.
void AddVoice(const Instrument& instrument, const Voice& voice, std::vector<float>& out, std::size_t start,
              bool wrap);

double MidiToFrequency(double midi);

}  // namespace quorp::sounds
