#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"
#include "foundation/records_zoo.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// "ui_popup_zoo_adopt_result": the baby has arrived; closing reopens the farm on Feeding.
class UIPopupZooAdoptResult : public UIPopupBase {
 public:
  void SetData(const ZooData& zoo);
  void ClosePopup();
  bool OnKeyBack() override {
    ClosePopup();
    return false;
  }
  AnimalType animal = AnimalType::NONE;
  std::string guideText;

 protected:
  void OnAwake() override;
};

// "ui_popup_zoo_feeding_lack": the missing feed for stars. Result 1: the stars are paid.
class UIPopupZooFeedingLack : public UIPopupBase {
 public:
  void SetData(const std::string& food, int count, AnimalType aType);
  void OnClickOk();
  int starCount = 0;

 protected:
  void OnAwake() override;
};

// "ui_popup_zoo_getanimal": the grown adult.
class UIPopupZooFeedingResult : public UIPopupBase {
 public:
  void SetData(int adultID);
  bool OnKeyBack() override {
    OnPopupCancel();
    return false;
  }
  std::string guideKey;

 protected:
  void OnAwake() override;
  void OnStart() override;
};

// "ui_popup_zoo_sell": result 1 when the player confirms the sale.
class UIPopupZooSell : public UIPopupBase {
 public:
  void SetData(const ExportZooAnimalData& animal);

 protected:
  void OnAwake() override;
};

// "ui_popup_zoo_help": how the farms work.
class UIPopupZooHelp : public UIPopupBase {
 protected:
  void OnAwake() override;
};

// "ui_popup_helpanimalfarm": the forced guide to a newly due farm. It ends only through its routine.
class UIPopupHelpAnimalFarm : public UIPopupBase {
 public:
  static constexpr float kNoHubWait = 1.0f, kEndWait = 0.2f;
  engine::Routine EntryRoutine(engine::Ref<engine::GameObject> icon);
  engine::GameObject* ShowFinger(engine::GameObject* target);
  bool OnKeyBack() override { return false; }
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> signTr;
  bool done = false;

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
