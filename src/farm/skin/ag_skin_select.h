#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_sprite.h"
#include "farm/map_input/farm_skin_ring.h"
#include "farm/skin/skin_layout.h"
#include "farm/skin/ui_skin_item.h"
#include "foundation/farm_table_rows.h"
#include "foundation/records_farm.h"

namespace cardstead {

class AgObject;
class FarmManager;

// The skin ring over a held farm object: a radial fill while the press is held, then one slot
// per skin on arcs above the object and one per step in a row below it.
class AgSkinSelect : public engine::Component, public IFarmSkinRing {
 public:
  using DegreeInfo = skin_layout::DegreeInfo;
  enum class SkinState { Hide = 0, Progress = 1, ShowSkin = 2 };
  static constexpr float kProgressDelay = 0.2f, kProgressSeconds = 0.4f, kLayoutAt = 0.5f;
  static constexpr float kSlotDelay = 0.05f, kHideSeconds = 0.1f;
  static constexpr float kNoticeHold = 1.0f, kNoticeFade = 1.0f;
  static constexpr int maxFarmSkinCount = 6, maxStepSkinCount = 5;

  engine::Ref<engine::GameObject> transContents;
  engine::Ref<engine::UISprite> progressSpr;
  engine::Ref<engine::GameObject> progressObj;
  float orginAlpha = 1;
  engine::Ref<engine::UISprite> noSkinNoti;
  engine::Tween fadeNoSkinNoti;
  std::vector<engine::Ref<UISkinItem>> uiFarmSkinItemList, uiStepSkinItemList, uiSkinItemList;
  engine::Ref<UISkinItem> useUISKinItem;
  int useIcon = -1;
  SkinState state = SkinState::Hide;
  int CurrentOid = 0;
  engine::Ref<AgObject> currentObject;
  std::optional<ExportFarmSkin> selectSkinData, skinBaseData;
  UserObjectSkin userObjectSkin;
  std::function<void(AgSkinSelect*)> onChangeSkinSlect;
  engine::Ref<FarmManager> farmManager;
  engine::Sequence tweenSeq;

  // The entry for the map's held press: opens the ring on the map object of farm object `oid`;
  // false when there is none, it is the construction in progress, or its step takes no skins.
  bool Open(int oid);
  void ShowUI(AgObject* object);
  void HideUI(bool is_instant);
  bool OnChangePosition();
  bool IsSkinItem(const engine::GameObject* obj) const override;
  void ShowSkinItem();
  void OnClickSkinItem(UISkinItem* slot);
  void OnClickStepItem(UISkinItem* slot);
  void StartNoSkinNoti(std::optional<ExportFarmSkin> skin);
  static std::vector<DegreeInfo> GetSkinSlotDegree(int count) { return skin_layout::GetSkinSlotDegree(count); }
  // Whether an object's step lets the ring open on it.
  static bool IsSkinnable(const AgObject* object);
  AgObject* CurrentObject() const { return currentObject.get(); }
  SkinState State() const { return state; }

  // What the map's touch routing sees of the ring.
  RingState SkinRingState() const override { return static_cast<RingState>(state); }
  const AgObject* SkinRingObject() const override { return state == SkinState::Hide ? nullptr : currentObject.get(); }
  void OpenSkinRing(AgObject* object) override;
  void HideSkinRing() override { HideUI(false); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  UISkinItem* MakeSlot(const std::string& name);
  void BindSlot(UISkinItem* slot);
  // The slot at running index `i`, handing the tapped one's place to the spare.
  UISkinItem* Place(UISkinItem* slot, int i);
  void ProgressAlpha(float a);
  UserFarmData* Farm() const;
  bool woke_ = false;
};

}  // namespace cardstead
