#pragma once
#include "cardgame/data/cg_record_data.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace cardstead {

class CGGameTutorial;

// The in-game HUD. Least body: what the table look and the card-game manager call, each call
// kept so the flows can be followed; the in-game screen fills the rest.
class UIGameControl : public engine::Component, public IGameUIEventHandler, public IGameEventHandler {
 public:
  // Alpha of the top and bottom backgrounds; kept until the bars exist.
  void SetBgAlpha(float value) { bgAlpha = value; }
  float bgAlpha = 1;

  bool IsCanTouch = true;
  engine::Ref<engine::UIWidget> _anchorWidget;

  void ShowSkipButton() { ++skipButtonShown; }
  void ChangeSkipBtnParent(CGGameTutorial* /*tutorial*/) {}
  void OnWinningStreak() { winningStreakShown = true; }
  void OffWinningStreakObj() { winningStreakShown = false; }
  // The lobby button: the main flow and the deal's EXIT come with the in-game screen.
  void OnClickReturnLobby() { ++returnLobbyClicks; }
  void OnClickSupportHelpButton() {}
  void StartResult(const CGRecordData& record, bool show_result) {
    ++resultsStarted;
    lastResultScore = record.score;
    lastResultShown = show_result;
  }
  void StartFailResult() { ++failResultsStarted; }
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
};

}  // namespace cardstead
