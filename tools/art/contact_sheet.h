#pragma once
// One picture showing every UI picture side by side on a two-tone check (so transparency shows),
// each scaled into a cell with its name below, for a person to look over the whole set.
#include <string>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/text_mask.h"

namespace quorp::art {

struct SheetEntry {
    std::string name;
    const Canvas* picture;
};

Status SaveContactSheet(const std::vector<SheetEntry>& entries, const TextMasks& text,
                        const std::filesystem::path& path);

}  // namespace quorp::art
