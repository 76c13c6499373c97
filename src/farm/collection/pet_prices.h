#pragma once
#include <string>

#include "engine/core/resources.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"

// The pets' prices, shared by the list slots and the detail.
namespace cardstead::pet_prices {

constexpr int kMoonSeason = 99;

// The season shop's price of a pet of the running season: the season shop comes later, so the
// pet's own price stands in; 0 when it has none.
inline int SeasonShopPrice(const ExportFarmPets& pet) { return pet.star > 0 ? pet.star : 0; }

inline bool IsRunningSeasonPet(const ExportFarmPets& pet, int season) {
  return season != -1 && static_cast<int>(pet.season_type) == season && pet.unlock == PET_UNLOCK_TYPE::SEASONEVENT_REWARD;
}

// Paid in moons: the moon season's pets and the pass's.
inline bool IsMoonPet(const ExportFarmPets& pet) {
  return static_cast<int>(pet.season_type) == kMoonSeason || pet.unlock == PET_UNLOCK_TYPE::Pass_Step_Clear;
}

// The moon lives with the shared icons, the star and the season coins with the book's own art.
inline void SetPriceIcon(engine::UISprite& icon, const std::string& name) {
  if (auto* res = engine::Resources::current())
    icon.SetAtlas(res->Load<engine::Atlas>(name == "icon_moon" ? "UI/Icons" : "UI/Collection"));
  icon.SetSprite(name);
}

}  // namespace cardstead::pet_prices
