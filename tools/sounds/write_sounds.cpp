/*
 * Builds the list of named songs, then renders and saves them one by one in list order, each as a
 * WAV file at kSampleRate under outDir/sounds.
 */
#include "tools/sounds/write_sounds.h"

#include <system_error>

#include "tools/sounds/compositions.h"
#include "tools/sounds/wav_file.h"

namespace quorp::sounds {

std::vector<SoundFile> GameSounds() {
    return {
        {"title.wav", TitleMusic()},    {"music1.wav", PuzzleMusic1()},    {"music2.wav", PuzzleMusic2()},
        {"music3.wav", PuzzleMusic3()}, {"wrong.wav", WrongAnswerSound()}, {"solved.wav", SolvedLevelSound()},
        {"sample.wav", SampleSound()},
    };
}

Result<int> WriteSounds(const std::filesystem::path& outDir) {
    const std::filesystem::path folder = outDir / "sounds";
    std::error_code error;
    // With the error code overload a failure is reported in `error` instead of thrown, and a
    // folder that already exists is no error, so the tool can run again over its earlier output.
    std::filesystem::create_directories(folder, error);
    if (error) return Fail(folder.string() + ": cannot create: " + error.message());
    int written = 0;
    for (const SoundFile& sound : GameSounds()) {
        QUORP_TRY(saved, WriteWav(folder / sound.name, RenderSong(sound.song), kSampleRate));
        ++written;
    }
    return written;
}

}  // namespace quorp::sounds
