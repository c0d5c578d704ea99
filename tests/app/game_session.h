#pragma once
// The real game on the headless backend: the repo's layouts and settings over a two-level test
// pack, on a data folder that outlives restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game.h"
#include "game/screens/message/message.h"
#include "platform/headless/headless_session.h"
#include "platform/launch/game_app.h"
#include "tests/support/temp_folder.h"

namespace quorp::testing {

// An assets folder of the repo's layouts, settings and privacy pages with the test pack.
class GameAssets {
  public:
    GameAssets() {
        const std::filesystem::path source(QUORP_SOURCE_DIR);
        std::filesystem::create_directory_symlink(source / "assets/screens", folder_.path() / "screens");
        std::filesystem::create_symlink(source / "assets/settings.xml", folder_.path() / "settings.xml");
        std::filesystem::create_directory_symlink(source / "tests/app/pack", folder_.path() / "pack");
        std::filesystem::create_directory_symlink(source / "assets/privacy", folder_.path() / "privacy");
    }
    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    TempFolder folder_;
};

class GameSession {
  public:
    explicit GameSession(std::string language = "en") { Configure(std::move(language)); }

    // Boots the game and runs its first frame: the start-up sequence has run when this returns.
    void Start() {
        session_->Boot();
        Frames(1);
    }
    // Past the first start: the consent dialog answered with its main button (personalised ads, a
    // new player's default), then a start on the title screen.
    void StartPastConsent() {
        Start();
        Frames(1);  // the dialog's own start
        for (Element* screen : engine().screens()) {
            if (Message* consent = screen->GetComponent<Message>(); consent && consent->asksConsent())
                consent->back();
        }
        Frames(1);
        Restart();
    }
    // Quits normally (preferences written) and starts again, on the same data folder; a new system
    // language may come with it.
    void Restart(std::string language = "") {
        ASSERT_TRUE(session_->Quit().ok());
        if (!language.empty()) Configure(std::move(language));
        Start();
    }
    // The next start runs as with --debug on the command line.
    void RequestDebug() {
        debug_ = true;
        Configure(language_);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(session_->RunFrame().ok());
    }

    Game& data() const { return session_->engine().game(); }
    Engine& engine() const { return session_->engine(); }
    HeadlessSession& session() const { return *session_; }
    std::filesystem::path SavePath() const { return data_.path() / "Zorvalinthas.dat"; }
    const std::filesystem::path& dataFolder() const { return data_.path(); }

    // Template names of the live root screens, oldest first.
    std::vector<std::string> Screens() const {
        std::vector<std::string> names;
        for (Element* screen : engine().screens()) names.push_back(screen->templateName);
        return names;
    }
    // A preference as the game last wrote it to disk, not as it holds it in memory.
    int PreferenceOnDisk(const std::string& key) const {
        FilePreferences written(data_.path() / "prefs.txt");
        EXPECT_TRUE(written.Load().ok());
        return written.GetInt(key);
    }

  private:
    void Configure(std::string language) {
        language_ = std::move(language);
        session_.reset();
        session_ = std::make_unique<HeadlessSession>(
            app_, HeadlessSettings{assets_.path(), data_.path(), language_, 1, debug_});
    }

    GameAssets assets_;
    TempFolder data_;
    AppDefinition app_ = GameApp();
    std::unique_ptr<HeadlessSession> session_;
    std::string language_;
    bool debug_ = false;
};

}  // namespace quorp::testing
