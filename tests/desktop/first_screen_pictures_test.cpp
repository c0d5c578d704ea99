// The pictures decoded ahead while the window opens hold all that the game's first drawn frame
// shows, on the very first start (the consent dialog) and on a later one (the title screen).
#include "platform/desktop/first_screen_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"

namespace quorp {
namespace {

using namespace desktop_test;

// The pictures by name that the first frame of a run draws.
std::set<std::string> PicturesOfTheFirstFrame(const LaunchOptions& options) {
    std::set<std::string> drawn;
    DesktopRunExtras extras;
    extras.afterFrame = [&](DesktopFrame& frame) {
        for (const DrawItem& item : frame.engine().DrawList()) {
            const std::optional<Image>& image = item.element->image;
            if (item.drawsImage && image && !image->sprite && !image->picture.empty())
                drawn.insert(image->picture);
        }
        return false;
    };
    EXPECT_EQ(RunDesktop(options, GameApp(), extras), 0);
    return drawn;
}

TEST_F(VirtualDisplay, ThePicturesDecodedAheadHoldWhatTheGamesFirstFrameShows) {
    options_.assets = std::string(QUORP_BINARY_DIR) + "/assets";
    std::set<std::string> shown = PicturesOfTheFirstFrame(options_);
    EXPECT_TRUE(shown.contains("streamingAssetsPath/Ui/Background"));
    const std::size_t consentPictures = shown.size();
    AnswerTheConsentBeforehand();
    shown.merge(PicturesOfTheFirstFrame(options_));  // the consent answered: the title screen now
    EXPECT_GT(shown.size(), consentPictures) << "the title screen shows pictures of its own";

    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    GameApp().registerComponents(registry);
    TemplateLibrary templates(fs::path(options_.assets) / "screens", registry);
    const std::vector<std::string> ahead = FirstScreenPictures(templates, FirstLayouts(GameApp()));
    const std::set<std::string> decodedAhead(ahead.begin(), ahead.end());
    for (const std::string& picture : shown) EXPECT_TRUE(decodedAhead.contains(picture)) << picture;
    EXPECT_TRUE(shown.contains("streamingAssetsPath/Ui/ButtonSecond")) << "the consent's refuse button";
    EXPECT_TRUE(shown.contains("streamingAssetsPath/Ui/ModeLocked")) << "a locked mode";
    EXPECT_EQ(ahead.front(), "streamingAssetsPath/Ui/Background") << "the first screen's own, first";
}

}  // namespace
}  // namespace quorp
