#pragma once
// Draws the engine's draw list with an SDL renderer: the canvas letterboxed into the output over
// a backdrop that covers the whole window, pictures by name (whole or nine-sliced), sprites of
// decoded textures, text labels in two faces with an optional shadow (all scaled, mirrored and
// turned with their elements), masks as clip rectangles, dimmed buttons and held ones.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "platform/desktop/letterbox.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/sprite_cache.h"
#include "platform/desktop/text_cache.h"

namespace quorp {

// The tint of a button that is not interactable.
inline constexpr Color kDimmedTint{0.78f, 0.78f, 0.78f, 0.5f};
// The tint of a held button that has no pressed picture.
inline constexpr Color kPressedTint{0.8f, 0.8f, 0.8f, 1};
// How far a text's shadow lies down and to the right of it, in canvas units.
inline constexpr float kTextShadowOffset = 3;

class DesktopRenderer : public Renderer {
  public:
    // `ahead`, when given, holds pictures decoded before the renderer opened; it must outlive this.
    DesktopRenderer(SDL_Renderer* renderer, const Resources& resources, FontFiles fonts,
                    std::function<void(const std::string&)> log, PicturesDecodedAhead* ahead = nullptr);

    // The layout whose picture also covers the whole window behind the canvas, cropped to its shape,
    // while an instance of it shows: a window wider or taller than the canvas shows the game's
    // background beside it, not bars. None when empty.
    void SetBackdropLayout(std::string layout) { backdropLayout_ = std::move(layout); }
    // Moves the whole canvas by this many canvas units (the vibration shake).
    void SetCanvasOffset(Vec2 offset) { offset_ = offset; }
    // Clears the output and draws the items; showing the frame is up to the window.
    void Render(const std::vector<DrawItem>& items) override;
    // Where the canvas sat in the last frame drawn.
    const Letterbox& letterbox() const { return letterbox_; }

  private:
    void DrawBackdrop(const std::vector<DrawItem>& items, int outputWidth, int outputHeight);
    void DrawImage(const DrawItem& item);
    // The nine pieces of a picture with a border, each turned about the element's pivot.
    void DrawSliced(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& source,
                    const SDL_FRect& target, const SliceBorder& border);
    void DrawText(const DrawItem& item);
    // One copy of the label in `color`, its top-left corner moved by `shift` output pixels.
    void DrawTextIn(const DrawItem& item, Color color, float opacity, SDL_FPoint shift);
    void FillRectangle(const DrawItem& item, const SDL_FRect& target, Color color);
    // The item's pivot in output pixels from the target's top-left corner: what SDL turns about.
    SDL_FPoint PivotIn(const DrawItem& item, const SDL_FRect& target) const;

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    SpriteCache sprites_;
    TextCache texts_;
    Vec2 offset_;
    Letterbox letterbox_;
    std::string backdropLayout_;
};

}  // namespace quorp
