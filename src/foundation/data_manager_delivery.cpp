// The delivery table's lookups.
#include <array>
#include <utility>

#include "foundation/data_manager.h"

namespace cardstead {

// Finds a reward row by kind, the first match winning and null meaning none, and turns delivery
// keys into display names and portrait sprites.
const ExportDeliveryReward* DataManager::GetRewardData(DELIVERY_REWARD_KIND item_kind) const {
  for (const auto& row : exportDeliveryRewardList)
    if (row.itemtype == item_kind) return &row;
  return nullptr;
}

// Type 3 looks up "delivery_crops_name_3"; when there is no such text, the key itself is returned.
std::string DataManager::GetDeliveryCropsName(int type) const {
  const std::string key = "delivery_crops_name_" + std::to_string(type);
  return GetGameText(key).value_or(key);
}

// A key not in the list, such as "name_07", gets the same portrait as "name_01".
std::string DataManager::GetDeliveryCharSprName(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 7> kPortraits{{
      {"name_01", "icon_chara_bob"},
      {"name_02", "icon_chara_steve"},
      {"name_03", "icon_chara_giana"},
      {"name_04", "icon_chara_frank"},
      {"name_05", "icon_chara_donald"},
      {"name_06", "icon_chara_lotte"},
      {"name_09", "icon_chara_james"},
  }};
  for (const auto& [name, sprite] : kPortraits)
    if (name == key) return sprite;
  return "icon_chara_bob";
}

}  // namespace cardstead
