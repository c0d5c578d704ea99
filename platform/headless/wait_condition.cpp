/*
 * Parses the words of a wait into a condition and tests that condition against the session as it
 * stands. Holds runs no frames and keeps nothing between calls, so its caller has to repeat it and
 * measure the time against maxSeconds.
 */
#include "platform/headless/wait_condition.h"

#include <algorithm>
#include <charconv>

#include "platform/headless/visibility.h"

namespace quorp {
namespace {

// 1,641,600 seconds, which is 98,496,000 frames of 1/60 s.
constexpr double kLongestWait = 19 * 24 * 3600;  // as for wait

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

bool MessageOpen(HeadlessSession& session) {
    const AppDefinition& app = session.app();
    // An app without dumpMessage counts as having no message open, so no-message holds at once.
    return app.dumpMessage && !app.dumpMessage(session.engine()).is_null();
}

}  // namespace

Result<WaitCondition> ParseWaitCondition(const std::vector<std::string_view>& words) {
    const Error usage = Fail(
        "wait-for takes screen NAME, visible NAME, hidden NAME, message or no-message, then "
        "optionally max SECONDS");
    std::vector<std::string_view> condition = words;
    WaitCondition parsed;
    // The limit comes off the end first, so the rest can be matched by its exact number of words:
    // "visible Play max 3" leaves "visible Play" and 3 seconds.
    if (condition.size() >= 2 && condition[condition.size() - 2] == "max") {
        const std::string_view text = condition.back();
        double seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The parse stops at the first character that does not fit, so "5s" is caught only by
        // comparing the end.
        if (error != std::errc() || end != text.data() + text.size())
            return Fail("the longest wait must be a number, got '" + std::string(text) + "'");
        // Negating the range also rejects NaN, for which both comparisons are false.
        if (!(seconds >= 0 && seconds <= kLongestWait))
            return Fail("the longest wait must be from 0 to 19 days");
        parsed.maxSeconds = seconds;
        condition.resize(condition.size() - 2);
    }
    if (condition.empty()) return usage;
    const std::string_view kind = condition[0];
    if ((kind == "message" || kind == "no-message") && condition.size() == 1) {
        parsed.kind = kind == "message" ? WaitCondition::Kind::Message : WaitCondition::Kind::NoMessage;
    } else if ((kind == "screen" || kind == "visible" || kind == "hidden") && condition.size() == 2) {
        parsed.kind = kind == "screen"    ? WaitCondition::Kind::Screen
                      : kind == "visible" ? WaitCondition::Kind::Visible
                                          : WaitCondition::Kind::Hidden;
        parsed.name = std::string(condition[1]);
    } else {
        return usage;
    }
    // Joined after the limit was cut off, so the description holds the condition alone.
    parsed.description = Joined(condition);
    return parsed;
}

bool Holds(const WaitCondition& condition, HeadlessSession& session) {
    const Engine& engine = session.engine();
    switch (condition.kind) {
        case WaitCondition::Kind::Screen: {
            const std::vector<Element*> screens = engine.screens();
            return std::any_of(screens.begin(), screens.end(), [&](const Element* screen) {
                // A screen that is closing may still be listed, but does not count.
                return !screen->destroyPending() && screen->templateName == condition.name;
            });
        }
        case WaitCondition::Kind::Visible:
        case WaitCondition::Kind::Hidden: {
            const std::vector<const Element*> visible = VisibleBoundElements(engine);
            const bool seen = std::any_of(visible.begin(), visible.end(), [&](const Element* element) {
                return element->name == condition.name;
            });
            // Hidden is the exact opposite of visible, so a name that no element bears holds as
            // hidden at once.
            return seen == (condition.kind == WaitCondition::Kind::Visible);
        }
        case WaitCondition::Kind::Message:
            return MessageOpen(session);
        case WaitCondition::Kind::NoMessage:
            return !MessageOpen(session);
    }
    return false;
}

}  // namespace quorp
