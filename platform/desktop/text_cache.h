#pragma once
// Text labels rendered with SDL_ttf (DejaVu Sans covers every letter of the six languages),
// cached by text, size, wrap width, alignment and colour. A rendering lives as long as it is
// drawn: whatever a frame did not draw is dropped at its end.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/sdl_handles.h"
#include "platform/engine/element.h"
#include "platform/result.h"

namespace quorp {

inline constexpr const char* kDesktopFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Checks that the font opens; the message names the path and how to install it.
Status CheckFont(const std::string& path);

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, std::string fontPath)
        : renderer_(renderer), fontPath_(std::move(fontPath)) {}

    // `pixelSize` is the font size in output pixels; `wrapWidth` the width lines break at, 0 for
    // no wrapping (lines then break only at new lines). Empty when nothing can be drawn.
    RenderedText Find(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                      SDL_Color color);
    void EndFrame();

  private:
    // What a rendering depends on. Lookups go through a view of the label's text, so a frame's
    // lookups copy no strings; only a new rendering stores its text.
    template <class Text>
    struct BasicKey {
        Text text;
        int pixelSize = 0;
        int wrapWidth = 0;
        int align = 0;
        std::uint32_t color = 0;
    };
    using Key = BasicKey<std::string>;
    using KeyView = BasicKey<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(View(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.align == b.align &&
                   a.color == b.color && std::string_view(a.text) == std::string_view(b.text);
        }
    };
    static KeyView View(const Key& key) {
        return {key.text, key.pixelSize, key.wrapWidth, key.align, key.color};
    }
    struct Entry {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    TTF_Font* FontOfSize(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, FontHandle> fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> rendered_;
};

}  // namespace quorp
