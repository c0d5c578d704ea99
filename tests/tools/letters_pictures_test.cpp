// The letter pictures: one per name the puzzle screen can ask for, decodable, distinct styles,
// letters centred, and the same bytes on every run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/model/special_characters.h"
#include "tests/support/temp_folder.h"
#include "tools/letters/write_letters.h"

namespace quorp::letters {
namespace {

namespace fs = std::filesystem;

// Where the puzzle screen loads letter pictures from, below the asset folder.
constexpr const char* kPuzzleLettersPath = "streamingAssetsPath/Letters";

// Each test process writes into folders of its own: ctest runs the cases of one suite in parallel.
fs::path FreshFolder() {
    // The static list keeps each TempFolder object alive until the process ends. A local object
    // would be destroyed on return, while the caller still needs the folder behind the path.
    static std::vector<std::unique_ptr<quorp::testing::TempFolder>> folders;
    return folders.emplace_back(std::make_unique<quorp::testing::TempFolder>())->path();
}

std::string ReadBytes(const fs::path& path) {
    return quorp::testing::ReadText(path);
}

// Owns one decoded picture, converted to RGBA32 so that its bytes lie in memory as R, G, B, A on
// every platform. If the load or the conversion fails, surface is null: test it before calling At,
// which does not. The destructor may still run then, as SDL_FreeSurface accepts null.
struct Surface {
    SDL_Surface* surface;
    explicit Surface(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {
        // Rows are stepped by pitch, the row's length in bytes, which SDL may pad beyond four
        // bytes a pixel. With a pitch of 640, At(20, 80) reads from byte 80 * 640 + 20 * 4 =
        // 51280.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

class LetterPicturesTest : public ::testing::Test {
  protected:
    // Runs once per process, before the suite's first case, so the cases share one written set in
    // out_ and must not change it.
    static void SetUpTestSuite() {
        out_ = FreshFolder();
        const Result<int> written = WriteLetterPictures({out_});
        ASSERT_TRUE(written.ok()) << written.error().message;
    }
    static fs::path Picture(const std::string& name) { return out_ / kPuzzleLettersPath / (name + ".png"); }
    static inline fs::path out_;
};

// The names the puzzle screen builds: a prefix and the picture key of every character a board can
// hold in some language, plus the empty key and slot.
std::set<std::string> ExpectedNames() {
    std::set<std::string> keys;
    for (char16_t c : kFillerAlphabet) keys.insert(PictureKey(0, c));
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        // The counter is wider than char16_t on purpose: a 16-bit one would wrap from 0xFFFF to 0
        // and the loop would never end.
        for (char32_t code = 0; code <= 0xFFFF; ++code) {
            const auto c = static_cast<char16_t>(code);
            if (isSpeCar(c) && returngoodChar(lang, c)) keys.insert(PictureKey(lang, c));
        }
    }
    std::set<std::string> names = {"lettreempty", "EmptyClav", "EmptyRep"};
    for (const std::string& key : keys) {
        for (const char* prefix : {"lettre", "lettreb", "lettrevb"}) names.insert(prefix + key);
    }
    return names;
}

TEST_F(LetterPicturesTest, EveryNameTheBoardCanAskForExistsAndNothingElse) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(out_ / kPuzzleLettersPath)) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        found.insert(entry.path().stem().string());
    }
    // Comparing whole sets catches both a missing picture and a surplus one.
    EXPECT_EQ(found, ExpectedNames());
}

TEST_F(LetterPicturesTest, NamesFollowThePictureNumbersOfEachLanguage) {
    // The false rows pin the edges of the naming: a language code without a number, a number past
    // a language's last one, an uppercase letter and a raw UTF-8 accented letter have no picture.
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"lettrea", true},      {"lettrebz", true},   {"lettrex", true},     {"lettrefr0", true},
        {"lettrefr7", true},    {"lettrebfr7", true}, {"lettrevbfr7", true}, {"lettrede1", true},
        {"lettrevbpt10", true}, {"lettrebes6", true}, {"lettreen0", true},   {"lettrefr17", true},
        {"lettrefr18", true},   {"lettreen", false},  {"lettrefr", false},   {"lettreX", false},
        {"lettrefr19", false},  {"lettreit5", false}, {"lettrebde5", false}, {"lettre\xc3\xa9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(fs::exists(Picture(c.name)), c.exists) << c.name;
}

TEST_F(LetterPicturesTest, EveryPictureDecodesAsARoundedSquareTile) {
    for (const std::string& name : ExpectedNames()) {
        const Surface image(Picture(name));
        ASSERT_NE(image.surface, nullptr) << name << ": " << IMG_GetError();
        EXPECT_EQ(image.surface->w, 160) << name;
        EXPECT_EQ(image.surface->h, 160) << name;
        EXPECT_EQ(image.At(0, 0).a, 0) << name << ": the corners are cut round";
        EXPECT_EQ(image.At(159, 159).a, 0) << name;
        EXPECT_GT(image.At(80, 20).a, 0) << name << ": the face is painted";
    }
}

// Ink: pixels that differ clearly from the face colour just inside the left edge.
struct Ink {
    // The box starts inside out, so the first ink pixel sets all four sides. If none is found,
    // right stays -1, which callers can test, and height() is -1 - 160 + 1 = -160.
    int left = 160, top = 160, right = -1, bottom = -1;
    int height() const { return bottom - top + 1; }
};

Ink FindInk(const Surface& image) {
    Ink ink;
    const int faceTop = 20;
    for (int y = faceTop; y < 140; ++y) {
        // The face colour is sampled afresh in each row, so a face shaded from top to bottom does
        // not count as ink. A pixel is ink when its red, green and blue differences add up to 200
        // or more, out of a possible 765; fainter edge pixels are passed over.
        const SDL_Color face = image.At(14, y);
        for (int x = 14; x < 146; ++x) {
            const SDL_Color p = image.At(x, y);
            if (std::abs(p.r - face.r) + std::abs(p.g - face.g) + std::abs(p.b - face.b) < 200) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

TEST_F(LetterPicturesTest, LettersAreCentredOnTheTile) {
    for (const char* name : {"lettreba", "lettrebg", "lettrebx", "lettrebfr0", "lettrebfr8", "lettrebde1",
                             "lettrebfr16", "lettrefr7", "lettrevbpt10", "lettrevbq"}) {
        const Ink ink = FindInk(Surface(Picture(name)));
        ASSERT_GE(ink.right, 0) << name << ": no letter found";
        // Dividing by 2.0 keeps the half pixel: ink from 50 to 109 has its centre at 79.5. The
        // vertical tolerance is wider than the horizontal one.
        EXPECT_NEAR((ink.left + ink.right) / 2.0, 80, 3) << name;
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 80, 5) << name;
    }
}

TEST_F(LetterPicturesTest, UppercaseXIsTallerThanLowercaseX) {
    for (const auto& [upper, lower] : {std::pair{"lettrefr0", "lettrex"}, std::pair{"lettrebpt0", "lettrebx"},
                                       std::pair{"lettrevben0", "lettrevbx"}}) {
        // An uppercase picture without ink fails here too, since its height of -160 can't exceed
        // any other height plus 10.
        EXPECT_GT(FindInk(Surface(Picture(upper))).height(), FindInk(Surface(Picture(lower))).height() + 10)
            << upper << " vs " << lower;
    }
}

TEST_F(LetterPicturesTest, KeySlotAndRevealedLetterHaveDifferentColours) {
    const char* styles[] = {"lettrea", "lettreba", "lettrevba"};
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            // The point lies near the left edge at half height, to sample the face and not the
            // letter. The loops compare each pair of styles once.
            const SDL_Color a = Surface(Picture(styles[i])).At(20, 80);
            const SDL_Color b = Surface(Picture(styles[j])).At(20, 80);
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 120)
                << styles[i] << " vs " << styles[j];
        }
    }
}

TEST_F(LetterPicturesTest, TwoRunsWriteTheSameBytes) {
    // The second run needs a folder of its own, or it would overwrite the files it is compared
    // with.
    const fs::path second = FreshFolder();
    ASSERT_TRUE(WriteLetterPictures({second}).ok());
    for (const std::string& name : ExpectedNames()) {
        const std::string file = name + ".png";
        EXPECT_EQ(ReadBytes(Picture(name)), ReadBytes(second / kPuzzleLettersPath / file)) << name;
    }
}

TEST(LetterPicturesFont, AMissingFontIsReportedWithItsPathAndTheSetupScript) {
    // The second member replaces the font path that the other cases leave at its default.
    const Result<int> written = WriteLetterPictures({FreshFolder(), "/nonexistent/Missing-Bold.ttf"});
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find("/nonexistent/Missing-Bold.ttf"), std::string::npos);
    EXPECT_NE(written.error().message.find("scripts/setup"), std::string::npos);
}

}  // namespace
}  // namespace quorp::letters
