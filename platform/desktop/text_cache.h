#pragma once
// Text labels rendered with SDL_ttf, cached by text, face, size, wrap width, alignment and colour.
// Running text is in DejaVu Sans (it covers every letter of the six languages), titles and buttons
// in Comfortaa Bold. A rendering lives as long as it is drawn: whatever a frame did not draw is
// dropped at its end.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/result.h"
#include "engine/element.h"
#include "platform/desktop/sdl_handles.h"

namespace quorp {

inline constexpr const char* kDesktopFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDesktopDisplayFontPath =
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Checks that the font opens; the message names the path and how to install it.
Status CheckFont(const std::string& path);

struct FontFiles {
    std::string text = kDesktopFontPath;
    std::string display = kDesktopDisplayFontPath;
};

struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    // A display font that does not open is logged once; its texts are then drawn in the text font,
    // in bold, since the game must still run.
    TextCache(SDL_Renderer* renderer, FontFiles files, std::function<void(const std::string&)> log)
        : renderer_(renderer), files_(std::move(files)), log_(std::move(log)) {}

    // `pixelSize` is the font size in output pixels; `wrapWidth` the width lines break at, 0 for
    // no wrapping (lines then break only at new lines). Empty when nothing can be drawn.
    RenderedText Find(const std::string& text, FontFace face, int pixelSize, int wrapWidth, TextAlign align,
                      SDL_Color color);
    void EndFrame();

  private:
    // What a rendering depends on. Lookups go through a view of the label's text, so a frame's
    // lookups copy no strings; only a new rendering stores its text.
    template <class Text>
    struct BasicKey {
        Text text;
        int face = 0;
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
            return a.face == b.face && a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth &&
                   a.align == b.align && a.color == b.color &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    static KeyView View(const Key& key) {
        return {key.text, key.face, key.pixelSize, key.wrapWidth, key.align, key.color};
    }
    struct Entry {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    TTF_Font* FontOf(FontFace face, int pixelSize);

    SDL_Renderer* renderer_;
    FontFiles files_;
    std::function<void(const std::string&)> log_;
    bool displayMissing_ = false;  // logged; display texts use the text font in bold
    std::map<std::pair<FontFace, int>, FontHandle> fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> rendered_;
};

}  // namespace quorp
