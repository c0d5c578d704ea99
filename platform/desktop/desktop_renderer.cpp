#include "platform/desktop/desktop_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quorp {

namespace {

Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Rect Offset(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

SDL_RendererFlip FlipOf(const DrawItem& item) {
    return static_cast<SDL_RendererFlip>((item.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                         (item.flipY ? SDL_FLIP_VERTICAL : 0));
}

// The tint of the item's state: dimmed while its button is not interactable, darker while it is
// held and has no pressed picture to show.
Color StateTint(const DrawItem& item) {
    if (item.dimmed) return kDimmedTint;
    if (item.pressed && item.element->button->pressedPicture.empty()) return kPressedTint;
    return {};
}

void Tint(SDL_Texture* texture, Color color, float opacity, Color tint) {
    SDL_SetTextureColorMod(texture, ToByte(color.r * tint.r), ToByte(color.g * tint.g),
                           ToByte(color.b * tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(opacity * tint.a));
}

// The bounds of the three pieces across one axis, from `start`: the two borders keep their size,
// shrunk evenly when together they are longer than the whole.
std::array<float, 4> SliceBounds(float start, float length, float before, float after) {
    if (before + after > length) {
        const float shrink = length / (before + after);
        before *= shrink;
        after *= shrink;
    }
    // Whole output pixels, so neighbouring pieces neither overlap nor leave a gap.
    return {std::round(start), std::round(start + before), std::round(start + length - after),
            std::round(start + length)};
}

}  // namespace

DesktopRenderer::DesktopRenderer(SDL_Renderer* renderer, const Resources& resources, FontFiles fonts,
                                 std::function<void(const std::string&)> log, PicturesDecodedAhead* ahead)
    : renderer_(renderer),
      pictures_(renderer, resources, log, ahead),
      sprites_(renderer),
      texts_(renderer, std::move(fonts), std::move(log)) {}

void DesktopRenderer::Render(const std::vector<DrawItem>& items) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    letterbox_ = FitCanvas(width, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawBackdrop(items, width, height);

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

void DesktopRenderer::DrawBackdrop(const std::vector<DrawItem>& items, int outputWidth, int outputHeight) {
    // A window of the canvas' own shape has no room beside it.
    if (backdropLayout_.empty() || (letterbox_.left < 0.5f && letterbox_.top < 0.5f)) return;
    const auto backdrop = std::find_if(items.begin(), items.end(), [&](const DrawItem& item) {
        const Element* parent = item.element->parent();
        return item.drawsImage && parent != nullptr && parent->parent() == nullptr &&
               item.element->templateName == backdropLayout_;
    });
    if (backdrop == items.end()) return;
    const Image& image = *backdrop->element->image;
    SDL_Texture* texture = image.picture.empty() ? nullptr : pictures_.Find(image.picture);
    int pictureWidth = 0, pictureHeight = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &pictureWidth, &pictureHeight) != 0 ||
        pictureWidth <= 0 || pictureHeight <= 0)
        return;
    // Scaled to cover the output on both sides and centred: the longer side is cropped.
    const float cover = std::max(static_cast<float>(outputWidth) / pictureWidth,
                                 static_cast<float>(outputHeight) / pictureHeight);
    const SDL_FRect target{(outputWidth - pictureWidth * cover) / 2,
                           (outputHeight - pictureHeight * cover) / 2, pictureWidth * cover,
                           pictureHeight * cover};
    Tint(texture, image.color, backdrop->opacity, {});
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void DesktopRenderer::DrawImage(const DrawItem& item) {
    const Image& image = *item.element->image;
    const std::string* pressedPicture = item.pressed ? &item.element->button->pressedPicture : nullptr;
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> source;
    if (pressedPicture && !pressedPicture->empty()) {
        texture = pictures_.Find(*pressedPicture);
        if (!texture) return;
    } else if (image.sprite && image.sprite->texture) {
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
        FillRectangle(item, target, image.color);
        return;
    }
    Tint(texture, image.color, item.opacity, StateTint(item));
    if (!image.slice.IsNone()) {
        if (!source) {
            source.emplace();
            SDL_QueryTexture(texture, nullptr, nullptr, &source->w, &source->h);
        }
        DrawSliced(item, texture, *source, target, image.slice);
        return;
    }
    const SDL_FPoint pivot = PivotIn(item, target);
    SDL_RenderCopyExF(renderer_, texture, source ? &*source : nullptr, &target, -item.angle, &pivot,
                      FlipOf(item));
}

void DesktopRenderer::DrawSliced(const DrawItem& item, SDL_Texture* texture, const SDL_Rect& source,
                                 const SDL_FRect& target, const SliceBorder& border) {
    // Source pieces, top row first (texture rows run down); a border wider than the picture is cut.
    const int left = std::min(border.left, source.w);
    const int right = std::min(border.right, source.w - left);
    const int top = std::min(border.top, source.h);
    const int bottom = std::min(border.bottom, source.h - top);
    const std::array<int, 4> sourceX{source.x, source.x + left, source.x + source.w - right,
                                     source.x + source.w};
    const std::array<int, 4> sourceY{source.y, source.y + top, source.y + source.h - bottom,
                                     source.y + source.h};
    // A source pixel is a canvas unit of the element's own size: corners scale with the canvas and
    // the element, not with its rectangle.
    const float perPixelX = letterbox_.scale * std::abs(item.scale.x);
    const float perPixelY = letterbox_.scale * std::abs(item.scale.y);
    const std::array<float, 4> targetX = SliceBounds(target.x, target.w, left * perPixelX, right * perPixelX);
    const std::array<float, 4> targetY = SliceBounds(target.y, target.h, top * perPixelY, bottom * perPixelY);
    // A mirrored image takes its pieces in mirrored places.
    auto span = [](const std::array<float, 4>& bounds, int piece, bool flip) {
        std::pair<float, float> at{bounds[piece], bounds[piece + 1]};
        if (flip) at = {bounds[0] + bounds[3] - at.second, bounds[0] + bounds[3] - at.first};
        return at;
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect piece{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                 sourceY[row + 1] - sourceY[row]};
            const auto [x0, x1] = span(targetX, column, item.flipX);
            const auto [y0, y1] = span(targetY, row, item.flipY);
            const SDL_FRect placed{x0, y0, x1 - x0, y1 - y0};
            if (piece.w <= 0 || piece.h <= 0 || placed.w <= 0 || placed.h <= 0) continue;
            const SDL_FPoint pivot = PivotIn(item, placed);
            SDL_RenderCopyExF(renderer_, texture, &piece, &placed, -item.angle, &pivot, FlipOf(item));
        }
    }
}

SDL_FPoint DesktopRenderer::PivotIn(const DrawItem& item, const SDL_FRect& target) const {
    const Vec2 pivot = item.pivot + offset_;
    const PixelBox at = CanvasToOutput(letterbox_, Rect{pivot, pivot});
    return {at.x - target.x, at.y - target.y};
}

void DesktopRenderer::FillRectangle(const DrawItem& item, const SDL_FRect& target, Color color) {
    const Color tint = StateTint(item);
    const SDL_Color rgba{ToByte(color.r * tint.r), ToByte(color.g * tint.g), ToByte(color.b * tint.b),
                         ToByte(item.opacity * tint.a)};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (item.angle == 0) {
        SDL_SetRenderDrawColor(renderer_, rgba.r, rgba.g, rgba.b, rgba.a);
        SDL_RenderFillRectF(renderer_, &target);
        return;
    }
    // A turned rectangle is two triangles. Output y points down, so the turn goes the other way.
    const SDL_FPoint pivot = PivotIn(item, target);
    const Vec2 corners[] = {{0, 0}, {target.w, 0}, {target.w, target.h}, {0, target.h}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 turned = Rotate({corners[i].x - pivot.x, corners[i].y - pivot.y}, -item.angle);
        vertices[i] =
            SDL_Vertex{{target.x + pivot.x + turned.x, target.y + pivot.y + turned.y}, rgba, {0, 0}};
    }
    static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, kTriangles, 6);
}

void DesktopRenderer::DrawText(const DrawItem& item) {
    const TextLabel& label = *item.element->text;
    if (label.shadow) {
        const float shiftX = kTextShadowOffset * letterbox_.scale * std::abs(item.scale.x);
        const float shiftY = kTextShadowOffset * letterbox_.scale * std::abs(item.scale.y);
        DrawTextIn(item, *label.shadow, item.opacity * label.shadow->a, {shiftX, shiftY});
    }
    DrawTextIn(item, label.color, item.opacity, {0, 0});
}

void DesktopRenderer::DrawTextIn(const DrawItem& item, Color color, float opacity, SDL_FPoint shift) {
    const TextLabel& label = *item.element->text;
    // The label is laid out in the element's own units, then scaled, mirrored and turned with it,
    // like a picture: a tile that flips squashes and mirrors its letter.
    const float scaleX = std::abs(item.scale.x);
    const float scaleY = std::abs(item.scale.y);
    if (scaleX == 0 || scaleY == 0) return;
    PixelBox box = CanvasToOutput(letterbox_, Offset(item.rect, offset_));
    const float ownWidth = box.width / scaleX;
    const float ownHeight = box.height / scaleY;
    int pixelSize = static_cast<int>(std::lround(label.fontSize * letterbox_.scale));
    int wrapWidth = label.wrap ? std::max(1, static_cast<int>(std::lround(ownWidth))) : 0;
    SDL_Color rgb{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    RenderedText rendered = texts_.Find(label.text, label.font, pixelSize, wrapWidth, label.align, rgb);
    if (!rendered.texture) return;
    // Lines sit in the rectangle by the alignment across and centred from top to bottom.
    const auto width = static_cast<float>(rendered.width);
    const auto height = static_cast<float>(rendered.height);
    float x = 0;
    if (label.align == TextAlign::Center) x = (ownWidth - width) / 2;
    if (label.align == TextAlign::Right) x = ownWidth - width;
    float y = (ownHeight - height) / 2;
    // Mirrored, the text lands on the other side of its rectangle.
    if (item.flipX) x = ownWidth - x - width;
    if (item.flipY) y = ownHeight - y - height;
    SDL_FRect target{box.x + x * scaleX + shift.x, box.y + y * scaleY + shift.y, width * scaleX,
                     height * scaleY};
    Tint(rendered.texture, Color{}, opacity, StateTint(item));
    const SDL_FPoint pivot = PivotIn(item, target);
    SDL_RenderCopyExF(renderer_, rendered.texture, nullptr, &target, -item.angle, &pivot, FlipOf(item));
}

}  // namespace quorp
