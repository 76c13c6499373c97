#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Animation;
class BoxCollider2D;
class UIScrollView;
}  // namespace engine

namespace cardstead {

enum class FARM_MANAGE_TYPE : int32_t {
  NONE = -1, DELIVERY = 0, HORSE_FARM = 1, CHICKEN_FARM = 2, SHEEP_FARM = 3, COW_FARM = 4, COMING_SOON = 99
};

class UIPopupFarmManage;

// What an entry's state is decided from.
struct FarmManageFacts {
  int32_t lastBuildID = 0;
  bool deliveryAniShown = false;     // the depot's opening was shown
  bool deliveryCollectable = false;  // a delivery reward waits
  bool built[5] = {};                // per kind: its farm object stands (horse: its second step)
  bool zooGetable[5] = {};           // per kind: every adoption mission is done
};

// One entry of the farm hub: locked with its opening quest, open, or opening now.
class UIFarmManageItem : public engine::Component {
 public:
  static constexpr float kBlindFade = 1.0f, kUnlockWait = 1.5f;
  FARM_MANAGE_TYPE MyType = FARM_MANAGE_TYPE::NONE;
  engine::Ref<UIPopupFarmManage> mainMenu;
  bool IsOpenNow = false;
  std::function<void()> setOpenAnimation;
  bool playUnlockAni = false;
  bool isInitDone = false;
  engine::Ref<engine::GameObject> nameObj, unlockObj, notiObj, comingObj, lockObj, lockQuestionMark, lockLockerMark;
  engine::Ref<engine::UILabel> nameLabel, infoLabel;
  engine::Ref<engine::UISprite> iconSpr, charIconSpr_1, charIconSpr_2, blindSpr;
  engine::Ref<engine::Animation> lockerAni;
  engine::Ref<engine::BoxCollider2D> btnCollider;

  void SetData(FARM_MANAGE_TYPE type, UIPopupFarmManage* menu, bool openSkip, const FarmManageFacts& facts);
  bool CheckTutorial(bool openSkip, const FarmManageFacts& facts);
  void SetLockLevel(int level);
  void SetNowUnlock();
  void OnClick();
  engine::Routine UnlockAnimation();
  // Whether taps reach the hub.
  bool TakesTaps() const { return static_cast<bool>(mainMenu); }

  // The quest that opens a kind, and whether it is due now (opening, not yet done).
  static int OpeningQuest(FARM_MANAGE_TYPE type);
  static bool IsLocked(FARM_MANAGE_TYPE type, int32_t lastBuildID);
  static bool IsDue(FARM_MANAGE_TYPE type, const FarmManageFacts& facts);

 private:
  void Bind();
  void IgnoreTaps();
  void InitDelivery(const FarmManageFacts& facts);
  void InitAnimal(const FarmManageFacts& facts, const char* farmText, const char* info, const char* icon);
  void InitComing();
};

// "ui_popup_farmmanage": the lobby's entry to the delivery and the four animal farms.
class UIPopupFarmManage : public UIPopupBase {
 public:
  std::vector<engine::Ref<UIFarmManageItem>> manageItemList;
  std::function<void()> tutorialCallback;
  bool forceTutorial = false;
  engine::Ref<engine::GameObject> BlindPanel;
  engine::Ref<engine::GameObject> fingerTr;
  engine::Ref<engine::UIScrollView> scroll;
  engine::Ref<engine::UIWidget> ui_anchor;
  std::vector<engine::Ref<engine::UIWidget>> anchorList;

  void OnAwake() override;
  void OnStart() override;
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override { ClosePopup(); }
  void SetTutorialMode(std::function<void()> callback);
  void ClosePopup();
  void OnClickMenuItem(FARM_MANAGE_TYPE type, bool nowOpen);
  void TutorialFinishAction(FARM_MANAGE_TYPE type);
  void CheckTutorialMode();
  UIFarmManageItem* Item(FARM_MANAGE_TYPE type) const;
  // What the entries are set from, read from the saved records now.
  static FarmManageFacts ReadFacts();

 private:
  engine::Routine StartRoutine3Frames();
  void ResetScroll();
  FarmManageFacts facts_;
};

}  // namespace cardstead
