// Image fades: an image's opacity moves linearly to a target, one step per frame.
#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.h"

namespace quorp {

namespace {

// Frame times are float steps of 1/60 s: a fade this close to its end has ended.
constexpr float kFadeEpsilon = 1e-4f;

void AdvanceFades(Element& element, float deltaTime, float unscaledDeltaTime) {
    if (element.image && element.image->fade) {
        Image& image = *element.image;
        ImageFade& fade = *image.fade;
        fade.elapsed += fade.realTime ? unscaledDeltaTime : deltaTime;
        if (fade.elapsed + kFadeEpsilon >= fade.duration) {
            image.fadeAlpha = fade.to;
            image.fade.reset();
        } else {
            image.fadeAlpha = fade.from + (fade.to - fade.from) * (fade.elapsed / fade.duration);
        }
    }
    for (const auto& child : element.children()) AdvanceFades(*child, deltaTime, unscaledDeltaTime);
}

}  // namespace

void Engine::FadeImage(Element& element, float alpha, float duration, bool ignoreTimeScale) {
    if (!element.image) throw std::logic_error("FadeImage: '" + element.name + "' has no image");
    Image& image = *element.image;
    if (duration <= 0) {
        image.fadeAlpha = alpha;
        image.fade.reset();
        return;
    }
    image.fade = ImageFade{image.fadeAlpha, alpha, duration, 0, ignoreTimeScale};
}

void Engine::RunFades() {
    AdvanceFades(*root_, deltaTime_, unscaledDeltaTime_);
}

}  // namespace quorp
