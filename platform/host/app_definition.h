#pragma once
// What an executable tells the launcher about the app it runs: the game or the sample.
#include <functional>
#include <string>

#include "core/result.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "platform/host/options.h"

namespace quorp {

struct AppDefinition {
    std::function<void(ComponentRegistry&)> registerComponents;  // the game's or the sample's classes
    std::string firstTemplate;                                   // e.g. "Sample" or the game's start screen
    std::function<Status(const LaunchOptions&)> checkAssets;     // optional extra start-up checks
    std::function<std::string(Engine&)> dumpData;                // JSON for dump's "data" (null if unset)
    std::function<std::string(Engine&)> dumpMessage;             // JSON for dump's "message" (null if unset)
};

}  // namespace quorp
