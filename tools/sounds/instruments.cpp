/*
 * Builds the instrument settings that the songs attach to their parts. Each function returns a
 * fresh value made of layered waves, an envelope and, where wanted, filters or pitch movement.
 * Fields left out keep the defaults of Instrument, and designated initialisers must follow the
 * order in which the fields are declared. Struck and plucked sounds mostly use a sustain of zero,
 * so they die away even under a long note, while wind, lead and pad sounds hold a level.
 */
#include "tools/sounds/instruments.h"

namespace quorp::sounds::instruments {

// Ratios 3.01 and 5.4 are not whole multiples of the note, which gives the metallic colour; the
// fourth values shrink as the ratio rises, so the upper partials are the briefest.
Instrument Bell() {
    return {.partials = {{Wave::Sine, 1, 1.0},
                         {Wave::Sine, 2, 0.35, 0.4},
                         {Wave::Sine, 3.01, 0.2, 0.15},
                         {Wave::Sine, 5.4, 0.08, 0.05}},
            .envelope = {.attack = 0.003, .decay = 0.5, .sustain = 0.0, .release = 0.3}};
}

Instrument MusicBox() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Sine, 3, 0.25, 0.12}, {Wave::Sine, 6.2, 0.08, 0.04}},
            .envelope = {.attack = 0.002, .decay = 0.45, .sustain = 0.0, .release = 0.25}};
}

// Sustain 0.25 leaves a quarter of the level under a held note, so long notes thin out but do not
// vanish.
Instrument ElectricPiano() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Sine, 2, 0.3, 0.25}, {Wave::Sine, 7, 0.05, 0.03}},
            .envelope = {.attack = 0.004, .decay = 0.9, .sustain = 0.25, .release = 0.35},
            .vibratoHz = 4.5,
            .vibratoCents = 3};
}

// The partials at 4 and 10 times the pitch have very small fourth values, leaving them to colour
// the strike while the sine carries the note.
Instrument Marimba() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Sine, 4, 0.3, 0.03}, {Wave::Sine, 10, 0.06, 0.01}},
            .envelope = {.attack = 0.002, .decay = 0.28, .sustain = 0.0, .release = 0.12}};
}

Instrument Harp() {
    return {.partials = {{Wave::Triangle, 1, 1.0}, {Wave::Sine, 2, 0.2, 0.2}},
            .envelope = {.attack = 0.003, .decay = 0.6, .sustain = 0.0, .release = 0.3},
            .lowpassHz = 2600};
}

// The sine at the same ratio as the square strengthens the fundamental, and the low-pass dulls the
// square's upper harmonics.
Instrument Lead() {
    return {.partials = {{Wave::Square, 1, 0.6}, {Wave::Sine, 1, 0.6}},
            .envelope = {.attack = 0.02, .decay = 0.4, .sustain = 0.6, .release = 0.12},
            .lowpassHz = 1900,
            .vibratoHz = 5.2,
            .vibratoCents = 10};
}

// The 0.09 second attack is slow for quick notes; the little noise adds breath.
Instrument Flute() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Triangle, 2, 0.12}, {Wave::Noise, 1, 0.03}},
            .envelope = {.attack = 0.09, .decay = 0.8, .sustain = 0.7, .release = 0.25},
            .lowpassHz = 3000,
            .vibratoHz = 4.8,
            .vibratoCents = 14};
}

// A ratio of 1.005 is about 9 cents sharp, so the two main saws beat slowly against each other.
// The third lies an octave below. With a 0.6 second attack, very short notes would not reach full
// level.
Instrument Pad() {
    return {.partials = {{Wave::Saw, 1, 0.5}, {Wave::Saw, 1.005, 0.5}, {Wave::Saw, 0.5, 0.3}},
            .envelope = {.attack = 0.6, .decay = 1.5, .sustain = 0.8, .release = 0.8},
            .lowpassHz = 800};
}

Instrument PluckBass() {
    return {.partials = {{Wave::Saw, 1, 0.8}, {Wave::Sine, 1, 0.6}},
            .envelope = {.attack = 0.004, .decay = 0.25, .sustain = 0.35, .release = 0.08},
            .lowpassHz = 700};
}

Instrument SoftBass() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Triangle, 1, 0.3}},
            .envelope = {.attack = 0.01, .decay = 0.8, .sustain = 0.5, .release = 0.2}};
}

// A glide of 24 semitones spans two octaves, a factor of four in frequency, and its 25
// milliseconds are over well within the decay.
Instrument Kick() {
    return {.partials = {{Wave::Sine, 1, 1.0}},
            .envelope = {.attack = 0.001, .decay = 0.12, .sustain = 0.0, .release = 0.05},
            .glideSemitones = 24,
            .glideSeconds = 0.025};
}

Instrument Snare() {
    return {.partials = {{Wave::Noise, 1, 0.7}, {Wave::Triangle, 1, 0.4, 0.04}},
            .envelope = {.attack = 0.001, .decay = 0.09, .sustain = 0.0, .release = 0.04},
            .lowpassHz = 6000,
            .highpassHz = 300};
}

Instrument HiHat() {
    return {.partials = {{Wave::Noise, 1, 1.0}},
            .envelope = {.attack = 0.001, .decay = 0.035, .sustain = 0.0, .release = 0.02},
            .highpassHz = 5000};
}

// The 2 percent detuning makes the tone rough. At -6 semitones per second, a half-second note
// sinks by 3 semitones.
Instrument Buzz() {
    return {.partials = {{Wave::Square, 1, 0.6}, {Wave::Saw, 1.02, 0.6}, {Wave::Sine, 0.5, 0.5}},
            .envelope = {.attack = 0.006, .decay = 0.5, .sustain = 0.7, .release = 0.05},
            .lowpassHz = 900,
            .slideSemitonesPerSecond = -6};
}

// The glide has the opposite sign to the kick's and spans a fifth.
Instrument Blip() {
    return {.partials = {{Wave::Sine, 1, 1.0}, {Wave::Sine, 2, 0.15, 0.05}},
            .envelope = {.attack = 0.002, .decay = 0.07, .sustain = 0.0, .release = 0.03},
            .glideSemitones = -7,
            .glideSeconds = 0.015};
}

}  // namespace quorp::sounds::instruments
