// Every layout the game ships loads and passes its checks against the game's component classes, and
// is named after its screen: assets/screens/FlyingLetter.xml has its code in game/screens/flying_letter/.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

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
    for (const char* name : {"Background", "Title", "Message"}) EXPECT_TRUE(library.Load(name).ok()) << name;
}

// "FlyingLetter" -> "flying_letter"
std::string FolderName(const std::string& layout) {
    std::string folder;
    for (char c : layout) {
        if (std::isupper(static_cast<unsigned char>(c)) && !folder.empty()) folder += '_';
        folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folder;
}

TEST(GameLayouts, EachIsNamedAfterTheFolderOfItsScreen) {
    // The tutorial's hand has no component of its own: the puzzle screen places it. The background
    // under every screen is opened by the game's start-up (game/app.cpp).
    const std::map<std::string, std::string> elsewhere = {{"TutorialHand", "puzzle"}, {"Background", "."}};
    const std::filesystem::path source(QUORP_SOURCE_DIR);
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source / "assets/screens")) {
        if (entry.path().extension() != ".xml") continue;
        ++layouts;
        const std::string name = entry.path().stem().string();
        const auto other = elsewhere.find(name);
        const std::string folder = other != elsewhere.end() ? other->second : FolderName(name);
        EXPECT_TRUE(std::filesystem::is_directory(source / "game/screens" / folder))
            << name << ".xml has no game/screens/" << folder << "/";
    }
    EXPECT_GT(layouts, 0);
}

}  // namespace
}  // namespace quorp
