#pragma once
// The game as the launcher runs it: its components, its first screen, the pack check at start-up
// and what the headless dump shows of it.
#include "platform/host/app_definition.h"

namespace quorp {

AppDefinition GameApp();

}  // namespace quorp
