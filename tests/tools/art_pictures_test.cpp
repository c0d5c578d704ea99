// The UI pictures: every name the screens use is written at its size, decodes, is drawn, has round
// (see-through) corners, stretches evenly where it is nine-sliced, and comes out the same every run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tools/art/ui_pictures.h"
#include "tools/art/write_art.h"

namespace quorp::art {
namespace {

namespace fs = std::filesystem;

// Each test process writes into folders of its own: ctest runs the cases of one suite in parallel.
fs::path FreshFolder() {
    // The static vector keeps every folder until the process ends, when the TempFolder destructors
    // remove them. The pointers are needed because a TempFolder can be neither copied nor moved,
    // which a growing vector would require.
    static std::vector<std::unique_ptr<quorp::testing::TempFolder>> folders;
    return folders.emplace_back(std::make_unique<quorp::testing::TempFolder>())->path();
}

struct Size {
    int width, height;
};

// The pictures the layouts name, with the sizes they are drawn for.
const std::map<std::string, Size>& ExpectedPictures() {
    // Built once, on first use: 38 entries listed with their sizes, then 15 icons and 6 language
    // variants added in loops, 59 in all. A new picture must be entered here too, or the
    // comparison of names fails.
    static const std::map<std::string, Size> pictures = [] {
        std::map<std::string, Size> all = {
            {"Background", {1080, 1920}},   {"Panel", {160, 160}},
            {"ButtonMain", {160, 160}},     {"ButtonMainPressed", {160, 160}},
            {"ButtonSecond", {160, 160}},   {"ButtonSecondPressed", {160, 160}},
            {"ButtonGrey", {160, 160}},     {"Header", {1080, 200}},
            {"RoundButton", {200, 200}},    {"RoundButtonPressed", {200, 200}},
            {"Frame", {1000, 760}},         {"NoPicture", {1000, 760}},
            {"WinBanner", {1000, 360}},     {"ModeEasy", {900, 220}},
            {"ModeMedium", {900, 220}},     {"ModeHard", {900, 220}},
            {"ModeSpecial", {900, 220}},    {"ModeLocked", {900, 220}},
            {"Logo", {900, 360}},           {"OtherGameB", {240, 240}},
            {"OtherGameC", {240, 240}},     {"Chip", {128, 128}},
            {"ChipPressed", {128, 128}},    {"SwitchOn", {200, 110}},
            {"SwitchOff", {200, 110}},      {"StarOn", {200, 200}},
            {"StarOff", {200, 200}},        {"IconPlate", {160, 160}},
            {"PlayBadge", {96, 96}},        {"AdModes", {900, 1350}},
            {"AdGameWords", {900, 1350}},   {"AdGamePuzzle", {900, 1350}},
            {"AdGameColours", {900, 1350}}, {"AdClose", {130, 130}},
            {"AdBanner", {1080, 160}},      {"AppIcon48", {48, 48}},
            {"AppIcon128", {128, 128}},     {"AppIcon256", {256, 256}},
        };
        for (const char* icon :
             {"StarIcon", "Bulb", "Magnifier", "Lock", "Gear", "Speaker", "SpeakerOff", "MusicNote",
              "MusicOff", "Vibration", "Hand", "BackArrow", "Trophy", "Film", "Sparkles"})
            all[icon] = {160, 160};
        for (const char* lang : {"fr", "en", "de", "es", "it", "pt"})
            all[std::string("OtherGameA_") + lang] = {240, 240};
        return all;
    }();
    return pictures;
}

// Owns one decoded picture. `surface` is null when loading or converting fails, and w, h and At
// dereference it unchecked, so it has to be tested before them when the file may be absent.
struct Surface {
    SDL_Surface* surface;
    explicit Surface(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // Whatever pixel layout the file had, RGBA32 puts the bytes in the order red, green, blue,
        // alpha on any machine, which At relies on.
        surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    int w() const { return surface->w; }
    int h() const { return surface->h; }
    SDL_Color At(int x, int y) const {
        // Rows are `pitch` bytes apart, which may exceed width times 4. With a pitch of 640, pixel
        // (2, 1) starts at byte 640 + 8 = 648. The coordinates are not checked against the size.
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Sums the four channel differences, so the result runs from 0 for equal colours to 4 x 255 =
// 1020.
int Difference(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

class ArtPicturesTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test in a process, so its tests read one shared set of
    // pictures. That is why `out_` is static, and why a test that writes again takes a folder of
    // its own.
    static void SetUpTestSuite() {
        out_ = FreshFolder();
        ArtOptions options;
        options.outDir = out_;
        const Result<int> written = WriteUiPictures(options);
        ASSERT_TRUE(written.ok()) << written.error().message;
    }
    static fs::path Picture(const std::string& name) { return out_ / kUiFolder / (name + ".png"); }
    static inline fs::path out_;
};

TEST_F(ArtPicturesTest, EveryPictureIsWrittenAtItsSizeAndNothingElse) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(out_ / kUiFolder)) {
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        found.insert(entry.path().stem().string());
    }
    std::set<std::string> expected;
    for (const auto& [name, size] : ExpectedPictures()) {
        expected.insert(name);
        const Surface image(Picture(name));
        ASSERT_NE(image.surface, nullptr) << name << ": " << IMG_GetError();
        EXPECT_EQ(image.w(), size.width) << name;
        EXPECT_EQ(image.h(), size.height) << name;
    }
    // Comparing whole sets also catches a file nobody listed, which the loop over the expected
    // names cannot see.
    EXPECT_EQ(found, expected);
}

TEST_F(ArtPicturesTest, EveryPictureIsDrawnWithSomeVariety) {
    for (const auto& [name, size] : ExpectedPictures()) {
        const Surface image(Picture(name));
        ASSERT_NE(image.surface, nullptr) << name;
        int opaque = 0;
        std::set<Uint32> colours;
        // Every third pixel both ways, about a ninth of the picture, is enough for these counts
        // and keeps the large pictures quick.
        for (int y = 0; y < image.h(); y += 3) {
            for (int x = 0; x < image.w(); x += 3) {
                const SDL_Color p = image.At(x, y);
                if (p.a == 255) ++opaque;
                // The four channels are packed into one number, so two pixels count as one colour
                // only if their alpha matches too.
                colours.insert(static_cast<Uint32>(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
            }
        }
        EXPECT_GT(opaque, 0) << name;
        EXPECT_GE(colours.size(), 12u) << name << ": a flat picture";
    }
}

TEST_F(ArtPicturesTest, CornersAreSeeThroughWhereThePictureIsRound) {
    for (const auto& [name, size] : ExpectedPictures()) {
        // The background fills the screen and the ad banner a strip across it.
        if (name == "Background" || name == "AdBanner") continue;
        const Surface image(Picture(name));
        ASSERT_NE(image.surface, nullptr) << name;
        const int right = image.w() - 1, bottom = image.h() - 1;
        EXPECT_EQ(image.At(0, bottom).a, 0) << name;
        EXPECT_EQ(image.At(right, bottom).a, 0) << name;
        if (name == "Header") continue;  // flat along the top of the screen
        EXPECT_EQ(image.At(0, 0).a, 0) << name;
        EXPECT_EQ(image.At(right, 0).a, 0) << name;
    }
}

TEST_F(ArtPicturesTest, TheFrameIsOpenInTheMiddleAndTheBackgroundIsOpaque) {
    const Surface frame(Picture("Frame"));
    // The frame is 1000 x 760, so this is its exact centre; the next point, up and to the left,
    // shows that the opening is wider than a spot in the middle.
    EXPECT_EQ(frame.At(500, 380).a, 0);
    EXPECT_EQ(frame.At(200, 200).a, 0);
    const Surface background(Picture("Background"));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1079, 1919}, std::pair{540, 960}})
        EXPECT_EQ(background.At(x, y).a, 255);
}

// The first row from the top where the middle column is opaque, and the mean brightness below it.
struct Face {
    // Stays -1 until an opaque pixel is found, which is also what keeps the search loop going.
    int top = -1;
    double brightness = 0;
};

Face FaceOf(const Surface& image) {
    Face face;
    const int x = image.w() / 2;
    for (int y = 0; y < image.h() && face.top < 0; ++y) {
        if (image.At(x, y).a == 255) face.top = y;
    }
    // Each of the 40 rows adds a fortieth of its mean channel value, so the sum is already the
    // average, from 0 to 255. The picture needs an opaque pixel in its middle column with 40 rows
    // from there on, as the loop does not check the height.
    for (int y = face.top; y < face.top + 40; ++y) {
        const SDL_Color p = image.At(x, y);
        face.brightness += (p.r + p.g + p.b) / 3.0 / 40;
    }
    return face;
}

TEST_F(ArtPicturesTest, PressedLooksSitLowerAndDarker) {
    for (const char* name : {"ButtonMain", "ButtonSecond", "RoundButton", "Chip"}) {
        const Face up = FaceOf(Surface(Picture(name)));
        const Face down = FaceOf(Surface(Picture(std::string(name) + "Pressed")));
        // Rows count downwards, so a larger `top` means a lower face: an upright button starting
        // at row 10 needs its pressed look to start at row 13 or below. The next check wants the
        // pressed face more than 5 levels darker.
        EXPECT_GE(down.top - up.top, 3) << name;
        EXPECT_LT(down.brightness, up.brightness - 5) << name;
    }
}

// The rating's stars: the same shape, gold when lit and without a trace of colour when not.
TEST_F(ArtPicturesTest, TheUnlitStarIsTheLitStarInGreys) {
    const Surface on(Picture("StarOn"));
    const Surface off(Picture("StarOff"));
    ASSERT_TRUE(on.surface && off.surface);
    const SDL_Color centre = on.At(on.w() / 2, on.h() / 2);
    EXPECT_TRUE(centre.r > 230 && centre.g > 150 && centre.b < 110) << "a gold star";
    int coloured = 0;
    for (int y = 0; y < off.h(); ++y) {
        for (int x = 0; x < off.w(); ++x) {
            const SDL_Color lit = on.At(x, y), unlit = off.At(x, y);
            EXPECT_EQ(lit.a, unlit.a) << "the same shape at " << x << "," << y;
            // Invisible pixels are skipped, as their colour does not show. Red and green may
            // differ by 2 and blue may not fall below red: (150, 151, 158) passes as grey, while
            // (150, 150, 149) counts as coloured.
            if (unlit.a > 0 && (std::abs(unlit.r - unlit.g) > 2 || unlit.b < unlit.r)) ++coloured;
        }
    }
    EXPECT_EQ(coloured, 0) << "grey with a touch of blue only";
    const SDL_Color grey = off.At(off.w() / 2, off.h() / 2);
    EXPECT_TRUE(grey.r > 120 && grey.r < 220) << "a mid grey that shows on a white panel";
}

// Nine-slice drawing repeats the middle columns sideways, so they must all look alike.
TEST_F(ArtPicturesTest, NineSlicePicturesAreEvenWhereTheyStretch) {
    // Counts the pictures checked, so that the test cannot pass by skipping all of them.
    int sliced = 0;
    for (const UiPicture& picture : UiPictures()) {
        const SliceBorder& slice = picture.slice;
        if (slice.left == 0 && slice.right == 0 && slice.top == 0 && slice.bottom == 0) continue;
        ++sliced;
        // Strictly less, so at least one column remains to be stretched; top and bottom borders
        // may meet, since only columns are compared below.
        EXPECT_LT(slice.left + slice.right, picture.width) << picture.name;
        EXPECT_LE(slice.top + slice.bottom, picture.height) << picture.name;
        const Surface image(Picture(picture.name));
        ASSERT_NE(image.surface, nullptr) << picture.name;
        int worst = 0;
        for (int y = 0; y < image.h(); ++y) {
            // The first column past the left border is the reference for the others. For a width
            // of 160 with side borders of 40, columns 41 to 119 are compared with column 40, row
            // by row.
            const SDL_Color first = image.At(slice.left, y);
            for (int x = slice.left + 1; x < image.w() - slice.right; ++x)
                worst = std::max(worst, Difference(image.At(x, y), first));
        }
        EXPECT_LE(worst, 6) << picture.name << ": the stretched middle is uneven";
    }
    EXPECT_GT(sliced, 0);
}

TEST_F(ArtPicturesTest, TwoRunsWriteTheSameBytesAndTheSheetOnRequest) {
    ArtOptions options;
    options.outDir = FreshFolder();
    // The suite's shared run leaves this path unset; here it asks for the extra sheet, placed
    // beside the picture folder and not in it.
    options.sheetPath = options.outDir / "sheet.png";
    ASSERT_TRUE(WriteUiPictures(options).ok());
    for (const auto& [name, size] : ExpectedPictures()) {
        // Whole files are compared, not pixels, so a difference in the PNG encoding fails as well.
        EXPECT_EQ(quorp::testing::ReadText(Picture(name)),
                  quorp::testing::ReadText(options.outDir / kUiFolder / (name + ".png")))
            << name;
    }
    const Surface sheet(options.sheetPath);
    ASSERT_NE(sheet.surface, nullptr) << IMG_GetError();
    EXPECT_GT(sheet.w(), 1000);
}

// A plain TEST under its own suite name, because a failing font needs none of the shared pictures
// and GoogleTest does not allow TEST and TEST_F in one suite.
TEST(ArtPicturesFont, AMissingFontIsReportedWithItsPathAndTheSetupScript) {
    ArtOptions options;
    options.outDir = FreshFolder();
    options.fontPath = "/nonexistent/Missing-Bold.ttf";
    const Result<int> written = WriteUiPictures(options);
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find("/nonexistent/Missing-Bold.ttf"), std::string::npos);
    EXPECT_NE(written.error().message.find("scripts/setup"), std::string::npos);
}

}  // namespace
}  // namespace quorp::art
