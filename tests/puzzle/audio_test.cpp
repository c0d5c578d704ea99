// The puzzle screen's music: the tracks in a cyclic shuffle, each one after the last one's end
// plus half a second (the test pack has no sound files, so every track is 0 s long).
#include <gtest/gtest.h>

#include <set>

#include "tests/puzzle/puzzle_screen.h"

namespace quorp {
namespace {

using testing::PuzzleScreen;

TEST(PuzzleMusic, PlaysTheShuffledTracksInACycleHalfASecondApart) {
    PuzzleScreen screen;
    const std::size_t before = screen.session().session().audio().musicPlays().size();
    screen.Open(0);
    // The puzzle's own tracks: the title screen of start-up may play its music first.
    auto played = [&] {
        const std::vector<std::string>& all = screen.session().session().audio().musicPlays();
        std::vector<std::string> tracks;
        for (auto it = all.begin() + static_cast<std::ptrdiff_t>(before); it != all.end(); ++it) {
            if (it->starts_with("sounds/music")) tracks.push_back(*it);
        }
        return tracks;
    };
    ASSERT_EQ(played().size(), 1u);
    screen.Seconds(0.45f);
    EXPECT_EQ(played().size(), 1u);
    screen.Seconds(1.1f);
    const std::vector<std::string> tracks = played();
    ASSERT_EQ(tracks.size(), 4u);
    const std::vector<std::string> listed = {"sounds/music1", "sounds/music2", "sounds/music3"};
    EXPECT_EQ(std::set<std::string>(tracks.begin(), tracks.begin() + 3),
              std::set<std::string>(listed.begin(), listed.end()));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(tracks[i], listed[i]) << "a cyclic shuffle moves every track";
    EXPECT_EQ(tracks[3], tracks[0]);
}

TEST(PuzzleMusic, StaysQuietWhenMusicIsOff) {
    PuzzleScreen screen;
    screen.data().progress.OptionMusic = false;
    const std::size_t before = screen.session().session().audio().musicPlays().size();
    screen.Open(0);
    screen.Seconds(2);
    EXPECT_EQ(screen.session().session().audio().musicPlays().size(), before);
}

}  // namespace
}  // namespace quorp
