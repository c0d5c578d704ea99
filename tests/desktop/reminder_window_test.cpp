// A reminder through a real notification service: the game in a window on a virtual display, a
// private session bus with dunst on it, the game sent to the background, the reminder shown by the
// daemon and its action clicked through dunstctl.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "game/screens/message/message.h"
#include "game/screens/puzzle/game_play.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"

namespace quorp {
namespace {

using desktop_test::FirstMissing;
using desktop_test::OpenTheEasyMode;
using desktop_test::VirtualDisplay;

// What a command printed, or "" when it could not run.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> chunk;
        while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) out += chunk.data();
        pclose(pipe);
    }
    return out;
}

class ReminderWindow : public VirtualDisplay {
  protected:
    void SetUp() override {
        VirtualDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (std::optional<std::string> missing =
                FirstMissing({"dbus-run-session", "dbus-send", "dunst", "dunstctl"}))
            GTEST_SKIP() << *missing << " is not installed (scripts/setup installs it)";
        StartBusWithDaemon();
    }
    void TearDown() override {
        if (daemon_ > 0) {
            kill(-daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
        VirtualDisplay::TearDown();
    }

    // dbus-run-session starts a bus of its own and runs dunst on it, which reports the bus's
    // address first; the bus ends with dunst.
    void StartBusWithDaemon() {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        daemon_ = fork();
        if (daemon_ == 0) {
            setpgid(0, 0);
            close(report[0]);
            dup2(report[1], 3);
            int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
            execlp("dbus-run-session", "dbus-run-session", "--", "sh", "-c",
                   "echo \"$DBUS_SESSION_BUS_ADDRESS\" >&3; exec 3>&-; exec dunst",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(report[1]);
        std::string address;
        char c;
        while (read(report[0], &c, 1) == 1 && c != '\n') address += c;
        close(report[0]);
        ASSERT_FALSE(address.empty()) << "dbus-run-session did not start";
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        // dunst is ready once it owns the notification service's name. The check must not start the
        // service itself: the bus would then launch a second dunst, and whichever lost the name
        // would quit, taking this bus with it when it is ours.
        const std::string owned =
            "dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus "
            "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null";
        for (int i = 0; i < 100 && Output(owned).find("true") == std::string::npos; ++i) usleep(50000);
        ASSERT_NE(Output(owned).find("true"), std::string::npos) << "dunst did not come up";
    }

    pid_t daemon_ = -1;
};

TEST_F(ReminderWindow, AReminderClickedWhileTheGameIsAwayRestoresItAndPaysItsStarsOnce) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    options_.debug = true;  // reminders 10 s apart, here sped up ten times
    const std::string shot = std::string(QUORP_BINARY_DIR) + "/desktop_reminder_paid.png";
    enum class Step { Play, Away, Clicked, Paid, Again } step = Step::Play;
    int starsBefore = -1, starsPaid = -1, starsAgain = -1;
    std::string paidText;
    std::int64_t stepFrame = 0;
    DesktopRunExtras extras;
    extras.reminderTimeScale = 10;
    extras.afterFrame = [&](DesktopFrame& frame) {
        Engine& engine = frame.engine();
        const std::int64_t n = frame.number();
        if (n == 3) return OpenTheEasyMode(engine);
        Element* screen = engine.FindWithTag("GamePlay");
        GamePlay* play = screen ? screen->GetComponent<GamePlay>() : nullptr;
        Element* dialog = engine.FindWithTag("Message");
        Message* message = dialog && !dialog->destroyPending() ? dialog->GetComponent<Message>() : nullptr;
        switch (step) {
            case Step::Play:
                if (n < 30 || !play) break;
                starsBefore = frame.engine().game().progress.GlobalStars;
                frame.Minimise();
                step = Step::Away;
                stepFrame = n;
                break;
            case Step::Away:
                if (n % 6 != 0 ||
                    Output("dunstctl count displayed").find_first_not_of("0\n") == std::string::npos)
                    break;
                EXPECT_EQ(Output("dunstctl action 0 && echo done"), "done\n");
                step = Step::Clicked;
                stepFrame = n;
                break;
            case Step::Clicked:
                if (!message) break;
                starsPaid = frame.engine().game().progress.GlobalStars;
                paidText = message->text();
                EXPECT_TRUE(frame.SaveScreenshot(shot).ok());
                message->back();
                step = Step::Paid;
                stepFrame = n;
                break;
            case Step::Paid:
                // Into the puzzle screen again, as from the title: the reminder is not paid twice.
                if (n < stepFrame + 10) break;
                engine.Destroy(*screen);
                engine.Instantiate("Puzzle");
                step = Step::Again;
                stepFrame = n;
                break;
            case Step::Again:
                if (n < stepFrame + 30) break;
                starsAgain = frame.engine().game().progress.GlobalStars;
                EXPECT_EQ(message, nullptr);
                return false;
        }
        return n < 1200;
    };
    ASSERT_EQ(RunDesktop(options_, GameApp(), extras), 0);
    ASSERT_EQ(step, Step::Again) << "the reminder was not shown, clicked or paid in time";
    EXPECT_EQ(starsPaid, starsBefore + 5) << "the first reminder gives 5 stars";
    EXPECT_EQ(paidText, "Bonus stars: 5. Your stars: " + std::to_string(starsPaid) + ".");
    EXPECT_EQ(starsAgain, starsPaid);
    EXPECT_NE(Output("dunstctl history").find("Quorp"), std::string::npos) << "shown with the game's name";
}

}  // namespace
}  // namespace quorp
