// The reward boxes' draws over their tables: the win box's weighted prizes and the lucky
// bonus's row.
#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/reward_box_rules.h"

namespace cardstead {

namespace {

bool IsTimed(int reward_id) {
  return reward_id == static_cast<int>(ITEM_TYPE::HINTTIME) || reward_id == static_cast<int>(ITEM_TYPE::UNDOTIME) ||
         reward_id == static_cast<int>(ITEM_TYPE::MAGICTIME);
}

}  // namespace

std::vector<ExportWinBox> WinBoxRules::GetBoxRates(const DataManager& data, int kind) {
  std::vector<ExportWinBox> rows;
  for (const ExportWinBox& row : data.exportWinBoxList)
    if (row.boxtype == kind) rows.push_back(row);
  return rows;
}

std::vector<ExportWinBox> WinBoxRules::GetBoxResult(const DataManager& data, int kind, int count) {
  std::vector<ExportWinBox> result;
  // Drawing among the rows still allowed is the same odds as re-drawing a repeated timed kind,
  // and it ends when nothing with weight is left instead of spinning.
  std::vector<const ExportWinBox*> rows;
  for (const ExportWinBox& row : data.exportWinBoxList)
    if (row.boxtype == kind && row.rate > 0) rows.push_back(&row);
  if (rows.empty() || count <= 0) return result;
  result.reserve(static_cast<size_t>(std::min(count, 8)));
  std::array<bool, 3> timedTaken{};
  while (count > 0) {
    int64_t total = 0;
    for (const ExportWinBox* row : rows)
      if (!IsTimed(row->reward_id) || !timedTaken[size_t(row->reward_id - 31)]) total += row->rate;
    if (total <= 0) break;
    const int64_t r = engine::Random::Below(static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX)));
    int64_t sum = 0;
    for (const ExportWinBox* row : rows) {
      const bool timed = IsTimed(row->reward_id);
      if (timed && timedTaken[size_t(row->reward_id - 31)]) continue;
      sum += row->rate;
      if (sum > r) {
        if (timed) timedTaken[size_t(row->reward_id - 31)] = true;
        result.push_back(*row);
        break;
      }
    }
    --count;
  }
  return result;
}

std::optional<ExportLuckyBonus> LuckyBonusRules::GetLuckyBonus(const DataManager& data, const UserLuckyBonus& current,
                                                               bool farmHasNextBuild) {
  const auto& rows = data.exportLuckyBonusList;
  if (rows.empty()) {
    engine::Log::Warning("table ExportLuckyBonus is empty; no lucky bonus can be drawn");
    return std::nullopt;
  }
  auto qualifies = [&](const ExportLuckyBonus& row) {
    if (farmHasNextBuild) return !(row.type == current._itemType && row.count == current._bonusCount);
    return row.type != ITEM_TYPE::COIN && row.count != current._bonusCount;
  };
  // A uniform pick among the qualifying rows has the odds of picking again until one qualifies.
  size_t qualifying = 0;
  for (const ExportLuckyBonus& row : rows) qualifying += qualifies(row) ? 1 : 0;
  if (qualifying == 0) {
    engine::Log::Warning("no ExportLuckyBonus row differs from the current bonus; any row is drawn");
    return rows[engine::Random::Below(static_cast<uint32_t>(rows.size()))];
  }
  size_t at = engine::Random::Below(static_cast<uint32_t>(qualifying));
  for (const ExportLuckyBonus& row : rows)
    if (qualifies(row) && at-- == 0) return row;
  return std::nullopt;
}

}  // namespace cardstead
