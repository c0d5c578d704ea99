#pragma once
// The game's components on the headless backend, over small test layouts: the model (with its ads)
// without the start-up screens, the repo's layouts, and a test pack whose pictures each test writes.
// A stand-in takes the calls the puzzle screen's own controller would get.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ad_manager.h"
#include "game/app.h"
#include "game/model/game.h"
#include "game/save/load_sav.h"
#include "game/screens/bonus_menu/bonus_menu.h"
#include "platform/headless/headless_session.h"
#include "platform/launch/game_app.h"
#include "tests/support/temp_folder.h"

namespace quorp::testing {

// Stands in for GamePlay on the test puzzle screen (tag "GamePlay"), which holds its picture.
class GamePlayStandIn : public Component {
  public:
    static void Describe(Describer<GamePlayStandIn>&) {}
};

// Stands in for GamePlay under the bonus menu (tag "GamePlay"): records the hints it is asked for,
// the rewarded videos' among them, as the puzzle screen hears of those.
class HintGiverStandIn : public Component, public HintGiver {
  public:
    static void Describe(Describer<HintGiverStandIn>&) {}
    void Start() override {
        game().ads.OnVideoRewarded = WhileAlive([this](bool zoom) { PayRewardedVideo(zoom); });
    }
    void Bonus(bool Free) override { letters.push_back(Free); }
    void LaunchDeZooM(bool free) override { zoomOuts.push_back(free); }
    // What the puzzle gives the bonus menu it opens.
    BonusMenuHints Hints() {
        return {.giveLetter = [this](bool free) { Bonus(free); },
                .zoomOut = [this](bool free) { LaunchDeZooM(free); },
                .endTutorial = [this] { ++tutorialEnds; },
                .rowHasRoom = [this] { return emptySlot; }};
    }

    std::vector<bool> letters;   // Free of each letter hint
    std::vector<bool> zoomOuts;  // free of each zoom-out
    int tutorialEnds = 0;
    bool emptySlot = true;
};

class PuzzleSession {
  public:
    PuzzleSession() {
        const std::filesystem::path source(QUORP_SOURCE_DIR);
        const std::filesystem::path screens = assets_.path() / "screens";
        std::filesystem::create_directories(screens);
        for (const auto& folder : {source / "assets/screens", source / "tests/puzzle/screens"}) {
            for (const auto& layout : std::filesystem::directory_iterator(folder)) {
                std::filesystem::create_symlink(layout.path(), screens / layout.path().filename());
            }
        }
        std::filesystem::create_symlink(source / "assets/settings.xml", assets_.path() / "settings.xml");
        std::filesystem::create_directories(pack());
        std::filesystem::create_symlink(source / "tests/app/pack/manifest.xml", pack() / "manifest.xml");
        std::filesystem::create_directory_symlink(source / "tests/app/pack/text", pack() / "text");
        app_ = GameApp();
        app_.start = MakeGame;
        app_.registerComponents = [](ComponentRegistry& registry) {
            RegisterGameComponents(registry);
            registry.Register<GamePlayStandIn>("GamePlayStandIn");
            registry.Register<HintGiverStandIn>("HintGiverStandIn");
        };
        session_ =
            std::make_unique<HeadlessSession>(app_, HeadlessSettings{assets_.path(), data_.path(), "en"});
    }

    // Boots with fresh progress; the first frame has run.
    void Start() {
        session_->Boot();
        Frames(1);
        engine().game().save.LoadGame();
        engine().game().ads.ConsentKnown();  // as the start-up does once the save is loaded
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(session_->RunFrame().ok());
    }
    // Runs frames until `seconds` of game time have passed since the start.
    void RunUntil(double seconds) {
        while (engine().time() < seconds - 1e-9) Frames(1);
    }
    Element& Open(const std::string& layout, Vec2 position = {}) {
        return engine().Instantiate(layout, position);
    }

    std::filesystem::path pack() const { return assets_.path() / "pack"; }
    void WritePicture(const std::string& relative, const std::string& bytes) const {
        WriteText(pack() / relative, bytes);
    }
    Game& data() const { return engine().game(); }
    HeadlessSession& session() const { return *session_; }
    Engine& engine() const { return session_->engine(); }
    const std::vector<std::string>& log() const { return session_->appService().log(); }
    std::filesystem::path SavePath() const { return data_.path() / "Zorvalinthas.dat"; }

  private:
    TempFolder assets_;
    TempFolder data_;
    AppDefinition app_;
    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace quorp::testing
