#pragma once
// What every host does when an app boots on a fresh engine.
#include <memory>

#include "platform/host/app_definition.h"

namespace quorp {

// Runs the app's start, then opens its first layout; returns the app's model (none for an app without
// one), which the host keeps for as long as the engine.
std::shared_ptr<Game> BootApp(Engine& engine, const AppDefinition& app);

}  // namespace quorp
