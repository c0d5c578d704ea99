// The renderer drawn into a software surface: no window or display is needed.
#include "platform/desktop/desktop_renderer.h"
#include "platform/desktop/desktop_window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/file_services.h"

namespace quorp {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
const Rect kWholeCanvas{{-540, -960}, {540, 960}};

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        assets_ = std::filesystem::temp_directory_path() / ("quorp-renderer-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets_ / "pictures");
        SurfaceHandle red{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(red.get(), (assets_ / "pictures/red.png").c_str()), 0);
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
        sdlRenderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_TRUE(sdlRenderer_);
        resources_ = std::make_unique<FileResources>(assets_);
        renderer_ =
            std::make_unique<DesktopRenderer>(sdlRenderer_.get(), *resources_, FontFiles{},
                                              [this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        renderer_.reset();
        sdlRenderer_.reset();
        std::filesystem::remove_all(assets_);
        TTF_Quit();
    }

    // The colour at a canvas point after the last render.
    Rgba At(Vec2 canvasPoint) {
        PixelBox pixel = CanvasToOutput(renderer_->letterbox(), Rect{canvasPoint, canvasPoint});
        Rgba got;
        SDL_Rect one{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
        SDL_RenderReadPixels(sdlRenderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &got, 4);
        return got;
    }

    static DrawItem ImageItem(const Element& element, Rect rect = kWholeCanvas) {
        DrawItem item;
        item.element = &element;
        item.rect = rect;
        item.drawsImage = true;
        return item;
    }

    std::filesystem::path assets_;
    SurfaceHandle target_;
    RendererHandle sdlRenderer_;
    std::unique_ptr<FileResources> resources_;
    std::unique_ptr<DesktopRenderer> renderer_;
    std::vector<std::string> log_;
};

void ExpectNear(Rgba got, Rgba expected, const std::string& what) {
    EXPECT_NEAR(got.r, expected.r, 2) << what;
    EXPECT_NEAR(got.g, expected.g, 2) << what;
    EXPECT_NEAR(got.b, expected.b, 2) << what;
}

TEST_F(RendererTest, PictureTakesItsColourOpacityAndDimming) {
    struct Case {
        const char* what;
        Color color;
        float opacity;
        bool dimmed;
        Rgba expected;
    };
    const Case cases[] = {
        {"as it is", {1, 1, 1, 1}, 1, false, kRed},
        {"tinted", {0.5f, 1, 1, 1}, 1, false, {128, 0, 0, 255}},
        {"half transparent over black", {1, 1, 1, 1}, 0.5f, false, {128, 0, 0, 255}},
        {"dimmed button", {1, 1, 1, 1}, 1, true, {100, 0, 0, 255}},
        {"invisible", {1, 1, 1, 1}, 0, false, kBlack},
    };
    for (const Case& c : cases) {
        Element element("Picture");
        element.image = Image{};
        element.image->picture = "pictures/red";
        element.image->color = c.color;
        DrawItem item = ImageItem(element);
        item.opacity = c.opacity;
        item.dimmed = c.dimmed;
        renderer_->Render({item});
        ExpectNear(At({0, 0}), c.expected, c.what);
    }
}

TEST_F(RendererTest, AnImageWithoutPictureIsARectangleOfItsColour) {
    Element element("Backdrop");
    element.image = Image{};
    element.image->color = {0, 0, 1, 1};
    DrawItem item = ImageItem(element, Rect{{-100, -100}, {100, 100}});
    item.opacity = 0.5f;
    renderer_->Render({item});
    ExpectNear(At({0, 0}), {0, 0, 128, 255}, "inside, half transparent over black");
    ExpectNear(At({300, 300}), kBlack, "outside");
    EXPECT_TRUE(log_.empty());
}

TEST_F(RendererTest, MissingPictureShowsNothingAndIsLoggedOnce) {
    Element element("Missing");
    element.image = Image{};
    element.image->picture = "pictures/none";
    renderer_->Render({ImageItem(element)});
    renderer_->Render({ImageItem(element)});
    EXPECT_EQ(At({0, 0}), kBlack);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("pictures/none"), std::string::npos);
}

TEST_F(RendererTest, SpritesShowTheirRegionAndMirror) {
    auto texture = std::make_shared<Texture>();
    texture->width = 2;
    texture->height = 1;
    texture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    texture->id = NextTextureId();
    struct Case {
        const char* what;
        PixelRect region;
        bool flipX;
        Rgba left, right;
    };
    const Case cases[] = {
        {"whole", {0, 0, 2, 1}, false, kRed, kBlue},
        {"mirrored", {0, 0, 2, 1}, true, kBlue, kRed},
        {"right half only", {1, 0, 1, 1}, false, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        Element element("Sprite");
        element.image = Image{};
        element.image->sprite = Sprite{texture, c.region};
        DrawItem item = ImageItem(element);
        item.flipX = c.flipX;
        renderer_->Render({item});
        EXPECT_EQ(At({-300, 0}), c.left) << c.what;
        EXPECT_EQ(At({300, 0}), c.right) << c.what;
    }
}

TEST_F(RendererTest, MasksClipAndTheShakeMovesTheCanvas) {
    Element element("Picture");
    element.image = Image{};
    element.image->picture = "pictures/red";
    DrawItem item = ImageItem(element, Rect{{-100, -100}, {100, 100}});
    item.clip = Rect{{-100, -100}, {0, 100}};
    renderer_->Render({item});
    EXPECT_EQ(At({-50, 0}), kRed);
    EXPECT_EQ(At({50, 0}), kBlack);

    item.clip.reset();
    renderer_->SetCanvasOffset({150, 0});
    renderer_->Render({item});
    EXPECT_EQ(At({-50, 0}), kBlack);
    EXPECT_EQ(At({200, 0}), kRed);
}

// The mean x of the lit pixels of the output, in output pixels; -1 when nothing is lit.
float LitCentre(SDL_Surface* surface) {
    double sum = 0;
    long count = 0;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint8* p = pixels + y * surface->pitch + x * 4;
            if (p[0] > 128) {
                sum += x;
                ++count;
            }
        }
    }
    return count ? static_cast<float>(sum / count) : -1;
}

TEST_F(RendererTest, TextIsDrawnWhereItsAlignmentPutsIt) {
    struct Case {
        TextAlign align;
        float minX, maxX;  // output pixels
    };
    // The label spans the whole width (0..540); a short word sits at one side or in the middle.
    const Case cases[] = {
        {TextAlign::Left, 0, 100}, {TextAlign::Center, 220, 320}, {TextAlign::Right, 440, 540}};
    for (const Case& c : cases) {
        Element element("Label");
        element.text = TextLabel{};
        element.text->text = "éœßñã";
        element.text->color = {1, 1, 1, 1};
        element.text->align = c.align;
        DrawItem item;
        item.element = &element;
        item.rect = Rect{{-540, -100}, {540, 100}};
        item.drawsText = true;
        renderer_->Render({item});
        SDL_RenderFlush(sdlRenderer_.get());
        float centre = LitCentre(target_.get());
        EXPECT_GT(centre, c.minX) << static_cast<int>(c.align);
        EXPECT_LT(centre, c.maxX) << static_cast<int>(c.align);
    }
}

TEST_F(RendererTest, LongTextWrapsWithinItsWidth) {
    Element element("Label");
    element.text = TextLabel{};
    element.text->text = "a long sentence that cannot fit on one line of this narrow label";
    element.text->color = {1, 1, 1, 1};
    DrawItem item;
    item.element = &element;
    item.rect = Rect{{-200, -400}, {200, 400}};
    item.drawsText = true;
    renderer_->Render({item});
    SDL_RenderFlush(sdlRenderer_.get());
    // Nothing lit outside the label's columns (output x 170..370), yet several lines are drawn.
    auto* pixels = static_cast<Uint8*>(target_->pixels);
    int lines = 0;
    bool previousLit = false;
    for (int y = 0; y < target_->h; ++y) {
        bool lit = false;
        for (int x = 0; x < target_->w; ++x) {
            if (pixels[y * target_->pitch + x * 4] > 128) {
                lit = true;
                EXPECT_GE(x, 168);
                EXPECT_LE(x, 372);
            }
        }
        if (lit && !previousLit) ++lines;
        previousLit = lit;
    }
    EXPECT_GE(lines, 3);
}

TEST_F(RendererTest, PicturesAndRectanglesTurnAboutTheirPivot) {
    // A 400 x 40 bar whose pivot is its left end at the centre, turned a quarter: it points up.
    for (const char* picture : {"pictures/red", ""}) {
        Element element("Bar");
        element.image = Image{};
        element.image->picture = picture;
        element.image->color = picture[0] ? Color{} : Color{1, 0, 0, 1};
        DrawItem item = ImageItem(element, Rect{{0, -20}, {400, 20}});
        item.pivot = {0, 0};
        item.angle = 90;
        renderer_->Render({item});
        EXPECT_EQ(At({0, 300}), kRed) << picture;
        EXPECT_EQ(At({300, 0}), kBlack) << picture;
        EXPECT_EQ(At({0, -300}), kBlack) << picture;
    }
}

// The lit pixels of the output (red above half), as a box in output pixels; empty when none.
struct LitBox {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

LitBox LitPixels(SDL_Surface* surface) {
    LitBox box;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixels[y * surface->pitch + x * 4] <= 128) continue;
            box = {std::min(box.minX, x), std::min(box.minY, y), std::max(box.maxX, x),
                   std::max(box.maxY, y)};
        }
    }
    return box;
}

TEST_F(RendererTest, TextSquashesMirrorsAndTurnsWithItsElement) {
    Element element("Letter");
    element.text = TextLabel{};
    element.text->text = "QUORP";
    element.text->color = {1, 1, 1, 1};
    element.text->align = TextAlign::Left;
    element.text->wrap = false;
    // The label's own rectangle is 600 x 200 about the centre; the item carries the world scale.
    auto render = [&](Vec2 scale, float angle) {
        DrawItem item;
        item.element = &element;
        item.rect = Rect{{-300 * std::abs(scale.x), -100 * std::abs(scale.y)},
                         {300 * std::abs(scale.x), 100 * std::abs(scale.y)}};
        item.scale = scale;
        item.flipX = scale.x < 0;
        item.flipY = scale.y < 0;
        item.angle = angle;
        item.drawsText = true;
        renderer_->Render({item});
        SDL_RenderFlush(sdlRenderer_.get());
        return LitPixels(target_.get());
    };
    const LitBox upright = render({1, 1}, 0);
    ASSERT_GT(upright.width(), 40);
    EXPECT_LT(upright.minX, 270 - 100);  // left aligned: at the left of the 300 output pixels

    const LitBox squashed = render({0.5f, 1}, 0);
    EXPECT_NEAR(squashed.width(), upright.width() / 2.0, 3);
    EXPECT_NEAR(squashed.height(), upright.height(), 1);

    // Mirrored, the left-aligned line lands at the right end of the rectangle.
    const LitBox mirrored = render({-1, 1}, 0);
    EXPECT_NEAR(mirrored.width(), upright.width(), 1);
    EXPECT_NEAR(mirrored.maxX - 270, 270 - upright.minX, 2);

    // A quarter turn stands the line on its end, above the centre for a line left of it.
    const LitBox turned = render({1, 1}, -90);
    EXPECT_NEAR(turned.height(), upright.width(), 2);
    EXPECT_NEAR(turned.width(), upright.height(), 2);
    EXPECT_LT(turned.maxY, 480);
}

}  // namespace
}  // namespace quorp
