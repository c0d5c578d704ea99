#pragma once
// The game in a desktop window, in the three steps of its run: Init (the start-up checks, the
// layouts, the data folder's claim, the window, the services and the app's boot), Loop (the frames,
// at up to 60 a second while anything moves, none while the game is still) and Shutdown (the app's end and
// what the desktop keeps of the window).
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_renderer.h"
#include "platform/desktop/desktop_runner.h"
#include "platform/desktop/desktop_time_and_chance.h"
#include "platform/desktop/engine_mailbox.h"
#include "platform/desktop/house_ad_client.h"
#include "platform/desktop/house_ad_layouts.h"
#include "platform/desktop/libraries_kept_loaded.h"
#include "platform/desktop/pictures_decoded_ahead.h"
#include "platform/desktop/sdl_libraries.h"
#include "platform/desktop/single_instance.h"
#include "platform/desktop/threaded_packaged_files.h"
#include "platform/desktop/vibration.h"
#include "platform/host/app_layouts.h"
#include "platform/host/host.h"
#include "services/file_services.h"

namespace quorp {

class DesktopGame {
  public:
    DesktopGame(const LaunchOptions& options, const AppDefinition& app, const DesktopRunExtras& extras);
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;
    ~DesktopGame();

    // Nothing when the game runs; else the exit status of a start that ends here: 1 for a failure,
    // explained on standard error and shown, 0 when the game that holds the data folder was raised.
    std::optional<int> Init();
    // Frames until the player or the app quits; an error that escapes a frame ends it.
    Status Loop();
    // Ends the app normally and keeps the window's place; 1 when the preferences are not written.
    int Shutdown();
    // The last resort for an error that escapes start-up or a frame (a broken package, a fault of
    // the game): it is named, the preferences are written, and the save keeps its last save point.
    // Returns 1.
    int StopOnError(const std::string& what);

  private:
    // A player who starts the game from the desktop's menu has no terminal: the reason is shown too.
    int FailStart(const std::string& message);
    void Show(SDL_Window* window, const std::string& shown);
    void ShowStopped(SDL_Window* window, const std::string& message);
    std::optional<int> OpenServices();
    void Frame();
    void Handle(const SDL_Event& event);
    bool LookOutside();
    double FramePeriod() const;
    bool Still() const;
    void WaitWhileStill();

    const LaunchOptions& options_;
    const AppDefinition& app_;
    const DesktopRunExtras& extras_;
    std::function<void(const std::string&)> log_;
    std::filesystem::path assets_;
    std::filesystem::path packFolder_;  // the pack played
    std::filesystem::path dataFolderPath_;
    std::filesystem::path progressFolderPath_;  // the save and the preferences of the pack played

    // In the order of the start, so that they go in the reverse order.
    std::optional<FontLibrary> fonts_;
    std::optional<SdlLibraries> sdl_;
    std::future<Status> assetsChecked_;
    std::optional<AppLayouts> layouts_;
    std::optional<FileResources> resources_;
    std::optional<PicturesDecodedAhead> picturesAhead_;
    std::optional<HouseAdLayouts> adLayouts_;
    std::optional<FileDataFolder> dataFolder_;
    std::optional<SingleInstance> instance_;
    CanvasShake shake_;
    std::optional<GameControllers> controllers_;
    std::optional<DesktopAudio> audio_;
    std::optional<DesktopWindow> window_;
    std::optional<LibrariesKeptLoaded>
        keptLoaded_;  // before the window closes, when GL and its driver would go
    std::optional<PointerCursor> cursor_;
    std::optional<DesktopApp> appService_;
    std::optional<FilePreferences> preferences_;
    EngineMailbox mailbox_;
    std::optional<ThreadedPackagedFiles> packagedFiles_;
    WallClock clock_;
    EntropyChance chance_;
    std::optional<HouseAdClient> ads_;
    std::optional<DesktopNotifications> notifications_;
    std::optional<AnalyticsFile> analytics_;
    std::optional<Services> services_;
    std::optional<DesktopRenderer> renderer_;
    std::optional<Host> host_;
    std::optional<DesktopInput> input_;

    bool quitting_ = false;
    double lastFrameAt_ = 0;
};

}  // namespace quorp
