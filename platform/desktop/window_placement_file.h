#pragma once
// The window's place in its file of the data folder.
#include <filesystem>
#include <optional>

#include "core/result.h"
#include "platform/desktop/desktop_window.h"

namespace quorp {

// The window's last place, when it still shows on one of the displays.
std::optional<WindowPlacement> SavedPlacement(const std::filesystem::path& file);
// Keeps the window's place; full screen, minimised or maximised, the last place stays.
Status SavePlacement(const std::filesystem::path& file, const DesktopWindow& window);

}  // namespace quorp
