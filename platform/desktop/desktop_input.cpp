/*
 * Translates SDL events into calls on the sink's callbacks. Mouse and finger positions are first
 * mapped through the window metrics passed with each event, so both kinds of pointer reach the
 * sink in canvas units. Window events pass through a tracker that remembers its last answer, and
 * the sink's pause is called only when that answer changes.
 */
#include "platform/desktop/desktop_input.h"

#include "core/utf8.h"

namespace quorp {

// Two flags are kept because minimising and losing the focus can overlap. After MINIMIZED (returns
// true) and FOCUS_LOST (returns nothing), RESTORED alone still returns nothing, as the window is
// unfocused; FOCUS_GAINED then returns false.
std::optional<bool> BackgroundTracker::OnWindowEvent(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        default:
            return std::nullopt;
    }
    bool background = minimised_ || unfocused_;
    if (background == background_) return std::nullopt;
    background_ = background;
    return background;
}

// Clearing both flags means a RESTORED or FOCUS_GAINED event that arrives later finds no change
// and is not reported twice.
std::optional<bool> BackgroundTracker::BroughtBack() {
    minimised_ = false;
    unfocused_ = false;
    if (!background_) return std::nullopt;
    background_ = false;
    return false;
}

void DesktopInput::BroughtBack() {
    // The test is whether a value is present, not what it is: the value here is false, and it must
    // still reach the sink.
    if (auto background = background_.BroughtBack()) sink_.pause(*background);
}

void DesktopInput::PressAt(const WindowMetrics& metrics, float windowX, float windowY) {
    // A click on a bar beside the canvas hits nothing.
    if (auto point = WindowToCanvas(metrics, windowX, windowY)) sink_.press(*point);
}

namespace {

bool IsOwnLeftClick(const SDL_MouseButtonEvent& button) {
    // Touches also arrive as synthesised mouse clicks; the finger events already count.
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

// The sink's press, release, key, pause and quit are called unchecked, so they must be set; an
// empty std::function throws when called.
void DesktopInput::Handle(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
        case SDL_QUIT:
            sink_.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (IsOwnLeftClick(event.button))
                PressAt(metrics, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsOwnLeftClick(event.button)) {
                // Unlike a press, a release off the canvas is still passed on, as an empty
                // position, so a press begun on the canvas gets its end.
                sink_.release(WindowToCanvas(metrics, static_cast<float>(event.button.x),
                                             static_cast<float>(event.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
            // Finger positions are fractions of the window.
            PressAt(metrics, event.tfinger.x * metrics.windowWidth, event.tfinger.y * metrics.windowHeight);
            break;
        case SDL_FINGERUP:
            sink_.release(WindowToCanvas(metrics, event.tfinger.x * metrics.windowWidth,
                                         event.tfinger.y * metrics.windowHeight));
            break;
        case SDL_TEXTINPUT:
            // One text event can carry several characters; each code point becomes its own key
            // press.
            for (char32_t c : DecodeUtf8(event.text.text)) sink_.key({KeyPress::Kind::Character, c});
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                // Key repeats count here, so holding Backspace keeps deleting; the other keys act
                // once per press.
                sink_.key({KeyPress::Kind::Backspace});
            } else if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
                sink_.key({KeyPress::Kind::Escape});
            } else if (!event.key.repeat && sink_.toggleFullscreen &&
                       (event.key.keysym.sym == SDLK_F11 ||
                        (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
                sink_.toggleFullscreen();
            } else if (!event.key.repeat &&
                       (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
                // Alt+Enter lands here as a plain Enter when toggleFullscreen is not set.
                sink_.key({KeyPress::Kind::Enter});
            }
            break;
        case SDL_WINDOWEVENT:
            if (auto background = background_.OnWindowEvent(event.window.event)) sink_.pause(*background);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (sink_.vibrationDevicesChanged) sink_.vibrationDevicesChanged();
            break;
        default:
            break;
    }
}

}  // namespace quorp
