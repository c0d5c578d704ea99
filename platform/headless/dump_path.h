#pragma once
// The driver's `expect PATH VALUE`: a path into a parsed dump and the comparison of what is there.
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"

namespace quorp {

// A dot path into `dump`; a segment may end in [index]es ("screens[0]", "data.progress.RepTab[2]"). A
// segment that is itself a key ("TextUp[0]" in labels) is taken as the key first.
Result<const nlohmann::json*> FindInDump(const nlohmann::json& dump, std::string_view path);

// `expected` is JSON text; text that is not JSON (a bare word) is a string. Fails with both values.
Status ExpectInDump(const nlohmann::json& dump, std::string_view path, std::string_view expected);

}  // namespace quorp
