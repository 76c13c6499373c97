#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cardstead {

// A farm laid out for looking at, from a template: the listed steps as built objects, the next
// step as its site with its bar, coin icons over the producing objects, and the template's own
// "TileRoot" pieces (sign boards) on the map with their boxes open; with `background`, that
// template under the map with the pieces of the shown steps opened. The lobby steps aside. It
// stands in for the farm's set-up in handing its NPCs the farm.
class FarmMapSample : public engine::Component {
 public:
  std::vector<int> steps;
  int siteStep = 0;
  bool npcBubbles = false;  // the first NPCs show a chat, an emoji and a coin bubble
  std::string background;

 protected:
  void Start() override;

 private:
  void ShowNpcBubbles(engine::GameObject& tiles, engine::Transform& overlays);
};

}  // namespace cardstead
