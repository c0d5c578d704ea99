#include "platform/desktop/desktop_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "services/file_services.h"

namespace quorp {
namespace {

// A silent 16-bit WAV file of `seconds` at `rate` Hz and `channels` channels.
void WriteWav(const std::filesystem::path& path, int rate, int channels, double seconds) {
    auto dataBytes = static_cast<std::uint32_t>(rate * seconds) * channels * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "data";
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), silence.size());
}

class AudioTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // "dummy" is a device that plays nowhere; "none" is no device at all.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        assets_ = std::filesystem::temp_directory_path() / ("quorp-audio-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets_ / "sounds");
        WriteWav(assets_ / "sounds/half.wav", 22050, 1, 0.5);
        WriteWav(assets_ / "sounds/two.wav", 48000, 2, 2.0);
        resources_ = std::make_unique<FileResources>(assets_);
    }
    // A music player on the two-second sound and an effects player on the half-second one.
    struct Players {
        std::unique_ptr<AudioPlayer> music, effects;
    };
    static Players MusicAndEffects(DesktopAudio& audio) {
        Players players{audio.CreatePlayer(AudioRole::Music), audio.CreatePlayer(AudioRole::Effects)};
        players.music->SetClip(audio.LoadClip("sounds/two"));
        players.effects->SetClip(audio.LoadClip("sounds/half"));
        return players;
    }
    void TearDown() override {
        resources_.reset();
        std::filesystem::remove_all(assets_);
        unsetenv("SDL_AUDIODRIVER");
    }
    std::filesystem::path assets_;
    std::unique_ptr<FileResources> resources_;
    std::vector<std::string> log_;
};

TEST_P(AudioTest, ClipLengthsComeFromTheSound) {
    int vibrations = 0;
    DesktopAudio audio(
        *resources_, [&] { ++vibrations; }, [&](const std::string& l) { log_.push_back(l); });
    EXPECT_NEAR(audio.LoadClip("sounds/half").length, 0.5, 0.01);
    EXPECT_NEAR(audio.LoadClip("sounds/two").length, 2.0, 0.01);
    AudioClip missing = audio.LoadClip("sounds/none");
    EXPECT_FALSE(missing.valid());
    EXPECT_NE(log_.back().find("sounds/none"), std::string::npos);
    audio.Vibrate();
    EXPECT_EQ(vibrations, 1);
}

TEST_P(AudioTest, EachPlayerPlaysAndStopsItsOwnSound) {
    DesktopAudio audio(
        *resources_, [] {}, [&](const std::string& l) { log_.push_back(l); });
    auto [music, effects] = MusicAndEffects(audio);
    music->Play();
    effects->Play();
    EXPECT_EQ(music->isPlaying(), audio.hasDevice());
    EXPECT_EQ(effects->isPlaying(), audio.hasDevice());
    effects->Stop();
    EXPECT_FALSE(effects->isPlaying());
    EXPECT_EQ(music->isPlaying(), audio.hasDevice());
    EXPECT_EQ(music->clip().name, "sounds/two");
}

// The game's sounds are 22050 Hz mono: they load as they are, without a conversion that would make
// the start wait and hold the music four times over.
TEST_P(AudioTest, ASoundInTheGamesFormatLoadsUnconverted) {
    DesktopAudio audio(
        *resources_, [] {}, [&](const std::string& l) { log_.push_back(l); });
    audio.LoadClip("sounds/half");
    if (!audio.hasDevice()) return;
    const Mix_Chunk* chunk = audio.ChunkOf("sounds/half");
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->alen, 22050u / 2 * 2);  // half a second of 16-bit samples, one channel
}

TEST_P(AudioTest, PausedSoundsHoldTheirPlaceAndGoOnTogether) {
    DesktopAudio audio(
        *resources_, [] {}, [&](const std::string& l) { log_.push_back(l); });
    auto [music, effects] = MusicAndEffects(audio);
    music->Play();
    audio.SetPaused(true);
    effects->Play();  // started while minimised: it waits too
    // The mixer is asked only while its device is open: closed, it may still count the channels
    // of a device an earlier test closed, and reads them.
    const bool device = audio.hasDevice();
    if (device) {
        EXPECT_EQ(Mix_Paused(-1), 2);
    }
    EXPECT_EQ(music->isPlaying(), device) << "a held sound is not over";
    audio.SetPaused(false);
    if (device) {
        EXPECT_EQ(Mix_Paused(-1), 0);
    }
    EXPECT_EQ(music->isPlaying(), device);
    EXPECT_EQ(effects->isPlaying(), device);
}

// The device opens on a worker from the start: what needs it waits for it, an audio dropped while
// it opens ends cleanly, and a missing device is told once per audio.
TEST_P(AudioTest, TheDeviceOpeningBesideTheStartIsWaitedForAndAMissingOneToldOnce) {
    auto log = [&](const std::string& l) { log_.push_back(l); };
    {
        DesktopAudio dropped(
            *resources_, [] {}, log);
    }
    DesktopAudio audio(
        *resources_, [] {}, log);
    EXPECT_NEAR(audio.LoadClip("sounds/half").length, 0.5, 0.01);
    const bool device = std::string(GetParam()) == "dummy";
    EXPECT_EQ(audio.hasDevice(), device);
    EXPECT_EQ(audio.ChunkOf("sounds/half") != nullptr, device);
    const auto told = std::count_if(log_.begin(), log_.end(), [](const std::string& line) {
        return line.starts_with("no audio device, the game plays silently: ");
    });
    EXPECT_EQ(told, device ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, ::testing::Values("dummy", "none"));

}  // namespace
}  // namespace quorp
