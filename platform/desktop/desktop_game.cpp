#include "platform/desktop/desktop_game.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "core/locale.h"
#include "platform/desktop/first_screen_pictures.h"
#include "platform/desktop/url_opener.h"
#include "platform/desktop/window_placement_file.h"
#include "platform/host/assets_folder.h"
#include "platform/host/played_pack.h"

namespace quorp {

namespace {

constexpr double kLongestFrame = 0.1;  // seconds; a stall does not make the game jump further
// While the game is still, how often it looks at what comes from outside SDL's events: a second
// start's raise request, the reminders due and the notification service's answers.
constexpr double kStillPoll = 0.1;  // seconds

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

// Workers log too (the analytics file's): one line at a time.
std::function<void(const std::string&)> SerialLog(const DesktopRunExtras& extras) {
    return [mutex = std::make_shared<std::mutex>(),
            write = extras.log ? extras.log : [](const std::string& line) {
                std::cerr << "quorp: " << line << "\n";
            }](const std::string& line) {
        std::lock_guard lock(*mutex);
        write(line);
    };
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

// The event that wakes a still loop when a worker posts to the engine.
Uint32 WakeEventType() {
    static const Uint32 type = [] {
        const Uint32 registered = SDL_RegisterEvents(1);
        return registered == static_cast<Uint32>(-1) ? static_cast<Uint32>(SDL_USEREVENT) : registered;
    }();
    return type;
}

void WakeTheLoop() {
    SDL_Event event{};
    event.type = WakeEventType();
    SDL_PushEvent(&event);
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

// An error escaping `step`, as a failed status.
template <class Step>
Status Guarded(Step&& step) {
    try {
        step();
        return Ok{};
    } catch (const std::exception& error) {
        return Fail(error.what());
    } catch (...) {
        return Fail("an unknown error");
    }
}

}  // namespace

DesktopGame::DesktopGame(const LaunchOptions& options, const AppDefinition& app,
                         const DesktopRunExtras& extras)
    : options_(options),
      app_(app),
      extras_(extras),
      log_(SerialLog(extras)),
      assets_(AssetsFolder(options)),
      packFolder_(PlayedPackFolder(assets_, options.pack)),
      dataFolderPath_(options.dataDir.empty() ? DefaultDesktopDataFolder() : options.dataDir),
      progressFolderPath_(ProgressFolder(dataFolderPath_, options.pack)),
      mailbox_(WakeTheLoop) {}

DesktopGame::~DesktopGame() {
    if (host_) host_->End();
}

void DesktopGame::Show(SDL_Window* window, const std::string& shown) {
    if (extras_.showError) {
        extras_.showError(shown);
    } else {
        ShowErrorBox(window, shown);
    }
}

int DesktopGame::FailStart(const std::string& message) {
    std::cerr << "quorp: " << message << "\n";
    Show(nullptr, "Quorp could not start: " + message);
    return 1;
}

void DesktopGame::ShowStopped(SDL_Window* window, const std::string& message) {
    const std::string shown = "Quorp has stopped: " + message;
    log_(shown);
    Show(window, shown);
}

std::optional<int> DesktopGame::Init() {
    fonts_.emplace();
    if (!fonts_->ok) return FailStart(std::string("SDL_ttf: ") + TTF_GetError());
    if (Status font = CheckFont(extras_.fontPath); !font) return FailStart(font.error().message);
    sdl_.emplace();
    if (!sdl_->ok) return FailStart(std::string("SDL: ") + SDL_GetError());
    if (Status display = CheckDisplay(); !display) return FailStart(display.error().message);
    // The app's check of its assets runs on a worker while the layouts load and the first pictures
    // begin; nothing is written before it has passed. Not beside SDL's start: that may fork a D-Bus
    // launcher, whose child must not inherit a lock another thread holds.
    if (app_.checkAssets)
        assetsChecked_ = std::async(std::launch::async, app_.checkAssets, std::cref(options_));
    // The audio device opens on a worker from here, beside the layouts and the window: where there is
    // no sound server its opening waits a tenth of a second, and the title's sounds wait for it.
    resources_.emplace(assets_, packFolder_);
    audio_.emplace(
        *resources_,
        [this] {
            shake_.Start(SecondsNow());
            controllers_->Rumble();
        },
        log_);

    // Every layout is checked before anything of the game runs or is written.
    layouts_.emplace(app_, assets_ / "screens");
    // The first screen's pictures decode on a worker while this thread opens the window.
    picturesAhead_.emplace(*resources_, FirstScreenPictures(layouts_->templates(), FirstLayouts(app_)));
    if (Status layouts = layouts_->LoadAll(); !layouts) {
        ShowStopped(nullptr, layouts.error().message);
        return 1;
    }
    adLayouts_.emplace(assets_ / "houseads");
    if (Status layouts = adLayouts_->Load(); !layouts) {
        ShowStopped(nullptr, layouts.error().message);
        return 1;
    }

    if (assetsChecked_.valid()) {
        if (Status checked = assetsChecked_.get(); !checked) return FailStart(checked.error().message);
    }
    if (Status prepared = FileDataFolder(dataFolderPath_).Prepare(); !prepared)
        return FailStart(prepared.error().message);
    // A second start with the same data folder raises the game that runs, and ends.
    Result<SingleInstance> instance = SingleInstance::Claim(dataFolderPath_);
    if (!instance) return FailStart(instance.error().message);
    if (!instance->first()) {
        log_("Quorp already runs with this data folder: its window is raised");
        return 0;
    }
    instance_.emplace(std::move(instance).value());
    // Held by the lock of the whole data folder, in which it lies.
    dataFolder_.emplace(progressFolderPath_);
    if (Status prepared = dataFolder_->Prepare(); !prepared) return FailStart(prepared.error().message);
    if (!instance_->raiseUnavailable().empty())
        log_("a second start cannot raise the window: " + instance_->raiseUnavailable());

    if (std::optional<int> failed = OpenServices()) return failed;
    SDL_StartTextInput();
    if (Status booted = Guarded([&] { host_->Boot(*services_, layouts_->templates()); }); !booted)
        return StopOnError(booted.error().message);
    lastFrameAt_ = SecondsNow();
    return std::nullopt;
}

// The window and the services, which outlive the engine.
std::optional<int> DesktopGame::OpenServices() {
    controllers_.emplace();
    controllers_->Refresh();
    Result<DesktopWindow> opened =
        DesktopWindow::Open("Quorp", extras_.windowWidth, extras_.windowHeight,
                            SavedPlacement(dataFolderPath_ / kWindowPlacementFileName));
    if (!opened) return FailStart(opened.error().message);
    window_.emplace(std::move(opened).value());
    keptLoaded_.emplace();
    if (Status icon = window_->SetIcon(assets_ / "streamingAssetsPath/Ui/AppIcon128.png"); !icon)
        log_(icon.error().message);
    cursor_.emplace();

    appService_.emplace(
        options_.languageGiven ? options_.language : LanguageFromEnvironment(), assets_,
        [assets = assets_](const std::string& address) {
            Status opened = OpenAddress(kDesktopOpener, address, assets);
            return opened ? std::string() : opened.error().message;
        },
        log_);
    appService_->SetDebugRequested(options_.debug);
    preferences_.emplace(progressFolderPath_ / kPreferencesFileName);
    if (Status loaded = preferences_->Load(); !loaded) log_(loaded.error().message);
    auto post = [this](std::function<void()> event) { mailbox_.Post(std::move(event)); };
    packagedFiles_.emplace(PackFolder(assets_, packFolder_), post);
    if (!options_.pack.empty()) packagedFiles_->SetOtherPackName(PackName(packFolder_));
    ads_.emplace(*adLayouts_, HouseAdOptions{.failRate = options_.adsFailRate}, post, log_);
    notifications_.emplace(DesktopNotifications::Setup{
        .appName = "Quorp",
        .starIcon = assets_ / "streamingAssetsPath/Ui/StarIcon.png",
        .now = [scale = extras_.reminderTimeScale] { return SecondsNow() * scale; },
        .log = log_,
    });
    analytics_.emplace(dataFolderPath_ / kAnalyticsFileName, clock_, log_);
    services_.emplace(Services{*appService_, *audio_, *preferences_, *dataFolder_, *packagedFiles_,
                               *resources_, clock_, chance_, *ads_, *notifications_, *analytics_});

    renderer_.emplace(window_->renderer(), *resources_, FontFiles{extras_.fontPath, extras_.displayFontPath},
                      log_, &*picturesAhead_);
    renderer_->SetBackdropLayout(app_.backdropLayout);
    host_.emplace(app_, [this](Engine* engine) {
        if (engine) engine->SetRenderer(&*renderer_);
        mailbox_.Attach(engine);
        ads_->Attach(engine);
    });
    input_.emplace(InputSink{
        .press = [this](Vec2 point) { host_->engine().PostPointerDown(point); },
        .release = [this](std::optional<Vec2> point) { host_->engine().PostPointerUp(point); },
        .key = [this](const KeyPress& key) { host_->engine().PostKey(key); },
        .pause = [this](bool paused) { host_->PostPause(paused); },
        .quit = [this] { quitting_ = true; },
        .vibrationDevicesChanged = [this] { controllers_->Refresh(); },
        .toggleFullscreen = [this] { window_->ToggleFullscreen(); },
    });
    return std::nullopt;
}

Status DesktopGame::Loop() {
    return Guarded([&] {
        while (!quitting_) {
            Frame();
            if (!quitting_ && Still()) WaitWhileStill();
        }
    });
}

void DesktopGame::Handle(const SDL_Event& event) {
    if (std::optional<bool> minimised = MinimisedBy(event)) audio_->SetPaused(*minimised);
    input_->Handle(event, window_->metrics());
}

// Reminders and raise requests; true when either brought the game back on screen.
bool DesktopGame::LookOutside() {
    const bool reminderChosen = notifications_->Pump(host_->inBackgroundAsTold());
    const bool raiseAsked = instance_->RaiseRequested();
    if (raiseAsked) log_("a second start raised the window");
    if (!reminderChosen && !raiseAsked) return false;
    // The game is back on screen, told so before the frame.
    SDL_RestoreWindow(window_->window());
    SDL_RaiseWindow(window_->window());
    audio_->SetPaused(false);
    input_->BroughtBack();
    return true;
}

// One frame: the events, the reminders and raise requests, the frame drawn and shown, the pace kept.
void DesktopGame::Frame() {
    const double frameStart = SecondsNow();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (quitting_) return;
    LookOutside();
    Engine& engine = host_->engine();
    cursor_->Show(PointerOverButton(engine, *window_));
    const double delta = std::min(frameStart - lastFrameAt_, kLongestFrame);
    lastFrameAt_ = frameStart;
    renderer_->SetCanvasOffset(shake_.Offset(frameStart));
    host_->RunFrame(delta);
    DesktopFrame frame(engine, *window_, *cursor_);
    if (extras_.afterFrame && !extras_.afterFrame(frame)) quitting_ = true;
    window_->Present();
    if (host_->quitRequested()) quitting_ = true;
    // Vsync paces the loop where the display has it; the sleep caps it everywhere else.
    const double sleepFor = frameStart + FramePeriod() - SecondsNow();
    if (sleepFor > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleepFor));
}

double DesktopGame::FramePeriod() const {
    const int frameRate =
        appService_->targetFrameRate() > 0 ? appService_->targetFrameRate() : DesktopApp::kDefaultFrameRate;
    return 1.0 / frameRate;
}

// Nothing moves on the frame last shown, nor in the shake drawn over it. A hook that drives the
// game frame by frame (afterFrame alone) is given every frame.
bool DesktopGame::Still() const {
    if (extras_.afterFrame && !extras_.whileStill) return false;
    const std::optional<double> due = host_->engine().NextWaitDueIn();
    if (due && *due <= FramePeriod()) return false;
    return !host_->engine().NeedsFrames() && !shake_.Moving(lastFrameAt_);
}

// Draws nothing until an event comes (input, the window shown again or resized, a worker's post),
// what comes from outside SDL asks for a frame, or a wait on time comes due. The clocks go on
// meanwhile, as they would with frames, and the next frame is one step after the last.
void DesktopGame::WaitWhileStill() {
    Engine& engine = host_->engine();
    const double step = FramePeriod();
    double passed = 0;  // of the time since the last frame, already given to the engine's clocks
    for (SDL_Event event;;) {
        if (extras_.whileStill) {
            DesktopFrame shown(engine, *window_, *cursor_);
            if (!extras_.whileStill(shown)) {
                quitting_ = true;
                return;
            }
        }
        // The frame that serves a wait is the one whose step reaches its end.
        const std::optional<double> due = engine.NextWaitDueIn();
        if (due && *due <= step) break;
        const double timeout = std::min(kStillPoll, due ? *due - step : kStillPoll);
        const bool woken =
            SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(timeout * 1000))));
        if (const double still = SecondsNow() - lastFrameAt_ - step; still > passed) {
            engine.PassStillTime(still - passed);
            passed = still;
        }
        if (woken) {
            Handle(event);
            break;
        }
        if (LookOutside() || engine.NeedsFrames()) break;
    }
    lastFrameAt_ = SecondsNow() - step;
}

int DesktopGame::Shutdown() {
    Status flushed = Ok{};
    if (Status ended = Guarded([&] { flushed = host_->Quit(); }); !ended)
        return StopOnError(ended.error().message);
    SDL_StopTextInput();
    if (Status saved = SavePlacement(dataFolderPath_ / kWindowPlacementFileName, *window_); !saved)
        log_("the window's place was not kept: " + saved.error().message);
    if (!flushed) {
        std::cerr << "quorp: the preferences were not saved: " << flushed.error().message << "\n";
        return 1;
    }
    return 0;
}

int DesktopGame::StopOnError(const std::string& what) {
    SDL_StopTextInput();
    host_->End();
    ShowStopped(window_->window(), what);
    if (Status flushed = preferences_->Flush(); !flushed)
        log_("the preferences were not saved: " + flushed.error().message);
    return 1;
}

}  // namespace quorp
