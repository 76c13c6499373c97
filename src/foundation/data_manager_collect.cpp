// The card-collect and collection bonuses the result, the random box and the missions pay.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/user_info_data.h"
#include "foundation/say_once.h"

namespace cardstead {

using say_once::SayOnce;

namespace {

// Works out two separate bonuses from what a player holds: one stepped by the number of cards and
// tables owned, one summed over owned collections. Each has an overload that takes the items and
// one that uses the current player's, found here through the root record. With no record or no
// user, a shared empty item set stands in, so callers get a valid reference either way.
const UserItemData& PlayerItems() {
  static const UserItemData nothing;
  const auto& root = UserItemData::Services().rootRecord;
  const UserInfoData* user = root ? root() : nullptr;
  return user ? user->item : nothing;
}

}  // namespace

// A design no longer in use still counts while the player owns it, and a row meeting both tests
// counts once. Ten in use plus two retired, one of them owned, makes 11.
int DataManager::GetAllCardCount(const UserItemData& items) const {
  return static_cast<int>(std::count_if(exportCardProperty.begin(), exportCardProperty.end(), [&](const ExportCardProperty& r) {
    return r.IsUsed() || items.IsCardDeckOwn(r.id);
  }));
}

int DataManager::GetAllTableCount(const UserItemData& items) const {
  return static_cast<int>(std::count_if(exportTableProperty.begin(), exportTableProperty.end(), [&](const ExportTableProperty& r) {
    return r.IsUsed() || items.IsTableOwnID(r.id);
  }));
}

CardCollectBonus DataManager::GetCurrentCollectBonus() const { return GetCurrentCollectBonus(PlayerItems()); }

CardCollectBonus DataManager::GetCurrentCollectBonus(const UserItemData& items) const {
  CardCollectBonus b;
  b.current = items.CardDeckOwnCount(CARD_DATA_KIND::ALL) + items.TableOwnCount();
  b.total = GetAllCardCount(items) + GetAllTableCount(items);
  const auto& rows = exportCardCollectList;
  if (rows.empty()) {
    SayOnce("ExportCardCollect has no rows: the card-collect bonus is 0");
    return b;
  }
  if (b.current >= static_cast<int>(rows.size())) {
    b.currentBonus = b.nextBonus = rows.back().bonus;
    return b;
  }
  // Walk the steps the owned count reaches; the next one is the step after the last reached.
  size_t reached = 0;
  while (reached < rows.size() && b.current >= rows[reached].count) ++reached;
  // The walk stops at the first count not reached, so rows must rise by count. With counts 1, 2,
  // 4, 6, 8, bonuses 10, 20, 30, 40, 50 and 3 owned, reached is 2: the current bonus is 20 and the
  // next 30.
  b.currentBonus = reached == 0 ? 0 : rows[reached - 1].bonus;
  b.nextBonus = reached < rows.size() ? rows[reached].bonus : rows.back().bonus;
  return b;
}

int DataManager::GetCardCollectionBonus() const { return GetCardCollectionBonus(PlayerItems()); }

int DataManager::GetCardCollectionBonus(const UserItemData& items) const {
  // Summed in 64 bits and clamped on return: two bonuses of 2,000,000,000 give 2,147,483,647
  // instead of overflowing an int.
  int64_t sum = 0;
  const auto& collections = exportCardCollectionList();
  for (int32_t id : items.ownCollection) {
    auto row = std::find_if(collections.begin(), collections.end(), [&](const ExportCardCollection& c) { return c.id == id; });
    if (row == collections.end()) {
      SayOnce("ExportCardCollection has no collection " + std::to_string(id) + ": it adds no bonus");
      continue;
    }
    sum += row->bonus;
  }
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace cardstead
