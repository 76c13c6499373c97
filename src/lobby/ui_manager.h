#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "challenge/c_challenge_base_data.h"
#include "engine/core/routine.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/singleton.h"

namespace engine {
class Texture;
class UILabel;
class UISprite;
class UIWidget;
class Transform;
}  // namespace engine

namespace cardstead {

class CFlyingObject;
class HudBinder;
class HueButtonColor;
class UIButtonEvent;

// The lobby controller over the farm: the top bar's counters and buttons, the bottom bar's menu
// icons and game cards, the side feature buttons. Lives on the lobby root of the main scene.
class UIManager : public SingletonBase<UIManager>, public IUIEventHandler {
 public:
  static constexpr int32_t NEW_YEAR_FARM_ID = 20004;
  static constexpr float kSwitchDuration = 0.35f;
  static constexpr size_t kGameCount = 4;  // Klondike, Spider, Pyramid, FreeCell

  // ---- shared state flags
  bool isCanTouch = false;
  bool _isClickGameStart = false;
  bool IsLobbyFlow = false;
  bool IsPlayLobbyFlow = false;
  bool IsPlayManageTutorial = false;
  bool _isPetCollectionTutorialPlay = false;
  bool ClickStarBank = false;
  bool ClickPackage = false;
  bool _isCanTouchLuckyBonus = true;

  // ---- clip and sprite names
  std::array<std::string, 3> _luckyAniName{"LuckycardPanel_in", "LuckycardPanel_idle", "LuckycardPanel_out"};
  std::array<std::string, 3> _weekendEventAniName = _luckyAniName, _seasonEventAniName = _luckyAniName,
                             _holidayEventAniName = _luckyAniName;
  std::array<std::string, 3> _petAniName{"Specielmission_in", "Specielmission_idle", "Specielmission_out"};
  std::array<std::string, 4> _randomboxAniName{"petbook_in", "Randombox_btnidle", "petbook_out",
                                               "Randombox_btnidle_reward"};
  std::array<std::string, 4> _passAniName{"petbook_in", "petbook_idle", "petbook_out", "Randombox_btnidle"};
  std::array<std::string, 3> _appCrossAniName{"petbook_in", "package_btn_idle", "petbook_out"};
  std::array<std::string, 3> _challengeCardAniNames{"challenge_main_show", "challenge_main_available",
                                                    "challenge_main_reward"};
  std::array<std::string, 2> _challengeCardName{"grade_challenge", "grade_challenge_d"};
  static constexpr engine::Color _collectionDisableColor{0.627451f, 0.7725491f, 0.7411765f, 1};

  // ---- counters: the values they show now
  int32_t _preCoin = 0, _preStar = 0, _preCp = 0, _preEventCoin = 0, _preMoon = 0, _preMagic = 0, _preUndo = 0,
          _preHint = 0;

  // ---- bound objects (null until OnInit found them)
  engine::Ref<engine::GameObject> _topObj, TopInfoPanel, _botObj, _menuIcon, _moneyWidget, _itemObj,
      _challengePointObj, _coinObj, _starObj, _eventCoinObj, _moonObj, _cameraObj, _transformLobbyIcon,
      _gameIconGrid, _newYearObj, _holidayEventObj;
  // Counter icons: where the fly-ins land.
  engine::Ref<engine::GameObject> _starIconTr, _coinIconTr, _hintIconTr, _undoIconTr, _magicIconTr, _eventCoinIconTr,
      _moonIconTr, _challengePointIconTr;
  engine::Ref<engine::UILabel> _coinLabel, _starLabel, _eventCoinLabel, _moonLabel, _magicLabel, _undoLabel,
      _hintLabel, _challengePointLabel;
  engine::Ref<engine::Animation> _coinAni, _starAni, _eventCoinAni, _moonAni, _magicAni, _undoAni, _hintAni;
  engine::Ref<engine::GameObject> _achievementBtn, _farmManageBtn, _farmManageNoti, _achieveNoti, _cardNoti;
  engine::Ref<engine::UISprite> _collectionSpr;
  engine::Ref<engine::UILabel> _collectionLabel;
  engine::Ref<engine::UIWidget> _achieveWidget, _collectionWidget, _cardWidget, _shopWidget, _configWidget,
      _farmManageWidget;
  engine::Ref<UIButtonEvent> _configBtnEvent;

  // One game card of the bottom bar.
  struct GameCard {
    engine::Ref<engine::GameObject> obj, cardParent, effObj, recommend, lucky;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::UISprite> card, levelBg, logo;
    engine::Ref<engine::UILabel> label;
    engine::Ref<HueButtonColor> tint;
  };
  std::array<GameCard, kGameCount> _gameCards;
  std::vector<engine::Ref<engine::Animation>> _startObjAni;
  engine::Ref<engine::GameObject> _klondikeRecommend;

  // The challenge card.
  engine::Ref<engine::GameObject> _challengeObj, _challengeCalculate, _challengeBubble, _challengeShowBlind;
  engine::Ref<engine::UISprite> _challengeCardSpr;
  engine::Ref<engine::UILabel> _challengeTimeLabel;
  engine::Ref<engine::Animation> _challengeAni;

  // One slot of the top-menu column.
  struct CPanelControl {
    bool on = false;
    engine::Ref<engine::UIWidget> panel;
    int showOrder = 0;
    int itemValue = 0;
    CPanelControl() = default;
    CPanelControl(engine::UIWidget* p, int order, int value);
  };
  std::vector<CPanelControl> _topPanelControls, _botPanelControls;
  // The top-menu slots' buttons by index ("SeasonPackage" ... "Top/LobbyCoinBuff").
  static const std::array<const char*, 12> kTopMenuPaths;

  // ---- frame
  void SwitchUI(bool value, bool is_instant, float duration);
  // Resumes the saved deal through the card-game manager; false when there is none to resume.
  bool LoadPlayGame();
  void SwitchTopUI(bool value);
  void CheckStartCardInfo();
  void CheckNoti();
  void CheckDeliveryIcon();
  void CheckPetCollectionState(bool forceWhite);
  void SetShopCardTexture(engine::GameObject* parent, const std::string& childName,
                          std::shared_ptr<const engine::Texture> tex);
  // How often the lobby was switched and re-anchored (the card engine's and hub's checks read them).
  int switchUICount = 0, refreshAnchorCount = 0;
  // Whether OnInit found every required child.
  bool IsBound() const { return bound_; }

  // ---- game start
  void OnClickGameStartKlondike() { OnClickGameStart(GAME_MODE::KLONDIKE); }
  void OnClickGameStartSpider() { OnClickGameStart(GAME_MODE::SPIDER); }
  void OnClickGameStartPyramid() { OnClickGameStart(GAME_MODE::PYRAMID); }
  void OnClickGameStartFreecell() { OnClickGameStart(GAME_MODE::FREECELL); }
  void CheckRecommendGame();
  void AllStopGameCardAnimation();
  void CheckGameCardAnimation();
  engine::Routine DelayPlayAnimation(std::array<bool, kGameCount> isPlay,
                                     std::vector<engine::Ref<engine::Animation>> ani, int index);
  bool IsOnChallengeCard() const;
  bool IsGradeAllSilver() const;
  // Whether the weekly challenge settlement runs now (UTC+9 clock); false without the tuning.
  bool IsChallengeCalcTime() const;
  static bool IsCalcTime(const CChallengeBaseData& tuning, int64_t kstTicks);
  // The bubble's "{0:00}{1} {2:00}{3}": hours and minutes left until 05:59:59 of that UTC+9 day.
  static std::string CalcCountdownText(int64_t kstTicks);
  void SwitchChallenge();
  void CheckChallengeCalc(bool isVisible);
  engine::Routine ChallengeCalcTimeProc();
  void BubbleOn();
  void OnClickChallengeStart();
  // Last round's reward in challenge points: by rank bound, then by percent bound; 0 unranked.
  int GetChallengeReward(int myRank, int total) const;
  static int GetChallengeReward(const CChallengeBaseData& tuning, int myRank, int total);
  bool isBubbleProc = false;
  engine::RoutineHandle _challengeCalcProc;

  // ---- layout
  void CheckTopMenu(bool isIn);
  static void SortPanels(const std::vector<CPanelControl>& panels, int start, int interval, bool isIn, int maxCount,
                         int showCount);
  // Re-places the top and bottom bars by the hub's screen margins.
  void RefreshAnchor();
  engine::Routine AnchorRoutine();
  void SetSideUIVisible(bool is_enable);
  bool IsNewYearObjectEventPeriod() const;

  // ---- counters
  void OnChangeCoinCount(int finalCoin, bool is_lerp) override { SetCounter(Counter::Coin, finalCoin, is_lerp); }
  void OnChangeStarCount(int finalEliment, bool is_lerp) override {
    SetCounter(Counter::Star, finalEliment, is_lerp);
  }
  void OnChangeEventCoinCount(int finalEventCoin, bool is_lerp) override {
    SetCounter(Counter::EventCoin, finalEventCoin, is_lerp);
  }
  void RefreshItemCount() override;
  void OnChangeMoonCount(int finalMoon, bool is_lerp) { SetCounter(Counter::Moon, finalMoon, is_lerp); }
  void OnChangeMagicCount(int finalMagic, bool is_event) { SetCounter(Counter::Magic, finalMagic, is_event); }
  void OnChangeUndoCount(int finalUndo, bool is_event) { SetCounter(Counter::Undo, finalUndo, is_event); }
  void OnChangeHintCount(int finalHint, bool is_event) { SetCounter(Counter::Hint, finalHint, is_event); }
  void OnChangeCpCount(int finalCp, bool is_event) { SetCounter(Counter::Cp, finalCp, is_event); }
  void CustomChangeCoin(int finalCoin);
  void SetPreChallengePoint();
  void PlayEffectCoin() { PlayIconAni(_coinAni); }
  void PlayEffectEventCoin() { PlayIconAni(_eventCoinAni); }
  void PlayEffectStar() { PlayIconAni(_starAni); }
  void PlayEffectMoon() { PlayIconAni(_moonAni); }
  void PlayEffectMagic() { PlayIconAni(_magicAni); }
  void PlayEffectUndo() { PlayIconAni(_undoAni); }
  void PlayEffectHint() { PlayIconAni(_hintAni); }
  // The arrival effect of the counter an item kind flies to.
  void PlayEffectCounter(ITEM_TYPE type);

  // ---- fly-ins: icons fly from `start` (world) to a counter, stepping it on each arrival;
  // each answers the number of icons launched.
  int FlyingCoin(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent);
  int FlyingStar(engine::Vector3 start, int amount, std::function<void()> onComplete, engine::Transform* parent,
                 int rate);
  int FlyingStar(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent, int rate);
  int FlyingMoon(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent, int rate);
  int FlyingCp(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent, int rate);
  // Lands every icon still flying at once, with its counter steps and callbacks.
  void FlyingObjectCompleteAll();
  // The lobby's star gift: granted and saved first, then at most ten icons fly to the counter.
  void GiveStar(engine::Vector3 position, int starCount);
  // clamp(change / divisor, 1, 10); a divisor of 0 counts as a quotient of 0.
  static int FlyingIconCount(int64_t change, int divisor);
  std::vector<engine::Ref<CFlyingObject>> flyingList;

  // ---- bars
  void TopBtnParentChange(engine::Transform* parent, bool withEventCoin);
  void ItemObjParentChange(engine::Transform* parent);
  void SwitchItemObj(bool value, bool lerp, float delay, bool isTopUI, engine::Transform* parent);
  bool IsItemObjectNULL() const { return !_itemObj; }

  // least body until the lobby's feature buttons, shops and challenge entry are built: each
  // request is counted.
  void OpenItemShop() { ++itemShopOpens; }
  void OpenCardShop() { ++cardShopOpens; }
  void OnClickChallenge() { ++challengeStarts; }
  void OpenChallengeShopPetTab() { ++petShopOpens; }
  void OnClickFarmManage() { ++featureClicks; }
  void OnClickMissionManage() { ++featureClicks; }
  void OnClickPetCollection() { ++featureClicks; }
  void OnClickConfig() { ++featureClicks; }
  void OnClickCoin() { ++featureClicks; }
  void ReturnMenuButtons() {}
  int itemShopOpens = 0, cardShopOpens = 0, challengeStarts = 0, petShopOpens = 0, featureClicks = 0;
  // The lobby's touch gate, as the summary popup holds it while it is up.
  void SetLobbyTouch(bool on) { isCanTouch = on; }

 protected:
  void OnInit() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Counter { Coin, Star, EventCoin, Moon, Magic, Undo, Hint, Cp, Count };
  struct CounterState {
    int32_t UIManager::* shown = nullptr;
    engine::Ref<engine::UILabel> UIManager::* label = nullptr;
    engine::RoutineHandle proc;
  };
  CounterState& State(Counter c) { return counters_[static_cast<size_t>(c)]; }
  void SetCounter(Counter c, int32_t finalValue, bool countUp);
  void WriteCounter(Counter c, int32_t value);
  engine::Routine CountUp(Counter c, int32_t finalValue);
  int FlyToCounter(Counter c, engine::Vector3 start, int32_t shown, int32_t finalValue, int icons, const char* sprite,
                   std::function<void()> onComplete, engine::Transform* parent, bool underRoot);
  static void PlayIconAni(const engine::Ref<engine::Animation>& ani);

  void OnClickGameStart(GAME_MODE mode);
  void BindTop(HudBinder& bind);
  void BindBottom(HudBinder& bind);
  void BindGameCards(HudBinder& bind);
  void ReadCountersFromRecords();
  void SetSwitchedOn(bool value);
  engine::Routine DelayedSwitchOff(float duration);

  std::array<CounterState, static_cast<size_t>(Counter::Count)> counters_;
  engine::RoutineHandle switchProc_, itemObjOffProc_, cardPopProc_;
  bool bound_ = false;
  bool registered_ = false;

 public:
  // least body until the lobby's event bars, offers, fly-ins and feature tutorials are
  // built (arrival): each answers "nothing due" and the calls are counted.
  void SwitchEventCoinObj() { ++arrivalCalls.switchEventCoinObj; }
  void StartSeasonEventTime() { ++arrivalCalls.seasonEventTime; }
  void RefreshLuckyBadge() { ++arrivalCalls.luckyBadge; }
  void CheckDeliveryRiders() { ++arrivalCalls.deliveryRiders; }
  bool CheckUnlockItem() { return false; }
  void ShowLimitPackage(int32_t itemID) { arrivalCalls.limitPackage = itemID; }
  engine::Routine FlyEventCoin(int32_t amount) {
    arrivalCalls.flyEventCoin += amount;
    co_return;
  }
  bool CheckFarmDeliveryTutorial() { return false; }
  bool CheckAnimalFarmTutorial() { return false; }
  bool CheckPetCollectionTutorial() { return false; }
  void StartHolidayEventTime() {}
  void OnClickHolidayEvent() {}
  void StartWeekendEventTime() {}
  struct ArrivalCalls {
    int switchEventCoinObj = 0, seasonEventTime = 0, luckyBadge = 0, deliveryRiders = 0, flyEventCoin = 0;
    int32_t limitPackage = 0;
  };
  ArrivalCalls arrivalCalls;
};

}  // namespace cardstead
