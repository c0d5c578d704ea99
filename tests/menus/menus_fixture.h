#pragma once
// The game past its first start, with helpers to open the title screen on chosen progress and to
// stand in for the puzzle screen.
#include <array>
#include <string>
#include <vector>

#include "game/screens/message/message.h"
#include "game/screens/title/title.h"
#include "tests/menus/taps.h"

namespace quorp::testing {

class MenusTest : public ::testing::Test {
  protected:
    // The very first start: the consent dialog is open.
    void StartFirstTime(std::string language = "en") {
        game_ = std::make_unique<GameSession>(std::move(language));
        game_->Start();
        game_->Frames(1);  // the dialog's own start
    }
    // Past the first start: the title screen is open.
    void StartOnTitle(std::string language = "en") {
        game_ = std::make_unique<GameSession>(std::move(language));
        game_->StartPastConsent();
        game_->Frames(1);
    }
    GameSession& game() { return *game_; }

    // Reopens the title screen on these solved counts.
    Title& OpenTitle(std::array<int, 4> totals) {
        game().data().progress.TotalLevelDone = totals;
        for (Element* screen : game().engine().FindAllWithTag("Title")) game().engine().Destroy(*screen);
        Element& title = game().engine().Instantiate("Title");
        game().Frames(1);
        return *title.GetComponent<Title>();
    }
    // A screen tagged like the puzzle screen, which the game builds elsewhere.
    const Template& PuzzleStandIn() {
        Result<const Template*> loaded = game().engine().templates().LoadFromText(
            R"(<template name="PuzzleStandIn"><element name="PuzzleStandIn" tag="GamePlay" size="10 10"/></template>)",
            "PuzzleStandIn.xml");
        EXPECT_TRUE(loaded.ok());
        return **loaded;
    }
    // The newest open message dialog, or null.
    Message* OpenMessage() {
        std::vector<Element*> screens = game().engine().screens();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            if (Message* message = (*it)->GetComponent<Message>(); message && !(*it)->destroyPending())
                return message;
        }
        return nullptr;
    }

  private:
    std::unique_ptr<GameSession> game_;
};

}  // namespace quorp::testing
