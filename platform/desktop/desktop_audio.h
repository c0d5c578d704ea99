#pragma once
// Music and effects through SDL_mixer: WAV clips from the resources, one mixer channel per
// player so that a player's Play replaces only its own sound. Without an audio device the clips
// still load (their lengths are real) and the players stay silent.
//
// Opening the device waits on the sound servers (a tenth of a second where there is none), so it
// runs on a worker thread from construction, beside the window's opening; the first call that needs
// the device waits for it. SDL's other subsystems are not initialised or quit meanwhile.
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/audio.h"
#include "services/storage.h"

namespace quorp {

class DesktopAudio : public Audio {
  public:
    // `vibrate` shakes the canvas and rumbles the controllers; `log` takes diagnostic lines.
    DesktopAudio(const Resources& resources, std::function<void()> vibrate,
                 std::function<void(const std::string&)> log);
    ~DesktopAudio() override;
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    AudioClip LoadClip(const std::string& name) override;
    std::unique_ptr<AudioPlayer> CreatePlayer(AudioRole role) override;
    void Vibrate() override { vibrate_(); }

    bool hasDevice() { return DeviceReady(); }
    // While the window is minimised every sound holds where it is, a sound started meanwhile too;
    // they go on from there when the window is back.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // The loaded chunk of a clip, null when it has none (no device, or never loaded).
    Mix_Chunk* ChunkOf(const std::string& name) const;
    // Mixer channels are lent to players for their lifetime.
    int BorrowChannel();
    void ReturnChannel(int channel);

  private:
    // Whether the device is open, once the worker opening it is done.
    bool DeviceReady();

    const Resources& resources_;
    std::function<void()> vibrate_;
    std::function<void(const std::string&)> log_;
    bool deviceOpen_ = false;  // written by the opener until it is joined
    std::string deviceError_;  // why the device did not open
    std::thread opener_;
    bool paused_ = false;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};

}  // namespace quorp
