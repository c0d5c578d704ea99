#include "tools/pack/contact_sheet.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>

#include "game/model/special_characters.h"
#include "game/pack/manifest.h"
#include "game/pack/pack_layout.h"
#include "game/pack/ui_text_keys.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

using Colour = std::array<unsigned char, 3>;
constexpr Colour kPaper = {245, 240, 230}, kRed = {200, 30, 30};

// A 1024-pixel JPEG, red where `red` holds, paper elsewhere.
std::string Jpeg(const std::function<bool(int, int)>& red) {
    constexpr int side = 1024;
    std::string rgb(static_cast<std::size_t>(side) * side * 3, '\0');
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int k = 0; k < 3; ++k)
                rgb[(static_cast<std::size_t>(y) * side + x) * 3 + k] =
                    static_cast<char>((red(x, y) ? kRed : kPaper)[k]);
        }
    }
    return testing::EncodeRgbJpeg(rgb, side, side);
}

// A pack of one level a mode, each red on the left of x = 400, into the first view (x from 307 to
// 716 at 2.5), but for the hard one's: a small disc in a corner, and a plain first view.
class ContactSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write(std::string(kManifestFile), ManifestXml(PackManifest{{0, 0, 0, 0}}));
        const std::array<const char*, kModeCount> answers = {"horse", "apple", "sun", "boat"};
        for (int Lang = 0; Lang < kLanguageCount; ++Lang) {
            std::string table = "<resources>\n";
            for (std::string_view key : kUiTextKeys)
                table += "<string name=\"" + std::string(key) + "\">t</string>\n";
            for (int m = 0; m < kModeCount; ++m)
                table += "<string name=\"" + LevelAnswerKey(m, 0) + "\">" + answers[m] + "</string>\n";
            folder_.Write(TextTableFile(Lang), table + "</resources>\n");
        }
        const std::string left = Jpeg([](int x, int) { return x < 400; });
        const std::string corner =
            Jpeg([](int x, int y) { return (x - 150) * (x - 150) + (y - 150) * (y - 150) < 100 * 100; });
        for (int m = 0; m < kModeCount; ++m) {
            folder_.Write(std::string(kModeFolders[m]) + "/" + LevelPictureName(0), m == 2 ? corner : left);
        }
    }

    // The sheet's pixel at (x, y), as R, G, B.
    static Colour Pixel(cairo_surface_t* sheet, int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sheet) +
                                                                 y * cairo_image_surface_get_stride(sheet));
        return {static_cast<unsigned char>(row[x] >> 16), static_cast<unsigned char>(row[x] >> 8),
                static_cast<unsigned char>(row[x])};
    }
    static bool Near(const Colour& a, const Colour& b) {
        for (int k = 0; k < 3; ++k) {
            if (std::abs(a[k] - b[k]) > 12) return false;
        }
        return true;
    }

    testing::TempFolder folder_;
    std::ostringstream progress_;
};

TEST_F(ContactSheet, ShowsEachLevelsFirstViewBesideItsWholePicture) {
    const std::filesystem::path png = folder_.path() / "sheet.png";
    Status drawn = DrawContactSheet(folder_.path(), 2.5f, png, progress_);
    ASSERT_TRUE(drawn.ok()) << drawn.error().message;
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
    EXPECT_GE(cairo_image_surface_get_width(sheet), kSheetColumns * (2 * kSheetTile + 2 * kSheetGap));
    const int cell = cairo_image_surface_get_width(sheet) / kSheetColumns;
    const int first = kSheetGap, whole = 2 * kSheetGap + kSheetTile;  // the tiles' left edges in a cell
    const int middle = kSheetGap + kSheetTile / 2, quarter = kSheetTile / 4;
    // easy: red at the first view's left edge, paper a quarter across it (x = 409 of the picture);
    // the whole picture red a quarter across (x = 256)
    EXPECT_TRUE(Near(Pixel(sheet, first + 2, middle), kRed));
    EXPECT_TRUE(Near(Pixel(sheet, first + quarter, middle), kPaper));
    EXPECT_TRUE(Near(Pixel(sheet, whole + quarter, middle), kRed));
    EXPECT_TRUE(Near(Pixel(sheet, whole + kSheetTile / 2, middle), kPaper));
    // hard: its first view is paper only, and its label is red where the others' are dark
    EXPECT_TRUE(Near(Pixel(sheet, 2 * cell + first + kSheetTile / 2, middle), kPaper));
    auto label_has = [&](int column, const std::function<bool(const Colour&)>& test) {
        for (int y = kSheetGap + kSheetTile; y < kSheetGap + kSheetTile + 20; ++y) {
            for (int x = column * cell; x < (column + 1) * cell; ++x) {
                if (test(Pixel(sheet, x, y))) return true;
            }
        }
        return false;
    };
    auto reddish = [](const Colour& c) { return c[0] > 150 && c[1] < 80 && c[2] < 80; };
    auto dark = [](const Colour& c) { return c[0] < 60 && c[1] < 60 && c[2] < 60; };
    EXPECT_TRUE(label_has(2, reddish));
    EXPECT_FALSE(label_has(2, dark));
    EXPECT_TRUE(label_has(0, dark));
    EXPECT_FALSE(label_has(0, reddish));
    cairo_surface_destroy(sheet);
    EXPECT_NE(progress_.str().find("sheet 4/4\n"), std::string::npos) << progress_.str();
}

TEST_F(ContactSheet, TheZoomSetsTheFirstView) {
    const std::filesystem::path png = folder_.path() / "sheet.png";
    ASSERT_TRUE(DrawContactSheet(folder_.path(), 1.0f, png, progress_).ok());
    cairo_surface_t* sheet = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
    // seen whole, the first view is red a quarter across as the whole picture is
    EXPECT_TRUE(Near(Pixel(sheet, kSheetGap + kSheetTile / 4, kSheetGap + kSheetTile / 2), kRed));
    cairo_surface_destroy(sheet);
}

TEST_F(ContactSheet, SaysWhatIsWrongWithTheSheetOrThePack) {
    const std::filesystem::path png = folder_.path() / "sheet.png";
    Status unwritable =
        DrawContactSheet(folder_.path(), 2.5f, folder_.path() / "no/such/folder/sheet.png", progress_);
    ASSERT_FALSE(unwritable.ok());
    EXPECT_NE(unwritable.error().message.find("sheet.png: cannot be written"), std::string::npos)
        << unwritable.error().message;
    EXPECT_EQ(progress_.str(), "");  // refused before the work

    std::filesystem::remove(folder_.path() / kManifestFile);
    Status no_pack = DrawContactSheet(folder_.path(), 2.5f, png, progress_);
    ASSERT_FALSE(no_pack.ok());
    EXPECT_NE(no_pack.error().message.find(" is no level pack: "), std::string::npos)
        << no_pack.error().message;
    EXPECT_NE(no_pack.error().message.find("manifest.xml"), std::string::npos) << no_pack.error().message;

    SetUp();
    folder_.Write("medium/lvl1.jpg", "not a picture");
    Status broken = DrawContactSheet(folder_.path(), 2.5f, png, progress_);
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(broken.error().message.starts_with("medium/lvl1.jpg: ")) << broken.error().message;
}

}  // namespace
}  // namespace quorp
