/*
 * Passes each requested address through AddressToOpen and gives the resulting target, not the
 * original text, to the opener; refusals and opener errors end up in the log and are not reported
 * to the caller.
 */
#include "platform/desktop/desktop_app.h"

#include "platform/desktop/url_opener.h"

namespace quorp {

DesktopApp::DesktopApp(std::string language, std::filesystem::path assetsFolder,
                       std::function<std::string(const std::string&)> opener,
                       std::function<void(const std::string&)> logSink)
    : language_(std::move(language)),
      assetsFolder_(std::move(assetsFolder)),
      opener_(std::move(opener)),
      logSink_(std::move(logSink)) {}

void DesktopApp::OpenUrl(const std::string& address) {
    Result<std::string> target = AddressToOpen(address, assetsFolder_);
    if (!target) {
        Log("not opening '" + address +
            "': only http:, https:, market: addresses and the game's own pages are opened");
        return;
    }
    // An empty string from the opener means success.
    if (std::string error = opener_(*target); !error.empty()) Log("cannot open '" + *target + "': " + error);
}

}  // namespace quorp
