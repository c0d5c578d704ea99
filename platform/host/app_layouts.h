#pragma once
// The app's components and the layouts made of them: every layout is loaded and checked before
// anything of the app runs or is written.
#include <filesystem>

#include "engine/template.h"
#include "platform/host/app_definition.h"

namespace quorp {

class AppLayouts {
  public:
    // Registers the engine's components and the app's; reads nothing yet.
    AppLayouts(const AppDefinition& app, const std::filesystem::path& screensFolder);
    AppLayouts(const AppLayouts&) = delete;
    AppLayouts& operator=(const AppLayouts&) = delete;

    // Loads and checks every layout of the screens folder; the first broken one is named.
    Status LoadAll() { return templates_.LoadAll(); }
    TemplateLibrary& templates() { return templates_; }

  private:
    ComponentRegistry registry_;  // before the layouts, which refer to it
    TemplateLibrary templates_;
};

}  // namespace quorp
