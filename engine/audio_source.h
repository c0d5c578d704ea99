#pragma once
// A music or effect player that lives on an element: it stops when its element is destroyed.
// Layout: <component class="AudioSource"><set field="role" value="music"/></component>
// ("music" or "effects").
#include <memory>
#include <string>

#include "engine/component.h"
#include "services/audio.h"

namespace quorp {

class ComponentRegistry;

class AudioSource : public Component {
  public:
    static void Describe(Describer<AudioSource>& d);

    std::string role = "effects";

    void Awake() override;
    void OnDestroy() override;

    AudioPlayer& player();
    void SetClip(const AudioClip& clip) { player().SetClip(clip); }
    const AudioClip& clip() { return player().clip(); }
    void Play() { player().Play(); }
    void Stop() { player().Stop(); }
    bool isPlaying() { return player().isPlaying(); }

  private:
    std::unique_ptr<AudioPlayer> player_;
};

// Registers the engine's own components (AudioSource) in a registry.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace quorp
