#pragma once
// Music and effect players, and vibration. A screen owns its players (the AudioSource component);
// a player stops when it is destroyed, so a screen's music ends with the screen.
#include <memory>
#include <string>

namespace quorp {

// A sound by resource name ("sounds/music1"); length in seconds, 0 when it could not be loaded.
struct AudioClip {
    std::string name;
    float length = 0;
    bool valid() const { return !name.empty() && length > 0; }
};

enum class AudioRole { Music, Effects };

class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;
    virtual void SetClip(const AudioClip& clip) = 0;
    virtual const AudioClip& clip() const = 0;
    // Plays the clip from its start, replacing whatever this player was playing.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
};

class Audio {
  public:
    virtual ~Audio() = default;
    virtual AudioClip LoadClip(const std::string& name) = 0;
    virtual std::unique_ptr<AudioPlayer> CreatePlayer(AudioRole role) = 0;
    // One short vibration of the device.
    virtual void Vibrate() = 0;
};

}  // namespace quorp
