#pragma once
// Fluent emoji pictures (npm fluentui-emoji, flat SVGs named after the English CLDR name) with
// their CLDR names in six languages (npm emojibase-data, <code>/compact.json).
#include <filesystem>
#include <vector>

#include "core/result.h"
#include "tools/pack/picture_candidate.h"

namespace quorp {

// Every emoji of a thing (animals, food, places, activities, objects) with a flat picture, sorted
// by id, with the CLDR names as answers where they clean to one word.
// `node_modules` is the folder that holds both packages.
Result<std::vector<PictureCandidate>> ReadFluentEmoji(const std::filesystem::path& node_modules);

// The picture file name of an English CLDR name: "One o’clock" -> "one-oclock".
std::string FluentFileName(std::string_view english_name);

}  // namespace quorp
