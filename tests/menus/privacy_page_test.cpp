// Which privacy page opens: the one of the player's language, the English one when that language
// has none, and an outside address as it is.
#include "game/screens/message/privacy_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/file_services.h"
#include "tests/support/temp_folder.h"

namespace quorp {
namespace {

TEST(PrivacyPage, ThePlayersLanguageElseEnglish) {
    testing::TempFolder assets;
    for (const char* shipped :
         {"privacy/en/quorp.html", "privacy/fr/quorp.html", "privacy/pt/quorp.html", "privacy/en/ads.html"})
        assets.Write(shipped, "<p>page</p>");
    const FileResources resources(assets.path());
    const struct {
        std::string page;
        int Lang;
        std::string opened;
    } cases[] = {
        {"privacy/quorp.html", 0, "privacy/fr/quorp.html"},
        {"privacy/quorp.html", 1, "privacy/en/quorp.html"},
        {"privacy/quorp.html", 5, "privacy/pt/quorp.html"},
        {"privacy/quorp.html", 2, "privacy/en/quorp.html"},  // no German page
        {"privacy/ads.html", 4, "privacy/en/ads.html"},
        {"privacy/quorp.html", 9, "privacy/en/quorp.html"},  // no such language
        {"privacy/missing.html", 0, "privacy/en/missing.html"},
        {"https://example.org/privacy", 0, "https://example.org/privacy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrivacyPageIn(c.page, c.Lang, resources), c.opened) << c.page << " in " << c.Lang;
}

}  // namespace
}  // namespace quorp
