#include "platform/desktop/desktop_audio.h"

#include <SDL.h>

#include "platform/desktop/alsa_messages.h"

namespace quorp {

namespace {

// The format the game's sounds are made in (tools/sounds): a clip in the device's own format is
// copied as it loads, where converting a minute of music to 44.1 kHz stereo took a quarter of a
// second of the start. SDL converts the mix to the sound card's rate as it plays, a buffer at a time.
constexpr int kDeviceFrequency = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kDeviceBufferFrames = 512;  // 23 ms, the latency of 1024 frames at 44.1 kHz

// For 16-bit mono at 22050 Hz a second takes 44100 bytes, so 88200 bytes last 2 seconds. A format
// that yields no bytes per second gives 0 instead of a division by zero.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
    int bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<float>(bytes) / bytesPerSecond : 0;
}

// Keeps a reference to the DesktopAudio and returns its channel on destruction, so a player must
// go before the audio object does.
class MixerPlayer : public AudioPlayer {
  public:
    explicit MixerPlayer(DesktopAudio& audio) : audio_(audio), channel_(audio.BorrowChannel()) {}
    ~MixerPlayer() override {
        // The channel has to be silent before another player can borrow it.
        Stop();
        audio_.ReturnChannel(channel_);
    }

    void SetClip(const AudioClip& clip) override { clip_ = clip; }
    const AudioClip& clip() const override { return clip_; }
    void Play() override {
        Mix_Chunk* chunk = audio_.ChunkOf(clip_.name);
        if (chunk && channel_ >= 0) playing_ = Mix_PlayChannel(channel_, chunk, 0) >= 0 ? chunk : nullptr;
        // A sound started while everything is paused is held at its beginning until
        // SetPaused(false) resumes all channels.
        if (playing_ && audio_.paused()) Mix_Pause(channel_);
    }
    void Stop() override {
        if (isPlaying()) Mix_HaltChannel(channel_);
        playing_ = nullptr;
    }
    bool isPlaying() const override {
        // A paused channel still counts as playing to the mixer.
        return playing_ && channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == playing_;
    }

  private:
    DesktopAudio& audio_;
    int channel_;
    AudioClip clip_;
    Mix_Chunk* playing_ = nullptr;
};

}  // namespace

DesktopAudio::DesktopAudio(const Resources& resources, std::function<void()> vibrate,
                           std::function<void(const std::string&)> log)
    : resources_(resources), vibrate_(std::move(vibrate)), log_(std::move(log)) {
    opener_ = std::thread([this] {
        // The one line about a missing device is the game's own (DeviceReady).
        AlsaOpeningQuiet quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kDeviceFrequency, MIX_DEFAULT_FORMAT, kDeviceChannels, kDeviceBufferFrames) ==
                0) {
                deviceOpen_ = true;
                Mix_AllocateChannels(0);
                return;
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        deviceError_ = Mix_GetError();  // SDL keeps errors per thread
    });
}

bool DesktopAudio::DeviceReady() {
    // Only the first call joins and logs; the join also makes the opener's writes to deviceOpen_
    // and deviceError_ visible here.
    if (opener_.joinable()) {
        opener_.join();
        if (!deviceOpen_) log_("no audio device, the game plays silently: " + deviceError_);
    }
    return deviceOpen_;
}

DesktopAudio::~DesktopAudio() {
    // This also joins the opener thread, which must not be destroyed while joinable.
    if (!DeviceReady()) return;
    // Playback ends before the chunks it reads from are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopAudio::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Recorded even without a device, and read by players when they start a sound.
    paused_ = paused;
    if (!DeviceReady()) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

AudioClip DesktopAudio::LoadClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClip clip{name, 0};
    Result<Bytes> bytes = resources_.Load(name);
    if (!bytes) {
        log_("sound '" + name + "' cannot be loaded: " + bytes.error().message);
        // Failures are cached too, with length 0, so a missing sound is logged once and not tried
        // again.
        return clips_[name] = clip;
    }
    // The stream reads straight from bytes, which stays alive until decoding below is done; the
    // argument 1 makes the loaders close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (DeviceReady()) {
        // The chunk is converted to the device's format, so its length follows from that format.
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1)) {
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            clip.length = SecondsOf(chunk->alen, frequency, format, channels);
            chunks_[name] = chunk;
        }
    } else {
        // Without a device the WAV is decoded only to measure it, using the file's own format, and
        // the samples are released.
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(stream, 1, &format, &samples, &length)) {
            clip.length = SecondsOf(length, format.freq, format.format, format.channels);
            SDL_FreeWAV(samples);
        }
    }
    if (clip.length <= 0) log_("sound '" + name + "' cannot be decoded: " + SDL_GetError());
    return clips_[name] = clip;
}

// The role makes no difference here; music and effects get the same kind of player.
std::unique_ptr<AudioPlayer> DesktopAudio::CreatePlayer(AudioRole) {
    return std::make_unique<MixerPlayer>(*this);
}

Mix_Chunk* DesktopAudio::ChunkOf(const std::string& name) const {
    auto it = chunks_.find(name);
    return it == chunks_.end() ? nullptr : it->second;
}

int DesktopAudio::BorrowChannel() {
    if (!DeviceReady()) return -1;
    // The pool grows by one channel only when none is free, so the total equals the largest number
    // of players alive at once.
    if (freeChannels_.empty()) {
        freeChannels_.push_back(channelCount_++);
        Mix_AllocateChannels(channelCount_);
    }
    int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

void DesktopAudio::ReturnChannel(int channel) {
    // A player made without a device holds -1, which must not enter the pool.
    if (channel >= 0) freeChannels_.push_back(channel);
}

}  // namespace quorp
