#pragma once
#include <functional>
#include <vector>

#include "engine/driver/script.h"

namespace engine {

// The script host of the running game: objects are found on screen through whichever locator
// knows them (the UI toolkit adds one for widgets), else through the main camera.
class ScreenScriptHost : public ScriptHost {
 public:
  using Locator = std::function<std::optional<Vector2>(GameObject&)>;
  using Describer = std::function<void(GameObject&, nlohmann::json&)>;

  void AddLocator(Locator locator) { locators_.push_back(std::move(locator)); }
  void AddDescriber(Describer describer) { describers_.push_back(std::move(describer)); }

  std::optional<Vector2> ScreenPointOf(GameObject& object) override;
  bool Screenshot(const std::string& file) override;
  void Describe(GameObject& object, nlohmann::json& entry) override;

 private:
  std::vector<Locator> locators_;
  std::vector<Describer> describers_;
};

}  // namespace engine
