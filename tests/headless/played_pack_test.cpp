#include "platform/host/played_pack.h"

#include <gtest/gtest.h>

namespace quorp {
namespace {

// A pack's name comes from outside: whatever it holds, it stays one folder below data/packs.
TEST(PackName, IsOneSafeFolderNameWhateverTheFoldersName) {
    const std::pair<std::string, std::string> cases[] = {
        {"/photos/Été", "Été"},
        {"/photos/sub/..", "photos"},
        {"/photos/x/.", "x"},
        {"/", "_"},
        {"/photos/a\\b", "a_b"},
        {"/photos/del\x7f", "del_"},
        {"/photos/next\u0085line", "next_line"},  // a control character of the C1 range
        {"/photos/\xc3(", "_("},                  // a cut sequence loses its lead byte only
        {"/photos/\xff\xfe", "__"},
    };
    for (const auto& [pack, name] : cases) EXPECT_EQ(PackName(pack), name) << pack;
}

TEST(ProgressFolder, IsTheDataFolderForTheGamesOwnPackAndAFolderBelowPacksForAnother) {
    EXPECT_EQ(ProgressFolder("/data", ""), "/data");
    EXPECT_EQ(ProgressFolder("/data", "/photos/../../etc"), "/data/packs/etc");
    EXPECT_EQ(PlayedPackFolder("/assets", ""), "/assets/pack");
    EXPECT_EQ(PlayedPackFolder("/assets", "mine"), "mine");
}

}  // namespace
}  // namespace quorp
