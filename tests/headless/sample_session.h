#pragma once
// A headless session of the sample app on a fresh data folder, booted and one frame in.
#include <gtest/gtest.h>

#include "platform/headless/headless_session.h"
#include "tests/sample/sample_app.h"
#include "tests/support/temp_folder.h"

namespace quorp::testing {

inline std::filesystem::path SampleAssets() {
    return std::filesystem::path(QUORP_SOURCE_DIR) / "tests/sample/assets";
}

inline HeadlessSettings SampleSettings(const std::filesystem::path& dataFolder, std::uint32_t seed = 1) {
    return HeadlessSettings{SampleAssets(), dataFolder, "en", seed};
}

struct SampleSession {
    TempFolder data;
    AppDefinition app = sample::SampleApp();
    HeadlessSession session{app, SampleSettings(data.path())};

    SampleSession() {
        session.Boot();
        EXPECT_TRUE(session.RunFrame().ok());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(session.RunFrame().ok());
    }
};

}  // namespace quorp::testing
