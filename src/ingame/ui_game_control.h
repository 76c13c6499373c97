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

// The in-game HUD over a running deal. The top bar's score, star, combo and time displays follow
// the card engine's broadcasts; the level choice, bars, items, menus and flyers still answer with
// the least bodies below (each call kept so the flows can be followed).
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

  // Binds the children once (each time it is shown until that succeeds); a missing one is named
  // in the log and leaves the displays off.
  void OnInit();
  bool componentInit = false;

  // Alpha of the top and bottom backgrounds; kept until the bars exist.
  void SetBgAlpha(float value) { bgAlpha = value; }
  float bgAlpha = 1;

  bool IsCanTouch = true;
  engine::Ref<engine::UIWidget> _anchorWidget;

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
  void SwitchTopObj(bool value);
  // Free play only: the player's magic, undo and hint counts.
  void RefreshItemCount() override;
  // Run once by the next tap on the one-draw button.
  std::function<void()> onClickOneDraw;

  // The short notice on the message bar; the bar itself comes with the item buttons, until then
  // the last notice is kept.
  void PopupMessage(const std::string& msg, Transform* parent) override {
    ++popupMessages;
    lastPopupMessage = msg;
    lastPopupParent = parent;
  }
  int popupMessages = 0;
  std::string lastPopupMessage;
  engine::Transform* lastPopupParent = nullptr;

  void ShowSkipButton() { ++skipButtonShown; }
  void ChangeSkipBtnParent(CGGameTutorial* /*tutorial*/) {}
  void OnWinningStreak() { winningStreakShown = true; }
  void OffWinningStreakObj() { winningStreakShown = false; }
  // The lobby button: the main flow and the deal's EXIT come with the in-game screen.
  void OnClickReturnLobby() { ++returnLobbyClicks; }
  void OnClickSupportHelpButton() {}
  void SwtichMasterMode(bool active) { masterMode = active; }
  // The draw-one start button: sets EASY and starts the deal (the HUD's own click).
  void OneDrawBtnTr() { ++oneDrawClicks; }
  void SetSupportBtnActive(bool active) { supportBtnShown = active; }

  int skipButtonShown = 0;
  bool winningStreakShown = false;
  int returnLobbyClicks = 0;
  int resultsStarted = 0;
  int lastResultScore = 0;
  bool lastResultShown = false;
  int failResultsStarted = 0;
  bool masterMode = false;
  int oneDrawClicks = 0;
  bool supportBtnShown = false;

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

  int _preScore = 0;
  int _preStar = 0;
  int _preEventCoin = 0;
  int _scoreDepth = kFirstScoreDepth;
  std::deque<ScoreInfo> _plusQueue;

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
  void StartAtLevel(GAME_LEVEL level);
  CGGameManager* GameManager() const;
  CGGameControl* CurrentGame() const;
  engine::Transform* FlightParent() const;
  void SetScoreText(int value);
  void FlyScore(const ScoreInfo& info);
  engine::Routine PlusQueueProc();
  engine::Routine ScoreCountUp(int finalScore);
  // Widens the star background to hold the gauge, or narrows it back.
  engine::Routine ComboGaugeResize(bool open);

  engine::RoutineHandle _scoreProc, _plusQueueProc, _comboGuageProc;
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
};

}  // namespace cardstead
