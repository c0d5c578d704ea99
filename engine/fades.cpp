// Fades of an image's opacity, a label's and a whole group's: one linear step per frame.
#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace quorp {

namespace {

// Frame times are float steps of 1/60 s: a fade this close to its end has ended.
constexpr float kFadeEpsilon = 1e-4f;

void Advance(std::optional<Fade>& fade, float& opacity, float deltaTime, float unscaledDeltaTime) {
    if (!fade) return;
    fade->elapsed += fade->realTime ? unscaledDeltaTime : deltaTime;
    // The end sets the target itself, so no rounding remains. For a duration of 0.5, an elapsed
    // time of 0.49995 already counts as the end.
    if (fade->elapsed + kFadeEpsilon >= fade->duration) {
        opacity = fade->to;
        fade.reset();
    } else {
        // Computed from the start value each time, so errors do not build up: from 1 to 0 over 0.5
        // s, 0.125 s in, gives 0.75.
        opacity = fade->from + (fade->to - fade->from) * (fade->elapsed / fade->duration);
    }
}

// Goes through inactive elements too, so their fades keep running.
void AdvanceFades(Element& element, float deltaTime, float unscaledDeltaTime) {
    if (element.image) Advance(element.image->fade, element.image->fadeAlpha, deltaTime, unscaledDeltaTime);
    if (element.text) Advance(element.text->fade, element.text->fadeAlpha, deltaTime, unscaledDeltaTime);
    Advance(element.groupFade, element.groupOpacity, deltaTime, unscaledDeltaTime);
    for (const auto& child : element.children()) AdvanceFades(*child, deltaTime, unscaledDeltaTime);
}

WaitForFade Start(std::optional<Fade>& fade, float& opacity, float target, float duration, bool realTime) {
    // Handles zero before Advance could divide by it. The empty result counts as expired, so a
    // wait on it is over at once.
    if (duration <= 0) {
        opacity = target;
        fade.reset();
        return {};
    }
    // Starts from the current opacity, so replacing a running fade causes no jump. The old fade's
    // token goes with it, which also ends waits on that fade.
    fade = Fade{opacity, target, duration, 0, realTime};
    return {fade->running};
}

}  // namespace

WaitForFade Engine::FadeImage(Element& element, float alpha, float duration, bool ignoreTimeScale) {
    if (!element.image) throw std::logic_error("FadeImage: '" + element.name + "' has no image");
    return Start(element.image->fade, element.image->fadeAlpha, alpha, duration, ignoreTimeScale);
}

WaitForFade Engine::FadeText(Element& element, float alpha, float duration, bool ignoreTimeScale) {
    if (!element.text) throw std::logic_error("FadeText: '" + element.name + "' has no text");
    return Start(element.text->fade, element.text->fadeAlpha, alpha, duration, ignoreTimeScale);
}

WaitForFade Engine::FadeGroup(Element& element, float opacity, float duration, bool ignoreTimeScale) {
    return Start(element.groupFade, element.groupOpacity, opacity, duration, ignoreTimeScale);
}

void Engine::RunFades() {
    AdvanceFades(*root_, deltaTime_, unscaledDeltaTime_);
}

void WaitForFade::await_suspend(Sequence::Handle handle) const {
    // The lambda holds its own copy of the weak reference, which watches the fade without keeping
    // its token alive.
    WaitUntil{[running = running] { return running.expired(); }}.await_suspend(handle);
}

}  // namespace quorp
