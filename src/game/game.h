#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
}

namespace game {

// Build indices of the game's scenes, as cardstead::AppScene numbers them, and their templates.
enum AppScene { Intro = 0, Main = 1 };
inline constexpr const char* kIntroTemplate = "Scenes/IntroScene";
inline constexpr const char* kMainTemplate = "Scenes/MainScene";

// Reads the settings resource the game cannot run without (its keys); false, with the reason
// in `error`, when it is missing or unusable.
bool LoadSettings(std::string* error);

// Registers the game's scenes and its shared UI fonts with the engine.
void RegisterScenes(engine::Engine& engine);
// Whether a scene's template was missing: the run has been asked to quit and must fail.
bool SceneFailed();

// Adds the game's own script-driver commands; before a script is read.
void RegisterScriptCommands();

// Whether a deal is saved that a start would resume.
bool HasSavedDeal();

// The main scene's flow state by name; none outside the main scene.
std::optional<std::string> MainFlow();
// The main scene has finished its opening: its flow is past Intro.
bool MainSceneSettled();
// Adds the main scene's flow state to the driver's dump of its controller's object.
void DescribeObject(engine::GameObject& object, nlohmann::json& entry);

}  // namespace game

namespace cardstead {

// What a driver dump shows of a deal: the table's control state and whether the deal was
// cleared, and on the HUD the kind of the last win or fail show and how many have started.
void DescribeCardGame(engine::GameObject& object, nlohmann::json& entry);

// Resumes the saved deal as the lobby does; false when there is none (or it is refused).
bool ResumeSavedDeal();

}  // namespace cardstead
