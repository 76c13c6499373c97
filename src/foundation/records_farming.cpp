// The daily garden harvest: its rolls, its total and its resets.
#include <cmath>

#include "engine/core/random.h"
#include "foundation/records_farm.h"

namespace cardstead {
namespace {

IFarmingRecordHandler* FarmingHandler() { return FirstHandler<IFarmingRecordHandler>(); }

// Without a handler the rolled values stay in memory and nothing is written.
void Save() {
  if (IFarmingRecordHandler* host = FarmingHandler()) host->FarmingSave();
}

// True when the value lies in the range of any decile, lower end included and upper end excluded,
// whatever decile the player has now.
template <size_t N>
bool Contains(const std::array<int32_t, N>& from, const std::array<int32_t, N>& to, float value) {
  for (size_t d = 0; d < N; ++d)
    if (value >= static_cast<float>(from[d]) && value < static_cast<float>(to[d])) return true;
  return false;
}

// The player's card share picks the decile, and the decile the range. The draw is in hundreds, so
// 3 is stored as 300. Callers do the saving.
void RollCardBonus(UserFarmingData& record) {
  IFarmingRecordHandler* host = FarmingHandler();
  const auto d = static_cast<size_t>(UserFarmingData::Decile(host ? host->FarmingCardPercent() : 0.0f));
  record._todayCardBonus =
      engine::Random::Range(UserFarmingData::cardBonusFrom[d], UserFarmingData::cardBonusTo[d]) * 100;
}

}  // namespace

// Maps a percentage to a table index from 0 to 9: 45 gives 4, and 90 or more gives 9. The cap
// comes before the cast, so a huge value cannot overflow it.
int UserFarmingData::Decile(float percent) {
  // NaN compares false everywhere; it lands in decile 0 like any share below 0.
  if (!(percent > 0.0f)) return 0;
  const float scaled = percent * 0.1f;
  if (scaled >= 9.0f) return 9;
  return static_cast<int>(scaled);
}

int32_t UserFarmingData::BaseCoin(int32_t crop) {
  return crop >= 0 && crop < kCropCount ? cropsBaseCoin[static_cast<size_t>(crop)] : 0;
}

// Rounds up after each multiplication, so the order counts: a base of 150, a card bonus of 300 and
// a pet bonus of 1.25 make 562.5, hence 563, and doubling gives 1126 rather than 1125.
int32_t UserFarmingData::TotalCoin(int32_t crop, int32_t cardBonus, float petBonus, bool doubled) {
  int32_t total = BaseCoin(crop) + cardBonus;
  total = static_cast<int32_t>(std::ceil(petBonus * static_cast<float>(total)));
  if (doubled) total = static_cast<int32_t>(std::ceil(2.0f * static_cast<float>(total)));
  return total;
}

// The -1 left by a reset is no multiple of 100, so it counts as not rolled.
bool UserFarmingData::IsCardBonusRolled() const {
  return _todayCardBonus % 100 == 0 && Contains(cardBonusFrom, cardBonusTo, static_cast<float>(_todayCardBonus / 100));
}

// Bonuses are stored in steps of 0.25, which floats hold exactly: 1.25 becomes 5 quarters. The
// finite test comes first because infinity equals its own floor.
bool UserFarmingData::IsPetBonusRolled() const {
  const float quarters = _todayPetBonus * 4.0f;
  return std::isfinite(quarters) && quarters == std::floor(quarters) && Contains(petBonusFrom, petBonusTo, quarters);
}

// Draws only the values that fail their check, so a day already rolled keeps its crop and bonuses
// and is not saved again.
void UserFarmingData::InitData() {
  bool rolled = false;
  if (!IsCropRolled()) {
    _cropsType = engine::Random::Range(0, kCropCount);
    rolled = true;
  }
  if (!IsCardBonusRolled()) {
    RollCardBonus(*this);  // saved with the rest below, once
    rolled = true;
  }
  if (!IsPetBonusRolled()) {
    SetPetBonus();
    rolled = true;
  }
  if (rolled) Save();
}

void UserFarmingData::SetCardBonus() {
  RollCardBonus(*this);
  Save();
}

// Unlike SetCardBonus this does not save; InitData saves after it.
void UserFarmingData::SetPetBonus() {
  IFarmingRecordHandler* host = FarmingHandler();
  const auto d = static_cast<size_t>(Decile(host ? host->FarmingPetPercent() : 0.0f));
  _todayPetBonus = static_cast<float>(engine::Random::Range(petBonusFrom[d], petBonusTo[d])) * 0.25f;
}

// The -1 marks make the next InitData draw again; nothing is rolled here. Passing true also closes
// the harvest and adds one to the count, while false leaves it open to receive.
void UserFarmingData::ResetFarmingCoin(bool receeive, bool save) {
  _cropsType = -1;
  _todayCardBonus = -1;
  _todayPetBonus = -1.0f;
  _isCanReceive = !receeive;
  if (receeive) ++_rewardCount;
  if (save) Save();
}

}  // namespace cardstead
