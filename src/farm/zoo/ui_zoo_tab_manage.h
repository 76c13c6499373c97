/*
 * Declares the herd page and its grid entries, which refer to each other. The page owns the rows,
 * the pick state and the slots; an entry keeps a Ref to the page and its own index, and leaves
 * outdoor changes to it. Call SetData on an entry before Refresh, which returns early without
 * zooData.
 */
#pragma once
#include <array>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "foundation/feature_table_rows.h"

namespace cardstead {

// NONE lets a slot tap bring its animal back; SELECT_ANIMAL lets it place the chosen one.
enum class OUTDOOR_STATE : int32_t { NONE = 0, SELECT_ANIMAL = 1 };

class UIZooTabManage;

// One adult kind in the herd grid: its model, name and count, and its Out and Sell buttons.
class UIZooAnimalItem : public engine::Component {
 public:
  static inline const engine::Color kOffColor{0.5f, 0.5f, 0.5f, 1};

  void SetData(const ExportZooAnimalData& row, ZooData* zoo, UIZooTabManage* menu, int index, bool newAnimal);
  void Refresh();
  void OnClickItem();
  void OpenButtons(bool open);
  bool IsButtonsOpen() const { return btnParent && btnParent->activeSelf(); }
  void OnClickOut();
  void OnClickSell();

  ExportZooAnimalData data;
  ZooData* zooData = nullptr;
  engine::Ref<UIZooTabManage> manageMenu;
  // An index into the page's animalData, not an animal id.
  int listIndex = 0;
  bool isNewAnimal = false;
  // Set by Refresh; while false, a tap does not open the buttons.
  bool active = false;
  engine::Ref<engine::GameObject> info, empty, newmark, iconParent, btnParent, model;
  engine::Ref<engine::UILabel> nameLabel, countLabel;
  engine::Ref<engine::UISprite> btnOut, btnSell, modelSprite;
  engine::Ref<engine::Animation> iconAni;
  engine::Color outColor = engine::Color::white(), sellColor = engine::Color::white();

 protected:
  void Start() override;

 private:
  void FindParts();
  engine::Routine NewMarkRoutine();
  engine::RoutineHandle newMarkProc;
  bool found_ = false;
};

// The Manage page: the herd grid and the four outdoor slots.
class UIZooTabManage : public UIZooTab {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kColumnStep = 194, kRowStep = 190, kTopOffset = 80;

  void SetData(ZooData* data, UIPopupZoo* menu) override;
  void SetComponent() override;
  void Refresh() override;
  bool OnClickTouchBack();
  void CheckAnotherAnimalItem();
  void SelectOutDoorSlot(int index);
  void OnClickOut(int listIndex);
  void SetMode(OUTDOOR_STATE state);
  void SellAnimal(int id, int price, engine::Vector3 position);
  bool IsSelling() const { return selling_; }

  std::vector<ExportZooAnimalData> animalData;
  // Runs parallel to animalData, though it can be shorter.
  std::vector<engine::Ref<UIZooAnimalItem>> animalItemList;
  engine::Ref<engine::GameObject> listHolder, itemTemplate, scrollView, blind;
  std::array<engine::Ref<engine::UISprite>, 4> slotIcons;
  std::array<engine::Ref<engine::GameObject>, 4> slotEffects;
  OUTDOOR_STATE curState = OUTDOOR_STATE::NONE;
  // An index into animalData during a pick, -1 otherwise.
  int select_index = -1;

 private:
  bool built_ = false;
  // True from the start of SellAnimal until its coins have landed.
  bool selling_ = false;
};

}  // namespace cardstead
