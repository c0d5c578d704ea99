#include "platform/desktop/desktop_renderer.h"

#include <algorithm>
#include <cmath>

namespace quorp {

namespace {

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Rect Offset(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

void Tint(SDL_Texture* texture, Color color, float opacity, bool dimmed) {
    Color tint = dimmed ? kDimmedTint : Color{};
    SDL_SetTextureColorMod(texture, ToByte(color.r * tint.r), ToByte(color.g * tint.g),
                           ToByte(color.b * tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(opacity * tint.a));
}

}  // namespace

DesktopRenderer::DesktopRenderer(SDL_Renderer* renderer, const Resources& resources, std::string fontPath,
                                 std::function<void(const std::string&)> log)
    : renderer_(renderer),
      pictures_(renderer, resources, std::move(log)),
      sprites_(renderer),
      texts_(renderer, std::move(fontPath)) {}

void DesktopRenderer::Render(const std::vector<DrawItem>& items) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    letterbox_ = FitCanvas(width, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const Rect canvas{{-kCanvasWidth / 2, -kCanvasHeight / 2}, {kCanvasWidth / 2, kCanvasHeight / 2}};
    for (const DrawItem& item : items) {
        // Nothing is drawn on the bars beside the canvas, nor outside the masks above an item.
        const Rect clip = Intersection(canvas, item.clip ? Offset(*item.clip, offset_) : canvas);
        if (clip.IsEmpty()) continue;
        PixelBox box = CanvasToOutput(letterbox_, clip);
        SDL_Rect clipPixels{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)), 0, 0};
        clipPixels.w = static_cast<int>(std::ceil(box.x + box.width)) - clipPixels.x;
        clipPixels.h = static_cast<int>(std::ceil(box.y + box.height)) - clipPixels.y;
        SDL_RenderSetClipRect(renderer_, &clipPixels);
        if (item.drawsImage) DrawImage(item);
        if (item.drawsText) DrawText(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
}

void DesktopRenderer::DrawImage(const DrawItem& item) {
    const Image& image = *item.element->image;
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> source;
    if (image.sprite && image.sprite->texture) {
        texture = sprites_.Find(*image.sprite->texture);
        const PixelRect& region = image.sprite->region;
        source = SDL_Rect{region.x, region.y, region.width, region.height};
    } else if (!image.picture.empty()) {
        texture = pictures_.Find(image.picture);
        if (!texture) return;  // a missing picture shows nothing (the cache logs it once)
    }
    PixelBox box = CanvasToOutput(letterbox_, Offset(item.rect, offset_));
    SDL_FRect target{box.x, box.y, box.width, box.height};
    if (!texture) {
        FillRectangle(target, image.color, item.opacity, item.dimmed);
        return;
    }
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(texture, image.color, item.opacity, item.dimmed);
    SDL_RenderCopyExF(renderer_, texture, source ? &*source : nullptr, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void DesktopRenderer::FillRectangle(const SDL_FRect& target, Color color, float opacity, bool dimmed) {
    const Color tint = dimmed ? kDimmedTint : Color{};
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r * tint.r), ToByte(color.g * tint.g),
                           ToByte(color.b * tint.b), ToByte(opacity * tint.a));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer_, &target);
}

void DesktopRenderer::DrawText(const DrawItem& item) {
    const TextLabel& label = *item.element->text;
    PixelBox box = CanvasToOutput(letterbox_, Offset(item.rect, offset_));
    int pixelSize = static_cast<int>(std::lround(label.fontSize * letterbox_.scale));
    int wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::lround(box.width))) : 0;
    SDL_Color color{ToByte(label.color.r), ToByte(label.color.g), ToByte(label.color.b), 255};
    RenderedText rendered = texts_.Find(label.text, pixelSize, wrapWidth, label.align, color);
    if (!rendered.texture) return;
    // Lines sit in the rectangle by the alignment across and centred from top to bottom.
    float x = box.x;
    if (label.align == TextAlign::Center) x += (box.width - rendered.width) / 2;
    if (label.align == TextAlign::Right) x += box.width - rendered.width;
    float y = box.y + (box.height - rendered.height) / 2;
    SDL_FRect target{x, y, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
    Tint(rendered.texture, Color{}, item.opacity, item.dimmed);
    SDL_RenderCopyF(renderer_, rendered.texture, nullptr, &target);
}

}  // namespace quorp
