/*
 * Declares the daily missions page, its milestone boxes and its list rows. The page reads and
 * changes the lists in the user's record through two plain pointers, while boxes and rows hold
 * copies that have to be handed to them again after a change. Init must run before OnEnter, as it
 * sets those pointers and finds the widgets. Two routine handles drive the page over time, one for
 * the countdown and one for the points bar.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_missions.h"
#include "missions/manage/mission_row_base.h"
#include "missions/manage/ui_popup_mission_manage.h"

namespace cardstead {

class AppManager;

// The DAILY page: today's ten missions in a list with one claim for every finished one, the
// points bar with its five milestone boxes and their reward button, and the countdown to the
// next draw, which closes the manager once the day has turned.
class UITabControlDaily : public UIPopupMissionManage::UITabControlBase {
 public:
  // One milestone box.
  class DailyRewardBox : public engine::Component {
   public:
    engine::Ref<engine::UISprite> bgBack, bgFront, icon;
    engine::Ref<engine::Animation> iconAni;
    engine::Ref<engine::UILabel> amountLabel;
    engine::Ref<engine::GameObject> check;
    // A copy taken in SetData. SetItemState judges the box by it, so SetData has to run again
    // after a claim.
    DailyMissionPointRewardData data;
    int index = 0;

    void Find();
    void SetData(const DailyMissionPointRewardData& box, int index, int curIndex);
    void SetItemState(int cur, int index);
    void StartSizeAnimation(bool sizeUp, bool ani);
    engine::Vector3 IconPosition() const;

   private:
    void SetFrames(bool active);
    engine::Routine SizeRoutine(float to);
    // Kept so that a new size change can stop the routine of the previous one.
    engine::RoutineHandle sizeProc_;
  };

  static const std::array<engine::Color, 2> rewardNameColor;
  // In this pair and the two below, entry 0 is the active or completed look and entry 1 the other.
  static constexpr const char* btnSprNames[2] = {"missionmanage_btn_reward_active", "missionmanage_btn_reward_inactive"};
  static constexpr const char* btnDecoSprNames[2] = {"missionmanage_btn_reward_active_deco",
                                                     "missionmanage_btn_reward_inactive_deco"};
  static constexpr const char* mileStoneSprNames[2] = {"missionmanage_daily_complete", "missionmanage_daily_incomplete"};

  std::vector<DailyMissionData>* dataList = nullptr;  // the record's own list
  // Also the record's own list, not owned here. It stays null when Init finds no record, so each
  // use tests it.
  std::vector<DailyMissionPointRewardData>* rewardList = nullptr;
  bool isSetData = false;
  std::array<engine::Ref<DailyRewardBox>, 5> rewardBoxList;
  // The box the reward button claims next, from 0 to 4; 5 means that none is left.
  int curRewardIndex = 0;
  engine::RoutineHandle timeProc, progressProc;

  engine::Ref<engine::UIScrollView> listScroll;
  engine::Ref<engine::GameObject> itemTemplate;
  engine::Ref<engine::UISprite> progressBar;
  engine::Ref<engine::UILabel> pointLabel, timeLabel;
  struct Milestone {
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<engine::UISprite> sprite;
    // Remembers what has been shown, so that the effect plays when a milestone is reached and not
    // on each refresh.
    bool reached = false;
  };
  std::array<Milestone, 5> milestones;
  engine::Ref<engine::UISprite> rewardBtn, decoL, decoR;
  engine::Ref<engine::Animation> rewardBtnAni;
  engine::Ref<engine::UILabel> rewardName;

  void Init() override;
  void OnEnter() override;
  void OnClickRewardBtn();
  void DataMissionAllGet();
  void GetPoint(int point);
  void ReloadList();
  void StartTimer(bool start);
  // With true the bar runs to the new value; with false everything is redrawn at once.
  void StartProgress(bool isAni);
  int GetCurrentRewardIndex() const;

  // What the countdown's notice did, for the tests.
  int refreshNotices = 0;

 protected:
  void OnDestroy() override;

 private:
  UserDailyMissionData* Record() const;
  void ProgressRefresh();
  void SetButton(bool active, bool allDone);
  engine::Routine ProgressAnimation();
  engine::Routine ResetNextFrame();
  engine::Routine Timer();
  void OpenRefreshNotice();
  void FlyingItem(const DailyMissionPointRewardData& box, engine::Vector3 from);
};

// One row of the DAILY list.
class UIDailyMissionItem : public UIMissionRowBase {
 public:
  // A copy of the mission this row shows. Rows are reused, so it changes whenever the list gives
  // the row another index.
  DailyMissionData mission;
  engine::Ref<UITabControlDaily> parentTab;

  void SetData(const DailyMissionData& data, int index, UITabControlDaily* parent);
  void OnClickRewardBtn() override;
};

}  // namespace cardstead
