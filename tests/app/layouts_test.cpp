// Every layout the game ships loads and passes its checks against the game's component classes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio_source.h"
#include "engine/component_registry.h"
#include "engine/template.h"
#include "game/app.h"

namespace quorp {
namespace {

TEST(GameLayouts, EveryLayoutLoadsAndChecks) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    RegisterGameComponents(registry);
    TemplateLibrary library(std::filesystem::path(QUORP_SOURCE_DIR) / "assets/screens", registry);
    Status all = library.LoadAll();
    EXPECT_TRUE(all.ok()) << all.error().message;
    for (const char* name : {"Start", "Title", "Message"}) EXPECT_TRUE(library.Load(name).ok()) << name;
}

}  // namespace
}  // namespace quorp
