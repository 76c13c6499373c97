#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "foundation/records_missions.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace cardstead {

class HueButtonColor;
class IDailyMissionLobby;

// The lobby's daily-mission widget: a character panel and three slots showing the first three
// of today's missions in speech bubbles, claimed one at a time for their own item; once the day
// is cleared an ad bubble counts down to the next draw.
class UIDailyMission : public engine::Component {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr float kParkX = -871;
  static constexpr float kBubbleSeconds = 3;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr int kCoinFlights = 8;
  static constexpr float kCoinGap = 0.05f;

  std::array<std::string, 3> _inoutAni{"Dailymission_in", "Dailymission_idle", "Dailymission_out"};
  std::array<std::string, 2> _popupAniName{"Dailymission_msgbox_in", "Dailymission_msgbox_out"};
  std::array<engine::Color, 2> _btnColor{engine::Color(0.8941f, 0.7334f, 0.2392f, 1),
                                         engine::Color(0.7411f, 0.7294f, 0.6941f, 1)};
  std::array<float, 3> _yPos{256, 128, 0};
  float openDelay1 = 0, openDelay2 = 0.1f, openDelay3 = 0.2f;
  bool _canClickBotBtn = false;
  bool _isClickReward = false;
  bool missionOn = false;
  bool isCallFarmBuild = false;
  bool _isMoveProcOn() const { return moveProcOn_; }

  // One mission slot's parts (below its animated part "Bg").
  struct Slot {
    engine::Ref<engine::GameObject> root, bg, bubble, giveUp, bang, rewardBtn, rewardIcon;
    engine::Ref<engine::UISprite> charSpr, charBg, charBot, gauge, rewardIconSpr, rewardBtnSpr;
    engine::Ref<engine::UILabel> title, content, gaugeLabel, rewardLabel;
    engine::Ref<engine::Animation> bgAni, bubbleAni, giveUpAni, rewardAni;
    engine::Ref<HueButtonColor> rewardHue;
    engine::RoutineHandle alphaProc, alphaOffProc;
    bool shown = false;
  };

  void Refresh();
  void Refresh(int index);
  void CompleteCheck();
  void DailyMissionOn();
  void CheckDailyPosition(bool forceInit);
  bool CheckCompleteMission();
  void AdsBtnOnCheck();
  void OnClickBot();
  void OnClickBot1();
  void OnClickBot2();
  void OnClickBot3();
  void OnClickMission1() { OnClickMission(0); }
  void OnClickMission2() { OnClickMission(1); }
  void OnClickMission3() { OnClickMission(2); }
  void OnClickGiveup1() { OnClickGiveup(0); }
  void OnClickGiveup2() { OnClickGiveup(1); }
  void OnClickGiveup3() { OnClickGiveup(2); }
  void OnClickAds();
  void OnClickAdsBot();
  // The lobby came into view: every slot filled, the entrance, then newly completed missions.
  void OnLobbyShown();

  const Slot& slot(int i) const { return slots_[static_cast<size_t>(i)]; }
  engine::GameObject* panelBg() const { return panelBg_.get(); }
  engine::GameObject* adsRoot() const { return adsRoot_.get(); }
  engine::GameObject* adsBubble() const { return adsBubble_.get(); }
  bool entranceRunning() const { return startAniProc_.running(); }
  // Coin flights that have landed since the last claim, and the counter values they showed.
  std::vector<int> coinSteps;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct DailyMissionWidgetRun;
  DailyMissionData* Mission(int index);
  bool Guarded() const;  // the panel and slot toggles may answer
  void FillSlot(int index, bool withPanel);
  void SetPanelSprites(bool complete);
  void ToggleSlot(int index, float delay);
  void OpenBubble(int index, float shown, float delay);
  void CloseBubble(int index);
  void StopBubble(int index);
  void OnClickMission(int index);
  void OnClickGiveup(int index);
  void GiveUp(int index);
  void AfterDayCleared();
  void StartSlide(int index, bool checkBuild);
  void FlyReward(int index, const DailyMissionData& mission, int before);
  void OnAdsRewarded();
  engine::Routine StartAniProc();
  engine::Routine AlphaProc(int index, float shown, float delay);
  engine::Routine AlphaOffProc(int index);
  engine::Routine AdsAlphaProc();
  engine::Routine AdsAlphaOffProc();
  engine::Routine ShownThenCheck();
  void SaveUser();

  std::array<Slot, kSlotCount> slots_;
  engine::Ref<engine::GameObject> panelRoot_, panelBg_, panelBang_, panelBot_, adsRoot_, adsBg_, adsBang_, adsBubble_,
      adsBtn_;
  engine::Ref<engine::UISprite> panelCharBtn_, panelBotSpr_, panelChar_, adsBtnSpr_;
  engine::Ref<engine::UILabel> adsTime_, adsTitle_, adsContent_;
  engine::Ref<engine::Animation> panelAni_, adsAni_, adsBubbleAni_;
  engine::RoutineHandle startAniProc_, adsAlphaProc_, adsAlphaOffProc_, refreshYPosProc_, shownProc_;
  bool moveProcOn_ = false;
  bool bound_ = false;
  bool started_ = false;
};

// The character pictures beside the widget's missions.
class CDailyChar {
 public:
  static const std::array<const char*, 8>& Names();
  static std::string GetRandomName();
  // A picture no mission of `missions` shows yet; any picture once all eight are taken.
  static std::string GetName(const std::vector<DailyMissionData>& missions);
};

}  // namespace cardstead
