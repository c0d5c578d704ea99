#pragma once
// The driver's `wait-for`: a condition on what the app shows, checked between frames.
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/headless/headless_session.h"

namespace quorp {

struct WaitCondition {
    enum class Kind { Screen, Visible, Hidden, Message, NoMessage };
    Kind kind = Kind::Screen;
    std::string name;         // the screen's template or the element's name
    double maxSeconds = 10;   // give up after this much game time
    std::string description;  // the condition as written ("screen Title")
};

// Parses the words after `wait-for`: screen NAME | visible NAME | hidden NAME | message |
// no-message, then optionally max SECONDS.
Result<WaitCondition> ParseWaitCondition(const std::vector<std::string_view>& words);

// Whether the condition holds in the running app: a live screen of that template; a visible
// element of that name bound to a component field (the dump's "visible"); the message dialog open.
bool Holds(const WaitCondition& condition, HeadlessSession& session);

}  // namespace quorp
