#include "game/game.h"

#include "engine/core/engine.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  // The intro and main scenes fill in as their subsystems arrive.
  engine.scenes().RegisterScene(Intro, "Intro", [](engine::Scene&) {});
  engine.scenes().RegisterScene(Main, "Main", [](engine::Scene&) {});
}

}  // namespace game
