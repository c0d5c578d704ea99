/*
 * Parses note text and renders songs to samples. Rendering adds each note of each part into one
 * buffer, then applies echo, the closing fade and finally the scaling to the peak. That order lets
 * the fade cover the echoes and makes the peak hold for the finished sound. For looping songs the
 * voices and the echo are told to wrap, and tail and fade are left out. Parsing errors throw.
 */
#include "tools/sounds/song.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quorp::sounds {
namespace {

double ParseNumber(std::string_view text, std::string_view token) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" fails, as does an empty length. Writing the test
    // as !(value >= 0) rejects NaN along with negative numbers.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0)) {
        throw std::invalid_argument("bad number in note \"" + std::string(token) + "\"");
    }
    return value;
}

void AddEcho(std::vector<float>& samples, std::size_t delay, double feedback, double mix, bool wrap) {
    // A delay of the whole buffer or longer leaves the sound dry, even on a loop.
    if (delay == 0 || delay >= samples.size() || feedback <= 0) return;
    std::vector<float> echo(samples.size(), 0.0f);
    // echo[n] = feedback * (dry + echo) one delay earlier; on a loop, "earlier" wraps round, and a
    // second pass picks up what the first one wrapped.
    const int passes = wrap ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t n = 0; n < samples.size(); ++n) {
            if (!wrap && n < delay) continue;
            // Adding the size first keeps the unsigned subtraction from going below zero: with 10
            // samples, delay 3 and n = 1, it reads sample 8.
            const std::size_t from = (n + samples.size() - delay) % samples.size();
            // Ascending order matters, as echo[from] must already be filled. With feedback 0.3, a
            // single click returns at 0.3, then 0.09.
            echo[n] = static_cast<float>(feedback * (samples[from] + echo[from]));
        }
    }
    // Mixed in only after the echo is complete, because the passes above read the dry samples.
    for (std::size_t n = 0; n < samples.size(); ++n) samples[n] += static_cast<float>(mix * echo[n]);
}

}  // namespace

// Accepts a capital letter, one optional accidental and one octave digit from 0 to 8. C4 gives 12
// * 5 + 0 = 60, and Bb4 gives 60 + 11 - 1 = 70.
int ParsePitch(std::string_view pitch) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') {
        throw std::invalid_argument("bad pitch \"" + std::string(pitch) + "\"");
    }
    int semitone = kSemitoneOfLetter[pitch[0] - 'A'];
    std::size_t at = 1;
    if (pitch[at] == '#' || pitch[at] == 'b') {
        // The octave digit is not adjusted, so Cb4 is 59, the same key as B3.
        semitone += pitch[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8') {
        throw std::invalid_argument("bad pitch \"" + std::string(pitch) + "\"");
    }
    return 12 * (pitch[at] - '0' + 1) + semitone;
}

std::vector<Note> ParseNotes(std::string_view text, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\n' || text[at] == '|') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(" \n|", at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end;

        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("note without a length \"" + std::string(token) + "\"");
        const std::string_view pitches = token.substr(0, colon);
        std::string_view length = token.substr(colon + 1);
        double velocity = 1.0;
        if (const std::size_t atSign = length.find('@'); atSign != std::string_view::npos) {
            velocity = ParseNumber(length.substr(atSign + 1), token);
            length = length.substr(0, atSign);
        }
        const double beats = ParseNumber(length, token);
        if (pitches != "-") {
            std::size_t from = 0;
            for (;;) {
                const std::size_t plus = pitches.find('+', from);
                // After the last "+", plus is npos and the oversized count makes substr take the
                // rest. All pitches of a chord share one beat.
                notes.push_back({beat, beats, ParsePitch(pitches.substr(from, plus - from)), velocity});
                if (plus == std::string_view::npos) break;
                from = plus + 1;
            }
        }
        // Moves on once per token, so a chord takes its length once and a rest leaves a gap.
        beat += beats;
    }
    return notes;
}

double SongSeconds(const Song& song) {
    return song.beats * 60 / song.bpm + (song.loops ? 0 : song.tailSeconds);
}

std::vector<float> RenderSong(const Song& song, float peak) {
    const double secondsPerBeat = 60 / song.bpm;
    std::vector<float> mix(static_cast<std::size_t>(std::lround(SongSeconds(song) * kSampleRate)), 0.0f);
    // Each note gets its own seed, counted from 1, so rendering the same song again uses the same
    // seeds.
    std::uint32_t seed = 1;
    for (const Part& part : song.parts) {
        for (const Note& note : part.notes) {
            const Voice voice{MidiToFrequency(note.midi), note.length * secondsPerBeat,
                              note.velocity * part.gain, seed++};
            // Computed from the note's absolute beat, so rounding to whole samples does not build
            // up over the song.
            const auto start =
                static_cast<std::size_t>(std::lround(note.beat * secondsPerBeat * kSampleRate));
            AddVoice(part.instrument, voice, mix, start, song.loops);
        }
    }
    AddEcho(mix, static_cast<std::size_t>(std::lround(song.echoBeats * secondsPerBeat * kSampleRate)),
            song.echoFeedback, song.echoMix, song.loops);

    if (!song.loops && song.fadeOutSeconds > 0) {
        const auto fade = std::min(mix.size(), static_cast<std::size_t>(song.fadeOutSeconds * kSampleRate));
        for (std::size_t i = 0; i < fade; ++i) {
            // Walks back from the end: the last sample is multiplied by 0, and the factor nears 1
            // at the start of the fade.
            mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
    }
    float loudest = 0;
    for (float s : mix) loudest = std::max(loudest, std::abs(s));
    // A silent song stays silent instead of dividing by zero.
    if (loudest > 0) {
        // Quiet mixes are raised as well as loud ones lowered, so part gains matter only relative
        // to each other. A loudest sample of 1.78 with peak 0.89 halves everything.
        for (float& s : mix) s *= peak / loudest;
    }
    return mix;
}

}  // namespace quorp::sounds
