/*
 * Expands one chord per bar into timed notes for the sequencer. Chord text is parsed first, and
 * the bar number times the beats per bar then gives each bar's start. The builders keep no state
 * and return notes whose beats count from the start of the song, so their results can be layered
 * as separate parts. Patterns and figures begin afresh in each bar.
 */
#include "tools/sounds/arrangement.h"

#include <algorithm>
#include <string>

namespace quorp::sounds {

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\n' || text[at] == '|') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n|", at), text.size());
        Chord chord;
        // ParseNotes insists on a length, so a dummy ":1" is added and only the pitches are kept:
        // "C4+E4+G4" becomes 60, 64, 67.
        for (const Note& note : ParseNotes(std::string(text.substr(at, end - at)) + ":1"))
            chord.push_back(note.midi);
        chords.push_back(chord);
        at = end;
    }
    return chords;
}

std::vector<Note> HeldChords(const Bars& bars, double velocity) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.chords.size(); ++bar) {
        for (int midi : bars.chords[bar]) {
            notes.push_back({static_cast<double>(bar) * bars.beatsPerBar,
                             static_cast<double>(bars.beatsPerBar), midi, velocity});
        }
    }
    return notes;
}

std::vector<Note> Arpeggio(const Bars& bars, const std::vector<int>& pattern, double stepBeats,
                           double gateBeats, double velocity, int transpose) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.chords.size(); ++bar) {
        const Chord& chord = bars.chords[bar];
        const int size = static_cast<int>(chord.size());
        double beat = static_cast<double>(bar) * bars.beatsPerBar;
        // The small margin stops rounding in the summed steps from starting an extra note just
        // before the bar line.
        for (std::size_t step = 0; beat + 1e-9 < static_cast<double>(bar + 1) * bars.beatsPerBar; ++step) {
            const int pick = pattern[step % pattern.size()];
            // With a three-note chord, entry 4 gives 4 % 3 = 1 and 4 / 3 = 1: the second note, an
            // octave up.
            const int midi = chord[static_cast<std::size_t>(pick % size)] + 12 * (pick / size) + transpose;
            // A gate longer than the step makes neighbouring notes overlap.
            notes.push_back({beat, gateBeats, midi, velocity});
            beat += stepBeats;
        }
    }
    return notes;
}

std::vector<Note> BassLine(const Bars& bars, const std::vector<BassStep>& figure, int transpose,
                           double velocity) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < bars.chords.size(); ++bar) {
        double beat = static_cast<double>(bar) * bars.beatsPerBar;
        for (const BassStep& step : figure) {
            // A note sounds for nine tenths of its step, so a 0.5 beat step is held for 0.45 and
            // repeated notes stay apart.
            if (step.beats > 0)
                notes.push_back(
                    {beat, step.beats * 0.9, bars.chords[bar][0] + step.offset + transpose, velocity});
            // Rests move time on too: a length of -1 adds one beat without a note.
            beat += step.beats > 0 ? step.beats : -step.beats;
        }
    }
    return notes;
}

std::vector<Note> Hits(std::string_view pattern, double stepBeats, int barCount, int beatsPerBar, int midi,
                       double velocity) {
    std::vector<Note> notes;
    for (int bar = 0; bar < barCount; ++bar) {
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.') continue;
            // Any character other than "x" and "." counts as a soft hit at half velocity.
            const double strength = pattern[step] == 'x' ? velocity : velocity * 0.5;
            // With 4 beats per bar and half-beat steps, step 3 of bar 2 falls on beat 2 * 4 + 3 *
            // 0.5 = 9.5.
            notes.push_back(
                {bar * beatsPerBar + static_cast<double>(step) * stepBeats, stepBeats * 0.5, midi, strength});
        }
    }
    return notes;
}

}  // namespace quorp::sounds
