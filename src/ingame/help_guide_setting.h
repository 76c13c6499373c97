#pragma once

namespace engine {
class GameObject;
}

namespace cardstead {

// What the first-game guide asks of the settings popup it walks the player through: whether it
// has finished opening and its Help tab. The settings popup, a tier above, answers it.
class IHelpGuideSetting {
 public:
  virtual ~IHelpGuideSetting() = default;
  virtual bool IsOpenComplete() const = 0;
  virtual engine::GameObject* HelpTab() const = 0;
};

}  // namespace cardstead
