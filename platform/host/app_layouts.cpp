/*
 * Fills the component registry completely before the template library is built on it.
 */
#include "platform/host/app_layouts.h"

#include "engine/audio_source.h"

namespace quorp {
namespace {

ComponentRegistry RegistryOf(const AppDefinition& app) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    // An app that sets no function here gets the engine's components alone.
    if (app.registerComponents) app.registerComponents(registry);
    return registry;
}

}  // namespace

AppLayouts::AppLayouts(const AppDefinition& app, const std::filesystem::path& screensFolder)
    : registry_(RegistryOf(app)), templates_(screensFolder, registry_) {}

}  // namespace quorp
