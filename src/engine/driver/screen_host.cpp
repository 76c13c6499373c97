/*
 * Answers a script's questions about the screen. A position comes from the first locator that
 * gives one, else from the main camera; describers add their fields to a dump entry in the order
 * they were added.
 */
#include "engine/driver/screen_host.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

std::optional<Vector2> ScreenScriptHost::ScreenPointOf(GameObject& object) {
  // No value stands for "not on screen", which callers must handle.
  if (!object.activeInHierarchy()) return std::nullopt;
  for (auto& locate : locators_)
    if (auto point = locate(object)) return point;
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vector3 p = camera->WorldToScreenPoint(object.transform().position());
  return Vector2(p.x, p.y);
}

bool ScreenScriptHost::Screenshot(const std::string& file) {
  RenderSystem* render = RenderSystem::current();
  return render && render->SaveScreenshot(file);
}

void ScreenScriptHost::Describe(GameObject& object, nlohmann::json& entry) {
  for (auto& describe : describers_) describe(object, entry);
}

}  // namespace engine
