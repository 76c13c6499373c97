#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "cardgame/data/cg_record_data.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/record_enums.h"
#include "foundation/shared_records.h"
#include "app/sound/sound_enums.h"
#include "ingame/win_animator.h"
#include "ingame/win_direction.h"
#include "ui/ui_locale_text.h"

namespace cardstead {

class CGGameTutorial;
class CGGameControl;
class CGGameManager;
class HudBinder;

// The in-game HUD over a running deal: its frame (bars, level choice, skip, per-deal reset and
// ticker) and the top bar's score, star, combo and time displays follow the card engine's
// broadcasts; the parts still to come answer with the least bodies below (each call kept so the
// flows can be followed).
class UIGameControl : public engine::Component, public IGameUIEventHandler, public IGameEventHandler {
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
  bool componentInit = false;
  // The per-deal reset: run each time the HUD is shown and when a deal enters PREVIEW.
  void Init();
  void OnReset() override { Init(); }
  void OnGmaeStateChange() override;

  // Alpha of the top and bottom backgrounds (binding first).
  void SetBgAlpha(float value);
  float bgAlpha = 1;

  bool IsCanTouch = true;
  engine::Ref<engine::UIWidget> _anchorWidget;

  // Bars against the screen edges: the top bar's bottom edge 114 + the top margin below the top,
  // the bottom bar's top edge 118 + the bottom margin above the bottom.
  void RefreshAnchor() override;
  static constexpr int kTopBarOffset = -114;
  static constexpr int kBotBarOffset = 118;
  void SetBotBtnsActiveTutorial(bool isTutorial);
  void SwitchBotUI(bool value) override;
  void ChangePauseParent(Transform* tr) override;
  void TopBtnParentChange(Transform* parent) override;
  // The tutorial skip button.
  void ShowSkipButton();
  void OnClickSkipTutorial();
  void ChangeSkipBtnParent(CGGameTutorial* tutorial);
  // Main flow Lobby and the deal EXIT; the back key in TAPTOPLAY lands here too.
  void OnClickReturnLobby();
  bool tickerRunning() const { return _tickerProc.running(); }
  int tickerSeconds = 0;
  int _masterCount = -1;
  bool _openItemHelp = false;
  bool _openWinStreakHelp = false;
  // least body until the lucky-bonus label is built: the last request is kept.
  void ShowLuckyBonusLabel(bool active, bool isAni) {
    luckyLabelShown = active;
    luckyLabelAnimated = isAni;
  }
  bool luckyLabelShown = false;
  bool luckyLabelAnimated = false;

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
  void StartAtLevel(GAME_LEVEL level);
  void SwitchTopObj(bool value);
  // Free play only: the player's magic, undo and hint counts.
  void RefreshItemCount() override;
  // Run once by the next tap on the one-draw button.
  std::function<void()> onClickOneDraw;

  // The short notice on the message bar; until the item buttons bring its own timing the bar
  // shows it for two seconds and fades as the item messages do.
  void PopupMessage(const std::string& msg, Transform* parent) override {
    ++popupMessages;
    lastPopupMessage = msg;
    lastPopupParent = parent;
    ShowNotice(msg, parent);
  }
  int popupMessages = 0;
  std::string lastPopupMessage;
  engine::Transform* lastPopupParent = nullptr;

  void OnWinningStreak() { winningStreakShown = true; }
  void OffWinningStreakObj() { winningStreakShown = false; }
  // The lobby button: the main flow and the deal's EXIT come with the in-game screen.
  void OnClickReturnLobby() { ++returnLobbyClicks; }
  void OnClickSupportHelpButton() {}
  void SwtichMasterMode(bool active) { masterMode = active; }
  void StartResult(const CGRecordData& record, bool show_result) {
    ++resultsStarted;
    lastResultScore = record.score;
    lastResultShown = show_result;
  }
  void StartFailResult() { ++failResultsStarted; }
  // The draw-one start button: sets EASY and starts the deal (the HUD's own click).
  void OneDrawBtnTr() { ++oneDrawClicks; }

  bool winningStreakShown = false;
  int resultsStarted = 0;
  int lastResultScore = 0;
  bool lastResultShown = false;
  int failResultsStarted = 0;
  // The master counter asked last (outside PREVIEW).
  bool masterMode = false;
  int oneDrawClicks = 0;
  bool supportBtnShown = false;
  // The rank-number support button group (optional in the template).
  void SetSupportBtnActive(bool active);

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
  void SwtichMasterMode(bool active);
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
  void OnClickSupportHelpButton();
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
  void StartResult(const CGRecordData& record, bool show_result);
  // Starts the lost-challenge show and its popup.
  void StartFailResult();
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

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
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

  // --- win and fail hand-off ---
  engine::Routine WaitWinAni(CGRecordData playData, bool show_result);
  engine::Routine WaitFailAni();
  engine::Routine WaitJingle(const bool* ended);
  void PlayJingle(SHORTBGM bgm, std::shared_ptr<bool> ended);
  void PrepareCardsForDirection(CGGameControl* game);
  void PushResultPopup(const CGRecordData& playData, bool isChanceMode, bool isTutorial);
  void OnChallengeFailAnswer(int param);
  void RetryWithReturnItemOffer(CGGameControl* game);
  bool firstAnchorDone_ = false;
  bool languageHooked_ = false;
  engine::Transform* pauseHome_ = nullptr;
};

}  // namespace cardstead
