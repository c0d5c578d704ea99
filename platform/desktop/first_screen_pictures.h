#pragma once
// The pictures the first drawn frame can show: those of the elements of the first layouts and of the
// templates their components open, and
// the pictures their components put on elements, in layout order, each once. Templates that do not
// load add nothing; the run reports them itself.
#include <string>
#include <vector>

#include "engine/template.h"

namespace quorp {

std::vector<std::string> FirstScreenPictures(TemplateLibrary& templates,
                                             const std::vector<std::string>& firstLayouts);

}  // namespace quorp
