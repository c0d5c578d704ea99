#pragma once
// Fades: an opacity (an image's, a label's, a whole group's) moving linearly to a target, one step
// per frame. WaitForFade (sequence.h) waits for a fade's end.
#include <memory>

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

}  // namespace quorp
