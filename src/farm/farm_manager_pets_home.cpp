#include "farm/farm_manager.h"

namespace cardstead {

engine::Routine FarmManager::ExecutePetHomeRoutine(std::vector<int32_t> pet_ids) {
  petHomeRoutines.push_back(std::move(pet_ids));
  co_return;
}

}  // namespace cardstead
