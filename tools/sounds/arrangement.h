#pragma once
// Helpers that turn a chord progression into accompaniment: held chords, arpeggios, bass lines
// and drum patterns. One chord per bar.
#include <string_view>
#include <vector>

#include "tools/sounds/song.h"

namespace quorp::sounds {

using Chord = std::vector<int>;  // MIDI notes, lowest first

// Chords separated by spaces, notes joined by "+": "C4+E4+G4 B3+D4+G4".
std::vector<Chord> ParseChords(std::string_view text);

struct Bars {
    std::vector<Chord> chords;
    int beatsPerBar = 4;
};

// Each chord held for its whole bar.
std::vector<Note> HeldChords(const Bars& bars, double velocity);

// Steps through each bar's chord; a pattern entry i picks chord note i, wrapping an octave up past
// the chord's top.
std::vector<Note> Arpeggio(const Bars& bars, const std::vector<int>& pattern, double stepBeats,
                           double gateBeats, double velocity, int transpose = 0);

// A bass figure repeated on each bar's lowest note: offsets in semitones from it, one per step;
// a negative step length is a rest of that length.
struct BassStep {
    int offset;
    double beats;
};
std::vector<Note> BassLine(const Bars& bars, const std::vector<BassStep>& figure, int transpose,
                           double velocity);

// "x" strikes, "o" strikes softly, "." is silence; one character per step, repeated for `bars` bars.
std::vector<Note> Hits(std::string_view pattern, double stepBeats, int barCount, int beatsPerBar, int midi,
                       double velocity);

}  // namespace quorp::sounds
