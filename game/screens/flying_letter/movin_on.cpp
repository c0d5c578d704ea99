#include "game/screens/flying_letter/movin_on.h"

#include <algorithm>

#include "engine/element.h"
#include "engine/engine.h"

namespace quorp {

namespace {
// Letters go after a second; a star stays until it lands.
constexpr float kLetterLife = 1;
}  // namespace

void MovinOn::Launch(Vec2 start, Vec2 end, int what, float speed) {
    StartPos = start;
    EndPos = end;
    What = what;
    Speed = speed;
    // ImgSprite: the element's own pictures, one per kind.
    if (element().image && What >= 0 && What < static_cast<int>(element().image->pictures.size())) {
        element().image->picture = element().image->pictures[static_cast<std::size_t>(What)];
    }
    // The letters' tint is not for a star: it flies in its own gold.
    if (element().image && What == kStar) element().image->color = Color{1, 1, 1, element().image->color.a};
    element().SetWorldPosition(StartPos);
}

void MovinOn::Start() {
    if (element().image) engine().FadeImage(element(), 0, What == kStar ? 1.5f : 0.6f);
}

void MovinOn::Update(float deltaTime) {
    t += deltaTime;
    FinalSpeed = What == kStar ? Speed : t / Speed;
    // Each step starts from where the element is now, so it slows down as it nears the end.
    const float factor = std::clamp(FinalSpeed, 0.0f, 1.0f);
    const Vec2 here = element().worldPosition();
    element().SetWorldPosition(here + (EndPos - here) * factor);
    if (t >= kLetterLife && What != kStar) {
        Element* instance = element().parent() ? element().parent()->parent() : nullptr;
        engine().Destroy(instance ? *instance : element());
    }
}

}  // namespace quorp
