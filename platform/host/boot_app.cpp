/*
 * Runs the two boot steps in order, skipping one that the app leaves unset.
 */
#include "platform/host/boot_app.h"

namespace quorp {

std::shared_ptr<Game> BootApp(Engine& engine, const AppDefinition& app) {
    std::shared_ptr<Game> game = app.start ? app.start(engine) : nullptr;
    if (!app.firstTemplate.empty()) engine.Instantiate(app.firstTemplate);
    return game;
}

}  // namespace quorp
