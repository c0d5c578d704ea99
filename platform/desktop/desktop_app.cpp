#include "platform/desktop/desktop_app.h"

#include "platform/desktop/url_opener.h"

namespace quorp {

DesktopApp::DesktopApp(std::string language, std::function<std::string(const std::string&)> opener,
                       std::function<void(const std::string&)> logSink)
    : language_(std::move(language)), opener_(std::move(opener)), logSink_(std::move(logSink)) {}

void DesktopApp::OpenUrl(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        Log("not opening '" + address + "': only http:, https: and market: addresses are opened");
        return;
    }
    if (std::string error = opener_(address); !error.empty()) Log("cannot open '" + address + "': " + error);
}

}  // namespace quorp
