#pragma once
// The pictures the first drawn frame can show: those of the elements of the first template and of the
// templates its components open (the first screen opens the title screen or a dialog at once), and
// the pictures their components put on elements, in layout order, each once. Templates that do not
// load add nothing; the run reports them itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/template.h"

namespace quorp {

std::vector<std::string> FirstScreenPictures(TemplateLibrary& templates, std::string_view firstTemplate);

}  // namespace quorp
