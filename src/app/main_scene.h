#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "cardgame/main_scene_event_handler.h"
#include "foundation/main_flow.h"
#include "ingame/result/result_event_handler.h"

namespace cardstead {

class AppManager;
class CGGameManager;
class FarmManager;
class UIPopupBase;
class UITouchEffect;

std::string_view MainFlowName(MainFlow flow);

// The main scene's controller: keeps the flow state and starts each state's routine, picks the
// frame rate for the lobby and for play, hands the back key on every frame and asks the exit
// question. Every other part of the app reaches it through Instance().
class MainScene : public engine::Component, public IMainSceneEventHandler, public IResultEventHandler {
 public:
  // Preference keys of the pending reward popups.
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* GRADE_LEVEL = "GRADELEVELUP";
  static constexpr const char* WINSINAROW = "WINSINAROW";

  // The live controller, or null outside the main scene.
  static MainScene* Instance() { return instance_.get(); }

  void SetMainFlow(MainFlow _flow) override;
  // The touch effect of the table the player dressed the deal with.
  void SetTouchEffect(int tableId) override;
  void SetPreviewTouchEffect(int tableId, engine::Vector3 position, float interval) override;
  void StopPreviewTouchEffect() override;
  // The frame rate for play (true) or the lobby (false) on a screen of the engine's size.
  void SetTargetFrameMax(bool is_high);
  static int TargetFrameFor(bool is_high, int width, int height);
  // Asks the exit question; Ok saves the player's record and quits.
  void OnBackKey();

  MainFlow MainFlowState() const override { return mainFlow; }
  MainFlow PrevFlowState() const { return prevFlow; }
  bool IsCanBackKey() const override { return isCanBackKey; }
  void SetIsCanBackKey(bool value) override { isCanBackKey = value; }
  UITouchEffect* TouchEffect() const { return touchEffect.get(); }

  engine::Ref<engine::GameObject> uiPanelRoot;
  MainFlow mainFlow = MainFlow::None;
  MainFlow prevFlow = MainFlow::None;
  bool isCanBackKey = true;
  engine::Ref<AppManager> _appManager;
  engine::Ref<UITouchEffect> touchEffect;
  bool afterPlayGame = false;
  void OnResultOpened() override { afterPlayGame = true; }
  engine::Ref<engine::GameObject> editorModeObj;
  int32_t playGameCount = 0;
  int32_t test_drag_count = 0;

  // The arrival chain's update check, account-backup tour and free-play invitation.
  engine::Routine CheckAppUpdate();
  engine::Routine PlayBackupTutorial();
  engine::Routine ShowPlayMessage();
  // Whether an arrival chain is still running.
  bool IsLobbyFlowRunning() const { return lobbyFlow_.running(); }
  // How many arrival chains were cut short by a newer arrival.
  int lobbyFlowsReplaced = 0;
  // Pushes a chain popup by template name; a template that is not shipped is logged once and
  // answers null, so its step goes on as if the popup had closed.
  UIPopupBase* PushLobbyPopup(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine IntroRoutine();
  // The arrival chain: everything that accumulated while the player was away, one popup at a
  // time, then the lobby opens for touches.
  engine::Routine FlowLobby();
  void StartLobbyFlow();
  // Steps 11-20 (rewards, gifts, builds), 21-31 (road, new day, events), 32-43 (closing work).
  engine::Routine LobbyMiddleSteps();
  engine::Routine LobbyDaySteps();
  engine::Routine LobbyRoadStep();
  engine::Routine LobbyNewDayStep();
  engine::Routine LobbyClosingSteps();
  engine::Routine RewardKeySteps();
  engine::Routine FlowPlayGame();
  engine::Routine FlowGameResult();
  engine::Routine FlowChallenge();
  void HandleBackKey();

  static inline engine::Ref<MainScene> instance_;
  engine::RoutineHandle lobbyFlow_;
  engine::Ref<FarmManager> farm_;
  float roadTimer_ = 0.0f;  // seconds the road step has waited for the camera
  engine::Ref<CGGameManager> games_;  // the card screen, looked up once per arrival (a search)
  std::set<std::string> missingLobbyPopups_;
};

}  // namespace cardstead
