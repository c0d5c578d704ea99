#pragma once
// The app service of the headless backend: a fixed system language, and a record of everything the
// game asks of the system (frame rates, addresses opened, log lines, quitting).
#include <string>
#include <vector>

#include "services/app.h"

namespace quorp {

class HeadlessApp : public AppService {
  public:
    // `language` is a two-letter code or "" (unknown).
    explicit HeadlessApp(std::string language) : language_(std::move(language)) {}

    void SetTargetFrameRate(int framesPerSecond) override;
    int targetFrameRate() const override { return targetFrameRate_; }
    std::string SystemLanguage() const override { return language_; }
    PlatformKind Kind() const override { return PlatformKind::Other; }
    void Quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    void OpenUrl(const std::string& address) override { urls_.push_back(address); }
    void Log(const std::string& line) override { log_.push_back(line); }

    // A new boot of the app starts without a quit request.
    void ClearQuit() { quitRequested_ = false; }

    const std::vector<int>& frameRateRequests() const { return frameRateRequests_; }
    const std::vector<std::string>& urls() const { return urls_; }
    const std::vector<std::string>& log() const { return log_; }

  private:
    std::string language_;
    int targetFrameRate_ = -1;  // the platform default until the game asks
    bool quitRequested_ = false;
    std::vector<int> frameRateRequests_;
    std::vector<std::string> urls_;
    std::vector<std::string> log_;
};

}  // namespace quorp
