#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "foundation/feature_table_rows.h"
#include "foundation/record_enums.h"
#include "foundation/records_farm.h"

namespace cardstead {

class FarmManager;

enum class ANIMAL_ANI_STATE : int32_t { IN = 0, IDLE = 1, ACTION = 2 };

// One animal farm on the map: the adults the player put outdoors (at most four) and the baby
// being raised, as models idling in their slots, and the scenes that follow the zoo popup.
class AgAnimalFarm : public engine::Component {
 public:
  static constexpr int kAdultSlots = 4;
  static constexpr int babyIndex = kAdultSlots;
  static constexpr float kActionTicks = 150;

  AnimalType animalType = AnimalType::HORSE;
  engine::Ref<FarmManager> farmManager;
  std::array<engine::Ref<engine::GameObject>, kAdultSlots> adultSlot;
  std::array<engine::Ref<engine::Animation>, kAdultSlots> adultAnimation;
  engine::Ref<engine::Animation> babyAnimation;
  engine::Ref<engine::GameObject> babySlot;
  std::map<int, std::vector<engine::Ref<engine::GameObject>>> animalObjPool;
  std::vector<ExportZooAnimalData> animalDatas;
  engine::RoutineHandle getAnimalProc;
  std::map<int, int> realSlotID;  // slot index -> animal id
  std::array<engine::RoutineHandle, kAdultSlots + 1> actionPlayProc;
  std::array<bool, kAdultSlots + 1> isPlaySlotAnimation{};

  void Init();
  // The zoo record of this farm's animal, made on first use.
  ZooData* CurZooData() const;
  void PlayAdoptAnimation();
  void PlayFeedingAnimation(int id);
  void PlayOutAnimalAnimation(int id);
  void ChangeAnimal(int id);
  void SlotOutByChange(int id);
  // Builds the models from the record: the outdoor adults in drawn slots, the baby in its own.
  void SetAnimalObject();
  void ResetAnimals();
  void RefreshAnimal();
  engine::GameObject* GetPoolObj(int id);
  static std::string GetAniName(ANIMAL_ANI_STATE state, int index, bool isBaby);
  // How many models stand in the slots now.
  int ShownModels() const;
  // The slots showing `id`.
  std::vector<int> SlotsOf(int id) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine OpeningShow();
  engine::Routine PlayRandomAction(int index);
  engine::Routine OutAnimalAnimation(int index);
  engine::Routine AdoptBabyAnimation();
  engine::Routine FeedingAnimation(int id);
  engine::GameObject* SlotRoot(int index) const;
  engine::Animation* SlotAnimation(int index) const;
  void StartSlot(int index, bool withIn);
  void HideModels(int index);
  void Place(int index, int id);
  int FreeAdultSlot() const;
  void SetTouches(bool on);
  bool init_ = false, woke_ = false;
  bool warnedMissing_ = false;
};

}  // namespace cardstead
