#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/c_challenge_reward_data.h"
#include "foundation/records_challenge.h"
#include "foundation/singleton.h"
#include "ingame/challenge_deal_host.h"

namespace cardstead {

class CChallengeWeeklyGroup;
class CFlyingObject;
class CChallengeWeeklyMission;
class UIPopupBase;

// The challenge's main screen over the farm: the week's countdown, the wallet, stars and rank
// at the top, the mission strip and the current group's cards, or the countdown to the round's
// opening while it is closed. Slides in from the right when the player enters the challenge.
class UIChallenge : public SingletonBase<UIChallenge>, public IChallengeDealHost {
 public:
  // --- state ---
  bool _isOnChallenge = false;
  bool isCanTouch = true;
  std::optional<CChallengeRewardData> rewardData;
  bool isRewardComplete = true;
  int itemBuyParam = 0, itemBuyId = 0;
  std::string str_day, str_hour, str_min, str_sec;
  engine::Vector2 baseSize{640, 1136};
  // Set-up found every required path.
  bool isBound = false;
  int openChallengeCount = 0, closeChallengeCount = 0, closeToLobbyCount = 0, refreshStarCount = 0;
  int openGameStartCount = 0;
  std::optional<CChallengeGameData> openedGameStart;

  // --- counters' shown values ---
  int prePoint = 0, preStar = 0, preRank = 0, preMagic = 0, preUndo = 0, preHint = 0;
  std::vector<engine::Ref<CFlyingObject>> flyingList;

  // --- widgets ---
  engine::Ref<engine::GameObject> bg, top, bot, mid;
  engine::Ref<engine::UILabel> timerLabel, topPointLabel, rankLabel;
  engine::Ref<engine::GameObject> pointObj, starObj, itemObj, helpBtn;
  // What the tutorial lifts: the top information, the shop icon and its button.
  engine::Ref<engine::GameObject> infoBGTr, shopObjTr, btnShop;
  engine::Ref<engine::UISprite> pointIcon, starIcon, magicIcon, undoIcon, hintIcon;
  engine::Ref<engine::UILabel> pointLabel, starLabel, magicLabel, undoLabel, hintLabel;
  engine::Ref<engine::GameObject> scrollView, closePanel;
  engine::Ref<engine::UILabel> closeTime, closeTimeShadow;
  engine::Ref<CChallengeWeeklyGroup> weeklyGroup;
  engine::Ref<CChallengeWeeklyMission> weeklyMission;

  bool IsCanTouch() const;
  UserChallenge* Challenge() const;

  // --- opening and closing ---
  void OpenChallenge(bool is_tween, bool gaugeLerp, std::optional<CChallengeRewardData> reward);
  void OpenChallenge(bool is_tween, bool gaugeLerp) override { OpenChallenge(is_tween, gaugeLerp, std::nullopt); }
  void OpenChallengeGameStart(bool is_tween, const CChallengeGameData& game) override;
  void OpenChallengeGameClear(const CChallengeGameData& game);
  void CloseChallenge(bool is_lobby, bool is_instant);
  void CloseChallengeToLobby() override;
  void PlayGame(const CChallengeGameData& game);
  engine::Transform* GetStageItem(int index) const;
  void OnClickDirectShop();
  UIPopupBase* OpenChallengeResult(const std::optional<CChallengeGameData>& stage,
                                   const std::string& missionText) override;
  UIPopupBase* OpenChallengeFail(const std::optional<CChallengeGameData>& stage) override;

  // --- buttons ---
  void OnClickStatistics();
  void OnClickRanking();
  void OnClickShop(bool petTab = false);
  void OnClickConfig();
  void OnClickHelp();
  void OnClickReturn();

  // --- counters ---
  void RefreshPoint(bool isLerp, float speed = 8);
  void RefreshStar(bool isLerp) override;
  void OnChangePointCount(int finalPoint, bool is_lerp);
  void PlayEffectPoint();
  int FlyingPointTween(engine::Vector3 start, engine::Transform* parent, std::function<void()> onComplete);
  void TopBtnParentChange(engine::Transform* parent, bool eventCoin);
  void SetTopInfo(bool isRefreshPoint);
  void ChangeRankLabel();
  void OnChangeMagicCount(int finalMagic, bool is_event);
  void OnChangeUndoCount(int finalUndo, bool is_event);
  void OnChangeHintCount(int finalHint, bool is_event);
  void PlayEffectMagic();
  void PlayEffectUndo();
  void PlayEffectHint();
  void SwitchItemObj(bool value, bool lerp, float delay);
  void ItemObjParentChange(engine::Transform* parent);

  // Whether the current round lies outside its open window now.
  bool IsRoundClosed() const;
  void ReloadUnitTexts();
  void ApplyAnchors();
  void OnChangeLanguage();
  // A won game's update kept for later is settled with the board, silently.
  void SettlePendingScore();

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  void Bind();
  void BindButtons();
  void ShowLobby(bool show, bool instant);
  void SetMainFlow(int flow);
  void SlideBackground(float x, float duration, std::function<void()> done);
  void AfterSlideIn();
  void StartTutorial();
  void PushAndPop(const char* name, std::function<void(UIPopupBase*)> then = {});
  engine::Routine TimeProc();
  engine::Routine CalcOpenTime();
  engine::Routine RankChanger();
  engine::Routine CountTo(engine::UILabel* label, int* shown, int from, int to, float speed, bool store);
  void SetCount(engine::UILabel* label, int value);

  engine::RoutineHandle timeProc, openProc, starProc, pointProc, _pointProc, magicProc, undoProc, hintProc,
      itemObjOffProc, rankChanger;
  engine::Tween bgTween;
  bool languageHooked_ = false;
  // The bars' template heights, before the unsafe margins move them.
  float topBase_ = 0, botBase_ = 0, midBase_ = 0;
};

}  // namespace cardstead
