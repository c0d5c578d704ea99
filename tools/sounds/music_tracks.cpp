/*
 * Writes out the four pieces of music as songs for the renderer. Each piece parses its chords,
 * bass roots and melody from text, then expands the chords and roots into parts with their own
 * instruments and gains. These strands are not checked against each other: the chord count times
 * the beats per bar, the melody's total length and the song's beats have to be kept equal by hand.
 * The title piece loops; the puzzle pieces end with a tail and a fade.
 */
#include <string>

#include "tools/sounds/arrangement.h"
#include "tools/sounds/compositions.h"
#include "tools/sounds/instruments.h"

namespace quorp::sounds {
namespace {

// Takes the first list by value, so it can be extended and returned without touching the caller's.
// Beats are not shifted; the second list must already start at the right beat.
std::vector<Note> Concat(std::vector<Note> a, const std::vector<Note>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

Song TitleMusic() {
    // | C | G/B | Am | F | C | G | F | G |, twice; the last G leads back into the first C.
    const std::string eight = "G3+C4+E4 B3+D4+G4 A3+C4+E4 A3+C4+F4 G3+C4+E4 G3+B3+D4 F3+A3+C4 G3+B3+D4 ";
    // Eight chords twice make 16 bars, or 64 beats. The trailing space in the text keeps the last
    // chord of one half apart from the first of the next.
    const Bars bars{ParseChords(eight + eight), 4};
    // Bass notes are listed separately because the chords are inverted: the first has G3 lowest,
    // while its root is C. Both lists must have one entry for each bar.
    const Bars roots{ParseChords("C3 B2 A2 F2 C3 G2 F2 G2 C3 B2 A2 F2 C3 G2 F2 G2"), 4};
    const std::string tune =
        "E5:1.5 D5:0.5 C5:1 G4:1 | D5:1.5 E5:0.5 D5:1 B4:1 | C5:1.5 D5:0.5 E5:1 A5:1 | G5:1.5 F5:0.5 E5:1 "
        "C5:1 |"
        "E5:1 G5:1 C6:1.5 B5:0.5 | A5:1 G5:1 D5:2 | F5:1 E5:1 D5:1 C5:1 |";
    // The shared tune lasts 28 beats and each ending adds 4, so the second half has to start at
    // beat 32. Changing a length in the tune means changing that number as well.
    const std::vector<Note> melody =
        Concat(ParseNotes(tune + "D5:2 B4:1 G4:1"), ParseNotes(tune + "D5:1 E5:1 F5:1 G5:1", 32));

    // 64 beats at 120 bpm give a loop of exactly 32 seconds. The arpeggio's entry 3 wraps on these
    // three-note chords: for G3+C4+E4 it gives G3 plus one octave for the wrap and one for the
    // transpose, G5. Each drum pattern has 8 half-beat steps, one bar of 4 beats.
    return Song{
        .bpm = 120,
        .beats = 64,
        .loops = true,
        .echoBeats = 0.75,
        .echoFeedback = 0.3,
        .echoMix = 0.25,
        .parts = {
            {instruments::Lead(), melody, 0.55},
            {instruments::Bell(), Arpeggio(bars, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5, 0.4, 1.0, 12), 0.22},
            {instruments::Pad(), HeldChords(bars, 1.0), 0.12},
            {instruments::PluckBass(),
             BassLine(roots,
                      {{0, 0.5}, {0, 0.5}, {12, 0.5}, {0, 0.5}, {7, 0.5}, {0, 0.5}, {12, 0.5}, {7, 0.5}}, 0,
                      1.0),
             0.45},
            {instruments::Kick(), Hits("x...x...", 0.5, 16, 4, 45, 1.0), 0.6},
            {instruments::Snare(), Hits("..x...x.", 0.5, 16, 4, 60, 1.0), 0.15},
            {instruments::HiHat(), Hits(".x.x.x.o", 0.5, 16, 4, 60, 1.0), 0.08},
        }};
}

Song PuzzleMusic1() {
    // | Fmaj7 | Dm7 | Bbmaj7 | C |, three times, then F rings out.
    const std::string four = "F3+A3+C4+E4 D3+F3+A3+C4 Bb2+D3+F3+A3 C3+E3+G3+Bb3 ";
    // Three rounds of four chords and a closing one make 13 bars, matching the 52 beats below.
    const Bars bars{ParseChords(four + four + four + "F3+A3+C4+F4"), 4};
    const Bars roots{ParseChords("F2 D2 Bb1 C2 F2 D2 Bb1 C2 F2 D2 Bb1 C2 F2"), 4};
    // The flute waits two bars, then its line fills the rest up to beat 52.
    const std::vector<Note> melody = ParseNotes(
        "-:8 | A4:2 C5:1 E5:1 | F5:3 E5:0.5 D5:0.5 | D5:2 C5:1 A4:1 | G4:3 -:1 |"
        "A4:1 C5:1 F5:1 E5:1 | D5:2 A4:2 | Bb4:1 D5:1 F5:1 A5:1 | G5:3 -:1 |"
        "A5:2 G5:1 F5:1 | E5:1 F5:1 D5:2 | F5:4");

    // 52 beats at 84 bpm last about 37.1 seconds, and the tail brings that to 38.6. The fade is a
    // second longer than the tail, so it begins during the last bar. Electric piano notes last 1.2
    // beats but start every 0.5, so they ring into each other.
    return Song{
        .bpm = 84,
        .beats = 52,
        .tailSeconds = 1.5,
        .fadeOutSeconds = 2.5,
        .echoBeats = 1.5,
        .echoFeedback = 0.35,
        .echoMix = 0.3,
        .parts = {
            {instruments::Flute(), melody, 0.5},
            {instruments::ElectricPiano(), Arpeggio(bars, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 1.2, 1.0, 12), 0.22},
            {instruments::Pad(), HeldChords(bars, 1.0), 0.1},
            {instruments::SoftBass(), BassLine(roots, {{0, 1.5}, {7, 0.5}, {12, 1}, {7, 1}}, 0, 1.0), 0.5},
        }};
}

Song PuzzleMusic2() {
    // | Dm7 | G | Dm7 | G | Bbmaj7 | C | Dm7 | Am7 |, twice, then D minor rings out.
    const std::string eight =
        "D4+F4+A4+C5 D4+G4+B4 D4+F4+A4+C5 D4+G4+B4 D4+F4+A4+Bb4 C4+E4+G4 D4+F4+A4+C5 C4+E4+A4 ";
    // Two rounds of eight chords and a final D minor make 17 bars, 68 beats. Chords have three or
    // four notes, so arpeggio entry 3 is C5 on D4+F4+A4+C5 but wraps to D5 on D4+G4+B4.
    const Bars bars{ParseChords(eight + eight + "D4+F4+A4"), 4};
    const Bars roots{ParseChords("D2 G2 D2 G2 Bb1 C2 D2 A1 D2 G2 D2 G2 Bb1 C2 D2 A1 D2"), 4};
    const std::vector<Note> melody = ParseNotes(
        "-:16 | F5:1.5 D5:0.5 F5:1 A5:1 | G5:1.5 E5:0.5 C5:2 | D5:1 E5:1 F5:1 A5:1 | E5:3 -:1 |"
        "A4:1 D5:1 E5:1 F5:1 | G5:1.5 F5:0.5 E5:1 D5:1 | A5:2 F5:2 | E5:1 D5:1 B4:2 |"
        "D5:1 F5:1 A5:2 | G5:1 E5:1 C5:2 | F5:1 E5:1 D5:1 C5:1 | E5:2 C5:1 A4:1 | D5:4");

    // The hi-hat covers 16 bars, one fewer than the chords, so it is silent while the last chord
    // rings.
    return Song{.bpm = 100,
                .beats = 68,
                .tailSeconds = 1.5,
                .fadeOutSeconds = 2.0,
                .echoBeats = 0.75,
                .echoFeedback = 0.25,
                .echoMix = 0.2,
                .parts = {
                    {instruments::Lead(), melody, 0.35},
                    {instruments::Marimba(), Arpeggio(bars, {0, 2, 1, 2, 3, 2, 1, 2}, 0.5, 0.4, 1.0), 0.4},
                    {instruments::Pad(), HeldChords(bars, 1.0), 0.09},
                    {instruments::PluckBass(),
                     BassLine(roots, {{0, 1.5}, {7, 0.5}, {0, 1.5}, {12, 0.5}}, 0, 1.0), 0.4},
                    {instruments::HiHat(), Hits(".o.x.o.x", 0.5, 16, 4, 60, 1.0), 0.07},
                }};
}

Song PuzzleMusic3() {
    // A waltz in three: | G | Em | C | D | G | Em | Am | D | G | Bm | C | G | Am | D | G | G |, then G.
    const Bars bars{ParseChords("G3+B3+D4 E3+G3+B3 C3+E3+G3 D3+F#3+A3 G3+B3+D4 E3+G3+B3 A3+C4+E4 D3+F#3+A3 "
                                "G3+B3+D4 B2+D3+F#3 C3+E3+G3 G3+B3+D4 A3+C4+E4 D3+F#3+A3 G3+B3+D4 G3+B3+D4 "
                                "G3+B3+D4"),
                    3};
    // 17 roots in bars of 3 beats give the 51 beats of the song.
    const Bars roots{ParseChords("G2 E2 C2 D2 G2 E2 A2 D2 G2 B1 C2 G2 A2 D2 G2 G2 G2"), 3};
    const std::vector<Note> melody = ParseNotes(
        "B5:2 D6:1 | G5:2 B5:1 | E5:1 G5:1 C6:1 | A5:3 | B5:1 A5:1 G5:1 | E5:2 G5:1 | A5:1 C6:1 B5:1 | A5:2 "
        "F#5:1 |"
        "G5:2 B5:1 | D6:2 B5:1 | C6:1 B5:1 A5:1 | B5:2 G5:1 | E5:1 A5:1 C6:1 | B5:1 A5:1 F#5:1 | G5:3 | -:3 |"
        "G5+B5+D6:3");

    // Patterns must fill 3 beats here: six harp steps of 0.5, and bass steps of 2 and 1. The fade
    // starts half a second before the tail does.
    return Song{.bpm = 76,
                .beats = 51,
                .tailSeconds = 2.0,
                .fadeOutSeconds = 2.5,
                .echoBeats = 1.0,
                .echoFeedback = 0.3,
                .echoMix = 0.25,
                .parts = {
                    {instruments::MusicBox(), melody, 0.4},
                    {instruments::Harp(), Arpeggio(bars, {0, 1, 2, 3, 2, 1}, 0.5, 1.0, 1.0, 12), 0.3},
                    {instruments::Pad(), HeldChords(bars, 1.0), 0.07},
                    {instruments::SoftBass(), BassLine(roots, {{0, 2}, {7, 1}}, 0, 1.0), 0.45},
                }};
}

}  // namespace quorp::sounds
