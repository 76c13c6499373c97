#include "ingame/ui_popup_helpstart.h"

#include "app/app_manager.h"
#include "app/main_scene.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

namespace {
// The answer is refused while the popup still tweens open.
engine::Routine AnswerOk(engine::Ref<UIPopupBase> popup) {
  while (popup && popup->IsPopupTweening()) co_await engine::NextFrame();
  if (popup) popup->OnPopupOk();
}
}  // namespace

void UIPopupHelpStart::OnAwake() {
  // The tours darken the lobby themselves; no blur behind them.
  UsedPopupBlur = false;
  popupTween = UIPopupTween::None;
}

void UIPopupHelpStart::OnStart() {
  SetEnableBG(false);
  if (popupTouchBlcok) popupTouchBlcok->gameObject()->SetActive(false);
}

void UIPopupHelpStart::OnDestoryPopup() { UsedPopupBlur = true; }

engine::Routine UIPopupHelpStart::HelpStartProc() {
  engine::Ref<UIPopupBase> self(this);
  // The lobby's game cards stay live above the tour; tapping one leaves the lobby (a deal the
  // script driver starts leaves the flow where it is).
  auto inLobby = [] {
    const MainScene* scene = MainScene::Instance();
    const CGGameManager* games = engine::FindObjectOfType<CGGameManager>();
    return scene && scene->MainFlowState() == MainFlow::Lobby && !(games && games->currentGame);
  };
  while (inLobby()) co_await engine::NextFrame();
  if (AppManager* app = AppManager::Instance()) app->Usertutorial()._start = true;
  co_await AnswerOk(self);
}

engine::Routine UIPopupHelpStart::HelpBackupProc() {
  engine::Ref<UIPopupBase> self(this);
  if (AppManager* app = AppManager::Instance()) {
    app->Usertutorial()._backup = true;
    app->UserInfoSave();
  }
  co_await AnswerOk(self);
}

}  // namespace cardstead
