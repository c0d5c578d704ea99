#pragma once
// The layouts of the house-ad network's overlays (assets/houseads/), checked against the network's
// own components. They live apart from the game's screens, which never name these components. An
// app that ships no such folder has no house ads: every load fails.
#include <filesystem>
#include <string_view>

#include "engine/component_registry.h"
#include "engine/template.h"

namespace quorp {

class HouseAdLayouts {
  public:
    explicit HouseAdLayouts(std::filesystem::path folder);
    HouseAdLayouts(const HouseAdLayouts&) = delete;
    HouseAdLayouts& operator=(const HouseAdLayouts&) = delete;

    // Loads and checks every layout of the folder, when there is one.
    Status Load();
    bool present() const { return present_; }
    const Template& Get(std::string_view name) { return templates_.Get(name); }

  private:
    ComponentRegistry registry_;
    TemplateLibrary templates_;
    bool present_ = false;
};

}  // namespace quorp
