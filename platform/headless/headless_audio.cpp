/*
 * Players share one HeadlessAudio: a play passes the clip name and role to it, and it appends the
 * name to the list for that role. Players keep a reference to it, so it must outlive them.
 */
#include "platform/headless/headless_audio.h"

#include "platform/headless/wav_length.h"

namespace quorp {

class HeadlessPlayer : public AudioPlayer {
  public:
    HeadlessPlayer(HeadlessAudio& audio, AudioRole role) : audio_(audio), role_(role) {}

    void SetClip(const AudioClip& clip) override { clip_ = clip; }
    const AudioClip& clip() const override { return clip_; }
    void Play() override {
        // Playing without a clip plays nothing, as on a device.
        if (clip_.name.empty()) return;
        audio_.RecordPlay(role_, clip_.name);
        // No timer follows the clip length, so the player counts as playing until Stop is called.
        playing_ = true;
    }
    void Stop() override { playing_ = false; }
    bool isPlaying() const override { return playing_; }

  private:
    HeadlessAudio& audio_;
    AudioRole role_;
    AudioClip clip_;
    bool playing_ = false;
};

AudioClip HeadlessAudio::LoadClip(const std::string& name) {
    AudioClip clip{name, 0};
    if (Result<Bytes> bytes = resources_.Load(name)) {
        // A missing resource and an unreadable header both end here with length 0; neither error
        // reaches the caller.
        if (Result<double> length = WavLengthSeconds(*bytes)) clip.length = static_cast<float>(*length);
    }
    return clip;
}

std::unique_ptr<AudioPlayer> HeadlessAudio::CreatePlayer(AudioRole role) {
    return std::make_unique<HeadlessPlayer>(*this, role);
}

void HeadlessAudio::RecordPlay(AudioRole role, const std::string& clipName) {
    (role == AudioRole::Music ? music_ : effects_).push_back(clipName);
}

}  // namespace quorp
