/*
 * Keeps the list of live animal enclosures, one per animal type, and passes adoption and feeding
 * scenes to the matching one. Each scene is also queued in animalAnis, whether or not an enclosure
 * is there to play it.
 */
#include "farm/farm_manager.h"
#include "farm/zoo/ag_animal_farm.h"

namespace cardstead {

void FarmManager::SetAnimalFarm(AnimalType type, AgAnimalFarm* enclosure) {
  if (!enclosure || GetCurAnimalFarm(type)) return;
  // Entries whose enclosure was destroyed are dropped first, so a rebuilt farm can register again.
  std::erase_if(animalFarms, [](const auto& entry) { return !entry.second; });
  animalFarms.push_back({type, enclosure});
}

AgAnimalFarm* FarmManager::GetCurAnimalFarm(AnimalType type) const {
  for (const auto& [kind, enclosure] : animalFarms)
    if (kind == type && enclosure) return enclosure.get();
  return nullptr;
}

void FarmManager::PlayAdoptAnimation(AnimalType animal) {
  // An id of -1 marks an adoption; feeding entries carry the animal's id.
  animalAnis.push_back({static_cast<int>(animal), -1});
  if (AgAnimalFarm* enclosure = GetCurAnimalFarm(animal)) enclosure->PlayAdoptAnimation();
}

void FarmManager::PlayFeedingAnimation(AnimalType animal, int id) {
  animalAnis.push_back({static_cast<int>(animal), id});
  if (AgAnimalFarm* enclosure = GetCurAnimalFarm(animal)) enclosure->PlayFeedingAnimation(id);
}

}  // namespace cardstead
