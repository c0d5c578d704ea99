/*
 * Parses the settings file the game ships with, then spoilt copies of it, and checks the values or
 * the error that come back. Each spoilt copy but one is made by a single text replacement in the
 * shipped file, so the cases depend on its exact wording. An error must name the setting at fault,
 * or the file and line when the XML itself is broken.
 */
#include "game/model/build_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorp {
namespace {

// Read from the source tree at run time. A file that cannot be opened gives an empty string.
std::string ShippedSettings() {
    std::ifstream in(std::string(QUORP_SOURCE_DIR) + "/assets/settings.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The values are pinned, so a change to one of them in settings.xml needs the same change here.
TEST(BuildSettings, TheShippedFileHoldsTheBuildValues) {
    Result<BuildSettings> settings = ParseBuildSettings(ShippedSettings(), "settings.xml");
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->GameVer, 1);
    EXPECT_EQ(settings->BeginStarsNumber, 100);
    EXPECT_FLOAT_EQ(settings->ZooMBase, 2.5f);
    EXPECT_FALSE(settings->debugMode);
    EXPECT_TRUE(settings->AdsActive);
    EXPECT_FLOAT_EQ(settings->DeZoom, 0.05f);
    EXPECT_FLOAT_EQ(settings->DezoomHelpAmount, 0.5f);
    EXPECT_FLOAT_EQ(settings->DezoomStep, 0.02f);
    EXPECT_FLOAT_EQ(settings->DeZoomSpeed, 0.02f);
}

TEST(BuildSettings, BadSettingsNameTheSetting) {
    const std::string good = ShippedSettings();
    // Replaces the first match only, so a bare value="2.5" must first occur at the setting the
    // case means. If the text is not found, std::string::replace throws, and an edit to the
    // shipped file cannot quietly turn a case into a good one.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The expected text is a fragment of the message; where it stops after "outside", the case
    // leaves the limits open. In the duplicate case the added GameVer stands first, so the shipped
    // one is the repeat.
    struct Case {
        std::string xml;
        const char* expected;
    } cases[] = {
        {replace(R"(<setting name="ZooMBase" value="2.5"/>)", ""), "'ZooMBase' is missing"},
        {replace(R"(value="2.5")", R"(value="big")"), "'ZooMBase' is not a number"},
        {replace(R"(value="2.5")", R"(value="inf")"), "'ZooMBase' is not a finite number"},
        {replace(R"(name="debugMode" value="false")", R"(name="debugMode" value="maybe")"),
         "'debugMode' must be"},
        {replace(R"(<settings>)", R"(<settings><setting name="GameVer" value="2"/>)"),
         "'GameVer' is given twice"},
        {replace(R"(<settings>)", R"(<settings><setting name="Colour" value="red"/>)"),
         "unknown setting 'Colour'"},
        {replace(R"(value="store/rate.html")", R"(value="")"), "'AndroidRateURL' is empty"},
        {"<settings><setting", "settings.xml:1"},
        {replace(R"(value="100")", R"(value="-5")"), "'BeginStarsNumber' is -5, outside 0..1000000000"},
        {replace(R"(name="GameVer" value="1")", R"(name="GameVer" value="-1")"),
         "'GameVer' is -1, outside 0.."},
        {replace(R"(value="2.5")", R"(value="0.5")"), "'ZooMBase' is 0.5, outside 1..100"},
        {replace(R"(name="DeZoomSpeed" value="0.02")", R"(name="DeZoomSpeed" value="0")"),
         "'DeZoomSpeed' is 0, outside 0.001..10"},
        {replace(R"(name="DezoomStep" value="0.02")", R"(name="DezoomStep" value="-0.02")"),
         "'DezoomStep' is -0.02, outside"},
        {replace(R"(name="DeZoom" value="0.05")", R"(name="DeZoom" value="2")"), "'DeZoom' is 2, outside"},
        {replace(R"(name="DezoomHelpAmount" value="0.5")", R"(name="DezoomHelpAmount" value="1000")"),
         "'DezoomHelpAmount' is 1000, outside"},
    };
    for (const Case& c : cases) {
        Result<BuildSettings> settings = ParseBuildSettings(c.xml, "settings.xml");
        // Stops here if the bad text was accepted, since there is then no error to read below.
        ASSERT_FALSE(settings.ok()) << c.expected;
        EXPECT_NE(settings.error().message.find(c.expected), std::string::npos) << settings.error().message;
    }
}

}  // namespace
}  // namespace quorp
