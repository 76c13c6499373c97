#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Build indices of the game's scenes.
enum AppScene { Intro = 0, Main = 1 };

// Reads the settings resource the game cannot run without (its keys); false, with the reason
// in `error`, when it is missing or unusable.
bool LoadSettings(std::string* error);

// Registers the game's scenes and its shared UI fonts with the engine.
void RegisterScenes(engine::Engine& engine);

// Adds the game's own script-driver commands; before a script is read.
void RegisterScriptCommands();

// Resumes the player's saved deal as the lobby would; false when there is none to resume.
bool ResumeSavedDeal();

}  // namespace game
