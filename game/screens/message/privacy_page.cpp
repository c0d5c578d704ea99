/*
 * Turns a page named by a setting into the path to open, trying the player's language before
 * English.
 */
#include "game/screens/message/privacy_page.h"

#include <filesystem>

#include "game/model/special_characters.h"

namespace quorp {

namespace {

constexpr int kEnglish = 1;

std::filesystem::path InLanguage(const std::filesystem::path& page, int Lang) {
    return page.parent_path() / ReturnLangString(Lang) / page.filename();
}

// Resources are named without their extension.
bool Shipped(const std::filesystem::path& page, const Resources& resources) {
    // A copy, because replace_extension changes the path it is called on.
    std::filesystem::path name = page;
    return resources.Exists(name.replace_extension().generic_string());
}

}  // namespace

std::string PrivacyPageIn(const std::string& page, int Lang, const Resources& resources) {
    // A colon is taken as the sign of a scheme.
    if (page.find(':') != std::string::npos) return page;
    const std::filesystem::path localised = InLanguage(page, Lang);
    if (Shipped(localised, resources)) return localised.generic_string();
    // Returned without a Shipped check: there is no further page to fall back on.
    return InLanguage(page, kEnglish).generic_string();
}

}  // namespace quorp
