/*
 * Handles the pause and new-game buttons and carries out what the player picks in the menu popup.
 * OpenMenuPopup stores the state in preStatus and the mode in _menuMode, and the later answers
 * rely on both. Each choice may first ask about the winning streak, a returned item or an expired
 * challenge, and then passes a PAUSE_KIND to the game's OnClickNewGamePopup. Declining normally
 * puts preStatus back so the deal goes on. Callbacks hold a Ref to the control and test it,
 * because they run after the opening call has returned.
 */
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "ingame/challenge_deal_host.h"
#include "ingame/ui_game_control.h"
#include "ingame/ui_popup_help_guide.h"
#include "ingame/ui_popup_menu.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "app/popup/ui_popup_returnitem.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {

// The settings popup's Setting tab; the streak-keep popup's two exit kinds.
constexpr int kSettingTabSetting = 3;
constexpr int kExitTypeNewGame = 0, kExitTypeExit = 1;

bool Playing(const CGGameControl& game) {
  return game.currentState() == CONTROL_STATE::READY || game.currentState() == CONTROL_STATE::PLAY;
}

}  // namespace

void UIGameControl::OnClickPause() {
  if (!IsCanTouch) return;
  CGGameControl* game = CurrentGame();
  // The pause itself depends on the game state, but the code below runs either way, so the guide
  // can open the settings even when no pause was possible.
  if (game && Playing(*game) && game->isCanTouch()) game->SetState(CONTROL_STATE::PAUSE);
  engine::GameObject* pause = _pauseObj.get();
  if (!pause || !_botBtnsObj || pause->transform().parent() == &_botBtnsObj->transform()) return;
  // The help guide lifted the pause button into its highlight: the settings open over the guide.
  UIPopupBase* setting = PushCardPopup("ui_popup_setting");
  if (!setting) return;
  setting->popupParam.param = kSettingTabSetting;
  setting->popupParam.obj = CGGameManager::gameMode;
  setting->onPopupMessage = [](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    // CurrentPopup is asked after Pop, when the settings no longer lie on top and the guide can be
    // found. If another kind of popup is there, the cast gives null and nothing happens.
    if (auto* guide = dynamic_cast<UIPopupHelpGuide*>(UIPopupBase::CurrentPopup())) guide->OpenContentTwo();
  };
}

void UIGameControl::OnClickNewGame() { OpenMenuPopup(); }

void UIGameControl::OpenMenuPopup() {
  CGGameControl* game = CurrentGame();
  if (!IsCanTouch || !game || !game->isCanTouch() || !Playing(*game)) return;
  // Saved before the switch to POPUP. The guard above limits it to READY or PLAY, so restoring it
  // always returns to a playable state.
  preStatus = game->currentState();
  game->SetState(CONTROL_STATE::POPUP);
  _menuMode = game->gameMode();
  engine::Ref<UIGameControl> self(this);
  auto answer = [self](UIPopupBase* p) {
    // Both values are copied before Pop, so the closed popup isn't read. Any message other than
    // Custom counts as closing the menu without a choice.
    const bool custom = p->popupParam.msg == UIPopupMsg::Custom;
    const int param = p->popupParam.param;
    UIPopupBase::Pop(p);
    UIGameControl* h = self.get();
    if (!h) return;
    CGGameControl* g = h->CurrentGame();
    if (!custom) {
      if (g) g->SetState(h->preStatus);
      return;
    }
    h->OnMenuAnswer(param);
  };
  UIPopupBase* popup = PushCardPopup("ui_popup_menu");
  if (!popup) {
    // With no popup there will be no answer to leave the POPUP state, so it is undone here.
    game->SetState(preStatus);
    return;
  }
  if (auto* menu = dynamic_cast<UIPopupMenu*>(popup)) menu->isTutorial = game->IsTutorialPlay();
  popup->onPopupMessage = answer;
}

void UIGameControl::OnMenuAnswer(int param) {
  switch (param) {
    case UIPopupMenu::kNewGame:
      MenuNewGame();
      break;
    case UIPopupMenu::kRetry:
      MenuRetry();
      break;
    case UIPopupMenu::kQuit:
      MenuQuit();
      break;
    case UIPopupMenu::kChallengeNewGame:
      MenuChallengeNewGame();
      break;
    default:
      // An unknown answer resumes the deal instead of leaving the game in POPUP.
      if (CGGameControl* g = CurrentGame()) g->SetState(preStatus);
      break;
  }
}

// --- shared tails ---

void UIGameControl::GameEndReport() {
  AppManager* app = AppManager::Instance();
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendGameEnd(false, app ? app->UserItem().coins : 0, 0, 0, false);
}

// Gives up the deal without asking: the streak is reset and the game counted for the mode the menu
// was opened in. The totals are saved before the game is told to move on.
void UIGameControl::AbandonTail(PAUSE_KIND kind) {
  GameEndReport();
  if (AppManager* app = AppManager::Instance()) {
    app->Play().InitWinningStreak(_menuMode);
    app->Play().AddTotalGameCount(_menuMode);
    app->UserInfoSave();
  }
  if (CGGameControl* g = CurrentGame()) g->OnClickNewGamePopup(kind);
}

// Unlike AbandonTail, a retry neither resets the streak nor counts a game. Callers send
// GameEndReport themselves beforehand.
void UIGameControl::RetryTail() {
  InitTimer();
  if (CGGameControl* g = CurrentGame()) g->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("RETRY", "value", 1);
}

// Asks whether to keep the streak and passes the answer on. The state from before the menu is
// restored before onAnswer runs, so a callback that ignores a value simply lets the deal continue.
// Nothing is reset in here; that is up to the callback, which is not called if the control is
// gone.
void UIGameControl::OpenStreakKeep(int exitType, std::function<void(int)> onAnswer) {
  engine::Ref<UIGameControl> self(this);
  UIPopupBase* popup = PushCardPopup("ui_popup_winsinarow");
  if (!popup) {
    // Without the keep popup nothing is decided: the streak stays and the deal goes on.
    if (CGGameControl* g = CurrentGame()) g->SetState(preStatus);
    return;
  }
  // The keep popup reads its exit kind from the parameter until its own Init lands.
  popup->popupParam.param = exitType;
  popup->onPopupMessage = [self, onAnswer](UIPopupBase* p) {
    const int param = p->popupParam.param;
    UIGameControl* h = self.get();
    if (h)
      if (CGGameControl* g = h->CurrentGame()) g->SetState(h->preStatus);
    UIPopupBase::Pop(p);
    if (h) onAnswer(param);
  };
}

// --- answers ---

void UIGameControl::MenuNewGame() {
  CGGameControl* game = CurrentGame();
  AppManager* app = AppManager::Instance();
  if (!game || !app) return;
  game->_isGameRestartOrNewGameOrExit = true;
  if (!app->Play().CanOpenStreakKeepPopup(_menuMode)) {
    AbandonTail(PAUSE_KIND::NEWGAME);
    return;
  }
  engine::Ref<UIGameControl> self(this);
  OpenStreakKeep(kExitTypeNewGame, [self](int param) {
    UIGameControl* h = self.get();
    AppManager* a = AppManager::Instance();
    CGGameControl* g = h ? h->CurrentGame() : nullptr;
    if (!g || !a) return;
    // 1 gives the streak up: it is reset, the game counted and the win box zeroed, all saved
    // before the display is refreshed. 0 starts the new deal with the streak untouched. Any other
    // value does neither, and play goes on.
    if (param == 1) {
      h->GameEndReport();
      a->Play().InitWinningStreak(h->_menuMode);
      a->Play().AddTotalGameCount(h->_menuMode);
      a->UserInfo().userWinBox.WinZero();
      a->UserInfoSave();
      h->OnWinningStreak();
      g->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    } else if (param == 0) {
      h->GameEndReport();
      g->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    }
  });
}

void UIGameControl::MenuRetry() {
  CGGameControl* game = CurrentGame();
  if (!game) return;
  game->_isGameRestartOrNewGameOrExit = true;
  // A challenge restarts directly, without the offer to return an item.
  if (game->gameType() == GAME_TYPE::CHALLENGE) {
    GameEndReport();
    InitTimer();
    game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
    return;
  }
  const CGRecordData& record = game->playRecordData();
  std::vector<std::pair<ITEM_TYPE, int>> used;
  // Only kinds used in this deal are candidates, so the offer can't name an item the player did
  // not spend.
  if (record.itemHint > 0) used.emplace_back(ITEM_TYPE::HINT, record.itemHint);
  if (record.itemUndo > 0) used.emplace_back(ITEM_TYPE::UNDO, record.itemUndo);
  if (record.itemMagic > 0) used.emplace_back(ITEM_TYPE::MAGIC, record.itemMagic);
  AdsManager* ads = AdsManager::Instance();
  // The offer needs a used item, a network connection and a ready ad. If one is lacking, the retry
  // goes ahead without it.
  if (used.empty() || !AppManager::CheckNetowrkConnect() || !ads || !ads->GetAdReady()) {
    GameEndReport();
    RetryTail();
    return;
  }
  const auto& [kind, uses] = used[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(used.size())))];
  // Range serves as an index above, so its upper end is taken as excluded. On that reading 3 uses
  // offer 1 or 2 back, and a single use would be an empty range, hence its own case.
  const int count = uses == 1 ? 1 : engine::Random::Range(1, uses);
  UIPopupBase* popup = PushCardPopup("ui_popup_returnitem");
  if (!popup) {
    GameEndReport();
    RetryTail();
    return;
  }
  if (auto* offer = dynamic_cast<UIPopupReturnitem*>(popup)) offer->Init(kind, count);
  engine::Ref<UIGameControl> self(this);
  popup->onPopupMessage = [self](UIPopupBase* p) {
    const int param = p->popupParam.param;
    UIPopupBase::Pop(p);
    UIGameControl* h = self.get();
    if (!h) return;
    // 1 and 2 both retry, and 1 also raises the reward ad flag, which has to be set before
    // RetryTail starts the new deal. 0 returns to the deal as it was.
    if (param == 2 || param == 1) {
      h->GameEndReport();
      if (param == 1)
        if (auto* remote = FirebaseDatabaseManager::Instance()) remote->_isRewardAdShow = true;
      h->RetryTail();
    } else if (param == 0) {
      if (CGGameControl* g = h->CurrentGame()) g->SetState(h->preStatus);
    }
  };
}

// The order of the tests matters: a tutorial leaves first and a challenge second, so only an
// ordinary deal touches the streak and the win box.
void UIGameControl::MenuQuit() {
  CGGameControl* game = CurrentGame();
  AppManager* app = AppManager::Instance();
  if (!game || !app) return;
  game->_isGameRestartOrNewGameOrExit = true;
  if (game->IsTutorialPlay()) {
    if (!game->IsTutorialReward) {
      game->OnClickNewGamePopup(PAUSE_KIND::EXIT);
      return;
    }
    // Taken back because this path skips the tutorial through the manager instead of going through
    // OnClickNewGamePopup.
    game->_isGameRestartOrNewGameOrExit = false;
    SkipTutorialFromMenu();
    return;
  }
  if (game->gameType() == GAME_TYPE::CHALLENGE) {
    // With time remaining, the game exits before the challenge screen is opened. After time is up,
    // the report waits until the time-over popup has been answered.
    if (!app->IsOpenChallengeTimeOver()) {
      GameEndReport();
      game->OnClickNewGamePopup(PAUSE_KIND::EXIT);
      if (IChallengeDealHost* challenge = ChallengeDealHost()) challenge->OpenChallenge(false, false);
      return;
    }
    engine::Ref<UIGameControl> self(this);
    OpenTimeOver([self] {
      if (UIGameControl* h = self.get()) h->GameEndReport();
    });
    return;
  }
  if (!app->Play().CanOpenStreakKeepPopup(_menuMode)) {
    AbandonTail(PAUSE_KIND::EXIT);
    return;
  }
  engine::Ref<UIGameControl> self(this);
  OpenStreakKeep(kExitTypeExit, [self](int param) {
    UIGameControl* h = self.get();
    AppManager* a = AppManager::Instance();
    CGGameControl* g = h ? h->CurrentGame() : nullptr;
    // Tested before the report, so an answer other than 0 or 1 leaves no trace and the deal
    // continues.
    if (!g || !a || (param != 0 && param != 1)) return;
    h->GameEndReport();
    if (param == 1) {
      a->Play().InitWinningStreak(h->_menuMode);
      a->Play().AddTotalGameCount(h->_menuMode);
      a->UserInfo().userWinBox.WinZero();
    }
    // Runs for both answers, and after WinZero when the streak was given up, so the box is
    // switched on with its wins already cleared.
    a->UserInfo().userWinBox.WinBoxOn();
    if (param == 1) a->UserInfoSave();
    g->OnClickNewGamePopup(PAUSE_KIND::EXIT);
  });
}

void UIGameControl::SkipTutorialFromMenu() {
  // Blocks the handlers that test IsCanTouch, so no second tap gets in while the tutorial is being
  // skipped. Nothing here turns it on again.
  IsCanTouch = false;
  if (CGGameManager* manager = GameManager()) manager->SkipTutorial();
}

void UIGameControl::OpenTimeOver(std::function<void()> after) {
  engine::Ref<UIGameControl> self(this);
  // The caller's step comes first, while the game has not yet been set to EXIT, and the return to
  // the lobby comes last. That return does not depend on the control, so it happens even if the
  // HUD is gone.
  auto leave = [self, after] {
    if (after) after();
    UIGameControl* h = self.get();
    if (CGGameControl* g = h ? h->CurrentGame() : nullptr) g->SetState(CONTROL_STATE::EXIT);
    if (IChallengeDealHost* challenge = ChallengeDealHost()) challenge->CloseChallengeToLobby();
  };
  UIPopupBase* popup = PushCardPopup("ui_popup_challenge_timeover");
  if (!popup) {
    leave();
    return;
  }
  // Keeps the back key from dismissing the popup, so the player leaves through its own answer and
  // leave is run.
  popup->SetIsKeyBackUsed(false);
  popup->onPopupMessage = [leave](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    leave();
  };
}

}  // namespace cardstead
