#pragma once
// The app service of the desktop: the system language from the environment (or --lang), quitting
// through the window's loop, addresses opened with the desktop opener (the game's own pages by their
// path in the assets folder), and the debug log on standard error.
#include <filesystem>
#include <functional>
#include <string>

#include "services/app.h"

namespace quorp {

class DesktopApp : public AppService {
  public:
    static constexpr int kDefaultFrameRate = 60;

    // `language` is a two-letter code or "" (unknown); `opener` opens an address that passed the
    // checks (AddressToOpen, with file: addresses inside `assetsFolder` only) and returns an error
    // text or "".
    DesktopApp(std::string language, std::filesystem::path assetsFolder,
               std::function<std::string(const std::string&)> opener,
               std::function<void(const std::string&)> logSink);

    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const override { return targetFrameRate_; }
    std::string SystemLanguage() const override { return language_; }
    PlatformKind Kind() const override { return PlatformKind::Other; }
    void Quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    void OpenUrl(const std::string& address) override;
    void Log(const std::string& line) override { logSink_(line); }

  private:
    std::string language_;
    std::filesystem::path assetsFolder_;
    std::function<std::string(const std::string&)> opener_;
    std::function<void(const std::string&)> logSink_;
    int targetFrameRate_ = kDefaultFrameRate;
    bool quitRequested_ = false;
};

}  // namespace quorp
