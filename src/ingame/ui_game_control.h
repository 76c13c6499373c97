#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/cg_record_data.h"
#include "cardgame/cg_game_hud.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/routine_signal.h"
#include "engine/core/game_object.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/record_enums.h"
#include "foundation/shared_records.h"
#include "foundation/records_game.h"
#include "foundation/records_missions.h"
#include "app/sound/sound_enums.h"
#include "ingame/c_flying_two_leg.h"
#include "ingame/coin_buff.h"
#include "ingame/win_animator.h"
#include "ingame/win_direction.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

class CGGameTutorial;
class CGGameControl;
class CGGameManager;
class HudBinder;
class CFlyingObject;
class CFlyingGoldCard;
class CGFlyingElement;

// The in-game HUD over a running deal: its frame (bars, level choice, skip, per-deal reset and
// ticker) and the top bar's score, star, combo and time displays follow the card engine's
// broadcasts; the parts still to come answer with the least bodies below (each call kept so the
// flows can be followed).
class UIGameControl : public CGGameHud,
                      public IGameUIEventHandler,
                      public IGameEventHandler,
                      public ICoinBuffEventHandler {
 public:
  struct ScoreInfo {
    int _value = 0;
    engine::Vector3 _pos{};
    int _depth = 0;
  };

  static constexpr int kFirstScoreDepth = 4999;
  static constexpr float kScoreGap = 0.45f;
  static constexpr float kScoreBacklogGap = 0.01f;
  static constexpr int kScoreBacklog = 3;

  // Binds the children once (each time it is shown until that succeeds); a missing required one
  // is named in the log and leaves the HUD unbound.
  void OnInit();
  // The per-deal reset: run each time the HUD is shown and when a deal enters PREVIEW.
  void Init();
  void OnReset() override { Init(); }
  void OnGmaeStateChange() override;

  // Alpha of the top and bottom backgrounds (binding first).
  void SetBgAlpha(float value) override;
  float bgAlpha = 1;


  // Bars against the screen edges: the top bar's bottom edge 114 + the top margin below the top,
  // the bottom bar's top edge 118 + the bottom margin above the bottom.
  void RefreshAnchor() override;
  static constexpr int kTopBarOffset = -114;
  static constexpr int kBotBarOffset = 118;
  // Screens narrower than the 640-unit design (taller than about 16:9, e.g. 1080x2400) shrink the
  // bars, the level choice and the table by this factor so nothing is cut at the sides.
  static float TableFit(float screenWidthUnits);
  float tableFit = 1.0f;
  void SetBotBtnsActiveTutorial(bool isTutorial);
  void SwitchBotUI(bool value) override;
  void ChangePauseParent(Transform* tr) override;
  void TopBtnParentChange(Transform* parent) override;
  // The tutorial skip button.
  void ShowSkipButton() override;
  void OnClickSkipTutorial();
  void ChangeSkipBtnParent(CGGameGuide* tutorial) override;
  // Main flow Lobby and the deal EXIT; the back key in TAPTOPLAY lands here too.
  void OnClickReturnLobby() override;
  bool tickerRunning() const { return _tickerProc.running(); }
  int tickerSeconds = 0;
  int _masterCount = -1;
  bool _openItemHelp = false;
  bool _openWinStreakHelp = false;

  // Score, combo, stars and play time.
  void OnChangeScore(int finalScore, int value, Vector3 pos) override;
  void OnChangeComboCount(int currentCombo, Vector3 startPosition) override;
  void OnChangeStarCount(int finalStar, Vector3 startPosition) override;
  void OnChangePlayTime(int playTime) override;
  void OnRefreshInfo() override;
  void OnRefreshUserItemData(int coin, int star) override;
  void SetTime(float speed) override;
  void StopCombo(bool now) override;
  void SetComboGaugeAtLoad() override;
  void InitComboGauge();
  void InitTimer();
  // "{0:00}:{1:00}" with the minutes left unwrapped past an hour.
  static std::string PlayTimeText(int playTime);

  // The level choice of a free-play deal waiting in TAPTOPLAY, with its grade gates.
  void SwitchBotBtns(bool value) override;
  void OnClickTapToOneDraw();
  void OnClickTapToThreeDraw();
  void OnClickTapToMaster();
  // What every level button does once its gate passed; the script driver's deals start here.
  void StartAtLevel(GAME_LEVEL level) override;
  void SwitchTopObj(bool value);
  // Free play only: the player's magic, undo and hint counts.
  void RefreshItemCount() override;
  // Run once by the next tap on the one-draw button.
  std::function<void()> onClickOneDraw;

  // The short notice on the message bar: held 2 s, faded over 0.5 s; the last one is also kept.
  void PopupMessage(const std::string& msg, Transform* parent) override;
  int popupMessages = 0;
  std::string lastPopupMessage;
  engine::Transform* lastPopupParent = nullptr;

  // The draw-one start button: sets EASY and starts the deal (the HUD's own click).
  void OneDrawBtnTr() override { ++oneDrawClicks; }

  int resultsStarted = 0;
  int lastResultScore = 0;
  bool lastResultShown = false;
  int failResultsStarted = 0;
  // The master counter asked last (outside PREVIEW).
  bool masterMode = false;
  int oneDrawClicks = 0;
  bool supportBtnShown = false;
  // The rank-number support button group (optional in the template).
  void SetSupportBtnActive(bool active) override;

  // Bound children of the top bar.
  engine::Ref<engine::UILabel> _scoreLabel, _clgScoreLabel, _starLabel, _timeLabel, _eventCoinLabel;
  engine::Ref<engine::GameObject> _eventCoinObj;
  engine::Transform* _coinTr = nullptr;
  engine::Transform* _starTr = nullptr;
  engine::Ref<engine::Animation> _coinAni, _starAni, _timeAni;
  engine::Vector3 _coinPos{};
  engine::Ref<engine::UISprite> _starBg;
  engine::Ref<engine::GameObject> _comboGaugeObj;
  std::array<engine::Ref<engine::UISprite>, 5> _guageSpr;
  std::array<engine::Ref<engine::Animation>, 5> _comboPopAni;
  std::array<Dimension, 2> _comboBgSize{Dimension{130, 34}, Dimension{270, 34}};
  std::array<engine::Color, 2> _comboGuageColor{engine::Color{0.0f, 0.7843f, 0.5843f, 1.0f},
                                                engine::Color{0.486f, 0.486f, 0.486f, 1.0f}};

  // Bound children of the level choice and the bottom bar.
  struct LevelButton {
    engine::Ref<UILocaleText> info;
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::UISprite> btn;
    engine::Ref<engine::UILabel> level;
  };
  std::array<LevelButton, 3> _levelBtns;  // One, Three, Master
  engine::Transform* _tapToStart = nullptr;
  engine::Ref<engine::GameObject> _botBtnsObj, _tapOther, _tapOnlyKlondike, _tapTitle, _timeObj;
  std::array<engine::Ref<engine::UILabel>, 3> _itemCountLabels;  // magic, undo, hint

  // Bound children of the frame.
  engine::Transform* _transform = nullptr;
  engine::Ref<engine::GameObject> _topBtnsObj, _normalObj, _challengeObj, _tutorialSkip, _helpObj, _supportObj,
      _puzzleIconObj;
  engine::Ref<engine::UIWidget> _topBtnsWidget, _botBtnsWidget, _topLine;
  engine::Ref<engine::UISprite> _topBg, _botBg, _eventCoinIcon;
  engine::Transform* _coinObjTr = nullptr;
  engine::Transform* _starObjTr = nullptr;
  engine::Transform* _messageTr = nullptr;
  // Pause, magic, undo and hint icons with their count badges and captions (bottom bar).
  struct BarButton {
    engine::Ref<engine::GameObject> obj, countBg;
    engine::Ref<engine::UIWidget> icon;
    engine::Ref<engine::UISprite> bg;
    engine::Ref<engine::UILabel> caption;
  };
  enum BarSlot : size_t { BAR_PAUSE = 0, BAR_MAGIC = 1, BAR_UNDO = 2, BAR_HINT = 3, BAR_NEWGAME = 4 };
  std::array<BarButton, 5> _barBtns;
  engine::Ref<engine::GameObject> _undoInfinity;

  int _preScore = 0;
  int _preStar = 0;
  int _preEventCoin = 0;
  int _scoreDepth = kFirstScoreDepth;
  std::deque<ScoreInfo> _plusQueue;

  // Messages, master counter and help.
  void SwitchMessage(bool active, const std::string& message, bool cancelBtn) override;
  void InitMessageObj() override;
  void SetMasterWarringMsg(const std::string& str) override;
  void OnChangeRefreshCount(int count) override;
  void SwtichMasterMode(bool active) override;
  void RefreshMasterCount();
  void ShowWinStreakHelp() override;
  void ShowItemHelp() override;
  void SetLocalizeText();
  void OnLoadPlayData() override;
  // False when the mode has no master help or its popup could not open.
  bool ShowPopupMasterHelp(GAME_MODE game_mode, std::function<void()> onFinish);
  void OnClickMasterHelpTap();
  void OnClickMasterHelpGame();
  void OnClickSupportButton();
  void OnClickSupportHelpButton() override;
  void OnClickAlbumHelpBtn();
  // "{0} : {1}", or "{0} :   " while no count is known.
  static std::string MasterCountText(const std::string& master, int count);
  static constexpr float kItemHelpIdle = 10.0f;
  engine::Ref<engine::GameObject> _messageObj, _cancelBtn, _winStreakHelp, _itemHelp;
  engine::Ref<engine::UIWidget> _messageWidget, _centerMessageWidget, _masterCountObj, _helpWidget;
  engine::Ref<engine::UILabel> _messageLabel, _centerMessageLabel, _masterCountLabel, _helpLabel, _streakCountLabel;
  engine::Ref<engine::ParticleSystem> _usingItemFx;
  bool _preMessageAlpha = false;
  bool _isMasterChallenge = false;
  bool messageFading() const { return _messageAlphaProc.running(); }
  bool centerMessageRunning() const { return _centerMessageProc.running(); }
  bool itemHelpWatching() const { return _itemHelpProc.running(); }

  bool scoreCountRunning() const { return _scoreProc.running(); }
  bool scoreFlightsRunning() const { return _plusQueueProc.running(); }
  bool comboGaugeRunning() const { return _comboGuageProc.running(); }

  // --- win and fail hand-off (ui_game_control_win.cpp) ---
  // Starts the win show of a cleared deal; the result popup follows when `show_result`.
  void StartResult(const CGRecordData& record, bool show_result) override;
  // Starts the lost-challenge show and its popup.
  void StartFailResult() override;
  WIN_DIRECTION_KIND GetDirectionKind() const;
  void SwitchWinAni(bool value);
  engine::Routine OffWinAni();
  void ForceOffWinAni();
  void OpenChallengeResult(bool gameWin);
  engine::Routine WinningSkipCheckProc();
  // Binds the "Win" children once they exist.
  void BindWin();
  // The exit's wait for the banner's "end" state is cut after this long.
  static constexpr float kWinOutLimit = 3.0f;
  static constexpr float kWinMinSeconds = 1.0f;
  static constexpr float kWinPrepareSeconds = 0.3f;
  WIN_DIRECTION_KIND _directionKind = WIN_DIRECTION_KIND::ANI;
  bool _isWinningSkip = false;
  engine::RoutineHandle _winningSkipCheck, _winAniProc;
  engine::Ref<engine::GameObject> _winObj;
  engine::Ref<WinAnimator> _winAni;
  engine::Ref<engine::UILabel> _winsInaRowLabel;
  engine::Ref<WinDirection> _winDirection;
  engine::Ref<engine::UILabel> _clgTitleMissionLabel;
  CONTROL_STATE preStatus = CONTROL_STATE::PLAY;

  // --- item buttons, bottom message, menu and pause (ui_game_control_items.cpp, _menu.cpp) ---
  // Binds these children and their buttons; OnInit calls it with the same binder.
  void BindBottomFeatures(HudBinder& bind);
  void OnClickHintItem();
  void OnClickUndoItem();
  void OnClickMagicItem();
  void OnClickItemCancel();
  void OnChangeHint(int count, Vector3 pos) override;
  void OnChangeUndo(int count, Vector3 pos) override;
  void OnChangeMagic(int count, Vector3 pos) override;
  void SwitchItemBg(bool active, Transform* card, Transform* parent) override;
  // The three timed free-item countdowns, once a second.
  void InitItemTimerSetting();
  // "{0:00}:{1:00}" of the minutes within the hour and the seconds of a time span.
  static std::string ItemTimeText(int64_t ticks);
  struct ItemButton {
    engine::Ref<engine::GameObject> obj, icon, timeObj;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::ParticleSystem> fxGetItem;
  };
  enum ItemSlot : size_t { HINT_SLOT = 0, UNDO_SLOT = 1, MAGIC_SLOT = 2 };
  std::array<ItemButton, 3> _itemBtns;
  engine::Ref<engine::ParticleSystem> _magicUsingFx;
  engine::Ref<engine::GameObject> _messageCancel;
  float _hintDelay = 0;
  bool messageRunning() const { return _messageProc.running(); }
  bool itemBgRunning() const { return _itemBgProc.running(); }

  void OnClickPause();
  void OnClickNewGame();
  void OpenMenuPopup() override;
  // Have no effect.
  void OnClickAutoComplete() {}
  void OnClickPlus() {}
  void OnClickExitGame() {}
  engine::Ref<engine::GameObject> _pauseObj, _pauseIcon;

  // --- streak badge, lucky-bonus label, event coins, daily-mission show (ui_game_control_event.cpp) ---
  void BindEventWidgets(HudBinder& bind);
  void OnWinningStreak() override;
  void OffWinningStreakObj() override;
  void OnClickWinningStreak();
  void ShowLuckyBonusLabel(bool is_show, bool is_ani);
  void RefreshEventCoinCount() override;
  void OpenEventCoinPos(std::function<void(Vector3)> /*onCompleteStart*/) override {}
  void ShowDailyMissionAni() override;
  // Up to three different playable missions, drawn at random.
  static std::vector<DailyMissionData> ChooseShowMissions(const std::vector<DailyMissionData>& missions);
  bool winStreakFlipRunning() const { return _clickWinningStreakProc.running(); }
  bool dailyMissionShowRunning() const { return _dailyMissionProc.running(); }
  engine::Ref<engine::GameObject> _winStreakObj, _luckyBonusObj, _luckyNormal, _luckySuper, _missionObj;
  engine::Ref<engine::UIWidget> _winStreakFront, _winStreakBack;
  engine::Ref<engine::UILabel> _winStreakCount, _winStreakNext, _winStreakValue, _luckyLabel;
  engine::Ref<engine::UISprite> _luckyIcon;
  engine::Ref<engine::Animation> _luckyNormalAni, _luckySuperAni, _missionAni;
  std::array<engine::Ref<engine::UISprite>, 4> _superLuckyIcons;
  std::array<engine::Ref<engine::UILabel>, 4> _superLuckyLabels;
  struct MissionRow {
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::UISprite> bg, check;
    engine::Ref<engine::UILabel> label;
  };
  std::array<MissionRow, 3> _missionRows;

  // The weekend gold-card slot: prepared for the found card, slid open to receive it.
  void SetGoldCardSlot(int cardNum) override;
  void OpenGoldCardSlot(int cardNum, std::function<void(Vector3)> onCompleteStart,
                        std::function<void()> onCompleteEnd) override;
  void StopGoldCardSlot() override;
  bool goldCardSlotRunning() const { return _openGoldCardSlotProc.running(); }
  static std::string GoldCardRank(int cardNum);
  engine::Transform* _goldCardBgTr = nullptr;
  engine::Ref<engine::UISprite> _goldCardSlotLine, _goldCardSlotFore;
  engine::Ref<engine::UILabel> _goldCardSlotGrade;
  std::array<engine::Ref<engine::UISprite>, 5> _goldCardBgSprsList, _goldCardSprsList;
  std::array<engine::Ref<engine::UILabel>, 5> _goldCardBgLabelList, _goldCardLabelList;
  std::array<engine::Color, 4> _foreColors{engine::Color{0.9058f, 0.5647f, 0.3568f, 1}, engine::Color{0.909f, 0.7254f, 0.1686f, 1},
                                           engine::Color{0.6156f, 0.6392f, 0.654f, 1}, engine::Color{0.709f, 0.5686f, 0.3647f, 1}};
  float goldCardDescPos = 450;
  int goldCardDescIndex = 0;
  // A found gold card flies in after this long (Spider deals its cards longer).
  static constexpr float kGoldCardDelay = 0.25f;
  static constexpr float kSpiderGoldCardDelay = 2.56f;
  void FlyingGoldCard(int cardNum, Vector3 pos, bool isMagic) override;
  engine::Ref<CFlyingGoldCard> goldCard;

  // Season event coins won from cards fly to the event-coin counter.
  void FlyingEventCoin(Vector3 pos, bool isMagic, float delay) override;
  void StopEventCoin();
  int eventCoinsFlying() const;
  std::vector<engine::Ref<CGFlyingElement>> _eventCoinFlights;

  // --- coin buff (ui_game_control_coinbuff.cpp) ---
  // The level buttons' marks and the notice of an open coin-buff window.
  void SetCoinBuffUI();
  void OnStartCoinBuffEvent() override;
  void OnEndCoinBuffEvent() override;
  void InitCoinBuffTimer();
  void StartInGameTimer();
  void HideInGameTimer();
  bool coinBuffTimerRunning() const { return _coinBuffTimerProc.running(); }
  engine::Ref<engine::GameObject> coinBuffNotice, ingameTimerUI;
  engine::Ref<engine::UILabel> ingameTimerText;

  // --- challenge texts, mission panel and spotlight (ui_game_control_challenge.cpp) ---
  // Optional children: a template without them shows no challenge texts.
  void BindChallenge();
  void InitChallengeGame();
  void SetChallengeTexts();
  void SetNewGameData() override;
  void SetChallengePlayStart() override;
  void OnPlayChallengeMode() override;
  std::string GetGameTitle() const;
  std::string GetMissionDetailText(const CChallengeGameData& data) const;
  std::string GetChallengeDrawString(const CChallengeGameData& gameData) const;
  // The text rules on their own, shared with the in-game menu.
  static std::string MissionText(GAME_MODE mode, GAME_LEVEL drawMode, const std::optional<CGGameWinInfo>& win);
  static std::string DrawText(GAME_MODE mode, GAME_LEVEL drawMode);
  static std::string GroupTitle(const CChallengeGroup* group);
  static std::string GetCardListString(const std::vector<CGCardData>& data);
  static std::string GetCardName(const std::vector<CGCardData>& data);
  static std::string CardToString(const CGCardData& card);
  static std::string CardNumberToChar(int num);
  // The group of the current challenge deal in the player's current challenge record.
  const CChallengeGroup* FindChallengeGroup() const;
  bool challengeMissionRunning() const { return _challengeMissionProc.running(); }
  bool _playMissionAni = false;
  engine::Ref<engine::UILabel> _clgTitleLabel, _clgBotWinrateLabel, _clgMissionLabel, _clgDrawLabel, _clgWinrateLabel,
      _clgRewardLabel;
  engine::Ref<engine::GameObject> _clgBotWinrateObj;
  engine::Ref<engine::ParticleSystem> _clgMissionFx;
  engine::Ref<engine::Animation> _clgMissionGlowAni, _clgMissionAni;

  // --- treasure box and lucky bag (ui_game_control_treasure.cpp) ---
  void BindTreasureBox(HudBinder& bind);
  void OnCheckTreasureBox(Vector3 pos) override;
  void SwitchTreasureBox(bool value, float x, float y);
  void SwitchTreasureBox() override { SwitchTreasureBox(false, 0, 0); }
  void OffTreasureBox() override { SwitchTreasureBox(false, 0, 0); }
  void OnClickTreasureBox();
  void SetTreasureAniTimeScale(float speed);
  void ShowLuckyBagAppear(bool is_show, int index, float x, float y);
  bool treasureBoxRunning() const { return _treasureBoxProc.running(); }
  std::array<std::string, 3> _treasureBoxAniName{"Treasurebox_wait", "Treasurebox_last5s", "Treasurebox_idle"};
  std::string _preTreasureBoxAniName;
  bool _canClickTreasureBox = false;
  // The reward of the box now shown, read by the treasure-box popup.
  ITEM_TYPE _treasureItem = ITEM_TYPE::NONE;
  int _treasureCount = 0;
  float _holidayCheckDeltaTime = 0;
  engine::Ref<CFlyingBoxObj> box;
  engine::Ref<CFlyingObject> luckbagFlyingSpriteObj;
  engine::Ref<engine::GameObject> _treasureBoxObj, _treasureTimeObj;
  engine::Ref<engine::UILabel> _treasureTimeLabel;
  engine::Ref<engine::Animation> _treasureAni;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The screen size the table and bars were last fitted to: a resized window is fitted again.
  engine::Vector2 fittedScreen_{};
  // False (with the notice shown) when a free-play deal's grade is below `need`.
  bool PassGradeGate(Grade need, const char* gradeKey);
  CGGameManager* GameManager() const;
  CGGameControl* CurrentGame() const;
  engine::Transform* FlightParent() const;
  void SetScoreText(int value);
  void FlyScore(const ScoreInfo& info);
  engine::Routine PlusQueueProc();
  engine::Routine ScoreCountUp(int finalScore);
  // Widens the star background to hold the gauge, or narrows it back.
  engine::Routine ComboGaugeResize(bool open);

  void BindFrame(HudBinder& bind);
  void BindMessages(HudBinder& bind);
  engine::Routine MessageAlpha(bool on);
  engine::Routine CenterMessage();
  engine::Routine ItemHelpWatcher();
  engine::Routine HelpFade(bool in, float seconds);
  void ShowHelp(bool streak, float fadeIn);
  void CloseHelp();
  void ShowNotice(const std::string& msg, Transform* parent);
  engine::Routine HoldNotice();
  std::string StreakHelpText() const;
  void ApplyTableColours();
  engine::Routine SecondTicker();
  engine::Routine AnchorOnFirstFrame();

  engine::RoutineHandle _scoreProc, _plusQueueProc, _comboGuageProc, _tickerProc;
  engine::RoutineHandle _messageAlphaProc, _centerMessageProc, _itemHelpProc, _helpProc;
  bool bindFailureLogged_ = false;
  bool firstAnchorDone_ = false;
  bool languageHooked_ = false;
  engine::Transform* pauseHome_ = nullptr;

  // --- win and fail hand-off ---
  engine::Routine WaitWinAni(CGRecordData playData, bool show_result);
  engine::Routine WaitFailAni();
  engine::Routine WaitJingle(const bool* ended);
  void PlayJingle(SHORTBGM bgm, const engine::RoutineSignal& ended);
  void PrepareCardsForDirection(CGGameControl* game);
  void PushResultPopup(const CGRecordData& playData, bool isChanceMode, bool isTutorial);
  void OnChallengeFailAnswer(int param);
  void RetryWithReturnItemOffer(CGGameControl* game);

  // --- item buttons, bottom message, menu and pause ---
  void ItemUseDenied(const char* itemKey);
  void ChargeItem(ITEM_TYPE item, bool masterLevel);
  void OpenMagicHelp(CGGameControl& game);
  void FlyItemIn(ItemSlot slot, const char* sprite, Vector3 pos);
  engine::Routine MessageProc(Transform* parent);
  engine::Routine ItemBgFade(bool active);
  void OnMenuAnswer(int param);
  void MenuNewGame();
  void MenuRetry();
  void MenuQuit();
  void MenuChallengeNewGame();
 public:
  // The refresh popup's answer: 1 pays the tuning's star price (or offers the shop when short),
  // 2 is a watched ad; both renew the deal; anything else returns to it.
  void OnChallengeRefreshAnswer(int param);
  // A fresh deal for the running challenge slot: a group game gets a new deal of its level in place
  // and restarts; the extra game is drawn anew and its start opens on the challenge screen.
  void ChallengeNewGame();
  void ClassicNewGame();

 private:
  void GameEndReport();
  void AbandonTail(PAUSE_KIND kind);
  void RetryTail();
  void OpenStreakKeep(int exitType, std::function<void(int)> onAnswer);
  void OpenTimeOver(std::function<void()> after);
  // The tutorial skip of the skip button, from the menu's quit.
  void SkipTutorialFromMenu();
  engine::RoutineHandle _messageProc, _itemBgProc;
  bool _messageFading = false;
  GAME_MODE _menuMode = GAME_MODE::NONE;
  engine::Routine WinStreakFlip();
  engine::Routine DailyMissionShow();
  engine::RoutineHandle _clickWinningStreakProc, _dailyMissionProc;
  void BindGoldCardSlot(HudBinder& bind);
  engine::Routine OpenGoldCardSlotProc(std::function<void(Vector3)> onCompleteStart, std::function<void()> onCompleteEnd);
  engine::RoutineHandle _openGoldCardSlotProc;
  void ReturnFlyingBox();
  void ChooseTreasure(int singleChance);
  void FlyBoxIn(float x, float y);
  void ShowTreasureBox();
  void PlayTreasureClip(const std::string& clip);
  engine::Routine TreasureBoxProc(float x, float y);
  engine::Routine GuidedTreasureBoxProc(float x, float y);
  engine::RoutineHandle _treasureBoxProc;
  engine::Routine ChallengeMissionProc();
  void StartMissionSpotlight();
  engine::Routine MissionSpotlightProc();
  engine::RoutineHandle _challengeMissionProc, _missionSpotlightProc;
  // Subscribes the marks once, runs them for an open window, binds the timer.
  void HookCoinBuff();
  // The timer follows the window's start and end while the HUD is shown.
  void SubscribeCoinBuffTimer(bool on);
  engine::RoutineHandle _coinBuffTimerProc;
  bool coinBuffHooked_ = false, coinBuffTimerSubscribed_ = false;
  // Each game's own root scale, before the fit.
  std::vector<std::pair<engine::Ref<CGGameControl>, engine::Vector3>> tableScales_;
  void FitTable(CGGameControl& game);
};

}  // namespace cardstead
