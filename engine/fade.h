#pragma once
// Fades: an opacity (an image's, a label's, a whole group's) moving linearly to a target, one step
// per frame, and the wait for a fade's end.
#include <memory>

#include "engine/sequence.h"

namespace quorp {

struct Fade {
    float from = 1;
    float to = 1;
    float duration = 0;
    float elapsed = 0;
    bool realTime = false;
    // Lives as long as the fade runs: a wait for its end watches it, and the fade's element may go
    // before the wait is over.
    std::shared_ptr<const bool> running = std::make_shared<const bool>(true);
};

// `co_await engine.FadeImage(...)` (or FadeText, FadeGroup) resumes once the fade has reached its
// target, has been replaced by another fade of the same opacity, or has gone with its element.
struct WaitForFade {
    std::weak_ptr<const bool> running;  // empty: no fade runs, nothing to wait for
    bool await_ready() const noexcept { return running.expired(); }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace quorp
