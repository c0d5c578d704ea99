#include "platform/desktop/desktop_runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "core/files.h"
#include "core/locale.h"
#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_renderer.h"
#include "platform/desktop/desktop_time_and_chance.h"
#include "platform/desktop/first_screen_pictures.h"
#include "platform/desktop/house_ad_client.h"
#include "platform/desktop/house_ad_layouts.h"
#include "platform/desktop/libraries_kept_loaded.h"
#include "platform/desktop/pictures_decoded_ahead.h"
#include "platform/desktop/pointer_cursor.h"
#include "platform/desktop/single_instance.h"
#include "platform/desktop/threaded_packaged_files.h"
#include "platform/desktop/url_opener.h"
#include "platform/desktop/vibration.h"
#include "platform/host/assets_folder.h"
#include "platform/host/boot_app.h"
#include "services/file_services.h"
#include "services/services.h"

namespace quorp {

namespace {

constexpr double kLongestFrame = 0.1;  // seconds; a stall does not make the game jump further

// SDL_ttf for the length of a run; it needs no display, so a missing font is reported first.
struct FontLibrary {
    bool ok = TTF_Init() == 0;
    ~FontLibrary() {
        if (ok) TTF_Quit();
    }
};

// SDL's video, events and controllers, and SDL_image, for the length of a run.
struct SdlLibraries {
    bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0;
    SdlLibraries() {
        if (ok) IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    ~SdlLibraries() {
        IMG_Quit();
        SDL_Quit();
    }
};

// Fetch results and ad loads reach the engine only while it exists; a worker may finish after it is gone.
class EngineMailbox {
  public:
    void Attach(Engine* engine) {
        std::lock_guard lock(mutex_);
        engine_ = engine;
    }
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        if (engine_) engine_->Post(std::move(event));
    }

  private:
    std::mutex mutex_;
    Engine* engine_ = nullptr;
};

std::filesystem::path AssetsFolder(const LaunchOptions& options) {
    if (!options.assets.empty()) return options.assets;
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return DefaultAssetsFolder(executable.parent_path());
}

double SecondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// SDL's drivers that draw nowhere, which it falls back to without a display.
bool DrawsNowhere() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "offscreen" || driver == "dummy";
}

// Without a display SDL falls back to a driver that draws nowhere: the game would run unseen.
Status CheckDisplay() {
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && DrawsNowhere()) {
        return Fail(
            "there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set). "
            "Start Quorp from a desktop session, or run it with --headless --script FILE.");
    }
    return Ok{};
}

// The window's last place, when it still shows on one of the displays.
std::optional<WindowPlacement> SavedPlacement(const std::filesystem::path& file) {
    constexpr std::uint64_t kLongest = 64;  // four numbers
    Result<std::optional<std::vector<std::uint8_t>>> read = ReadRegularFile(file.string(), kLongest);
    if (!read || !*read) return std::nullopt;
    const std::vector<std::uint8_t>& bytes = **read;
    std::optional<WindowPlacement> saved =
        ParsePlacement(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!saved) return std::nullopt;
    return PlacementOnDisplays(*saved, DesktopWindow::Displays());
}

Status SavePlacement(const std::filesystem::path& file, const DesktopWindow& window) {
    std::optional<WindowPlacement> placement = window.placement();
    if (!placement) return Ok{};  // full screen, minimised or maximised: the last place stays
    const std::string text = FormatPlacement(*placement);
    return WriteFileAtomically(file.string(),
                               {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Whether a window event minimises the window (true) or brings it back (false).
std::optional<bool> MinimisedBy(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return false;
        default:
            return std::nullopt;
    }
}

// Whether the mouse is over the window, on a button a click would press.
bool PointerOverButton(const Engine& engine, const DesktopWindow& window) {
    if (SDL_GetMouseFocus() != window.window()) return false;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    std::optional<Vec2> point =
        WindowToCanvas(window.metrics(), static_cast<float>(x), static_cast<float>(y));
    return point && TakesTapAt(engine, *point);
}

// A message box over the window (or on its own before there is one); with no display, nothing.
void ShowErrorBox(SDL_Window* window, const std::string& message) {
    if (DrawsNowhere()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorp", message.c_str(), window);
}

}  // namespace

std::string DefaultDesktopDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/quorp";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/quorp";
}

Result<Rgba> DesktopFrame::PixelAt(Vec2 canvasPoint) const {
    WindowMetrics metrics = window_.metrics();
    Letterbox box = FitCanvas(metrics.outputWidth, metrics.outputHeight);
    PixelBox pixel = CanvasToOutput(box, Rect{canvasPoint, canvasPoint});
    return window_.ReadPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void DesktopFrame::Click(Vec2 canvasPoint) const {
    Vec2 at = CanvasToWindow(window_.metrics(), canvasPoint);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button.type = type;
        event.button.windowID = SDL_GetWindowID(window_.window());
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&event);
    }
}

void DesktopFrame::MovePointer(Vec2 canvasPoint) const {
    Vec2 at = CanvasToWindow(window_.metrics(), canvasPoint);
    SDL_WarpMouseInWindow(window_.window(), static_cast<int>(at.x), static_cast<int>(at.y));
}

void DesktopFrame::Minimise() const {
    SDL_MinimizeWindow(window_.window());
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    event.window.windowID = SDL_GetWindowID(window_.window());
    SDL_PushEvent(&event);
}

int RunDesktop(const LaunchOptions& options, const AppDefinition& app, const DesktopRunExtras& extras) {
    // Workers log too (the analytics file's): one line at a time.
    auto log = [mutex = std::make_shared<std::mutex>(),
                write = extras.log ? extras.log : [](const std::string& line) {
                    std::cerr << "quorp: " << line << "\n";
                }](const std::string& line) {
        std::lock_guard lock(*mutex);
        write(line);
    };
    const std::filesystem::path assets = AssetsFolder(options);
    const std::filesystem::path dataFolderPath =
        options.dataDir.empty() ? DefaultDesktopDataFolder() : options.dataDir;

    auto show = [&](SDL_Window* window, const std::string& shown) {
        if (extras.showError) {
            extras.showError(shown);
        } else {
            ShowErrorBox(window, shown);
        }
    };
    // A player who starts the game from the desktop's menu has no terminal: the reason is shown too.
    auto failStart = [&](const std::string& message) {
        std::cerr << "quorp: " << message << "\n";
        show(nullptr, "Quorp could not start: " + message);
        return 1;
    };

    FontLibrary fonts;
    if (!fonts.ok) return failStart(std::string("SDL_ttf: ") + TTF_GetError());
    if (Status font = CheckFont(extras.fontPath); !font) return failStart(font.error().message);
    SdlLibraries sdl;
    if (!sdl.ok) return failStart(std::string("SDL: ") + SDL_GetError());
    if (Status display = CheckDisplay(); !display) return failStart(display.error().message);
    // The app's check of its assets runs on a worker while the layouts load and the first pictures
    // begin; nothing is written before it has passed. Not beside SDL's start: that may fork a D-Bus
    // launcher, whose child must not inherit a lock another thread holds.
    std::future<Status> assetsChecked;
    if (app.checkAssets) assetsChecked = std::async(std::launch::async, app.checkAssets, std::cref(options));
    auto showError = [&](SDL_Window* window, const std::string& message) {
        const std::string shown = "Quorp has stopped: " + message;
        log(shown);
        show(window, shown);
    };

    // Every layout is checked before anything of the game runs or is written.
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    if (app.registerComponents) app.registerComponents(registry);
    TemplateLibrary templates(assets / "screens", registry);
    // The first screen's pictures decode on a worker while this thread opens the window.
    FileResources resources(assets);
    PicturesDecodedAhead picturesAhead(resources, FirstScreenPictures(templates, FirstLayouts(app)));
    if (Status layouts = templates.LoadAll(); !layouts) {
        showError(nullptr, layouts.error().message);
        return 1;
    }
    HouseAdLayouts adLayouts(assets / "houseads");
    if (Status layouts = adLayouts.Load(); !layouts) {
        showError(nullptr, layouts.error().message);
        return 1;
    }

    if (assetsChecked.valid()) {
        if (Status checked = assetsChecked.get(); !checked) return failStart(checked.error().message);
    }
    FileDataFolder dataFolder(dataFolderPath);
    if (Status prepared = dataFolder.Prepare(); !prepared) return failStart(prepared.error().message);
    // A second start with the same data folder raises the game that runs, and ends.
    Result<SingleInstance> instance = SingleInstance::Claim(dataFolderPath);
    if (!instance) return failStart(instance.error().message);
    if (!instance->first()) {
        log("Quorp already runs with this data folder: its window is raised");
        return 0;
    }
    if (!instance->raiseUnavailable().empty())
        log("a second start cannot raise the window: " + instance->raiseUnavailable());
    // Services, which outlive the engine. The audio device opens on a worker beside the window.
    CanvasShake shake;
    GameControllers controllers;
    controllers.Refresh();
    DesktopAudio audio(
        resources,
        [&] {
            shake.Start(SecondsNow());
            controllers.Rumble();
        },
        log);
    const std::filesystem::path placementFile = dataFolderPath / kWindowPlacementFileName;
    Result<DesktopWindow> opened =
        DesktopWindow::Open("Quorp", extras.windowWidth, extras.windowHeight, SavedPlacement(placementFile));
    if (!opened) return failStart(opened.error().message);
    DesktopWindow& window = *opened;
    const LibrariesKeptLoaded keptLoaded;  // before the window closes, when GL and its driver would go
    if (Status icon = window.SetIcon(assets / "streamingAssetsPath/Ui/AppIcon128.png"); !icon)
        log(icon.error().message);
    PointerCursor cursor;

    DesktopApp appService(
        options.languageGiven ? options.language : LanguageFromEnvironment(), assets,
        [assets](const std::string& address) {
            Status opened = OpenAddress(kDesktopOpener, address, assets);
            return opened ? std::string() : opened.error().message;
        },
        log);
    appService.SetDebugRequested(options.debug);
    FilePreferences preferences(dataFolderPath / kPreferencesFileName);
    if (Status loaded = preferences.Load(); !loaded) log(loaded.error().message);
    EngineMailbox mailbox;
    ThreadedPackagedFiles packagedFiles(
        assets, [&mailbox](std::function<void()> event) { mailbox.Post(std::move(event)); });
    WallClock clock;
    EntropyChance chance;
    HouseAdClient ads(
        adLayouts, HouseAdOptions{.failRate = options.adsFailRate},
        [&mailbox](std::function<void()> event) { mailbox.Post(std::move(event)); }, log);
    DesktopNotifications notifications({
        .appName = "Quorp",
        .starIcon = assets / "streamingAssetsPath/Ui/StarIcon.png",
        .now = [scale = extras.reminderTimeScale] { return SecondsNow() * scale; },
        .log = log,
    });
    AnalyticsFile analytics(dataFolderPath / kAnalyticsFileName, clock, log);
    Services services{appService, audio,  preferences, dataFolder,    packagedFiles, resources,
                      clock,      chance, ads,         notifications, analytics};

    DesktopRenderer renderer(window.renderer(), resources, FontFiles{extras.fontPath, extras.displayFontPath},
                             log, &picturesAhead);
    std::shared_ptr<Game> game;  // outlives the engine, whose components reach it
    auto engine = std::make_unique<Engine>(services, templates);
    engine->SetRenderer(&renderer);
    mailbox.Attach(engine.get());
    ads.Attach(engine.get());
    auto endApp = [&] {
        mailbox.Attach(nullptr);
        ads.Attach(nullptr);
        engine.reset();
    };
    // The last resort for an error that escapes start-up or a frame (a broken package, a fault of
    // the game): it is named, the preferences are written, and the save keeps its last save point.
    auto stopOnError = [&](const std::string& what) {
        SDL_StopTextInput();
        endApp();
        showError(window.window(), what);
        if (Status flushed = preferences.Flush(); !flushed)
            log("the preferences were not saved: " + flushed.error().message);
        return 1;
    };

    bool quitting = false;
    bool pauseDelivered = false;  // the game has been told it is in the background
    auto pause = [&](bool paused) {
        pauseDelivered = paused;
        engine->Pause(paused);
    };
    DesktopInput input(InputSink{
        .press = [&](Vec2 point) { engine->PostPointerDown(point); },
        .release = [&](std::optional<Vec2> point) { engine->PostPointerUp(point); },
        .key = [&](const KeyPress& key) { engine->PostKey(key); },
        .pause = [&](bool paused) { engine->Post([&pause, paused] { pause(paused); }); },
        .quit = [&] { quitting = true; },
        .vibrationDevicesChanged = [&] { controllers.Refresh(); },
        .toggleFullscreen = [&] { window.ToggleFullscreen(); },
    });
    SDL_StartTextInput();
    try {
        game = BootApp(*engine, app);
        double lastFrameAt = SecondsNow();
        while (!quitting) {
            const double frameStart = SecondsNow();
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (std::optional<bool> minimised = MinimisedBy(event)) audio.SetPaused(*minimised);
                input.Handle(event, window.metrics());
            }
            if (quitting) break;
            const bool reminderChosen = notifications.Pump(pauseDelivered);
            const bool raiseAsked = instance->RaiseRequested();
            if (raiseAsked) log("a second start raised the window");
            if (reminderChosen || raiseAsked) {
                // The game is back on screen, told so before the frame.
                SDL_RestoreWindow(window.window());
                SDL_RaiseWindow(window.window());
                audio.SetPaused(false);
                input.BroughtBack();
            }
            cursor.Show(PointerOverButton(*engine, window));
            const double delta = std::min(frameStart - lastFrameAt, kLongestFrame);
            lastFrameAt = frameStart;
            renderer.SetCanvasOffset(shake.Offset(frameStart));
            engine->RunFrame(delta);
            DesktopFrame frame(*engine, window, cursor);
            if (extras.afterFrame && !extras.afterFrame(frame)) quitting = true;
            window.Present();
            if (appService.quitRequested()) quitting = true;
            // Vsync paces the loop where the display has it; the sleep caps it everywhere else.
            const int frameRate = appService.targetFrameRate() > 0 ? appService.targetFrameRate()
                                                                   : DesktopApp::kDefaultFrameRate;
            const double sleepFor = frameStart + 1.0 / frameRate - SecondsNow();
            if (sleepFor > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleepFor));
        }
        // A phone sends an app to the background before it ends it: the game saves its board there.
        if (!pauseDelivered) pause(true);
    } catch (const std::exception& error) {
        return stopOnError(error.what());
    } catch (...) {
        return stopOnError("an unknown error");
    }
    SDL_StopTextInput();
    endApp();
    if (Status saved = SavePlacement(placementFile, window); !saved)
        log("the window's place was not kept: " + saved.error().message);
    if (Status flushed = preferences.Flush(); !flushed) {
        std::cerr << "quorp: the preferences were not saved: " << flushed.error().message << "\n";
        return 1;
    }
    return 0;
}

}  // namespace quorp
