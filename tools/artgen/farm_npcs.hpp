// The farm's NPCs: the villagers and pets who stand by built objects, and the bubbles they raise.
#pragma once

#include "atlas.hpp"
#include "farm_kit.hpp"

#include <string>
#include <vector>

namespace artgen::farm {

// A villager's figure is this much of a quest-giver's.
constexpr double kVillagerSize = 0.5;

struct Villager {
  std::string name;  // "bob"; the sprite is npc_<name>_front
  bool pet = false;
  double at = 0.5;  // where along the object's front it stands, 0 left edge .. 1 right edge
  std::string sprite() const { return "npc_" + name + "_front"; }
};
// Who stands by an object; every form of the object has the same NPCs.
std::vector<Villager> villagersOf(int oid);

// A villager figure by name, in the farm's cast style.
Canvas::Result drawVillager(const std::string& name);

// "Farm/Npc": every villager and pet figure, in farm units.
Atlas makeNpcAtlas();
// "Farm/NpcBubble": the speech bubble's body and pointer and the five emoji bubbles, for the UI.
Atlas makeNpcBubbleAtlas();

}  // namespace artgen::farm
