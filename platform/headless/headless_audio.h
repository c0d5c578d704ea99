#pragma once
// Audio of the headless backend: nothing is heard; every play is recorded by clip name, in order,
// per role, and vibrations are counted. Clip lengths come from the WAV headers of the resources.
#include <memory>
#include <string>
#include <vector>

#include "services/audio.h"
#include "services/storage.h"

namespace quorp {

class HeadlessAudio : public Audio {
  public:
    explicit HeadlessAudio(const Resources& resources) : resources_(resources) {}

    // Length from the WAV header when the resource exists; otherwise 0, which makes the clip invalid.
    AudioClip LoadClip(const std::string& name) override;
    std::unique_ptr<AudioPlayer> CreatePlayer(AudioRole role) override;
    void Vibrate() override { ++vibrations_; }

    const std::vector<std::string>& musicPlays() const { return music_; }
    const std::vector<std::string>& effectPlays() const { return effects_; }
    int vibrations() const { return vibrations_; }

  private:
    friend class HeadlessPlayer;
    void RecordPlay(AudioRole role, const std::string& clipName);

    const Resources& resources_;
    std::vector<std::string> music_;
    std::vector<std::string> effects_;
    int vibrations_ = 0;
};

}  // namespace quorp
