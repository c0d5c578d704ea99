// The app's check of its assets runs beside the window's start, and still stops it before anything
// is written.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "launch/desktop_runner.h"
#include "tests/desktop/virtual_display.h"
#include "tests/sample/sample_app.h"

namespace quorp {
namespace {

using namespace desktop_test;

TEST_F(VirtualDisplay, AFailedAssetCheckStopsTheStartBeforeAnythingIsWritten) {
    AppDefinition app = sample::SampleApp();
    app.checkAssets = [](const LaunchOptions& options) -> Status {
        return Fail("no pack under " + options.assets);
    };
    bool drawn = false;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame&) { return !(drawn = true); };
    std::stringstream err;
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunDesktop(options_, app, extras);
    std::cerr.rdbuf(oldErr);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("quorp: no pack under " + options_.assets + "\n"), std::string::npos)
        << err.str();
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(fs::exists(data_)) << "the data folder is made only once the assets passed";
}

}  // namespace
}  // namespace quorp
