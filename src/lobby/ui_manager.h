#pragma once
#include <utility>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hub/hub_event_handlers.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "foundation/c_challenge_base_data.h"
#include "foundation/c_challenge_reward_data.h"
#include "engine/core/routine.h"
#include "foundation/event_broadcast.h"
#include "foundation/game_enums.h"
#include "foundation/record_enums.h"
#include "foundation/shared_records.h"
#include "foundation/singleton.h"
#include "online/protocol/api_message_handler.h"
#include "farm/farm_lobby.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/feature_popups.h"
#include "foundation/records_rewards.h"
#include "foundation/zoo_host.h"
#include "foundation/shop_table_rows.h"
#include "foundation/user_item_data.h"
#include "ingame/result/result_lobby_coins.h"
#include "missions/widget/daily_mission_lobby.h"
#include "shop/unlock_item_info.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Texture;
class UILabel;
class UISprite;
class UIWidget;
class Transform;
}  // namespace engine

namespace cardstead {

class AppManager;
class CFlyingCropsObject;
class CFlyingObject;
class HudBinder;
class HueButtonColor;
class UIDailyMission;
class UIButtonEvent;
class UIPopupBase;

// The lobby controller over the farm: the top bar's counters and buttons, the bottom bar's menu
// icons and game cards, the side feature buttons. Lives on the lobby root of the main scene.
class UIManager : public SingletonBase<UIManager>,
                  public IUIEventHandler,
                  public ILobbyEventHandler,
                  public IFarmLobby,
                  public IFarmHubLobby,
                  public IResultLobbyCoins,
                  public INoBannerEventHandler,
                  public ILobbyBarsHandler,
                  public IZooNoticeHandler,
                  public IDailyMissionLobby {
 public:
  // What the hub and the app popups ask of the lobby (ui_manager_hub.cpp).
  void PlaySuperLuckyEffect() override;
  void OnChangeNoBanner(bool hasNoBanner) override;
  engine::GameObject* CounterIcon(ITEM_TYPE type) const override;
  void LandCounter(ITEM_TYPE type, int32_t count) override;
  int FlyCurrency(ITEM_TYPE type, engine::Vector3 start, int32_t shown, int rate, engine::Transform* parent,
                  std::function<void()> onComplete) override;
  engine::GameObject* SummaryMenuButton(int page) const override;
  void ShowChallenge() override { OnClickChallenge(); }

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
  void SwitchUI(bool value, bool is_instant, float duration) override;
  // Resumes the saved deal through the card-game manager; false when there is none to resume.
  bool LoadPlayGame();
  void SwitchTopUI(bool value);
  void CheckStartCardInfo();
  void CheckNoti() override;
  void CheckDeliveryIcon() override;
  void CheckPetCollectionState(bool forceWhite);
  void SetShopCardTexture(engine::GameObject* parent, const std::string& childName,
                          std::shared_ptr<const engine::Texture> tex);
  // How often the lobby was switched and re-anchored (the card engine's and hub's checks read them).
  int switchUICount = 0, refreshAnchorCount = 0;
  // Whether OnInit found every required child.
  bool IsBound() const { return bound_; }

  // ---- game start
  // A game card's start: true when the deal started (the table switches in, the main flow turns
  // to PlayGame); false, leaving the lobby as it was, when the lobby takes no start now.
  bool TryGameStart(GAME_MODE mode);
  // Whether a game card's tap would start a deal now.
  bool TakesGameStart() const;
  // What a card's tap starts, past the lobby's touch gate (the driver's deal while the lobby's
  // arrival still holds touches); false when the card screen takes no start.
  bool StartFromCard(GAME_MODE mode);
  void OnClickGameStartKlondike() { OnClickGameStart(GAME_MODE::KLONDIKE); }
  void OnClickGameStartSpider() { OnClickGameStart(GAME_MODE::SPIDER); }
  void OnClickGameStartPyramid() { OnClickGameStart(GAME_MODE::PYRAMID); }
  void OnClickGameStartFreecell() { OnClickGameStart(GAME_MODE::FREECELL); }
  void CheckRecommendGame();
  void AllStopGameCardAnimation();
  void CheckGameCardAnimation() override;
  engine::Routine DelayPlayAnimation(std::array<bool, kGameCount> isPlay,
                                     std::vector<engine::Ref<engine::Animation>> ani, int index);
  bool IsOnChallengeCard() const;
  bool IsGradeAllSilver() const;
  // Whether the weekly challenge settlement runs now (UTC+9 clock); false without the tuning.
  bool IsChallengeCalcTime() const override;
  static bool IsCalcTime(const CChallengeBaseData& tuning, int64_t kstTicks);
  // The bubble's "{0:00}{1} {2:00}{3}": hours and minutes left until the settlement window ends.
  static std::string CalcCountdownText(int64_t kstTicks);
  static std::string CalcCountdownText(const CChallengeBaseData& tuning, int64_t kstTicks);
  void SwitchChallenge();
  void CheckChallengeCalc(bool isVisible);
  engine::Routine ChallengeCalcTimeProc();
  void BubbleOn();
  void OnClickChallengeStart();
  // The entry past the gates: a board for a new round, else the player's rank on the stored board.
  void OnClickChallenge(bool isHelp = false);
  void GetFirstMyBoardId(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify,
                         const std::string& bid);
  void WaitCheckChallengeReward(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify);
  // Last round's standing on the stored board, handed to the screen the new round opens.
  void OnLastRoundAnswer(const ApiResult& result, const std::optional<ApiBoardMyRankNotify>& notify);
  std::optional<CChallengeRewardData> _challengeRewardInfo;
  engine::RoutineHandle _challengeRewardFxProc;
  int challengeStarts = 0;  // entries past the gates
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
  // The top bar's anchors take the top screen margin (the banner's room) as their offset.
  void ApplyTopBarMargin();
  void SetSideUIVisible(bool is_enable) override;
  // With the start flow finished: the buttons whose features are due, shown and switched.
  void ShowDueSideButtons(AppManager& app);
  // The lobby object shown again: each current feature's button switched without animation.
  void SwitchShownButtons(AppManager& app);
  // Every offer pack decides its own visibility, without animation.
  void SwitchAllPacks();
  // The lucky bonus, no-ads, star bank and new-year buttons, switched without animation.
  void SwitchStandingButtons();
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
  void CustomChangeCoin(int finalCoin) override;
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
  int FlyingCoin(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) override;
  int FlyingStar(engine::Vector3 start, int amount, std::function<void()> onComplete, engine::Transform* parent,
                 int rate);
  int FlyingStar(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent,
                 int rate) override;
  int FlyingMoon(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent, int rate);
  int FlyingCp(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent, int rate);
  int FlyingCandy(engine::Vector3 start, std::function<void()> onComplete, engine::Transform* parent) override;
  // Spinning icons to any target, each landing with a burst there.
  int FlyingCandy(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                  engine::Transform* parent, const std::string& sprName, float baseRotation);
  int FlyingObject(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                   engine::Transform* parent, const std::string& sprName, int startX, int startY, int endX, int endY);
  // With one icon `onComplete` runs before `onFirstComp`.
  void FlyingCrops(int amount, engine::Vector3 start, engine::Vector3 end, DELIVERY_REWARD_KIND type,
                   engine::Transform* parent, std::function<void()> onFirstComp, std::function<void()> onComplete,
                   int div) override;
  // Event coins from the screen's middle to the season button; ends when they have landed.
  engine::Routine FlyEventCoin(int amount);
  engine::Ref<engine::GameObject> _seasonFlyTarget;
  // Lands every icon still flying at once, with its counter steps and callbacks.
  void FlyingObjectCompleteAll() override;
  // The lobby's star gift: granted and saved first, then at most ten icons fly to the counter.
  void GiveStar(engine::Vector3 position, int starCount);
  // clamp(change / divisor, 1, 10); a divisor of 0 counts as a quotient of 0.
  static int FlyingIconCount(int64_t change, int divisor);
  std::vector<engine::Ref<CFlyingObject>> flyingList;
  std::vector<engine::Ref<CFlyingCropsObject>> flyingCropsList;

  // ---- bars
  void TopBtnParentChange(engine::Transform* parent, bool withEventCoin) override;
  void ItemObjParentChange(engine::Transform* parent) override;
  void SwitchItemObj(bool value, bool lerp, float delay, bool isTopUI, engine::Transform* parent) override;
  bool IsItemObjectNULL() const { return !_itemObj; }
  void SwitchMoneyObj(bool value, bool lerp, float delay, bool isTopUI);
  void SwitchChallengePointObj(bool value, bool lerp, float delay, bool isTopUI);
  // Lifts the menu group onto `parent` with every button but farm manage dimmed, or returns it.
  void SwitchManagePanel(bool value, bool lerp, std::function<void()> comp, float delay, engine::Transform* parent);
  void SwitchLuckyPanel(bool value, bool lerp, std::function<void()> comp, float delay, engine::Transform* parent);
  void LuckybonusParentChange(engine::Transform* parent, bool touchControl);
  // Shows the event-coin counter while a season event runs, with the season's coin.
  void SwitchEventCoinObj();
  // Stretches the popup root to a tall screen's aspect and shifts `target` to the middle.
  void SetRoot(engine::Transform* target);
  void RollbackRoot(engine::Transform* target);
  // The popup root's design size as the popups' layout reads it (the engine's roots fill the
  // screen height by themselves).
  int _rootManualWidth = 720, _rootManualHeight = 1280;
  engine::Ref<engine::GameObject> _luckyBonusObj;
  engine::Ref<engine::UIWidget> _luckyWidget;
  engine::RoutineHandle _moneyObjOffProc, _challengePointOffProc, _manageObjOffProc, _luckyObjOffProc;

  // ---- intro: the bars and buttons come in after the farm's intro.
  engine::Routine IntroAnimationProc(float delay);
  // Runs the farm's build check when the lobby shows.
  void StartCheckFarm();
  // What the daily-mission widget asks (ui_manager_daily_mission.cpp).
  bool IsLobbyTouchable() const override { return isCanTouch; }
  void RefreshLobbyBadges() override { CheckNoti(); }
  void MarkRewardTaken() override { isGetReward = true; }
  void RunFarmBuildCheck(engine::RoutineSignal::Setter done) override;
  // The widget's full fill and its newly completed missions as the lobby comes into view.
  void ShowDailyMissionWidget(bool value);
#ifdef CARDSTEAD_DEVELOPER
  // Test hooks of the developer build: subscribe the push service to the test topics.
  void Sub01();
  void Sub02();
  void UnSub() {}
#endif

  // The item shop on its package tab, as the shop button opens it (counted).
  void OpenItemShop() override;
  // The card shop, as the Cards button opens it (without its touch guard and log); counted.
  void OpenCardShop() override;
  // The challenge shop on its Pet tab: an open shop switches, otherwise the direct-shop button.
  void OpenChallengeShopPetTab() override;
  void ReturnMenuButtons() override {}
  int itemShopOpens = 0, cardShopOpens = 0, featureClicks = 0;
  // The settings popup on its Home tab; one copy at a time.
  void OnClickConfig();
  // Pops the settings; starts the tutorial deal its Help tab chose.
  void OnConfigClose(UIPopupBase* closed);
  // The lobby's touch gate, as the summary popup holds it while it is up.
  void SetLobbyTouch(bool on) override { isCanTouch = on; }

  // ---- start flows, feature buttons and their switches (ui_manager_flows.cpp,
  // ui_manager_features.cpp, ui_manager_switches.cpp)
  // Unlock steps and the design notice.
  void SetStartFlow();
  void SetFlowFirstTutorialEnd();
  void SetFlowFourGameEnd();
  void SetFlowFiveGameEnd();
  bool CheckUnlockItem(std::optional<std::vector<UnlockItemInfo>> addItemList = std::nullopt);
  // Guided introductions.
  bool IsPetCollectionTutorial() const;
  bool CheckPetCollectionTutorial();
  engine::RoutineHandle PlayPetCollectionTutorial();
  bool CheckFarmDeliveryTutorial();
  bool CheckAnimalFarmTutorial();
  engine::Routine PlayAnimalFarmTutorial(int sid);
  void SwitchLuckyTutorial(bool value);
  engine::Routine WaitPetTutorialEnd();
  void SwitchLuckyBonusHelp(engine::GameObject* parent);
  engine::Routine PlayLuckyBonusHelpProc();
  engine::RoutineHandle _waitPetTutorialEnd, _luckybonusHelpProc, _petTutorialProc;
  engine::Ref<engine::Animation> _luckybonusAnimation;
  engine::Ref<engine::GameObject> _luckyFinger, _luckybonusHelpParent, _luckybonusHelpBg, _luckyLockBg, _luckyLock,
      _luckyLockInfo;
  engine::Ref<engine::Animation> _luckyLockAni;

  // Feature buttons (each opens its popup by template name; the close handler pops it first).
  void OnClickCoin();
  void OnClickStarBank();
  void OnClickNoAds();
  void OnClickItemShop();
  void OnClickCardShop();
  void OnClickMissionManage();
  void OnClickPetCollection();
  void OnClickFarmManage();
  void OnClickRandomBox();
  void OnClickLuckyBonus();
  void OnClickWeekendEvent();
  void OnClickSeasonEvent();
  void OnSeasonEventClose();
  void OnClickHolidayEvent();
  void OnClickAnniversaryEvent();
  void OnclickPassBtn();
  void NewPassStart();
  void OnClickWinBoxBtn();
  void OnClickQuinnAlbumBtn();
  void OnClickNewYear() override;
  // The farm hub's and skin ring's calls (IFarmHubLobby).
  void SetDeliveryPopup(UIPopupFarmDelivery* popup) override {
    if (popup) SetDeliveryPopup(*popup);
  }
  void SetAnimalPopup(UIPopupZoo* popup) override;
  void AnimalFarmClose(UIPopupZoo& popup);
  void DeliveryClose(UIPopupFarmDelivery& popup);
  void SetPlayManageTutorial(bool playing) override { IsPlayManageTutorial = playing; }
  // The collection book on one entry; nothing before the pet book is open to the player.
  void OnShowDirectCollection(int season, int id) override;
  void OnClickCamera();
  void OnClickAchieve();
  void OnClickRecord();
  void OnClickMission();
  void OnClickAnimalFarm(AnimalType animal, ZOO_STATE openingState) override;
  void OnClickFarmDelivery();
  void ShowPetsMissionPopup();
  void SeasonRankingCheeck();
  void OpenSeasonRankingReward(bool success);
  void SeaonEventOffCheck() override;
  void CheckDeliveryRiders() override;
  // The lobby's close of a delivery popup: the riders' shows, then the countdowns.
  void SetDeliveryPopup(UIPopupFarmDelivery& popup) override;
  bool LobbyCanTouch() const override { return isCanTouch; }
  void SetLobbyCanTouch(bool can_touch) override { isCanTouch = can_touch; }
  void OnCompleteDeliveryAni();
  bool SetDeliveryFarmManagePopup(UIPopupBase& popup) override;
  // The farm hub the delivery popup changed into has closed: the delivery offer, once.
  void OnCloseDeliveryFarmManage();
  engine::Routine CheckRandomboxRespawn();
  bool IsActiveCollection() const;
  // The farm building and build step an animal's farm needs before its popup opens.
  static std::pair<int32_t, int32_t> AnimalFarmBuilding(AnimalType animal);
  static constexpr const char* kNewPassStartKey = "NewPassStart";
  bool _isOpenSeasonEventPopup = false;
  bool isGetReward = false;
  engine::Ref<UIPopupBase> _popupCollection;
  engine::RoutineHandle _randomboxRespawnProc, deliveryQuinnCheckProc, deliveryRiderCheckProc;
  // Which order each delivery countdown waits on (-1 none).
  int _quinnCountdownOrder = -1, _riderCountdownOrder = -1;

  // Switches: each shows its button from the feature's record; `isAni` plays the close clip
  // instead of hiding at once.
  void SwitchWeekendEvent(bool isAni);
  void SwitchSeasonEvent(bool isAni);
  void SwitchHolidayEvent(bool isAni);
  void SwitchAnniversaryEvent(bool isAni);
  void SwitchRandomBox(bool isAni);
  void SwitchPass(bool isAni);
  void SwitchWinBox(bool isAni);
  void SwitchCoinBuff(bool isAni);
  void SwitchQuinnAlbum(bool isAni);
  void SwitchLuckyBonus(bool isAni);
  void SwitchNewYear(bool isAni, bool isForceOff);
  void RefreshLuckyBadge();
  bool IsOnLuckyBonus() const;
  void PlaySuperLuckyFx();
  void StopSuperLuckyFx();
  void RefreshWeekendEventPanelFx();
  void RefreshSeasonPanelFx();
  void SwitchSeasonReward();
  void StartPassTimer(bool start);
  engine::Routine PassTimer(engine::Ref<engine::UILabel> _target);
  // "ui_02" with whole days as {0} and the hours left of the day as {1}.
  static std::string PassTimeText(int64_t remainingTicks);
  void ShowCoinBuffIcon();
  // One animated feature button: its container, the animated child and its idle flag.
  struct FeatureButton {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> fx;
    bool idle = false;
  };
  FeatureButton _weekendEvent, _seasonEvent, _holidayEvent, _anniversaryEvent, _randomBox, _pass, _winBox, _coinBuff,
      _quinnAlbum, _luckyBonus, _newYear;
  // The event buttons' switches with whether each feature is current.
  struct EventSwitch {
    FeatureButton* button;
    bool due;
    void (UIManager::*doSwitch)(bool);
  };
  std::vector<EventSwitch> EventSwitches(AppManager& app);
  engine::Ref<engine::UILabel> _WinBoxCount, _passTime;
  engine::RoutineHandle timeProc;
  bool isPlayingPassTimer = false;
  // The lucky badges of the four game cards, by game mode.
  struct SuperLuckyBadge {
    engine::Ref<engine::GameObject> obj;
    std::vector<engine::Ref<engine::UISprite>> icons;
    std::vector<engine::Ref<engine::UILabel>> labels;
    void SetValues(const std::vector<SuperLuckyPrizeRate>& prizes);
  };
  std::array<engine::Ref<engine::GameObject>, kGameCount> _luckyObjsOnCard;
  std::array<engine::Ref<engine::UISprite>, kGameCount> _luckyBonusIcons;
  std::array<engine::Ref<engine::UILabel>, kGameCount> _luckyBonusLabels;
  std::array<SuperLuckyBadge, kGameCount> _superLuckyBadges;
  engine::Routine PlayIdle(FeatureButton* button, std::string clip, bool waitEndOfFrame);
  static engine::GameObject* Tappable(engine::GameObject* button);
  // The lucky button's idle routine asks for the tutorial finger before its idle clip.
  engine::Routine PlayLuckyIdle();

  // Offers: one top-menu button per shop offer on sale (ui_manager_offers.cpp).
  struct CUILimitPackage {
    engine::Ref<engine::GameObject> Obj, BtnObj;
    engine::Ref<engine::Animation> Ani;
    engine::Ref<engine::UILabel> Label;
    std::function<void(bool)> switcher;
    bool idle = false;
    engine::RoutineHandle idleProc, timer;
    int shopId = 0;
    bool on = false;                          // the last switch showed it
    engine::Ref<engine::GameObject> cardRoot;  // where its card pictures go, bound once
    int appliedCards = -1;                    // the shop item whose pictures it shows
    void Switch(bool isAni) const {
      if (switcher) switcher(isAni);
    }
  };
  CUILimitPackage _seasonPackUI, _newYearPackUI, _starterPackUI, _specialPackUI, _specialTwoPackUI, _deliveryPackUI,
      _challengePackUI, _appCrossUI, _newInAppUI;
  std::vector<CUILimitPackage*> _limitPackList;
  // The buttons' open, idle and close clips.
  std::array<std::string, 3> _petCollectionAnimations{"petbook_in", "package_btn_idle", "petbook_out"};
  bool IsOpenPackage = false;
  void SwitchSeasonPack(bool isAni);
  void SwitchNewYearPack(bool isAni);
  void SwitchStarterPack(bool isAni) { SwitchLimitedPack(_starterPackUI, isAni); }
  void SwitchSpecialPack(bool isAni) { SwitchLimitedPack(_specialPackUI, isAni); }
  void SwitchSpecialTwoPack(bool isAni) { SwitchLimitedPack(_specialTwoPackUI, isAni); }
  void SwitchDeliveryPack(bool isAni) { SwitchLimitedPack(_deliveryPackUI, isAni); }
  void SwitchChallengePack(bool isAni) { SwitchLimitedPack(_challengePackUI, isAni); }
  void SwitchNewInAppPack(bool isAni);
  void SwitchAppCross(bool isAni);
  void SwitchNoAds(bool isAni);
  void SwitchStarBank(bool isAni);
  void OnClickLimitedPack(CUILimitPackage& ui);
  void OnClickStandingPack(CUILimitPackage& ui);
  void ShowLimitPackage(int id);
  void RefreshLimitPackage() override;
  void CheckRecommandPackage();
  void OnPurchasePackage(int id);
  void ApplyPackageCards(CUILimitPackage& ui, int shopItemId);
  // "D-Day" under one whole day left, else "D-{0}" with the whole days.
  static std::string DDayText(int64_t remainingTicks);
  // A limited record is valid while its id is set, its end is ahead and its item not bought.
  static bool IsValidLimitPackage(const UserLimitPackageData* record, const UserItemData& item, int64_t localNow);
  engine::Routine LimitPackTimeCheck(CUILimitPackage* ui);
  // Every offer button's idle routine: the idle clip once its open clip has ended.
  engine::Routine PlayPackIdle(CUILimitPackage* ui);
  // The card front, card back and table a package shows: its last row of each kind (0 none).
  struct PackageLooks {
    int front = 0, back = 0, table = 0;
  };
  static PackageLooks LooksOf(const std::vector<ExportShopPackage>& rows);
  // What the tests read of requests no popup answers yet.
  std::vector<UnlockItemInfo> lastUnlockNotice;
  int newPassStarts = 0;

  // Countdowns (ui_manager_countdowns.cpp); spans are ticks of local time.
  void StartWeekendEventTime();
  void StartHolidayEventTime();
  void StartSeasonEventTime();
  engine::Routine WeekendEventTimeProc();
  engine::Routine HolidayEventTimeProc();
  engine::Routine SeasonEventTimeProc();
  engine::Routine SeasonEventDelayTimeProc();
  void StartDailyMissionAdsCountdown(engine::UILabel* label) override;
  void StopDailyMissionAdsCountdown() override;
  engine::Routine DailyMissionAdsCountdownProc(engine::Ref<engine::UILabel> label);
  // Hours and minutes from one hour left, else minutes and seconds; a blank for the colon every
  // other second; "00:00" once the time is up.
  static std::string DailyMissionAdsText(int64_t remainingTicks, bool colon);
  engine::Routine CheckRiderTime(int order, bool isQuinn);
  engine::Routine LuckyLockProc();
  int64_t weekendEventTimeSpan = 0, weekendEventEndTime = 0, holidayEventTimeSpan = 0, holidayEventEndTime = 0,
          seasonEventTimeSpan = 0, seasonEventEndTime = 0, seasonEventDelayTimeSpan = 0, seasonEventDelayTime = 0;
  float seasonEventTimeFs = 0, seasonEventDelayTimeFs = 0;
  engine::RoutineHandle weekendEventTimeProc, holidayEventTimeProc, seasonEventTimeProc, seasonEventDelayTimeProc,
      dailymissionAdsCountDownProc, luckyLockProc;
  // Star bank and no-ads (ui_manager_starbank.cpp).
  bool IsStarBankValidate() const;
  engine::Routine PlayStarBankIdle();
  engine::Routine StarBankTimeCheck();
  engine::Routine PlayNoadsIdle();
  engine::Routine PlayStarBankAddStar();
  // 6 icons below 7 stars, else (n - 6) / 3 + 7; the flight lasts 0.9 + 0.05 per further icon.
  static int StarBankIconCount(int stars);
  static float StarBankFlightSeconds(int icons);
  engine::Ref<engine::GameObject> _starBankObj, _starBankSignTr, _starBankHotTime, _starBankHotTimeFx, _noAdsObj;
  engine::Ref<engine::Animation> _starBankAni, _noAdsAni;
  bool _isStarBankIdle = false, _isNoadsIdle = false, isPlayingAddStar = false;
  engine::RoutineHandle StarBankTimeChecker;
  // Set by the first weekend countdown: a controller runs at most one.
  bool weekendEventTimeStarted = false;

  // least body until the album button is built (arrival): its first-open presentation is counted.
  void FirstOpenQuinnAlubum() { ++albumFirstOpens; }
  int albumFirstOpens = 0;

 // The farm's opening flight hides the lobby and starts its intro.
  bool IsLobbyShown() const override { return gameObject()->activeInHierarchy(); }
  engine::GameObject* MenuIcon(std::string_view name) const override {
    engine::Transform* icon = transform().Find("Bottom/MenuIcon/" + std::string(name));
    return icon ? icon->gameObject() : nullptr;
  }
  void ShowLobby(bool shown) override { gameObject()->SetActive(shown); }
  engine::RoutineHandle StartLobbyIntro() override { return StartRoutine(IntroAnimationProc(0)); }
  void SetGameButtonsVisible(bool shown) override {
    if (engine::GameObject* grid = _gameIconGrid.get()) grid->SetActive(shown);
  }
  bool OpenUnlockItemNotice() override { return CheckUnlockItem(); }

 protected:
  void OnInit() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The screen size the lobby was last fitted to: a resized window is fitted again.
  // The top bar's template edges; the top screen margin is laid onto them, so a re-anchor when
  // the lobby shows again keeps the bar below the banner.
  std::optional<std::pair<float, float>> topBarEdges_;
  int coinBuffStartHandler_ = 0;  // the coin-buff start's handler id, 0 for none
  engine::Vector2 fittedScreen_{};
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
  int FlyToTarget(engine::Vector3 start, engine::Vector3 target, int amount, std::function<void()> onComplete,
                  engine::Transform* parent, const std::string& sprName, Dimension from, Dimension to,
                  float baseRotation);
  // A fade of `widget` after `delay` at `speed`, then `ending`.
  engine::Routine FadeOut(engine::UIWidget* widget, float delay, float speed, std::function<void()> ending);
  void ManagePanelHome(float alpha);
  engine::GameObject* LobbyIcon(const char* name) const;
  engine::GameObject* TopChild(const char* name) const;
  int FlyToCounter(Counter c, engine::Vector3 start, int32_t shown, int32_t finalValue, int icons, const std::string& sprite,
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
  engine::Ref<UIDailyMission> _dailyMission;
  bool registered_ = false;
  bool noRankReplyLogged_ = false;

  // ---- start flows, feature buttons and their switches
  void BindFeatures(HudBinder& bind);
  void BindOffers();
  void SwitchLimitedPack(CUILimitPackage& ui, bool isAni);
  void SwitchPackOff(CUILimitPackage& ui, bool isAni);
  void SwitchPackOn(CUILimitPackage& ui);
  bool _petCollectionClickOff = false;
  bool guideLocks = false;
  // Pushes `name` (its bare stand-in when the template is not shipped); `onClose` runs after the
  // popup was removed, with what it answered.
  UIPopupBase* OpenFeature(const std::string& name, std::function<void(UIPopupBase&)> onClose);
  // As OpenFeature, unless a popup of that name is already open.
  UIPopupBase* OpenFeatureOnce(const std::string& name, std::function<void(UIPopupBase&)> onClose);
  void ShowCollectionNotice();
  void OpenUnlockNotice(std::vector<UnlockItemInfo> list);
  // The common switch shape; `idleClip` empty means no idle routine.
  void SwitchButton(FeatureButton& b, bool on, bool isAni, const std::string& openClip, const std::string& idleClip,
                    const std::string& closeClip, bool keepIdle, bool onContainer);
  void SendLog(const char* name);
  void EndAnimalFarmGuide();
  engine::Routine PetCollectionTutorialProc();
};

}  // namespace cardstead
