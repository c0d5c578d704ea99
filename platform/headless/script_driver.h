#pragma once
// The headless script driver. One command a line, of at most 64 KiB; `#` at the start of a line or
// after a space starts a comment.
//
//   start                      boot the app and run its first frame
//   restart                    quit normally (preferences written), boot again on the same data
//   crash                      end abruptly (nothing written), boot again
//   tap HANDLER [ARG]          tap the centre of the visible button bound to HANDLER (and ARG;
//                              without ARG, a button with no argument), the topmost if several; fails
//                              naming what took the tap unless that button took and pressed it
//   tap? HANDLER [ARG]         the same tap, which something else may take (a covering dialog) or
//                              the button may ignore (not interactable)
//   open TEMPLATE              change to that screen as a menu does (the screens not kept alive
//                              go), then run one frame
//   type TEXT                  desktop typing: each character of TEXT is a key; {backspace},
//                              {escape} and {enter} are those keys, {{ is a "{"
//   wait SECONDS               run frames of 1/60 s for that long (rounded to whole frames)
//   frames N                   run N frames
//   wait-for COND [max S]      run frames until COND holds, failing after S seconds (10 by default):
//                              screen NAME (a live screen of that template), visible NAME or
//                              hidden NAME (an element in the dump's "visible"), message or
//                              no-message (the message dialog open or not)
//   background, foreground     the app leaves or comes back (one frame runs to deliver it)
//   away SECONDS               background, then that long without frames (the local clock and real
//                              time move on; reminders that fall due are shown), then foreground
//   notification ID DATA       the next start or foreground opens the app through that
//                              notification (DATA is the rest of the line)
//   ads latency S              ad loads asked for from now on finish after S seconds of game time
//   ads fail N                 the next N ad loads fail
//   ads earn, ads close        earn the reward of the video on show / close the ad on show (one
//                              frame runs to deliver the event)
//   dump                       print the state as one line of JSON (see dump.h)
//   expect PATH VALUE          fail unless the dump holds VALUE (JSON; other text is a string) at
//                              PATH: keys joined by dots, each maybe with [index]es
//                              (data.progress.GlobalStars, labels.TextUp[0], screens[0])
//
// A tap or typed key acts at once, between frames, as input does. An error prints
// "script:LINE: message" and ends the run with a non-zero status; when the app itself failed (an
// error escaped it), its preferences are written first, as at a quit.
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "platform/headless/headless_session.h"

namespace quorp {

// Runs the commands one line at a time over one headless session.
class ScriptDriver {
  public:
    ScriptDriver(std::ostream& out, const AppDefinition& app, const HeadlessSettings& settings)
        : out_(out), session_(app, settings) {}

    // Runs one line; an error names what went wrong.
    Status Run(std::string_view line);
    // Ends the run as a quit does, preferences written.
    Status Finish() { return session_.Quit(); }
    HeadlessSession& session() { return session_; }

  private:
    Status NeedRunning() const;
    Status Boot();
    Status RunFrames(std::int64_t count);
    // `mustReach`: fail unless the tap lands on that button and presses it.
    Status Tap(std::string_view handler, std::string_view argument, bool mustReach);
    Status WaitFor(const std::vector<std::string_view>& words);
    Status Away(std::string_view seconds);
    Status Expect(std::string_view path, std::string_view value);
    Status Type(std::string_view text);
    Status Ads(const std::vector<std::string_view>& words);

    std::ostream& out_;
    HeadlessSession session_;
};

// Runs a whole script; returns the exit status (0 when every line ran). `assetsChecked`, when
// given, waits for the verdict of the start-up check that runs beside the first boot; its error is
// the line to print.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err, const AppDefinition& app,
              const HeadlessSettings& settings, std::function<Status()> assetsChecked = {});

}  // namespace quorp
