#pragma once
// What an executable tells the launcher about the app it runs: the game or the sample.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/result.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "platform/host/options.h"

namespace quorp {

struct AppDefinition {
    std::function<void(ComponentRegistry&)> registerComponents;  // the game's or the sample's classes
    std::string firstTemplate;                                   // e.g. "Sample" or the game's background
    // Boots the app on a fresh engine, before firstTemplate opens: makes its model, hands it to the
    // engine and opens the first screens. The host keeps the model until the engine is gone.
    std::function<std::shared_ptr<Game>(Engine&)> start;
    // The layouts the first frame may show, whose pictures a host may decode ahead (firstTemplate
    // when empty).
    std::vector<std::string> firstLayouts;
    // The layout under every screen whose picture a window of another shape than the canvas shows
    // beside it, instead of bars (none when empty).
    std::string backdropLayout;
    std::function<Status(const LaunchOptions&)> checkAssets;  // optional extra start-up checks
    std::function<Json(Engine&)> dumpData;                    // dump's "data" (null if unset)
    std::function<Json(Engine&)> dumpMessage;                 // dump's "message" (null if unset)
    // For dump's "state", beside the components' own: the fields of the app's objects that live
    // outside the screens, by class name.
    std::function<std::map<std::string, StateFields>(Engine&)> dumpState;
    // For dump's "state" too: screens' fields that are lists or objects (the gallery's tiles), as a
    // JSON object per class name.
    std::function<std::map<std::string, Json>(Engine&)> dumpStateJson;
};

// The layouts whose pictures the first frame may show.
inline std::vector<std::string> FirstLayouts(const AppDefinition& app) {
    if (!app.firstLayouts.empty()) return app.firstLayouts;
    return {app.firstTemplate};
}

}  // namespace quorp
