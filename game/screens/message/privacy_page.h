#pragma once
// The privacy pages are the game's own, one folder of them per language below the folder the
// setting names: the setting "privacy/quorp.html" stands for "privacy/fr/quorp.html" for a French
// player, and for the English page when a language has none.
#include <string>

#include "services/storage.h"

namespace quorp {

// The page to open for `page` (a page of the assets, named by a setting) in language `Lang`. An
// outside address (with a scheme) is kept as it is.
std::string PrivacyPageIn(const std::string& page, int Lang, const Resources& resources);

}  // namespace quorp
