#pragma once
// An app that breaks in the middle of play: its one component writes a preference, then throws
// from its third Update. Its assets are a folder with its single layout.
#include <filesystem>
#include <stdexcept>

#include "engine/component.h"
#include "platform/host/app_definition.h"
#include "services/services.h"
#include "tests/support/temp_folder.h"

namespace quorp::testing {

inline constexpr const char* kBreakMessage = "the board fell over";

struct Breaker : Component {
    int updates = 0;
    void Update(float) override {
        if (++updates < 3) return;
        services().preferences.SetInt("BeforeTheBreak", 1);
        throw std::runtime_error(kBreakMessage);
    }
    static void Describe(Describer<Breaker>&) {}
};

inline AppDefinition BreakingApp() {
    AppDefinition app;
    app.registerComponents = [](ComponentRegistry& registry) { registry.Register<Breaker>("Breaker"); };
    app.firstTemplate = "Breaking";
    return app;
}

// Writes the app's assets into `assets`.
inline void WriteBreakingAssets(const std::filesystem::path& assets) {
    WriteText(assets / "screens/Breaking.xml",
              "<template name=\"Breaking\"><element name=\"Breaking\" size=\"1080 1920\">"
              "<component class=\"Breaker\"/><image color=\"#204080\"/></element></template>\n");
}

}  // namespace quorp::testing
