#pragma once
// The game as a host runs it: the component classes its layouts may name, and its start-up.
#include <memory>

namespace quorp {

class ComponentRegistry;
class Engine;
class Game;

void RegisterGameComponents(ComponentRegistry& registry);

// Makes the game's model and hands it to the engine.
std::shared_ptr<Game> MakeGame(Engine& engine);
// Boots the game on a fresh engine: makes the model and hands it to the engine, opens the background,
// loads the save, takes the language from the system and asks for 60 frames per second, then opens
// the title screen, or the consent dialog until the player has answered it once; sets up the
// reminders, which then hear every trip to the background, and initialises the ad network client.
std::shared_ptr<Game> StartGame(Engine& engine);

}  // namespace quorp
