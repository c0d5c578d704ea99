// The puzzle screen's music (the tracks in a shuffled cycle) and its two sound effects.
#include "game/model/game.h"
#include "game/model/letters.h"
#include "game/screens/puzzle/game_play.h"
#include "services/services.h"

namespace quorp {

void GamePlay::randomiseSound() {
    CyclicShuffle(Music, services().chance.shared());
}

void GamePlay::StartAudio() {
    if (Music.empty()) return;
    const AudioClip& track = Music[static_cast<std::size_t>(MusicSlot)];
    PlayinMusic->SetClip(track);
    PlayinMusic->Play();
    MusicSlot = (MusicSlot + 1) % static_cast<int>(Music.size());
    // Half a second of quiet between two tracks.
    Invoke(&GamePlay::StartAudio, track.length + 0.5f);
}

void GamePlay::PlaySfx(int What) {
    if (!Data->progress.OptionSound || What < 0 || What >= static_cast<int>(Bruitages.size())) return;
    SoundBruitage->SetClip(Bruitages[static_cast<std::size_t>(What)]);
    SoundBruitage->Play();
}

}  // namespace quorp
