#pragma once
// App lifecycle and system: frame-rate request, system language, platform kind, quitting,
// opening addresses, and the debug log. Going to the background and coming back reach the game
// as Component::OnApplicationPause(true/false), dispatched by the engine.
#include <string>

namespace quorp {

enum class PlatformKind { WindowsEditor, Other };

class AppService {
  public:
    virtual ~AppService() = default;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int targetFrameRate() const = 0;
    // Lower-case ISO 639-1 code of the system language ("fr", "nl", "ja"), or "" when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual PlatformKind Kind() const = 0;
    // Ends the app after the current frame.
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;
    // Opens an address in the system's browser or store.
    virtual void OpenUrl(const std::string& address) = 0;
    // A diagnostic line; nothing reads it and the player never sees it.
    virtual void Log(const std::string& line) = 0;
    // True when the game was started with --debug (debug build settings).
    bool debugRequested() const { return debugRequested_; }
    void SetDebugRequested(bool requested) { debugRequested_ = requested; }

  private:
    bool debugRequested_ = false;
};

}  // namespace quorp
