#pragma once
// Where the game's buttons are drawn: the real layouts, laid out by the game itself on a headless
// run beside the one under test, walked through the screens the test visits.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "game/model/game.h"
#include "game/screens/puzzle/game_play.h"
#include "game/screens/puzzle/puzzle_input.h"
#include "platform/headless/headless_session.h"
#include "platform/launch/game_app.h"
#include "tests/desktop/virtual_display.h"

namespace quorp::desktop_test {

class LayoutMap {
  public:
    // The puzzle is mapped at that level of the easy mode (0 is the first): the answer row is
    // centred, so its slots stand where the level's answer length puts them.
    LayoutMap(const fs::path& assets, const fs::path& dataFolder, const std::string& language, int level = 1)
        : session_(app_, HeadlessSettings{assets, Made(dataFolder), language}) {
        session_.Boot();
        Settle();
        Note("consent", {"BkButton"});
        Tap("BkButton");
        Note("title", {"BtnFnd[0]", "Logo", "OptionButton"});
        Tap("OptionButton");
        Note("options", {"CloseButton", "OptionButton[0]"});
        Tap("CloseButton");
        // A level past the first shows its hint button.
        session_.engine().game().progress.TotalLevelDone[0] = level;
        Tap("BtnFnd[0]");
        Note("puzzle", {"ButtonUp[0]", "BtnInd", "LevelPicture"});
        // The slots and keys are copies of one element, in order under their bar.
        NoteCopies("puzzle", "Rep0", "RepButton");
        NoteCopies("puzzle", "Clav0", "ClavButton");
        Tap("BtnInd");
        Note("hints", {"BtnInd"});
        Tap("BackBtn");
        Tap("ButtonUp[0]");
        Note("quit", {"StayButton", "LeaveButton"});
        Tap("StayButton");
        // The next-level panel comes in after a win.
        tutorialLevel_ = session_.engine().game().Launchtuto;
        if (Element* screen = session_.engine().FindWithTag("GamePlay")) {
            GamePlay& play = *screen->GetComponent<GamePlay>();
            for (char16_t c : std::u16string(play.Data->ActualWord)) {
                play.input().PressClav(static_cast<int>(play.Clavtab().find(c)));
            }
        }
        for (int second = 0; second < 8; ++second) Settle();
        Note("won", {"NextLevelButton", "NextLevel"});
    }

    // The data folder, made as the game's own start makes it: a save that cannot be written would
    // be told over the first screen.
    static const fs::path& Made(const fs::path& folder) {
        fs::create_directories(folder);
        return folder;
    }

    // The level index at which the tutorial of the hints comes.
    int tutorialLevel() const { return tutorialLevel_; }

    // The canvas centre of an element of a screen the map walked through ("title", "BtnFnd[0]").
    Vec2 At(const std::string& screen, const std::string& name) const {
        auto found = centres_.find(screen + "/" + name);
        if (found == centres_.end()) {
            ADD_FAILURE() << "the map has no " << name << " on the " << screen << " screen";
            return {};
        }
        return found->second;
    }

  private:
    void Settle() {
        // Dialogs grow in over a fraction of a second; a second settles every screen.
        for (int frame = 0; frame < 60 && session_.state() == HeadlessSession::State::Running; ++frame) {
            (void)session_.RunFrame();
        }
    }
    void Tap(const char* name) {
        if (std::optional<Vec2> at = CentreOf(session_.engine(), name)) {
            session_.engine().Tap(*at);
        } else {
            ADD_FAILURE() << "the map found no " << name << " to tap";
        }
        Settle();
    }
    void Note(const std::string& screen, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (std::optional<Vec2> at = CentreOf(session_.engine(), name)) {
                centres_[screen + "/" + name] = *at;
            }
        }
    }
    // "NAME[i]" for the i-th child of the bar.
    void NoteCopies(const std::string& screen, const char* bar, const std::string& name) {
        Element* parent = session_.engine().root().FindDescendant(bar);
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
            centres_[screen + "/" + name + "[" + std::to_string(i) + "]"] =
                parent->child(i).worldRect().center();
        }
    }

    AppDefinition app_ = GameApp();
    HeadlessSession session_;
    std::map<std::string, Vec2> centres_;
    int tutorialLevel_ = 0;
};

}  // namespace quorp::desktop_test
