/*
 * Tests desktop services one at a time: packaged files fetched on a worker thread, the choice of
 * the data folder, random ranges and the shake of the canvas. The fetch tests share
 * MainThreadQueue, which holds the worker's callbacks until the test runs them on its own thread,
 * so both the posting thread and the order of the answers can be checked. The data folder test
 * changes the environment of the whole process and puts it back. The shake tests pass in their own
 * times and need no clock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/desktop/desktop_runner.h"
#include "platform/desktop/desktop_time_and_chance.h"
#include "platform/desktop/threaded_packaged_files.h"
#include "platform/desktop/vibration.h"
#include "tests/support/picture_bytes.h"

namespace quorp {
namespace {

// Stands in for the engine's event queue: callbacks posted from any thread, run by the test.
class MainThreadQueue {
  public:
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        // The id is taken here because Post runs on the posting thread, while the event runs later
        // on the thread that calls RunWhenPosted.
        events_.push_back({std::this_thread::get_id(), std::move(event)});
        posted_.notify_all();
    }
    // Waits for `count` posted events and runs them here; returns the threads that posted them.
    std::vector<std::thread::id> RunWhenPosted(std::size_t count) {
        std::unique_lock lock(mutex_);
        // There is no time limit: a count higher than the number of posts blocks the test for
        // good.
        posted_.wait(lock, [&] { return events_.size() >= count; });
        std::vector<std::thread::id> posters;
        for (auto& [poster, event] : events_) {
            posters.push_back(poster);
            // The mutex is still held here, so an event must not call Post on this queue.
            event();
        }
        events_.clear();
        return posters;
    }

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::pair<std::thread::id, std::function<void()>>> events_;
};

TEST(ThreadedPackagedFiles, FetchesOnAWorkerAndAnswersOnTheMainThreadInOrder) {
    auto assets = std::filesystem::temp_directory_path() / ("quorp-fetch-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "pack/easy");
    std::ofstream(assets / "pack/easy/lvl1.jpg") << "picture";
    MainThreadQueue queue;
    std::vector<std::string> answers;
    {
        ThreadedPackagedFiles files(PackFolder(assets),
                                    [&](std::function<void()> e) { queue.Post(std::move(e)); });
        const std::string root = files.streamingAssetsPath();
        auto record = [&](Result<Bytes> got) {
            answers.push_back(got ? std::string(got->begin(), got->end()) : "error");
        };
        files.Fetch(root + "/easy/lvl1.jpg", record);
        // This path climbs out of the pack and the next lies outside it. Both must answer with an
        // error, and in their turn after the picture.
        files.Fetch(root + "/../secret", record);
        files.Fetch("file:///etc/passwd", record);
        EXPECT_TRUE(answers.empty());  // nothing answers inside the call
        // The range expression is evaluated first, so the three callbacks have all run before the
        // first thread is compared.
        for (std::thread::id poster : queue.RunWhenPosted(3)) EXPECT_NE(poster, std::this_thread::get_id());
        EXPECT_EQ(files.ReadDirect("easy/lvl1.jpg").ok(), true);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"picture", "error", "error"}));
    std::filesystem::remove_all(assets);
}

TEST(ThreadedPackagedFiles, DecodesAPictureOnTheWorkerAndHandsTheTextureBack) {
    auto assets = std::filesystem::temp_directory_path() / ("quorp-fetch-jpeg-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "pack/hard");
    std::ofstream(assets / "pack/hard/lvl3.jpg", std::ios::binary) << testing::GradientJpeg(40, 30);
    // Two kinds of failure are told apart by place: this file exists but does not decode, while
    // easy/lvl3.jpg, fetched last, was never written. Both must end as an error.
    std::ofstream(assets / "pack/lvl3.jpg") << "not a picture";
    MainThreadQueue queue;
    std::vector<std::string> answers;
    {
        ThreadedPackagedFiles files(PackFolder(assets),
                                    [&](std::function<void()> e) { queue.Post(std::move(e)); });
        const std::string root = files.streamingAssetsPath();
        auto record = [&](Result<std::shared_ptr<Texture>> got) {
            answers.push_back(got ? (*got)->name + " " + std::to_string((*got)->width) + "x" +
                                        std::to_string((*got)->height)
                                  : "error");
        };
        files.FetchJpeg(root + "/hard/lvl3.jpg", "hard/lvl3.jpg", record);
        files.FetchJpeg(root + "/lvl3.jpg", "lvl3.jpg", record);
        files.FetchJpeg(root + "/easy/lvl3.jpg", "easy/lvl3.jpg", record);
        for (std::thread::id poster : queue.RunWhenPosted(3)) EXPECT_NE(poster, std::this_thread::get_id());
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"hard/lvl3.jpg 40x30", "error", "error"}));
    std::filesystem::remove_all(assets);
}

TEST(DesktopDataFolder, FollowsXdgDataHome) {
    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/ana", "/data/quorp"},
        {nullptr, "/home/ana", "/home/ana/.local/share/quorp"},
        {"", "/home/ana", "/home/ana/.local/share/quorp"},
        {"relative/path", "/home/ana", "/home/ana/.local/share/quorp"},  // only absolute paths count
    };
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied into strings before the loop, since setenv may overwrite or move the text that getenv
    // pointed to.
    std::string xdgBefore = savedXdg ? savedXdg : "", homeBefore = savedHome ? savedHome : "";
    for (const Case& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(DefaultDesktopDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // Only the null test of the old pointer is used, so a variable that was unset is unset again
    // and not left empty.
    if (savedXdg)
        setenv("XDG_DATA_HOME", xdgBefore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (savedHome) setenv("HOME", homeBefore.c_str(), 1);
}

TEST(EntropyChance, RangesStayInBoundsAndEmptyRangesGiveTheirStart) {
    EntropyChance chance;
    for (int i = 0; i < 200; ++i) {
        int n = chance.shared().Range(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
    }
    // The upper bound is excluded, so 5 to 5 holds no number; 9 to 2 below is reversed and must
    // give its start too.
    EXPECT_EQ(chance.shared().Range(5, 5), 5);
    EXPECT_EQ(chance.NewClockSeeded()->Range(9, 2), 9);
}

TEST(CanvasShake, MovesTheCanvasOnlyWhileItLasts) {
    CanvasShake shake;
    EXPECT_EQ(shake.Offset(10), Vec2{});  // never started
    shake.Start(10);
    float largest = 0;
    // Samples every 5 ms. The bound inside the loop would also hold for a canvas that never moved,
    // so the largest offset is kept to prove that it did.
    for (double t = 10; t < 10 + CanvasShake::kDuration; t += 0.005) {
        Vec2 offset = shake.Offset(t);
        EXPECT_LE(std::abs(offset.x), CanvasShake::kAmplitude);
        largest = std::max(largest, std::abs(offset.x));
    }
    EXPECT_GT(largest, CanvasShake::kAmplitude / 2);
    // The end is exclusive: exactly kDuration after the start, the canvas is back in its place.
    EXPECT_EQ(shake.Offset(10 + CanvasShake::kDuration), Vec2{});
}

// The loop draws while the shake moves the canvas, from a frame drawn before it began (the
// vibration comes in the middle of a frame) to the one that puts the canvas back.
TEST(CanvasShake, MovesFromBeforeItsStartToItsEnd) {
    CanvasShake shake;
    EXPECT_FALSE(shake.Moving(10)) << "never started";
    shake.Start(10);
    const struct {
        double at;
        bool moving;
    } cases[] = {{9.99, true},
                 {10, true},
                 {10 + CanvasShake::kDuration - 0.001, true},
                 {10 + CanvasShake::kDuration, false},
                 {11, false}};
    for (const auto& c : cases) EXPECT_EQ(shake.Moving(c.at), c.moving) << c.at;
}

}  // namespace
}  // namespace quorp
