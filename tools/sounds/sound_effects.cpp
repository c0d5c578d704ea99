/*
 * Describes three short effects as data: each function returns a Song whose parts pair an
 * instrument with parsed notes. Parts run side by side, so a later entry needs a leading rest.
 */
#include "tools/sounds/compositions.h"
#include "tools/sounds/instruments.h"

namespace quorp::sounds {

// At 60 beats a minute one beat is one second, which keeps short effects easy to read.

Song WrongAnswerSound() {
    // The two notes lie a semitone apart and start together, which makes the clash.
    return Song{.bpm = 60,
                .beats = 0.4,
                .fadeOutSeconds = 0.05,
                .parts = {{instruments::Buzz(), ParseNotes("A2:0.32"), 1.0},
                          {instruments::Buzz(), ParseNotes("Bb2:0.32"), 0.5}}};
}

Song SolvedLevelSound() {
    // Four notes of 0.08 fill 0.32 beats, so the rest of 0.32 brings G6 in together with E6.
    return Song{.bpm = 60,
                .beats = 1.1,
                .fadeOutSeconds = 0.15,
                .echoBeats = 0.12,
                .echoFeedback = 0.3,
                .echoMix = 0.3,
                .parts = {
                    {instruments::Bell(), ParseNotes("C5:0.08 E5:0.08 G5:0.08 C6:0.08 E6:0.5"), 0.8},
                    {instruments::MusicBox(), ParseNotes("-:0.32 G6:0.4@0.7"), 0.5},
                }};
}

Song SampleSound() {
    return Song{.bpm = 60,
                .beats = 0.3,
                .fadeOutSeconds = 0.03,
                .parts = {{instruments::Blip(), ParseNotes("E6:0.05"), 1.0},
                          {instruments::Blip(), ParseNotes("-:0.08 B6:0.05@0.6"), 0.8}}};
}

}  // namespace quorp::sounds
