// The renderer drawn into a software surface: no window or display is needed.
#include "platform/desktop/desktop_renderer.h"
#include "platform/desktop/desktop_window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "services/file_services.h"

namespace quorp {
namespace {

// Doubles as the empty background: the tests expect this colour wherever nothing is drawn, or
// where what is drawn has no opacity.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
// Canvas units have their origin in the middle and y pointing up, 1080 x 1920 in all; output
// pixels count from the top left with y pointing down.
const Rect kWholeCanvas{{-540, -960}, {540, 960}};

// Each test gets a fresh renderer, picture folder and log, so a canvas offset or a logged line
// cannot leak from one test into the next. Tests build a DrawItem by hand, render it, then read
// colours back either through At or straight from the bytes of target_.
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        // The process id keeps test processes running side by side from writing to, or deleting,
        // each other's pictures.
        assets_ = std::filesystem::temp_directory_path() / ("quorp-renderer-" + std::to_string(getpid()));
        std::filesystem::create_directories(assets_ / "pictures");
        SurfaceHandle red{SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(red.get(), (assets_ / "pictures/red.png").c_str()), 0);
        // The surface is reused for the second picture; the red one is already on disk by now.
        SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(red.get(), (assets_ / "pictures/blue.png").c_str()), 0);
        // 60 x 60 with a border of 20: the top-left corner red, the other corners white, the
        // edges green, the centre blue.
        SurfaceHandle framed{SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_RGBA32)};
        // Later fills paint over earlier ones: the whole square goes green first, and what the
        // corners and the centre leave uncovered becomes the four edges.
        auto fill = [&](int x, int y, int w, int h, Rgba c) {
            SDL_Rect area{x, y, w, h};
            SDL_FillRect(framed.get(), &area, SDL_MapRGBA(framed->format, c.r, c.g, c.b, 255));
        };
        fill(0, 0, 60, 60, kGreen);
        // The corner squares are 20 wide, so the far ones start at 60 - 20 = 40.
        for (int x : {0, 40}) {
            for (int y : {0, 40}) fill(x, y, 20, 20, x == 0 && y == 0 ? kRed : kWhite);
        }
        fill(20, 20, 20, 20, kBlue);
        ASSERT_EQ(IMG_SavePNG(framed.get(), (assets_ / "pictures/framed.png").c_str()), 0);
        // Half the canvas in both directions, so canvas (x, y) lands on output (270 + x / 2, 480 -
        // y / 2) with no bars. RGBA32 puts the bytes in the order red, green, blue, alpha on any
        // machine, which the helpers that index the pixels by channel rely on.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32));
        // The SDL renderer draws into target_ without owning it, so the surface has to outlive it.
        sdlRenderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_TRUE(sdlRenderer_);
        resources_ = std::make_unique<FileResources>(assets_);
        // Empty font files leave the choice of fonts to the defaults. Logged lines are collected
        // in log_, so that tests can count them.
        renderer_ =
            std::make_unique<DesktopRenderer>(sdlRenderer_.get(), *resources_, FontFiles{},
                                              [this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The order matters: SDL textures belong to the SDL renderer that made them, so their user
        // goes first, and fonts have to be closed before TTF_Quit. After a SetUp that failed
        // halfway this still runs, and resetting an empty pointer does nothing.
        renderer_.reset();
        sdlRenderer_.reset();
        std::filesystem::remove_all(assets_);
        TTF_Quit();
    }

    // The colour at a canvas point after the last render.
    Rgba At(Vec2 canvasPoint) {
        // A rectangle of no size converts a single point; the cast below then drops any fraction.
        // For example (285, 185) becomes 412.5, 387.5 and reads pixel 412, 387.
        PixelBox pixel = CanvasToOutput(renderer_->letterbox(), Rect{canvasPoint, canvasPoint});
        Rgba got;
        SDL_Rect one{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
        // Reads four raw bytes into the Rgba, which therefore has to be exactly red, green, blue
        // and alpha in that order. The call flushes queued drawing itself, so tests that use At
        // need no SDL_RenderFlush.
        SDL_RenderReadPixels(sdlRenderer_.get(), &one, SDL_PIXELFORMAT_RGBA32, &got, 4);
        return got;
    }

    // The item keeps the element's address, so the element must stay alive until the render is
    // over; a temporary would leave the pointer dangling.
    static DrawItem ImageItem(const Element& element, Rect rect = kWholeCanvas) {
        DrawItem item;
        item.element = &element;
        item.rect = rect;
        item.drawsImage = true;
        return item;
    }

    std::filesystem::path assets_;
    // Declared before the SDL renderer that draws into it, so it is also destroyed after it.
    SurfaceHandle target_;
    RendererHandle sdlRenderer_;
    std::unique_ptr<FileResources> resources_;
    std::unique_ptr<DesktopRenderer> renderer_;
    std::vector<std::string> log_;
};

// Allows 2 steps for the rounding of blends: half of 255 is 127.5 and may come out as 127 or 128.
// Alpha is not compared.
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
    // Tint and opacity of a half both give 255 x 0.5, about 128; dimming leaves 100 of 255. The
    // invisible case comes last on purpose of its result: the frame before it was reddish, so
    // black also shows that a render clears the previous one.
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
    // Covers output columns 220 to 320, so the probe at (300, 300) falls well outside.
    DrawItem item = ImageItem(element, Rect{{-100, -100}, {100, 100}});
    item.opacity = 0.5f;
    renderer_->Render({item});
    ExpectNear(At({0, 0}), {0, 0, 128, 255}, "inside, half transparent over black");
    ExpectNear(At({300, 300}), kBlack, "outside");
    // An empty picture name means a plain rectangle and must not be reported as a missing picture.
    EXPECT_TRUE(log_.empty());
}

TEST_F(RendererTest, MissingPictureShowsNothingAndIsLoggedOnce) {
    Element element("Missing");
    element.image = Image{};
    element.image->picture = "pictures/none";
    renderer_->Render({ImageItem(element)});
    // The second frame asks for the same missing picture again; without a memory of the failure
    // the log would grow by a line every frame.
    renderer_->Render({ImageItem(element)});
    EXPECT_EQ(At({0, 0}), kBlack);
    // Fatal on purpose: the next line indexes the log, which must hold an entry.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("pictures/none"), std::string::npos);
}

TEST_F(RendererTest, SpritesShowTheirRegionAndMirror) {
    auto texture = std::make_shared<Texture>();
    texture->width = 2;
    texture->height = 1;
    // Four bytes a pixel, row by row: 2 x 1 pixels make 8 bytes.
    texture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    texture->id = NextTextureId();
    struct Case {
        const char* what;
        PixelRect region;
        bool flipX;
        Rgba left, right;
    };
    // Stretched over the canvas, the two pixels meet at output column 270, and the probes read
    // columns 120 and 420, far from any blending at the seam. In the last case both probes must be
    // blue: red on the left would mean the region was ignored.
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
    // The clip ends at the middle of the picture, so of two points that both lie inside the
    // rectangle, only the left one may show.
    item.clip = Rect{{-100, -100}, {0, 100}};
    renderer_->Render({item});
    EXPECT_EQ(At({-50, 0}), kRed);
    EXPECT_EQ(At({50, 0}), kBlack);

    item.clip.reset();
    // Moves the picture from -100..100 to 50..250. The point at -50 must empty and the one at 200
    // must fill, which also shows that At keeps measuring from the unshifted canvas. The clip is
    // lifted first, or it would hide part of the picture.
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
            // Rows are stepped by the pitch, which may be larger than width x 4. The first byte is
            // red, enough to find white text on black.
            Uint8* p = pixels + y * surface->pitch + x * 4;
            if (p[0] > 128) {
                sum += x;
                ++count;
            }
        }
    }
    // The guard avoids dividing by zero; -1 lies below every range the alignment test accepts, so
    // text that was not drawn fails there too.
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
        // Letters outside ASCII, two bytes each in UTF-8, so the text has to be decoded and not
        // drawn byte by byte.
        element.text->text = "éœßñã";
        element.text->color = {1, 1, 1, 1};
        element.text->align = c.align;
        DrawItem item;
        item.element = &element;
        item.rect = Rect{{-540, -100}, {540, 100}};
        item.drawsText = true;
        renderer_->Render({item});
        // SDL queues its drawing; without the flush the surface, read directly below, could still
        // hold the frame before.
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
    // Counts bands of lit rows: a line begins at each lit row that follows an unlit one.
    int lines = 0;
    bool previousLit = false;
    for (int y = 0; y < target_->h; ++y) {
        bool lit = false;
        for (int x = 0; x < target_->w; ++x) {
            if (pixels[y * target_->pitch + x * 4] > 128) {
                lit = true;
                // Two pixels of slack on either side of 170..370 for the soft edges of glyphs.
                EXPECT_GE(x, 168);
                EXPECT_LE(x, 372);
            }
        }
        if (lit && !previousLit) ++lines;
        previousLit = lit;
    }
    // A lower bound, as the exact number of lines depends on the font's widths.
    EXPECT_GE(lines, 3);
}

TEST_F(RendererTest, PicturesAndRectanglesTurnAboutTheirPivot) {
    // A 400 x 40 bar whose pivot is its left end at the centre, turned a quarter: it points up.
    for (const char* picture : {"pictures/red", ""}) {
        Element element("Bar");
        element.image = Image{};
        element.image->picture = picture;
        // The plain rectangle gets its red from its colour; the picture is red already and keeps
        // the default colour, so both must give the same pixels.
        element.image->color = picture[0] ? Color{} : Color{1, 0, 0, 1};
        DrawItem item = ImageItem(element, Rect{{0, -20}, {400, 20}});
        item.pivot = {0, 0};
        // Positive angles turn counter-clockwise: the point (300, 0) on the bar goes to (0, 300).
        // The probe below the pivot would catch a turn the other way, the one to the right a bar
        // not turned at all.
        item.angle = 90;
        renderer_->Render({item});
        EXPECT_EQ(At({0, 300}), kRed) << picture;
        EXPECT_EQ(At({300, 0}), kBlack) << picture;
        EXPECT_EQ(At({0, -300}), kBlack) << picture;
    }
}

// The lit pixels of the output (red above half), as a box in output pixels; empty when none.
struct LitBox {
    // The minimums start above any pixel and the maximums below, so the first lit pixel sets all
    // four. With none lit maxX stays -1 and width() is far below zero, which makes a check such as
    // width() > 40 fail on a blank frame.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// The channel is a byte offset in the pixel, 0 for red and 2 for blue, so two differently coloured
// things in one frame can be measured apart.
LitBox LitPixels(SDL_Surface* surface, int channel = 0) {
    LitBox box;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (pixels[y * surface->pitch + x * 4 + channel] <= 128) continue;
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
        // The size takes the scale without its sign, so that the rectangle's minimum stays below
        // its maximum; the sign travels separately as the flips. A scale of (-1, 1) gives the same
        // rectangle as (1, 1), with flipX set.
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
    // Half the width at full height: the glyphs themselves are squashed, not set in a smaller font
    // or cut off.
    EXPECT_NEAR(squashed.width(), upright.width() / 2.0, 3);
    EXPECT_NEAR(squashed.height(), upright.height(), 1);

    // Mirrored, the left-aligned line lands at the right end of the rectangle.
    const LitBox mirrored = render({-1, 1}, 0);
    EXPECT_NEAR(mirrored.width(), upright.width(), 1);
    // The mirror axis is output column 270, so the line's outer ends must lie equally far from it:
    // a left end at 122 would ask for a right end at 418.
    EXPECT_NEAR(mirrored.maxX - 270, 270 - upright.minX, 2);

    // A quarter turn stands the line on its end, above the centre for a line left of it.
    const LitBox turned = render({1, 1}, -90);
    // Width and height trade places. At -90 the turn is clockwise, which carries the left end of
    // the line to the top, so all of it must stay above output row 480.
    EXPECT_NEAR(turned.height(), upright.width(), 2);
    EXPECT_NEAR(turned.width(), upright.height(), 2);
    EXPECT_LT(turned.maxY, 480);
}

// The framed picture sliced by its 20-pixel border. The output is half the canvas, so a corner of
// 20 canvas units is 10 output pixels.
std::unique_ptr<Element> Framed(Color color = {}) {
    // Callers must keep the returned pointer while they render, as the draw item refers to the
    // element by address.
    auto element = std::make_unique<Element>("Panel");
    element->image = Image{};
    element->image->picture = "pictures/framed";
    element->image->slice = {20, 20, 20, 20};
    element->image->color = color;
    return element;
}

struct Probe {
    Vec2 at;
    Rgba expected;
    const char* what;
};

TEST_F(RendererTest, ASlicedPictureKeepsItsCornersAndStretchesItsEdgesAndCentre) {
    struct Case {
        const char* what;
        Vec2 scale;  // the element's world scale: its corners grow with it
        std::vector<Probe> probes;
    };
    // At scale 1 the top-left corner covers x -300..-280 and y 180..200, so -285 lies inside it
    // and -275 just past. Stretching the picture whole would make the corner 200 units wide and
    // turn that second probe red. At scale 2 the corner reaches -260 and 160, hence the probes at
    // -265 and -255.
    const Case cases[] = {
        {"at its own size",
         {1, 1},
         {{{-285, 185}, kRed, "in the top-left corner"},
          {{-275, 185}, kGreen, "right of the corner: the top edge"},
          {{-285, 175}, kGreen, "below the corner: the left edge"},
          {{0, 195}, kGreen, "top edge, stretched"},
          {{295, 0}, kGreen, "right edge, stretched"},
          {{0, 0}, kBlue, "centre"},
          {{285, 185}, kWhite, "top-right corner"},
          {{-285, -185}, kWhite, "bottom-left corner"},
          {{285, -185}, kWhite, "bottom-right corner"},
          {{0, 250}, kBlack, "outside"}}},
        {"scaled twice",
         {2, 2},
         {{{-265, 165}, kRed, "in the top-left corner, twice as large"},
          {{-255, 185}, kGreen, "the top edge"},
          {{0, 0}, kBlue, "centre"}}},
    };
    for (const Case& c : cases) {
        auto element = Framed();
        DrawItem item = ImageItem(*element, Rect{{-300, -200}, {300, 200}});
        // Changes the thickness of the borders alone; the rectangle is already in canvas units and
        // stays 600 x 400.
        item.scale = c.scale;
        renderer_->Render({item});
        for (const Probe& p : c.probes) EXPECT_EQ(At(p.at), p.expected) << c.what << ": " << p.what;
    }
}

TEST_F(RendererTest, ASlicedPictureSmallerThanItsBordersShrinksItsCornersEvenly) {
    // 10 x 10 units scaled 8: 80 units across, against corners of 160 each; they shrink to 40.
    auto element = Framed();
    DrawItem item = ImageItem(*element, Rect{{-40, -40}, {40, 40}});
    // Each corner wants 20 x 8 = 160 units, two of them 320, where 80 are available: a factor of a
    // quarter brings each to 40. The probes below sit in the middle of the four quarters.
    item.scale = {8, 8};
    renderer_->Render({item});
    EXPECT_EQ(At({-20, 20}), kRed);
    EXPECT_EQ(At({20, 20}), kWhite);
    EXPECT_EQ(At({-20, -20}), kWhite);
    EXPECT_EQ(At({20, -20}), kWhite);
    SDL_RenderFlush(sdlRenderer_.get());
    // Only corners, red or white: the whole 40 x 40 pixels are lit in red, no edge or centre shows.
    const LitBox box = LitPixels(target_.get(), 0);
    EXPECT_EQ(box.width(), 40);
    EXPECT_EQ(box.height(), 40);
    auto* pixels = static_cast<Uint8*>(target_->pixels);
    int unlit = 0;
    for (int y = box.minY; y <= box.maxY; ++y) {
        // Green and blue have no red in them, while the red and white corners have it in full, so
        // a single pixel of edge or centre raises the count.
        for (int x = box.minX; x <= box.maxX; ++x) unlit += pixels[y * target_->pitch + x * 4] <= 128;
    }
    EXPECT_EQ(unlit, 0);
}

TEST_F(RendererTest, ASlicedPictureIsTintedMirroredAndTurnedWhole) {
    struct Case {
        const char* what;
        Color color;
        float opacity;
        bool flipX, flipY;
        float angle;
        std::vector<Probe> probes;
    };
    // The corners cover the outer 20 units, so probes at 185 hit them. The quarter turn is
    // counter-clockwise and takes (-185, 185) to (-185, -185); the white corner from the top right
    // arrives at the top left.
    const Case cases[] = {
        {"tinted", {0.5f, 1, 1, 1}, 1, false, false, 0, {{{-185, 185}, {128, 0, 0, 255}, "red corner"}}},
        {"half transparent", {}, 0.5f, false, false, 0, {{{0, 0}, {0, 0, 128, 255}, "centre"}}},
        {"mirrored across",
         {},
         1,
         true,
         false,
         0,
         {{{185, 185}, kRed, "the red corner on the right"}, {{-185, 185}, kWhite, "top-left"}}},
        {"mirrored upside down",
         {},
         1,
         false,
         true,
         0,
         {{{-185, -185}, kRed, "the red corner at the bottom"}, {{-185, 185}, kWhite, "top-left"}}},
        {"a quarter turn",
         {},
         1,
         false,
         false,
         90,
         {{{-185, -185}, kRed, "top-left turns to bottom-left"},
          {{-185, 185}, kWhite, "top-left"},
          {{0, 195}, kGreen, "top edge"},
          {{0, 0}, kBlue, "centre"}}},
    };
    for (const Case& c : cases) {
        auto element = Framed(c.color);
        // A square, so that after a quarter turn it covers the same area and the same probe points
        // still apply.
        DrawItem item = ImageItem(*element, Rect{{-200, -200}, {200, 200}});
        item.opacity = c.opacity;
        item.flipX = c.flipX;
        item.flipY = c.flipY;
        item.angle = c.angle;
        renderer_->Render({item});
        for (const Probe& p : c.probes) ExpectNear(At(p.at), p.expected, std::string(c.what) + ": " + p.what);
    }
}

TEST_F(RendererTest, AHeldButtonShowsItsPressedPictureOrIsDrawnDarker) {
    struct Case {
        const char* what;
        const char* picture;
        const char* pressedPicture;
        bool pressed;
        Rgba expected;
    };
    // Without a pressed picture the colour is darkened to 204 of 255, or 0.8. With one, the
    // picture comes out at its full blue: the swap replaces the darkening and does not add to it.
    const Case cases[] = {
        {"not held", "pictures/red", "pictures/blue", false, kRed},
        {"held, with a pressed picture", "pictures/red", "pictures/blue", true, kBlue},
        {"held, without one", "pictures/red", "", true, {204, 0, 0, 255}},
        {"a plain rectangle held", "", "", true, {204, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        Element element("Play");
        element.image = Image{};
        element.image->picture = c.picture;
        if (!c.picture[0]) element.image->color = {1, 0, 0, 1};
        element.button.emplace().pressedPicture = c.pressedPicture;
        DrawItem item = ImageItem(element);
        // The held state comes with the draw item; the element's button just names the picture to
        // swap in, empty for none.
        item.pressed = c.pressed;
        renderer_->Render({item});
        ExpectNear(At({0, 0}), c.expected, c.what);
    }
}

class TextFaceTest : public RendererTest {
  protected:
    // The lit box of a white word in `face`, drawn by a renderer with these font files.
    LitBox Drawn(FontFace face, const FontFiles& files) {
        // Replaces the fixture's renderer with one using these fonts. The log is not cleared, so
        // lines add up over several calls within one test.
        renderer_ =
            std::make_unique<DesktopRenderer>(sdlRenderer_.get(), *resources_, files,
                                              [this](const std::string& line) { log_.push_back(line); });
        Element element("Title");
        element.text = TextLabel{};
        element.text->text = "QUORP";
        element.text->font = face;
        element.text->color = {1, 1, 1, 1};
        // Kept on one line, so that the width of the box measures the face.
        element.text->wrap = false;
        DrawItem item;
        item.element = &element;
        item.rect = Rect{{-500, -200}, {500, 200}};
        item.drawsText = true;
        renderer_->Render({item});
        SDL_RenderFlush(sdlRenderer_.get());
        return LitPixels(target_.get());
    }
};

TEST_F(TextFaceTest, DisplayTextUsesItsOwnFaceAndFallsBackToBoldText) {
    const LitBox text = Drawn(FontFace::Text, {});
    const LitBox display = Drawn(FontFace::Display, {});
    ASSERT_GT(text.width(), 40);
    ASSERT_GT(display.width(), 40);
    // Both default fonts must have loaded without complaint; this also lets the count further down
    // be put down to the missing file alone.
    EXPECT_TRUE(log_.empty());
    EXPECT_GT(std::abs(display.width() - text.width()), 3) << "another face, another width";

    // The text font is given, but the display font's path does not exist, so the title has to fall
    // back to the text font in bold.
    const LitBox fallback = Drawn(FontFace::Display, {kDesktopFontPath, "/nonexistent/Comfortaa-Bold.ttf"});
    EXPECT_GT(fallback.width(), text.width()) << "DejaVu in bold is wider";
    EXPECT_NE(fallback.width(), display.width());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("/nonexistent/Comfortaa-Bold.ttf"), std::string::npos) << log_[0];
}

TEST_F(RendererTest, AShadowIsTheTextAgainDownAndToTheRight) {
    Element element("Title");
    element.text = TextLabel{};
    element.text->text = "QUORP";
    // Blue text with a red shadow: each can be measured in its own channel within the same frame.
    element.text->color = {0, 0, 1, 1};
    element.text->wrap = false;
    DrawItem item;
    item.element = &element;
    item.scale = {4, 4};  // the shadow's 3 units grow to 6 output pixels
    item.rect = Rect{{-500, -200}, {500, 200}};
    item.drawsText = true;
    renderer_->Render({item});
    SDL_RenderFlush(sdlRenderer_.get());
    // A maxX of -1 is the empty box: no red pixel anywhere.
    EXPECT_EQ(LitPixels(target_.get(), 0).maxX, -1) << "no shadow unless asked for";

    // The item points at the element, so it picks up the shadow without being rebuilt.
    element.text->shadow = Color{1, 0, 0, 1};
    renderer_->Render({item});
    SDL_RenderFlush(sdlRenderer_.get());
    const LitBox text = LitPixels(target_.get(), 2);
    const LitBox shadow = LitPixels(target_.get(), 0);
    ASSERT_GT(text.width(), 40);
    // Compares right and bottom edges, where the shadow reaches past the text and cannot be
    // covered by it: 3 units x 4 make 12 canvas units, or 6 output pixels.
    EXPECT_NEAR(shadow.maxX - text.maxX, 6, 1.5);
    EXPECT_NEAR(shadow.maxY - text.maxY, 6, 1.5);
}

}  // namespace
}  // namespace quorp
