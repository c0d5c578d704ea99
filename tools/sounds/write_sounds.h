#pragma once
// Renders Quorp's music and sound effects into WAV files.
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "tools/sounds/song.h"

namespace quorp::sounds {

struct SoundFile {
    std::string name;  // file name in the sounds folder, e.g. "music1.wav"
    Song song;
};

// title.wav, music1.wav to music3.wav, wrong.wav, solved.wav, sample.wav.
std::vector<SoundFile> GameSounds();

// Writes every sound into outDir/sounds/; the number of files written.
Result<int> WriteSounds(const std::filesystem::path& outDir);

}  // namespace quorp::sounds
