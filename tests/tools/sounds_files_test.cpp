// The generated music and effects: valid 16-bit PCM WAV files of the right lengths, never
// clipping, small enough to ship, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/sounds/write_sounds.h"

namespace quorp::sounds {
namespace {

namespace fs = std::filesystem;

// Each test process writes into folders of its own: ctest runs the cases of one suite in parallel.
fs::path FreshFolder() {
    // The static list owns each TempFolder until the process ends, so a returned path keeps its
    // folder object alive behind it. Every call adds another folder, which is what gives the
    // second run of a test a place apart from the first.
    static std::vector<std::unique_ptr<quorp::testing::TempFolder>> folders;
    return folders.emplace_back(std::make_unique<quorp::testing::TempFolder>())->path();
}

std::string ReadBytes(const fs::path& path) {
    return quorp::testing::ReadText(path);
}

// Reads an unsigned little-endian number by starting at its highest byte: 0x22 0x56 gives 0x56,
// then 0x5622, which is 22050. The cast to unsigned char stops bytes from 0x80 up from
// sign-extending over the higher bits. The caller makes sure that at + size stays within the text.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Wav {
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;
    // One sample is one moment because the files are mono. For a Wav left at its defaults this is
    // 0 / 0, a NaN, which fails both length comparisons.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Checks the canonical 44-byte header of a 16-bit mono PCM file and returns its samples.
Wav ReadWav(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    Wav wav;
    EXPECT_GE(bytes.size(), 44u) << path;
    // EXPECT_GE only records the failure, so this return is what keeps the header reads below
    // within the text.
    if (bytes.size() < 44) return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
    EXPECT_EQ(Little(bytes, 4, 4), bytes.size() - 8) << path;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << path;
    EXPECT_EQ(Little(bytes, 16, 4), 16u) << path;
    EXPECT_EQ(Little(bytes, 20, 2), 1u) << path << ": PCM";
    EXPECT_EQ(Little(bytes, 22, 2), 1u) << path << ": mono";
    wav.sampleRate = Little(bytes, 24, 4);
    EXPECT_EQ(wav.sampleRate, 22050u) << path;
    EXPECT_EQ(Little(bytes, 28, 4), wav.sampleRate * 2) << path << ": byte rate";
    EXPECT_EQ(Little(bytes, 32, 2), 2u) << path << ": block align";
    EXPECT_EQ(Little(bytes, 34, 2), 16u) << path << ": bits";
    EXPECT_EQ(bytes.substr(36, 4), "data") << path;
    EXPECT_EQ(Little(bytes, 40, 4), bytes.size() - 44) << path;
    // The bound at + 1 leaves out a lone last byte that would make half a sample.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, at, 2)));
    }
    return wav;
}

// Works in int, where -32768 has the magnitude 32768, which a 16-bit sample could not hold. No
// samples give 0, which the loudness check then refuses.
int Peak(const Wav& wav) {
    int peak = 0;
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

class SoundFilesTest : public ::testing::Test {
  protected:
    // Generates the sounds once for all the cases of a process; the cases only read out_.
    static void SetUpTestSuite() {
        out_ = FreshFolder();
        const Result<int> written = WriteSounds(out_);
        ASSERT_TRUE(written.ok()) << written.error().message;
    }
    static inline fs::path out_;
};

// Both ends of the length range are allowed; `loops` picks which of the two click checks applies.
struct Expected {
    const char* file;
    double minSeconds, maxSeconds;
    bool loops;
};

constexpr Expected kSounds[] = {
    {"title.wav", 30, 40, true},     {"music1.wav", 30, 45, false},  {"music2.wav", 30, 45, false},
    {"music3.wav", 30, 45, false},   {"wrong.wav", 0.3, 0.5, false}, {"solved.wav", 0.8, 1.3, false},
    {"sample.wav", 0.2, 0.4, false},
};

TEST_F(SoundFilesTest, EachSoundIsAValidWavOfTheRightLengthAndLoudnessWithoutClipping) {
    for (const Expected& expected : kSounds) {
        const Wav wav = ReadWav(out_ / "sounds" / expected.file);
        EXPECT_GE(wav.seconds(), expected.minSeconds) << expected.file;
        EXPECT_LE(wav.seconds(), expected.maxSeconds) << expected.file;
        // EncodeWav clamps to 32767 either way, so a peak of exactly that value could be a clipped
        // one and is refused too. The lower bound is half of full scale.
        EXPECT_LT(Peak(wav), 32767) << expected.file << ": reaches full scale";
        EXPECT_GT(Peak(wav), 16384) << expected.file << ": too quiet";
    }
}

TEST_F(SoundFilesTest, NoClickWhereASoundStartsOrEnds) {
    for (const Expected& expected : kSounds) {
        const Wav wav = ReadWav(out_ / "sounds" / expected.file);
        // front() and back() below need at least one sample.
        ASSERT_FALSE(wav.samples.empty()) << expected.file;
        // The largest step between neighbours inside the sound bounds a seamless join.
        int largestStep = 0;
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        // A looping sound plays its first sample right after its last, so that jump may be no
        // larger than one already heard inside it. The others start from and end in silence, so
        // both ends must lie near zero.
        if (expected.loops) {
            EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep) << expected.file;
        } else {
            EXPECT_LT(std::abs(static_cast<int>(wav.samples.front())), 200) << expected.file;
            EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 200) << expected.file;
        }
    }
}

TEST_F(SoundFilesTest, AllSoundsTogetherStayUnderEightMegabytes) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(out_ / "sounds")) total += entry.file_size();
    // At 44100 bytes a second, the longest lengths kSounds allows come to about 177 seconds, or
    // 7.8 million bytes, below the limit of 8388608. The sum takes in files that kSounds does not
    // list.
    EXPECT_LT(total, 8u * 1024 * 1024);
}

TEST_F(SoundFilesTest, TwoRunsWriteTheSameBytes) {
    const fs::path second = FreshFolder();
    ASSERT_TRUE(WriteSounds(second).ok());
    for (const Expected& expected : kSounds) {
        EXPECT_EQ(ReadBytes(out_ / "sounds" / expected.file), ReadBytes(second / "sounds" / expected.file))
            << expected.file;
    }
}

}  // namespace
}  // namespace quorp::sounds
