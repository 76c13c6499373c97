/*
 * Declares the achievement page and the pieces it is made of. The page owns three vectors of
 * achievement records and three AchieveList objects. A list reaches its records through a plain
 * pointer, while a UIAchieveMissionItem row keeps its own copies of what it shows and a reference
 * back to the page. Two RewardBox components sit side by side in rewardIcons, and rewardIconIndex
 * decides which one ShownIcon answers. The gauge and reward animations are coroutines, of which
 * gaugeProc is the one kept handle.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/feature_table_rows.h"
#include "foundation/records_missions.h"
#include "missions/manage/mission_row_base.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "ui/cui_list_view.h"

namespace cardstead {

// The ACHIEVE page: the player's achievement level on a half-circle gauge of experience, the
// next level's reward with its claim button, and three sub-tabs (game, farm, collection) of
// achievements with progress and one claim for every finished one of the sub-tab.
class UITabControlAchieve : public UIPopupMissionManage::UITabControlBase {
 public:
  // The three real sub-tabs are numbered 1 to 3, while the per-tab arrays below have indexes 0 to
  // 2. A menu value is therefore not an index by itself: COLLECT is 3, one past the last element,
  // and NONE has no element.
  enum class AchieveTabMenu { NONE = 0, GAME = 1, FARM = 2, COLLECT = 3 };
  static const std::array<engine::Color, 4> SPRITE_COLOR;
  static const std::array<engine::Color, 2> rewardNameColor;

  // One sub-tab's list.
  class AchieveList {
   public:
    engine::Ref<engine::GameObject> page;
    engine::Ref<engine::UIScrollView> scroll;
    // Owned by this object, so an AchieveList can be moved but not copied.
    std::unique_ptr<CUIListView> listView;
    // Not owned. It points at the whole vector and not at its elements, so the vector may grow or
    // be sorted, but it has to outlive the list.
    std::vector<ExportAchieveMain>* dataList = nullptr;
    UITabControlAchieve* owner = nullptr;

    void Init(engine::GameObject* go);
    void ListInit(std::vector<ExportAchieveMain>* list, std::shared_ptr<const engine::Template> item);
    void SetPosition(float x);
    void SetDataList();
    void Reload();
    void ResetList();
    void OnScrollUpdateItem(int index, engine::GameObject* item);
    // Reads the size afresh on each call, so a changed vector is counted at once. Before a vector
    // is attached the answer is 0, which means an empty list.
    int OnScrollGetItemCount() const { return dataList ? static_cast<int>(dataList->size()) : 0; }
  };

  // A reward icon: an item sprite, a look's picture or a farm object's or pet's art.
  class RewardBox : public engine::Component {
   public:
    engine::Ref<engine::UISprite> sprite;
    engine::Ref<engine::UIWidget> texture;
    engine::Ref<engine::GameObject> art;
    engine::Tween floating;
    std::string RewardName;

    void Find();
    void SetReward(const ExportAchieveReward& row);
    void SetItemInfo(ITEM_TYPE type, int amount);
    void RewardItemFloating(bool up);
    void StopFloating();
  };

  AchieveTabMenu currentTabMenu = AchieveTabMenu::NONE;
  bool isSetData = false;
  UserAchievementData* userData = nullptr;
  // Held by value in the page, one vector for each sub-tab, so these records live as long as the
  // page does.
  std::array<std::vector<ExportAchieveMain>, 3> dataLists;
  std::array<AchieveList, 3> lists;
  std::array<engine::Ref<engine::UILabel>, 3> subTabLabels;
  std::array<engine::Ref<engine::UISprite>, 3> subTabButtons;
  std::array<engine::Ref<engine::GameObject>, 3> subTabBadges;
  engine::Ref<engine::UIScrollView> subPageScroll;
  std::shared_ptr<const engine::Template> itemTemplate;

  engine::Ref<engine::UILabel> levelLabel, expLabel, rewardNameLabel;
  engine::Ref<engine::GameObject> expBubble, gaugePivot, gaugePointer;
  engine::Ref<engine::Animation> expAni, rewardAni, levelAni, rewardBtnAni;
  engine::Ref<engine::UIWidget> expBg, expPointer;
  engine::Ref<engine::UISprite> gaugeFill, rewardBtn, decoL, decoR;
  engine::Ref<engine::ParticleSystem> rewardFx;
  std::array<engine::Ref<RewardBox>, 2> rewardIcons;
  // Has to stay 0 or 1, because ShownIcon uses it as an index into the two rewardIcons without a
  // range check.
  int rewardIconIndex = 0;
  // A copy held by the page, so it does not follow later changes to the row it was taken from.
  ExportAchieveReward rewardData;
  int displayExp = 0;
  bool isFlying = false;
  engine::RoutineHandle gaugeProc;

  void Init() override;
  void OnEnter() override;
  void SetDataList();
  void SetTabMenuChange(AchieveTabMenu menu, bool scrollCenter);
  void OnClickTabGame();
  void OnClickTabFarm();
  void OnClickTabCollect();
  void OnClickHelp();
  void OnClickRewardBtn();
  void AchieveAllGet();
  void CheckNoti();
  void ChangeExpGauge(bool isAni, bool zero, float duration, bool reverse);
  void SetRewardIcon();
  void SetRewardBtn(bool active);
  AchieveList* GetCurrentList();
  void FlyingItem(const ExportAchieveReward& row);
  void FlyingComp();
  void StartOutAnimation(ITEM_TYPE type, int id);
  static bool IsFlyingItem(ITEM_TYPE type);
  void StartExpHide();

 protected:
  void OnDestroy() override;

 private:
  void OnClickSubTab(AchieveTabMenu menu);
  void ShowGauge(float fraction, int shown, int need);
  // Answers null when the chosen reference is empty, so callers test the pointer before using it.
  RewardBox* ShownIcon() const { return rewardIcons[static_cast<size_t>(rewardIconIndex)].get(); }
  engine::Routine GaugeAnimation(float duration, bool zero);
  engine::Routine RewardAnimation();
  engine::Routine RewardChangeAni();
  engine::Routine RewardChangeAnimation();
  engine::Routine DelayScrollReset();
  engine::Routine ExpHide();
  void SetTouch(bool on);
};

// Shows a level's reward: an item sprite, a look's picture or a farm object's or pet's art (made
// under `artParent`, replacing `art`); answers its name.
std::string ShowAchieveReward(const ExportAchieveReward& row, engine::UISprite* sprite, engine::UIWidget* texture,
                              engine::GameObject* artParent, engine::Ref<engine::GameObject>& art);

// One achievement row.
class UIAchieveMissionItem : public UIMissionRowBase {
 public:
  // These three records are copies. A recycled row shows what it was last given, and a change in
  // the player's data reaches it only through another SetData.
  ExportAchieveMain mainData;
  UserAchieveDetail userData;
  ExportAchieveLevel levelData;
  engine::Ref<UITabControlAchieve> parentMenu;

  void SetData(const ExportAchieveMain& data, int index, UITabControlAchieve* parent);
  void SetData();
  void SetRewardBtn(bool active) { SetButtonActive(active); }
  void OnClickRewardBtn() override;
};

}  // namespace cardstead
