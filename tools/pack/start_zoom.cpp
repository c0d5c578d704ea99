/*
 * Loads the settings file whole, has ParseBuildSettings read it and returns its ZooMBase; a file
 * that cannot be opened fails before any parsing.
 */
#include "tools/pack/start_zoom.h"

#include <fstream>
#include <sstream>

#include "game/model/build_settings.h"

namespace quorp {

Result<float> ReadStartZoom(const std::filesystem::path& settings_file) {
    std::ifstream in(settings_file, std::ios::binary);
    if (!in) return Fail(settings_file.string() + " is missing: the start zoom is one of its settings");
    std::ostringstream text;
    text << in.rdbuf();
    QUORP_TRY(settings, ParseBuildSettings(text.str(), settings_file.string()));
    return settings->ZooMBase;
}

}  // namespace quorp
