// The headless seed reaches the game's chance: a keyboard drawn in a run repeats with the seed.
#include <gtest/gtest.h>

#include "game/model/letters.h"
#include "tests/app/game_session.h"

namespace quorp {
namespace {

// The keyboard for "chat" drawn right after start-up, as a level start would draw it.
std::u16string KeyboardAfterStartUp(std::uint32_t seed) {
    testing::GameAssets assets;
    testing::TempFolder data;
    const AppDefinition app = GameApp();
    HeadlessSession session(app, HeadlessSettings{assets.path(), data.path(), "en", seed});
    session.Boot();
    EXPECT_TRUE(session.RunFrame().ok());
    return CreateClav(u"chat", 12, session.engine().services().chance.shared());
}

TEST(SeededKeyboard, TheSameSeedGivesTheSameKeyboardAndAnotherSeedAnother) {
    const std::u16string first = KeyboardAfterStartUp(7);
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(KeyboardAfterStartUp(7), first);
    EXPECT_NE(KeyboardAfterStartUp(8), first);
}

}  // namespace
}  // namespace quorp
