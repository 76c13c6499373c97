#include "foundation/farm_table_rows.h"

#include "engine/core/random.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {
std::optional<std::string> FarmText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetFarmText(key) : std::nullopt;
}
}  // namespace

std::optional<std::string> ExportFarmStep::Name() const { return FarmText("obj_" + std::to_string(id)); }
std::optional<std::string> ExportFarmStep::Title() const { return FarmText("title_" + std::to_string(id)); }
std::optional<std::string> ExportFarmStep::Descript() const { return FarmText("desc_" + std::to_string(id)); }
std::optional<std::string> ExportFarmStep::NameEn() const {
  DataManager* data = DataManager::Instance();
  return data ? data->GetFarmTextEn("obj_" + std::to_string(id)) : std::nullopt;
}

std::string ExportFarmSkin::GetSkinName(bool addEnter) const {
  DataManager* data = DataManager::Instance();
  if (!data) return {};
  // The object is named by the quest that builds its first form.
  const ExportFarmStep* first = data->GetFarmStep(oid, 1);
  const std::string object = first ? first->Name().value_or("") : "";
  return data->GetSeasonEventName(static_cast<int>(eventType)) + (addEnter ? "\n" : " ") + object;
}

int32_t ExportFarmStep::GetProductRandomTime() {
  const int r = engine::Random::Range(0, 100);
  if (r < 20) return 15;
  if (r < 50) return 30;
  if (r < 80) return 60;
  return 120;
}

int32_t ExportFarmStep::GetProductRandomCoin() const {
  // The draw's upper bound is exclusive, so the top unit is asked for one past itself.
  const int low = cmin / kCoinUnit, high = cmax / kCoinUnit;
  return engine::Random::Range(low, high + 1) * kCoinUnit;
}

}  // namespace cardstead
