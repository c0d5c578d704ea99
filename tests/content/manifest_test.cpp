#include "game/pack/manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorp {
namespace {

// A manifest whose medium mode (on line 4) has `count` as its NumberOfLevel.
std::string ManifestWithMediumCount(const std::string& count) {
    return "<?xml version=\"1.0\"?>\n<pack>\n<mode name=\"easy\" NumberOfLevel=\"3\"/>\n"
           "<mode name=\"medium\" NumberOfLevel=\"" +
           count +
           "\"/>\n<mode name=\"hard\" NumberOfLevel=\"3\"/>\n"
           "<mode name=\"spe\" NumberOfLevel=\"3\"/>\n</pack>\n";
}

TEST(ParseManifest, LevelCountsStayWithinTheLevelsTheSaveHolds) {
    struct Case {
        const char* count;
        const char* fault;  // the end of the message, or null when the count is taken
    };
    const Case cases[] = {
        {"0", nullptr},
        {"449", nullptr},  // 450 levels, as many as the save holds per mode
        {"450", "is more than 449, the last level index the save has room for"},
        {"2147483647", "is more than 449, the last level index the save has room for"},
        {"99999999999", "is more than 449, the last level index the save has room for"},
        {"-1", "is negative"},
        {"-2147483648", "is negative"},
        {"-99999999999", "is negative"},
        {"", "is not a level index"},
        {"12x", "is not a level index"},
        {" 12", "is not a level index"},
        {"+12", "is not a level index"},
    };
    for (const Case& c : cases) {
        std::vector<PackProblem> problems;
        const PackManifest manifest = ParseManifest(ManifestWithMediumCount(c.count), problems);
        if (!c.fault) {
            EXPECT_TRUE(problems.empty()) << c.count << ": " << Describe(problems.front());
            EXPECT_EQ(std::to_string(manifest.NumberOfLevel[1]), c.count);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.count;
        EXPECT_EQ(Describe(problems[0]), "manifest.xml:4: mode \"medium\": NumberOfLevel \"" +
                                             std::string(c.count) + "\" " + c.fault);
        EXPECT_EQ(manifest.NumberOfLevel[1], -1) << c.count;  // a refused count gives the mode no levels
    }
}

}  // namespace
}  // namespace quorp
