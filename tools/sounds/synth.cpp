/*
 * Turns one note into samples and mixes it into a buffer. For each sample, AddVoice works out the
 * bent pitch, sums one oscillator per partial, filters the sum and scales it by the envelope.
 * Oscillators, envelope and filter states last for one call, so voices meet only in the output
 * buffer, where they are added. Phase is counted in cycles, from 0 up to but not including 1, and
 * pitch as a step in cycles per sample.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorp::sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited step correction for saw and square edges (polyBLEP), so high notes do not alias.
double PolyBlep(double phase, double step) {
    // Just after the edge the correction rises from -1 to 0. With step 0.1 and phase 0.05, t is
    // 0.5 and the result -0.25, which lifts the saw from -0.9 to -0.65. The step must stay below
    // 0.5, or this window would overlap the one before the edge.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// A sine table with linear interpolation: far cheaper than std::sin and within 3e-7 of it.
double TableSine(double phase) {
    constexpr std::size_t kSize = 4096;
    static const std::vector<double> table = [] {
        // The extra entry lets the last interval read index + 1 without a wrap test. The phase
        // must therefore lie in 0..1 with 1 excluded; 0.25 lands on entry 1024.
        std::vector<double> values(kSize + 1);
        for (std::size_t i = 0; i <= kSize; ++i)
            values[i] = std::sin(kTwoPi * static_cast<double>(i) / kSize);
        return values;
    }();
    const double position = phase * kSize;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

class Oscillator {
  public:
    // Xorshift never leaves the state 0, so a zero seed is replaced by 1.
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed ? seed : 1) {}

    // One sample at `step` cycles per sample.
    double Next(double step) {
        double value = 0;
        switch (wave_) {
            case Wave::Sine:
                value = TableSine(phase_);
                break;
            case Wave::Triangle:
                value = 1 - 4 * std::abs(phase_ - 0.5);
                break;
            case Wave::Saw:
                value = 2 * phase_ - 1 - PolyBlep(phase_, step);
                break;
            case Wave::Square: {
                // The falling edge sits at phase 0.5. Shifting by half a cycle moves it to 0,
                // where PolyBlep expects an edge; it is subtracted because this jump goes down.
                const double half = std::fmod(phase_ + 0.5, 1.0);
                value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, step) - PolyBlep(half, step);
                break;
            }
            case Wave::Noise:
                // xorshift32: the same seed gives the same hiss on every run
                noise_ ^= noise_ << 13;
                noise_ ^= noise_ >> 17;
                noise_ ^= noise_ << 5;
                // Dividing by 2^31 maps the 32-bit state onto -1..1. Noise ignores the step, so
                // pitch does not change it.
                value = static_cast<double>(noise_) / 2147483648.0 - 1.0;
                break;
        }
        phase_ += step;
        // Keeps the phase in the range TableSine can index. Because it carries over between
        // samples, a changing step bends the pitch without a jump in the wave.
        phase_ -= std::floor(phase_);
        return value;
    }

  private:
    Wave wave_;
    double phase_ = 0;
    std::uint32_t noise_;
};

// Steps the envelope one sample at a time; the exponential segments become one multiply each.
class EnvelopeFollower {
  public:
    EnvelopeFollower(const Envelope& e, std::size_t gateSamples)
        : envelope_(e),
          attackSamples_(std::max<std::size_t>(1, static_cast<std::size_t>(e.attack * kSampleRate))),
          gateSamples_(gateSamples),
          decayFactor_(std::exp(-1.0 / (e.decay * kSampleRate))),
          releaseFactor_(std::exp(-1.0 / (e.release * kSampleRate))) {}

    double Next() {
        // Checked before the attack, so a note let go early releases from the level it had
        // reached. The counter grows by one per call and cannot skip the gate.
        if (n_ == gateSamples_) releasing_ = true;
        if (releasing_) {
            level_ *= releaseFactor_;
        } else if (n_ < attackSamples_) {
            level_ = static_cast<double>(n_) / static_cast<double>(attackSamples_);
        } else {
            level_ = envelope_.sustain + (level_ - envelope_.sustain) * decayFactor_;
        }
        ++n_;
        return level_;
    }

    // Past the attack and below -80 dB: nothing audible is left.
    bool silent() const { return n_ > attackSamples_ && level_ < 1e-4; }

  private:
    Envelope envelope_;
    std::size_t attackSamples_, gateSamples_;
    double decayFactor_, releaseFactor_;
    std::size_t n_ = 0;
    double level_ = 0;
    bool releasing_ = false;
};

// Factor that shrinks a value to 1/e over the time constant: 0.02 s is 441 samples. Zero or less
// gives 1, meaning no fade.
double PerSampleFactor(double timeConstantSeconds) {
    return timeConstantSeconds > 0 ? std::exp(-1.0 / (timeConstantSeconds * kSampleRate)) : 1.0;
}

// One-pole smoothing coefficient for a cutoff frequency.
double OnePole(double hz) {
    // The result lies between 0 and 1, the share of the remaining distance covered per sample;
    // 1000 Hz gives about 0.25.
    return 1 - std::exp(-kTwoPi * hz / kSampleRate);
}

}  // namespace

double MidiToFrequency(double midi) {
    // Note 69 is 440 Hz and 12 semitones double it, so 81 gives 880. Fractions give pitches
    // between the keys.
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

double VoiceSeconds(const Instrument& instrument, const Voice& voice) {
    // Six time constants leave the release below -50 dB.
    return voice.gateSeconds + 6 * instrument.envelope.release;
}

void AddVoice(const Instrument& instrument, const Voice& voice, std::vector<float>& out, std::size_t start,
              bool wrap) {
    // The write below takes the index modulo the buffer size, which must not be 0.
    if (out.empty()) return;
    std::vector<Oscillator> oscillators;
    std::vector<double> partialLevel, partialFade;
    for (std::size_t i = 0; i < instrument.partials.size(); ++i) {
        oscillators.emplace_back(instrument.partials[i].wave,
                                 voice.noiseSeed + static_cast<std::uint32_t>(i) * 7919);
        partialLevel.push_back(instrument.partials[i].gain);
        partialFade.push_back(PerSampleFactor(instrument.partials[i].fadeSeconds));
    }
    const auto length = static_cast<std::size_t>(VoiceSeconds(instrument, voice) * kSampleRate);
    const std::size_t fadeTail = std::min<std::size_t>(length, kSampleRate / 100);  // no click at the cut
    // A coefficient of 1 makes each low-pass stage copy its input, which leaves the filter open.
    const double lowpass = instrument.lowpassHz > 0 ? OnePole(instrument.lowpassHz) : 1.0;
    const double highpass = instrument.highpassHz > 0 ? OnePole(instrument.highpassHz) : 0.0;
    const bool bends = instrument.glideSemitones != 0 || instrument.slideSemitonesPerSecond != 0 ||
                       instrument.vibratoCents != 0;
    const double glideFactor = PerSampleFactor(instrument.glideSeconds);
    EnvelopeFollower envelope(instrument.envelope, static_cast<std::size_t>(voice.gateSeconds * kSampleRate));
    double glide = instrument.glideSemitones;
    double low1 = 0, low2 = 0, highState = 0;

    for (std::size_t n = 0; n < length; ++n) {
        const std::size_t index = start + n;
        if (!wrap && index >= out.size()) break;
        double frequency = voice.frequency;
        if (bends) {
            const double t = static_cast<double>(n) / kSampleRate;
            const double semitones =
                glide + instrument.slideSemitonesPerSecond * t +
                instrument.vibratoCents / 100 * TableSine(std::fmod(instrument.vibratoHz * t, 1.0));
            frequency *= std::exp2(semitones / 12);
            glide *= glideFactor;
        }

        double sample = 0;
        for (std::size_t i = 0; i < oscillators.size(); ++i) {
            // The cap keeps the step under half a cycle per sample, as PolyBlep needs. Partials
            // that would go higher are held at about 9922 Hz.
            const double step = std::min(frequency * instrument.partials[i].ratio / kSampleRate, 0.45);
            sample += oscillators[i].Next(step) * partialLevel[i];
            partialLevel[i] *= partialFade[i];
        }
        // Two one-pole stages: a gentle 12 dB per octave slope.
        low1 += lowpass * (sample - low1);
        low2 += lowpass * (low1 - low2);
        sample = low2;
        if (highpass > 0) {
            // The state follows the slow part of the signal; subtracting it leaves the highs.
            highState += highpass * (sample - highState);
            sample -= highState;
        }
        double level = envelope.Next() * voice.velocity;
        // A sound that decays to nothing ends here, possibly long before its gate or computed
        // length.
        if (envelope.silent()) break;
        // With a tail of 220 samples the factor falls from 1 to 1/220 at the last sample.
        if (n + fadeTail >= length) level *= static_cast<double>(length - n) / static_cast<double>(fadeTail);
        out[index % out.size()] += static_cast<float>(sample * level);
    }
}

}  // namespace quorp::sounds
