/*
 * Builds the model at boot: the constructor reads the settings and the pack's manifest, copies the
 * most used values into Game's own fields and points the texts at the resources. A file that fails
 * to load or parse throws PackagingError, so no half-made Game is left.
 */
#include "game/model/game.h"

#include "engine/template.h"
#include "engine/describe.h"
#include "engine/packaging_error.h"
#include "game/model/build_settings.h"
#include "game/pack/manifest.h"
#include "services/services.h"

namespace quorp {

namespace {

std::string TextOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The build's settings file and the level pack's manifest; the game cannot run without them.
BuildSettings LoadSettings(const Resources& resources) {
    Result<Bytes> bytes = resources.Load("settings");
    if (!bytes) throw PackagingError("settings.xml: " + bytes.error().message);
    Result<BuildSettings> settings = ParseBuildSettings(TextOf(*bytes), "settings.xml");
    if (!settings) throw PackagingError(settings.error().message);
    return *settings;
}

std::array<int, 4> LoadNumberOfLevel(const Resources& resources) {
    Result<Bytes> bytes = resources.Load("pack/manifest");
    if (!bytes) throw PackagingError("pack/manifest.xml: " + bytes.error().message);
    std::vector<PackProblem> problems;
    PackManifest manifest = ParseManifest(TextOf(*bytes), problems);
    // Problems are collected in a list, but only the first one reaches the message.
    if (!problems.empty()) throw PackagingError(Describe(problems.front()));
    return manifest.NumberOfLevel;
}

}  // namespace

// Members are built in the order the class declares them, so settings are ready before ads and
// reminders but not yet when save is built. The body runs last: those constructors can't count on
// NumberOfLevel or the texts.
Game::Game(Services& services)
    : save(services, *this),
      settings(LoadSettings(services.resources)),
      ads(services.ads, *this),
      reminders(services, *this) {
    GameVer = settings.GameVer;
    BeginStarsNumber = settings.BeginStarsNumber;
    ZooMBase = settings.ZooMBase;
    // Either source switches debug on. settings.debugMode keeps the file's value, so the two can
    // differ.
    debugMode = settings.debugMode || services.app.debugRequested();
    AndroidRateURL = settings.AndroidRateURL;
    NumberOfLevel = LoadNumberOfLevel(services.resources);
    texts.Load(services.resources);
}

}  // namespace quorp
