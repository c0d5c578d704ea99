#pragma once
// Every component class the game's layouts may name.
namespace quorp {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace quorp
