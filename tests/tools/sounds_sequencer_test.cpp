// The note notation, the arpeggio helper and the WAV encoding of the sound generator.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/sounds/arrangement.h"
#include "tools/sounds/song.h"
#include "tools/sounds/wav_file.h"

namespace quorp::sounds {
namespace {

// An octave starts at C and a note is 12 * (octave + 1) plus its semitones: Bb3 is 48 + 10 = 58,
// and B3 at 59 sits just below C4 at 60. Twelve notes up double the frequency.
TEST(SoundsNotation, PitchesBecomeMidiNotes) {
    const struct {
        const char* pitch;
        int midi;
    } cases[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"B3", 59}, {"C0", 12}, {"G8", 115}};
    for (const auto& c : cases) EXPECT_EQ(ParsePitch(c.pitch), c.midi) << c.pitch;
    EXPECT_DOUBLE_EQ(MidiToFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(MidiToFrequency(81), 880.0);
}

TEST(SoundsNotation, MalformedNotesAreRejected) {
    for (const char* text :
         {"H4:1", "C:1", "C#:1", "c4:1", "C44:1", "C4", "C4:", "C4:x", "C4:-1", "C4:1@", "C4+:1"}) {
        EXPECT_THROW(ParseNotes(text), std::invalid_argument) << text;
    }
}

TEST(SoundsNotation, RestsChordsVelocitiesAndBarLines) {
    // The second argument is the beat of the first note. C4 takes beat 8, the rest moves on to
    // 9.5, both chord notes start there and A4 follows at 11.5. Bar lines take no time, and @0.5
    // holds for its whole chord but not for the next note.
    const std::vector<Note> notes = ParseNotes("C4:1 | -:0.5 E4+G4:2@0.5 | A4:1", 8);
    ASSERT_EQ(notes.size(), 4u);
    const Note expected[] = {{8, 1, 60, 1.0}, {9.5, 2, 64, 0.5}, {9.5, 2, 67, 0.5}, {11.5, 1, 69, 1.0}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(notes[i].length, expected[i].length) << i;
        EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
        EXPECT_DOUBLE_EQ(notes[i].velocity, expected[i].velocity) << i;
    }
}

TEST(SoundsArrangement, ArpeggioPicksChordNotesAndWrapsAnOctaveUp) {
    const Bars bars{ParseChords("C4+E4+G4 A3+C4+E4"), 4};
    // Pattern numbers past the chord's end start over an octave higher: in a chord of three, 3 is
    // 60 + 12 = 72 and 5 is 67 + 12 = 79. Four steps of one beat fill each bar.
    const std::vector<Note> notes = Arpeggio(bars, {0, 2, 3, 5}, 1, 0.5, 1.0);
    std::vector<int> midi;
    std::vector<double> beats;
    for (const Note& note : notes) midi.push_back(note.midi), beats.push_back(note.beat);
    EXPECT_EQ(midi, (std::vector<int>{60, 67, 72, 79, 57, 64, 69, 76}));
    EXPECT_EQ(beats, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(SoundsWav, SamplesAreRoundedToSixteenBitsAndClampedAtFullScale) {
    const std::vector<std::uint8_t> bytes = EncodeWav({0.0f, 0.5f, -1.0f, 2.0f, -3.0f}, 22050);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    // The scale is 32767 on both sides, so -1.0 gives -32767 and never -32768; 0.5 gives 16383.5,
    // rounded to 16384.
    const std::int16_t expected[] = {0, 16384, -32767, 32767, -32767};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto value = static_cast<std::int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
        EXPECT_EQ(value, expected[i]) << i;
    }
}

}  // namespace
}  // namespace quorp::sounds
