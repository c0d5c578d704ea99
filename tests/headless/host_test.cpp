// A host of its own (a browser's page, say) drives the app through Host one frame at a time.
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_packaged_files.h"
#include "platform/headless/recording_analytics.h"
#include "platform/headless/recording_notifications.h"
#include "platform/headless/scripted_ads.h"
#include "platform/headless/seeded_chance.h"
#include "platform/host/app_layouts.h"
#include "services/file_services.h"
#include "tests/headless/sample_session.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

// The services a backend supplies, from the headless backend's parts.
struct SampleServices {
    explicit SampleServices(const std::filesystem::path& dataFolder)
        : preferences(dataFolder / kPreferencesFileName), folder(dataFolder) {}
    HeadlessApp app{"en"};
    FileResources resources{testing::SampleAssets()};
    HeadlessAudio audio{resources};
    FilePreferences preferences;
    FileDataFolder folder;
    HeadlessPackagedFiles packagedFiles{testing::SampleAssets()};
    HeadlessClock clock;
    SeededChance chance{1};
    ScriptedAdClient ads;
    RecordingNotifications notifications{clock};
    RecordingAnalytics analytics;
    Services services{app,   audio,  preferences, folder,        packagedFiles, resources,
                      clock, chance, ads,         notifications, analytics};
};

TEST(Host, BootsStepsAndEndsTheAppInTheGamesOrder) {
    testing::TempFolder data;
    const AppDefinition app = sample::SampleApp();
    AppLayouts layouts(app, testing::SampleAssets() / "screens");
    ASSERT_TRUE(layouts.LoadAll().ok());
    std::vector<bool> attached;  // true: told of an engine; false: told it goes
    Host host(app, [&](Engine* engine) { attached.push_back(engine != nullptr); });

    for (int boot = 0; boot < 2; ++boot) {  // the second is a restart on the same data
        SampleServices parts(data.path());
        ASSERT_TRUE(parts.preferences.Load().ok());
        EXPECT_EQ(parts.preferences.GetInt("Boots"), boot);
        host.Boot(parts.services, layouts.templates());
        ASSERT_TRUE(host.running());
        EXPECT_EQ(host.engine().screens().size(), 1u);  // the first screen is made at the boot
        for (int frame = 0; frame < 3; ++frame) host.RunFrame(1.0 / 60);
        EXPECT_EQ(host.engine().frameCount(), 3);

        parts.preferences.SetInt("Boots", boot + 1);
        EXPECT_FALSE(host.quitRequested());
        parts.app.Quit();
        EXPECT_TRUE(host.quitRequested());
        ASSERT_TRUE(host.Quit().ok());
        EXPECT_FALSE(host.running());
        EXPECT_TRUE(host.inBackgroundAsTold());  // told before it ended
    }
    EXPECT_EQ(attached, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(testing::ReadText(data.path() / kPreferencesFileName), "Boots=2\n");
}

// An ended app writes nothing more; the preferences wait for the next quit.
TEST(Host, EndingWritesNothing) {
    testing::TempFolder data;
    const AppDefinition app = sample::SampleApp();
    AppLayouts layouts(app, testing::SampleAssets() / "screens");
    ASSERT_TRUE(layouts.LoadAll().ok());
    SampleServices parts(data.path());
    Host host(app);
    host.Boot(parts.services, layouts.templates());
    parts.preferences.SetInt("Taps", 1);
    host.End();
    EXPECT_FALSE(host.running());
    EXPECT_TRUE(host.Quit().ok());  // nothing runs: nothing to end or write
    EXPECT_FALSE(std::filesystem::exists(data.path() / kPreferencesFileName));
}

}  // namespace
}  // namespace quorp
