#include "engine/audio_source.h"

#include "engine/component_registry.h"
#include "engine/describe.h"
#include "services/services.h"

namespace quorp {

void AudioSource::Describe(Describer<AudioSource>& d) {
    d.Value("role", &AudioSource::role);
}

void AudioSource::Awake() {
    player();
}

void AudioSource::OnDestroy() {
    if (player_) player_->Stop();
}

AudioPlayer& AudioSource::player() {
    // Made on first use too: a component earlier in the tree may set a clip in its own Awake.
    if (!player_)
        player_ = services().audio.CreatePlayer(role == "music" ? AudioRole::Music : AudioRole::Effects);
    return *player_;
}

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace quorp
