#pragma once

namespace engine {
class Engine;
}

namespace game {

// Build indices of the game's scenes.
enum AppScene { Intro = 0, Main = 1 };

// Registers the game's scenes and its shared UI fonts with the engine.
void RegisterScenes(engine::Engine& engine);

}  // namespace game
