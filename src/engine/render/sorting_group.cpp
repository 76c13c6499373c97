/*
 * Keeps one list of the live sorting groups and finds the group that encloses an object. OnEnable
 * adds to the list, and OnDisable and the destructor take from it; it holds plain pointers and
 * owns nothing, so a group must leave it before its memory goes.
 */
#include "engine/render/sorting_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace engine {
namespace {
std::vector<SortingGroup*>& LiveSortingGroups() {
  static std::vector<SortingGroup*> live;
  return live;
}
}  // namespace

SortingGroup::~SortingGroup() { std::erase(LiveSortingGroups(), this); }

void SortingGroup::OnEnable() {
  // Looked up first, so a repeated enable leaves one entry.
  if (std::find(LiveSortingGroups().begin(), LiveSortingGroups().end(), this) == LiveSortingGroups().end()) LiveSortingGroups().push_back(this);
}

void SortingGroup::OnDisable() { std::erase(LiveSortingGroups(), this); }

const std::vector<SortingGroup*>& SortingGroup::active() { return LiveSortingGroups(); }

SortingGroup* SortingGroup::Enclosing(const GameObject& object) {
  if (LiveSortingGroups().empty()) return nullptr;
  // Starts at the object itself, so its own group wins over a parent's.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* group = ComponentCast<SortingGroup>(c.get()); group && group->isActiveAndEnabled()) return group;
  return nullptr;
}

CARDSTEAD_REGISTER(Register<SortingGroup>("SortingGroup").Field("sortingOrder", [](SortingGroup& g, const nlohmann::json& j) {
  if (auto v = IntegerOf<int>(j))
    g.SetSortingOrder(*v);
  else
    Log::Warning("SortingGroup: sortingOrder keeps its default: not an integer in range");
}));

}  // namespace engine
