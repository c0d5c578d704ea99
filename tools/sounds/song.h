#pragma once
// A simple sequencer: parts of notes on a beat grid, each played by one instrument, mixed with a
// feedback echo. A looping song wraps its tails and echoes round to its start, so it loops
// without a seam.
#include <string_view>
#include <vector>

#include "tools/sounds/synth.h"

namespace quorp::sounds {

struct Note {
    double beat = 0;    // start, in beats from the song start
    double length = 1;  // how long the note is held, in beats
    int midi = 60;      // 60 is middle C, 69 the A at 440 Hz
    double velocity = 1.0;
};

// Notes written one after another: "C5:1 D#5:0.5 Bb4:0.5 -:2 C4+E4+G4:4 A4:1@0.6".
// A token is a pitch (or "-" for a rest, or pitches joined by "+" for a chord), ":" and a length in
// beats, optionally "@" and a velocity; "|" bar lines are skipped. A malformed line is a mistake in
// the game's own music, so it throws.
std::vector<Note> ParseNotes(std::string_view text, double startBeat = 0);

int ParsePitch(std::string_view pitch);

struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1.0;
};

struct Song {
    double bpm = 120;
    double beats = 16;  // length of the song (of one loop when it loops)
    bool loops = false;
    double tailSeconds = 0;     // extra time for the last notes to ring out (not for loops)
    double fadeOutSeconds = 0;  // fade at the very end (not for loops)
    double echoBeats = 0.75;
    double echoFeedback = 0;  // 0: no echo
    double echoMix = 0;
    std::vector<Part> parts;
};

double SongSeconds(const Song& song);

// Mixed and normalised so that the loudest sample is at `peak` (below full scale).
std::vector<float> RenderSong(const Song& song, float peak = 0.89f);

}  // namespace quorp::sounds
