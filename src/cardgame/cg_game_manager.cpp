/*
 * Runs the card screen: it picks or creates the game for a mode, sets up table and HUD, and reacts
 * to the state changes the game reports. PlayGame is the common start and installs onChangeState,
 * through which later states arrive in OnChageStateControl; EXIT leads from there back to the
 * lobby. currentGame and gameMode describe the live deal and are set and cleared together on start
 * and exit. The tutorial routines run beside the deal, and callbacks that may fire late hold a Ref
 * to the manager and check it first.
 */
#include "cardgame/cg_game_manager.h"

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "cardgame/data/cg_game_play_data.h"
#include "cardgame/card/cg_card_sprite.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_guide.h"
#include "cardgame/cg_game_hud.h"
#include "cardgame/cg_popup.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/main_scene_event_handler.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "cardgame/popup/ui_popup_tutorial_ask.h"
#include "cardgame/resource_test_table.h"
#include "engine/core/registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "foundation/secure_int_prefs.h"
#include "online/ads_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_button_event.h"

namespace cardstead {

namespace {

void ShowLobby() {
  EventBroadcast::Execute<ILobbyBarsHandler>(
      [](ILobbyBarsHandler& h) { h.SwitchUI(true, false, CGGameManager::kSlideDuration); });
}

const char* TemplateOf(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return "CardGame/GameKlondike";
    case GAME_MODE::SPIDER: return "CardGame/GameSpider";
    case GAME_MODE::PYRAMID: return "CardGame/GamePyramid";
    case GAME_MODE::FREECELL: return "CardGame/GameFreeCell";
    default: return nullptr;
  }
}

}  // namespace

// Returns a pointer into the user's tutorial data so that the caller can both test and set the
// mark; any other mode gives null.
bool* CGGameManager::TutorialPlayMark(UserTutorialInfo& t, GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return &t._kGamePlay;
    case GAME_MODE::SPIDER: return &t._sGamePlay;
    case GAME_MODE::PYRAMID: return &t._pGamePlay;
    case GAME_MODE::FREECELL: return &t._fGamePlay;
    default: return nullptr;
  }
}

void CGGameManager::Awake() { SingletonBase<CGGameManager>::Awake(); }

void CGGameManager::OnInit() {
  _transform = &transform();
  _gamePanel = gameObject()->GetComponent<engine::UIPanel>();
  // Games already placed under this object fill their slots here, which keeps LoadGameMode from
  // creating a second one.
  for (CGGameControl* game : gameObject()->GetComponentsInChildren<CGGameControl>(true)) {
    switch (game->gameMode()) {
      case GAME_MODE::KLONDIKE: gameKlondike = game; break;
      case GAME_MODE::SPIDER: gameSpider = game; break;
      case GAME_MODE::PYRAMID: gamePyramid = game; break;
      case GAME_MODE::FREECELL: gameFreeCell = game; break;
      default: break;
    }
  }
  CGGameControl::cardObjectClear();
  tableLook.Find(transform());
  if (engine::Transform* hud = transform().Find("UIGameControl")) {
    _uiGameControl = hud->gameObject()->GetComponent<CGGameHud>();
    _gameUIPanel = hud->gameObject()->GetComponent<engine::UIPanel>();
    // The HUD stays hidden until PlayGame or SwitchGame turns it on.
    hud->gameObject()->SetActive(false);
  }
  if (engine::Transform* at = transform().Find("GamePosition"))
    gamePosition = at->gameObject()->GetComponent<engine::UIWidget>();
  if (engine::Transform* bg = transform().Find("ItemUseBg")) {
    _itemUseBgObj = bg->gameObject();
    if (engine::Transform* w = transform().Find("ItemUseBg/ItemBG")) {
      _itemUseBgSpr = w->gameObject()->GetComponent<engine::UIWidget>();
      if (_itemUseBgSpr) _itemUseBgSpr->SetAlpha(0);
      auto* button = w->gameObject()->GetComponent<UIButtonEvent>();
      if (!button) button = w->gameObject()->AddComponent<UIButtonEvent>();
      // The button can call after the manager is gone, so the lambda holds a Ref and not a bare
      // this.
      button->onClick = [ref = engine::Ref<CGGameManager>(this)] {
        if (CGGameManager* me = ref.get()) me->OnClickItemUseBG();
      };
    }
  }
  FindPanelsAndBanner();
  // The count of cleared games is kept in stored preferences, so it carries on across runs; a
  // first run starts at 0.
  _finishGameAdsCount = SecureIntPrefs::GetInt(kFinishGameAdsCountKey, 0);
  _isCanclickGameStart = true;
}

void CGGameManager::OnClickItemUseBG() {
  if (CGGameControl* game = currentGame.get()) game->UseItemCancel();
}

engine::GameObject* CGGameManager::HudObject() const {
  CGGameHud* hud = _uiGameControl.get();
  return hud ? hud->gameObject() : nullptr;
}

void CGGameManager::SetHudTouch(bool on) {
  if (CGGameHud* hud = _uiGameControl.get()) hud->IsCanTouch = on;
}

// Without a live deal the answer is GENERAL, so code that needs the type of an ending game must
// read it from that game.
GAME_TYPE CGGameManager::gameType() const {
  CGGameControl* game = currentGame.get();
  return game ? game->gameType() : GAME_TYPE::GENERAL;
}

CONTROL_STATE CGGameManager::cuurentState() const {
  CGGameControl* game = currentGame.get();
  return game ? game->currentState() : CONTROL_STATE::NONE;
}

bool CGGameManager::IsTutorialPlay() const {
  CGGameControl* game = currentGame.get();
  return game && game->IsTutorialPlay();
}

// --- starts ---

bool CGGameManager::PlayGame(GAME_MODE mode, CONTROL_STATE state, bool isTutorial) {
  return PlayGame(GAME_TYPE::GENERAL, mode, state, isTutorial, false);
}

bool CGGameManager::PlayGame(const CChallengeGameData& stage, GAME_TYPE type, GAME_MODE mode, CONTROL_STATE state,
                             bool isTutorial) {
  // Stored before the start, so that the stage is already in place while PlayGame builds the deal.
  _challengeData = stage;
  return PlayGame(type, mode, state, isTutorial, false);
}

#ifdef CARDSTEAD_DEVELOPER
bool CGGameManager::PlayGame_ResourceTest(GAME_MODE mode, CONTROL_STATE state, bool isTutorial) {
  return PlayGame(GAME_TYPE::GENERAL, mode, state, isTutorial, true);
}
#endif

// Creates a mode's game on first use and keeps it in its slot, so later starts get the same object
// back. Null means an unsupported mode or an unusable template.
CGGameControl* CGGameManager::LoadGameMode(GAME_MODE mode) {
  engine::Ref<CGGameControl>* slot = mode == GAME_MODE::KLONDIKE ? &gameKlondike
                                     : mode == GAME_MODE::SPIDER ? &gameSpider
                                     : mode == GAME_MODE::PYRAMID ? &gamePyramid
                                     : mode == GAME_MODE::FREECELL ? &gameFreeCell
                                                                   : nullptr;
  if (!slot) return nullptr;
  if (!*slot) {
    // A non-null slot means one of the four modes TemplateOf knows, so path is not null here.
    const char* path = TemplateOf(mode);
    engine::GameObject* go = engine::Instantiate(path, gameObject());
    CGGameControl* game = go ? go->GetComponent<CGGameControl>() : nullptr;
    if (!game) {
      engine::Log::Error(std::string("game template ") + path + " is missing or holds no game");
      // An instance without the game component is removed again, and the slot stays empty so that
      // a later start can retry.
      if (go) engine::Destroy(go);
      return nullptr;
    }
    // Keeps the part after the slash: "CardGame/GameSpider" gives "GameSpider".
    go->SetName(std::string(path).substr(std::string(path).find('/') + 1));
    *slot = game;
  }
  return slot->get();
}

bool CGGameManager::PlayGame(GAME_TYPE type, GAME_MODE mode, CONTROL_STATE state, bool isTutorial,
                             bool isResourceTest) {
  // A start over a live deal ends that deal quietly: no return to the lobby, the new mode kept.
  if (CGGameControl* live = currentGame.get()) {
    // The callback goes first. Were it still set, EXIT would reach OnExit, which clears gameMode
    // and slides the screen out under the new deal.
    live->onChangeState = nullptr;
    live->SetState(CONTROL_STATE::EXIT);
    live->gameObject()->SetActive(false);
    currentGame = nullptr;
  }
  gameMode = mode;
  CGGameControl* game = LoadGameMode(mode);
  currentGame = game;
  if (!game) {
    // A failed load leaves no half-started deal: the HUD is hidden, gameMode goes back to NONE and
    // currentGame is already null.
    if (engine::GameObject* hud = HudObject()) hud->SetActive(false);
    gameMode = GAME_MODE::NONE;
    return false;
  }
  AppManager* app = AppManager::Instance();
  // Has to come before the deck ids are read below, so that a newly drawn set can show in this
  // deal. Resumed deals start with NONE and skip it.
  if (app && state == CONTROL_STATE::TAPTOPLAY) app->UserItem().SetRandomCardSet();
  if (app) {
    // An id of 0 or less leaves the sprite class's current face or back in use.
    if (app->UserItem().currentFrontDeck > 0) CGCardSprite::CARDSPR_FRONT_ID = app->UserItem().currentFrontDeck;
    if (app->UserItem().currentBackDeck > 0) CGCardSprite::CARDSPR_BACK_ID = app->UserItem().currentBackDeck;
  }
  int tableId = app ? app->UserItem().currentTable : 0;
  if (isResourceTest) {
    if (const IResourceTestTable* bench = FirstHandler<IResourceTestTable>()) {
      // A bench without a table number leaves the user's own table in place.
      tableId = bench->DevTableNumber().value_or(tableId);
      tableLook.patternTypeOverride = bench->DevPatternType();
    }
  }
  EventBroadcast::Execute<IMainSceneEventHandler>([tableId](IMainSceneEventHandler& h) { h.SetTouchEffect(tableId); });

  game->SetGameType(type);
  game->SetGameMode(mode);
  if (app) game->SetTableLayout(app->UserOption().game_layout[static_cast<size_t>(mode)]);
  game->onChangeState = [ref = engine::Ref<CGGameManager>(this)](CGGameControl* g, CONTROL_STATE s) {
    if (CGGameManager* me = ref.get()) me->OnChageStateControl(g, s);
  };
  // The game object is reused from deal to deal, so the flags of the previous deal are reset here.
  game->IsTutorialReward = false;
  game->SetTutorialPlay(isTutorial);
  game->playRecord().SetGameWinInfo(ChallengeWinInfo(type));
  game->SetItemUseBGObj(_itemUseBgObj.get(), _itemUseBgSpr.get());
  if (tableLook.tableObjs) tableLook.tableObjs->SetActive(true);
  if (engine::GameObject* hud = HudObject()) hud->SetActive(true);
  SetTableLook(tableId, game, mode);
  if (CGGameHud* hud = _uiGameControl.get()) {
    hud->OnWinningStreak();
    // A HUD already shown does not lay out again by itself; the new game's root needs the band.
    hud->RefreshAnchor();
  }
  game->gameObject()->SetActive(true);
  // Comes after the callback, type, table look and HUD are in place, because the state change can
  // be reported at once and its handlers use them.
  game->SetState(state);

  if (type == GAME_TYPE::GENERAL && state == CONTROL_STATE::TAPTOPLAY && app) {
    // The first free deal of a mode turns into a rewarded tutorial. The mark is set right here, so
    // the next start of that mode is a normal deal. Challenges and resumed games do not get this
    // far.
    bool* mark = TutorialPlayMark(app->Usertutorial(), mode);
    if (mark && !*mark) {
      *mark = true;
      game->SetTutorialPlay(true);
      game->IsTutorialReward = true;
      // The badge was shown for a free-play deal; a first deal is a tutorial and shows none.
      if (CGGameHud* hud = _uiGameControl.get()) hud->OnWinningStreak();
    }
  }
  // The question comes half a second later from a routine; PlayGame itself returns true without
  // waiting for the answer.
  if (game->IsTutorialPlay()) StartRoutine(ShowTutorialAskPopup(0.5f));
  return true;
}

// Rebuilds a saved deal. The save and its challenge stage are checked before PlayGame is called,
// so a missing stage does not disturb the current deal.
bool CGGameManager::PlayLoadGame() {
  // A refused or missing save stays where it is; the lobby goes on normally.
  std::optional<CGGamePlayData> data = CGGamePlaySave::LoadGamePlayData();
  if (!data) return false;
  SetDeco(true);
  AppManager* app = AppManager::Instance();
  std::optional<CChallengeGameData> stage;
  if (data->type == GAME_TYPE::CHALLENGE) {
    CChallengeGameData* found = app ? CGGamePlaySave::FindChallengeStage(*data, app->UserChallenge()) : nullptr;
    if (!found) return false;
    stage = *found;
  }
  if (stage) _challengeData = stage;
  // Copied now because data is moved into the game below and must not be read after that.
  const GAME_LEVEL level = data->level;
  // Starting with NONE avoids both the random card set and the first-deal tutorial. LOAD follows
  // further down, once the saved data is in the game.
  if (!PlayGame(data->type, data->mode, CONTROL_STATE::NONE, false, false)) return false;
  CGGameControl* game = currentGame.get();
  if (!game->LoadUserGamePlayData(std::move(data))) return false;
  CGGameHud* hud = _uiGameControl.get();
  if (hud) hud->SetSupportBtnActive(level == GAME_LEVEL::EASY);
  SetPanelOrder(false);
  SwitchLogo(true);
  EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.SwitchBotBtns(true); });
  if (hud) hud->SwtichMasterMode(level == GAME_LEVEL::MASTER);
  game->SetState(CONTROL_STATE::LOAD);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgmIngameList(gameMode);
  return true;
}

// --- state reactions ---

void CGGameManager::OnChageStateControl(CGGameControl* game, CONTROL_STATE state) {
  if (!game) return;
  switch (state) {
    case CONTROL_STATE::READY:
      CheckChallengeTimeOver();
      // Each return to READY writes the save, so an interrupted deal can be resumed from there.
      game->SaveUserGamePlayData();
      break;
    case CONTROL_STATE::PLAY:
      CheckChallengeTimeOver();
      break;
    case CONTROL_STATE::COMPLETE:
      if (CGGameHud* hud = _uiGameControl.get()) hud->OffWinningStreakObj();
      break;
    case CONTROL_STATE::FINISH:
      OnFinish(game);
      break;
    case CONTROL_STATE::EXIT:
      OnExit(game);
      break;
    case CONTROL_STATE::FAIL:
      if (CGGameHud* hud = _uiGameControl.get()) {
        hud->OffWinningStreakObj();
        hud->StartFailResult();
      }
      break;
    default:
      break;
  }
}

// Sorts a finished deal into three outcomes: a cleared tutorial, a cleared normal deal, or one
// that was not cleared and goes straight to EXIT.
void CGGameManager::OnFinish(CGGameControl* game) {
  CGRecordData& record = game->playRecordData();
  // Only free deals outside the tutorial, with a positive score and no magic item used, are sent
  // to the remote record.
  if (game->gameType() == GAME_TYPE::GENERAL && !game->IsTutorialPlay() && record.score > 0 && record.itemMagic == 0) {
    if (FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance())
      remote->SetDeckData(gameMode, game->gameLevel(), record);
  }
  CGGameHud* hud = _uiGameControl.get();
  if (game->IsTutorialPlay() && record.isGameClear) {
    // A rewarded first deal counts as 500 whatever was scored. A tutorial without the reward keeps
    // its score and passes false for show_result.
    if (game->IsTutorialReward) record.score = 500;
    if (hud) hud->StartResult(record, game->IsTutorialReward);
  } else if (record.isGameClear) {
    if (hud) hud->StartResult(record, true);
    // With a maximum of 3, the first three clears raise the count from 0 to 3 and the fourth sets
    // the flag instead. The count is stored on each step, so closing the app does not lose it.
    if (_finishGameAdsCount >= FINISH_GAME_ADS_MAX) {
      _showInterstitialAds = true;
    } else {
      ++_finishGameAdsCount;
      SecureIntPrefs::SetInt(kFinishGameAdsCountKey, _finishGameAdsCount);
    }
  } else {
    // This state change comes back through OnChageStateControl and ends in OnExit.
    game->SetState(CONTROL_STATE::EXIT);
  }
}

void CGGameManager::OnExit(CGGameControl* game) {
  game->gameObject()->SetActive(false);
  game->onChangeState = nullptr;
  // Read from the game itself: once currentGame is cleared below, the manager's gameType() would
  // answer GENERAL even for a challenge.
  const GAME_TYPE type = game->gameType();
  // Guards against a late exit of an older game, which must not clear the deal that has replaced
  // it.
  if (game == currentGame.get()) {
    currentGame = nullptr;
    gameMode = GAME_MODE::NONE;
  }
  RemoveGuide();
  ShowLobby();
  SwitchGame(false, false, kSlideDuration);
  // A challenge does not switch the main flow to the lobby.
  if (type != GAME_TYPE::CHALLENGE)
    EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.SetMainFlow(MainFlow::Lobby); });
}

void CGGameManager::RemoveGuide() {
  CGGameGuide* guide = gameTutorialGuide.get();
  if (!guide) return;
  // Must run before the destroy, since it is a call on the guide itself.
  guide->ResetSkipBtn();
  engine::Destroy(guide->gameObject());
  gameTutorialGuide = nullptr;
}

// Called at both READY and PLAY, so it can run many times in one deal. The popup tag keeps a
// second notice from opening over the first.
void CGGameManager::CheckChallengeTimeOver() {
  CGGameControl* game = currentGame.get();
  if (!game || game->gameType() != GAME_TYPE::CHALLENGE) return;
  AppManager* app = AppManager::Instance();
  if (!app || !app->IsOpenChallengeTimeOver()) return;
  if (UIPopupBase::GetPopupTagName("ui_popup_challenge_timeover")) return;
  UIPopupBase* popup = PushCardPopup("ui_popup_challenge_timeover");
  auto close = [ref = engine::Ref<CGGameManager>(this)] {
    CGGameManager* me = ref.get();
    // Looks up the current game when the popup closes, not when it opened, because the deal may
    // have ended in between.
    if (CGGameControl* g = me ? me->currentGame.get() : nullptr) g->SetState(CONTROL_STATE::EXIT);
  };
  // Without the popup there is nothing to wait for, so the deal exits at once.
  if (!popup) {
    close();
    return;
  }
  popup->SetPopupTag("ui_popup_challenge_timeover");
  popup->SetIsKeyBackUsed(false);
  popup->onPopupMessage = [close](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    close();
  };
}

// --- screen ---

void CGGameManager::SwitchGame(bool show, bool instant, float duration) {
  // Shared by the instant path and both animations. It captures a bare this, so the delayed use
  // below first checks that the manager still exists.
  auto instantSwitch = [this](bool on) {
    if (engine::GameObject* hud = HudObject()) hud->SetActive(on);
    if (tableLook.tableObjs) tableLook.tableObjs->SetActive(on);
    SetDeco(on);
    _isCanclickGameStart = true;
  };
  if (instant) {
    instantSwitch(show);
    return;
  }
  engine::UIRoot* root = engine::UIRoot::Find(gameObject());
  // With no UI root the design height stands in, so the slide still has a distance to cover.
  const float height = root ? root->activeSize().y : static_cast<float>(engine::UIRoot::kDesignHeight);
  engine::Ref<CGGameManager> self(this);
  // Fixed now because the current game can change before the animation completes.
  const bool challenge = gameType() == GAME_TYPE::CHALLENGE;
  // HUD touch stays off for the whole slide in either direction; the completion callback turns it
  // back on.
  SetHudTouch(false);
  if (show) {
    instantSwitch(true);
    // The objects are made active first, then moved down to slide up into place. With a height of
    // 1000 the screen travels from y = -700 to 0.
    _transform->SetLocalPosition({0, -0.7f * height, 0});
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::DOLocalMove(*_transform, {0, 0, 0}, duration).SetEase(engine::Ease::OutQuad));
    if (engine::UIPanel* panel = _gamePanel.get()) {
      panel->alpha = 0;
      seq.Insert(0, engine::Tweens::DOFade(*panel, 1, duration));
    }
    CGGameHud* hud = _uiGameControl.get();
    if (engine::UIWidget* anchor = hud ? hud->_anchorWidget.get() : nullptr) {
      anchor->SetAlpha(0);
      // Appended, so it follows the slide: with a duration of 0.4 the screen moves from 0 to 0.4
      // and the anchor fades in from 0.4 to 0.6.
      seq.Append(engine::Tweens::DOFade(*anchor, 1, duration * 0.5f));
    }
    if (challenge) EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.SetChallengePlayStart(); });
    seq.OnComplete([self, challenge] {
      CGGameManager* me = self.get();
      if (!me) return;
      me->SetPanelOrder(false);
      me->SetHudTouch(true);
      if (challenge) EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.OnPlayChallengeMode(); });
    });
    seq.SetTarget(this);
    return;
  }
  // Blocks a new start while the screen leaves; instantSwitch sets it to true again at the end.
  _isCanclickGameStart = false;
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::DOLocalMove(*_transform, {0, -height, 0}, duration));
  // The fade starts at 30 percent of the slide and ends with it: for a duration of 1 it runs from
  // 0.3 to 1.
  if (engine::UIPanel* panel = _gamePanel.get()) seq.Insert(duration * 0.3f, engine::Tweens::DOFade(*panel, 0, duration * 0.7f));
  seq.OnComplete([self, instantSwitch] {
    CGGameManager* me = self.get();
    if (!me) return;
    // HUD and table are hidden before alpha and position go back to their resting values; the
    // other way round, the table could flash up in the middle of the screen.
    instantSwitch(false);
    if (engine::UIPanel* panel = me->_gamePanel.get()) panel->alpha = 1;
    me->_transform->SetLocalPosition({0, 0, 0});
    me->SetHudTouch(true);
    me->CleanDecoPool();
  });
  seq.SetTarget(this);
}

void CGGameManager::SwitchBanner(bool value) {
  AppManager* app = AppManager::Instance();
  // An owned no-banner item overrides the request, and isBannerOn holds the result even when there
  // is no ads manager.
  isBannerOn = value && !(app && app->HasNoBannerItem());
  if (AdsManager* ads = AdsManager::Instance()) ads->SetBanner(isBannerOn);
}

// True means the key was used. Without a deal it returns false and leaves the key to the caller.
bool CGGameManager::OnKeyBack() {
  CGGameControl* game = currentGame.get();
  if (!game) return false;
  if (game->currentState() == CONTROL_STATE::TAPTOPLAY) {
    if (CGGameHud* hud = _uiGameControl.get()) hud->OnClickReturnLobby();
  } else {
    game->OnKeyBack();
  }
  return true;
}

// Acts on losing focus, not on regaining it. The save comes before PAUSE, so it is written from
// the running state. A tutorial, or an ad that is showing, saves without pausing; an open popup
// also just saves.
void CGGameManager::OnApplicationFocus(bool focus) {
  CGGameControl* game = currentGame.get();
  if (focus || !game) return;
  const CONTROL_STATE state = game->currentState();
  if (state == CONTROL_STATE::READY || state == CONTROL_STATE::PLAY) {
    game->SaveUserGamePlayData();
    AdsManager* ads = AdsManager::Instance();
    if (!game->IsTutorialPlay() && !(ads && ads->_isAdShow())) game->SetState(CONTROL_STATE::PAUSE);
  } else if (state == CONTROL_STATE::POPUP) {
    game->SaveUserGamePlayData();
  }
}

// The guide goes first, even when no deal is live. The skip flag is set before the game's own skip
// handling and before COMPLETE, so both can see it.
void CGGameManager::SkipTutorial() {
  RemoveGuide();
  CGGameControl* game = currentGame.get();
  if (!game) return;
  game->onClickSkipTutorial = true;
  game->OnClickTutorialSkip();
  game->SetState(CONTROL_STATE::COMPLETE);
}

void CGGameManager::ShowFinishGameInterstitialAds() {
  if (!_showInterstitialAds) return;
  _showInterstitialAds = false;
  _finishGameAdsCount = 0;
  SecureIntPrefs::SetInt(kFinishGameAdsCountKey, 0);
}

void CGGameManager::OnClickAlphabetSupportButton() {
  isSupportMode = !isSupportMode;
  if (CGGameControl* game = currentGame.get()) game->SetSupportMode(isSupportMode);
}

// Without a live deal the item calls answer CAN_NOT_USED; otherwise the game decides and its
// result is passed on.
USE_ITEM_RESULT CGGameManager::UseItemMagic() {
  CGGameControl* game = currentGame.get();
  return game ? game->UseItemMagic() : USE_ITEM_RESULT::CAN_NOT_USED;
}
USE_ITEM_RESULT CGGameManager::UseItemHint() {
  CGGameControl* game = currentGame.get();
  return game ? game->UseItemHint() : USE_ITEM_RESULT::CAN_NOT_USED;
}
USE_ITEM_RESULT CGGameManager::UseItemUndo() {
  CGGameControl* game = currentGame.get();
  return game ? game->UseItemUndo() : USE_ITEM_RESULT::CAN_NOT_USED;
}

void CGGameManager::ExitGame() {
  if (CGGameControl* game = currentGame.get()) game->gameObject()->SetActive(false);
  if (engine::GameObject* hud = HudObject()) hud->SetActive(false);
  ShowLobby();
}

// --- tutorial paths ---

engine::Routine CGGameManager::ShowTutorialAskPopup(float delay) {
  SetHudTouch(false);
  if (delay > 0) co_await engine::Seconds(delay);
  auto answer = [ref = engine::Ref<CGGameManager>(this)](UIPopupTutorialAsk::SELECT_MODE mode) {
    CGGameManager* me = ref.get();
    if (!me) return;
    me->SetHudTouch(true);
    if (mode == UIPopupTutorialAsk::SELECT_MODE::DETAIL) me->StartRoutine(me->ShowTutorialGame(true, 0));
    else if (mode == UIPopupTutorialAsk::SELECT_MODE::SIMPLE) me->StartRoutine(me->ShowGameHelpPopup(0));
    else me->StartRoutine(me->ShowTutorialGame(false, 0));
  };
  auto* popup = dynamic_cast<UIPopupTutorialAsk*>(PushCardPopup("ui_popup_tutorial_ask"));
  if (!popup) {
    // A missing popup counts as NOT_NEED, which also gives HUD touch back.
    answer(UIPopupTutorialAsk::SELECT_MODE::NOT_NEED);
    co_return;
  }
  popup->gameMode = gameMode;
  popup->onPopupMessage = [answer](UIPopupBase* p) {
    // The choice is read before Pop, since the popup may no longer be usable afterwards.
    auto select = static_cast<UIPopupTutorialAsk*>(p)->selectMode;
    UIPopupBase::Pop(p);
    answer(select);
  };
}

engine::Routine CGGameManager::ShowGameHelpPopup(float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  // Kept as a copy because the callbacks run when the player closes the help, and gameMode may
  // have changed by then.
  const GAME_MODE mode = gameMode;
  auto done = [ref = engine::Ref<CGGameManager>(this), mode] {
    if (AppManager* app = AppManager::Instance()) {
      auto& t = app->Usertutorial();
      std::vector<bool>* steps = mode == GAME_MODE::KLONDIKE ? &t._kIngame
                                 : mode == GAME_MODE::SPIDER ? &t._sIngame
                                 : mode == GAME_MODE::PYRAMID ? &t._pIngame
                                 : mode == GAME_MODE::FREECELL ? &t._fIngame
                                                                : nullptr;
      if (steps) {
        // Only an empty list is resized, so marks already held for later steps survive while entry
        // 0 is set.
        if (steps->empty()) steps->resize(1, false);
        (*steps)[0] = true;
        app->UserInfoSave();
      }
    }
    // The mark is saved even if the manager is gone by now; only the following deal needs it
    // alive.
    if (CGGameManager* me = ref.get()) me->StartRoutine(me->ShowTutorialGame(false, 0));
  };
  UIPopupBase* popup = PushCardPopup("ui_popup_ingamehelp");
  if (!popup) {
    // A help that cannot open marks nothing; the deal starts as a plain tutorial deal.
    StartRoutine(ShowTutorialGame(false, 0));
    co_return;
  }
  // Klondike and Pyramid get pages 1 to 5, the other modes 1 to 4; the loop below builds that list
  // from the same number.
  popup->popupParam.param = (mode == GAME_MODE::KLONDIKE || mode == GAME_MODE::PYRAMID) ? 5 : 4;
  std::vector<int> pages;
  for (int page = 1; page <= popup->popupParam.param; ++page) pages.push_back(page);
  UIPopupIngameHelp::InitPushed(popup, mode, CardText("howtogame"), true, std::move(pages));
  popup->onPopupMessage = [done, mode](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    // Klondike's first rules help hands on to the guide that shows where the rules live.
    UIPopupBase* guide = mode == GAME_MODE::KLONDIKE ? PushCardPopup("ui_popup_helpguide") : nullptr;
    // Other modes, and Klondike when its second popup is missing, finish here. Otherwise done
    // waits for the second popup to close, so it runs once on either path.
    if (!guide) {
      done();
      return;
    }
    guide->onPopupMessage = [done](UIPopupBase* g) {
      UIPopupBase::Pop(g);
      done();
    };
  };
}

// Turns the current deal into a tutorial deal, with or without the guide. The plain form first
// waits for the support popup to close; the guided form skips it and brings the support button
// back when its script ends.
engine::Routine CGGameManager::ShowTutorialGame(bool guide, float delay) {
  if (!guide) co_await ShowSupportModeTutoCoro();
  SetHudTouch(false);
  if (CGGameControl* game = currentGame.get()) game->SetTutorialPlay(true);
  if (delay > 0) co_await engine::Seconds(delay);
  SetHudTouch(true);
  CGGameHud* hud = _uiGameControl.get();
  if (hud) hud->OneDrawBtnTr();
  // A first deal starts at the draw-one level: the guide blocks the HUD's level choice.
  if (CGGameControl* game = currentGame.get(); game && game->currentState() == CONTROL_STATE::TAPTOPLAY) {
    // A HUD that has bound its children makes the choice itself. Otherwise the level is set on the
    // game directly, before CHANCE_MODE, so that state starts with the right level.
    if (hud && hud->componentInit) {
      hud->StartAtLevel(GAME_LEVEL::EASY);
    } else {
      game->SetGameLevel(GAME_LEVEL::EASY);
      game->SetState(CONTROL_STATE::CHANCE_MODE);
    }
  }
  if (!guide) co_return;
  // A guide that is still around is used again; RemoveGuide empties the reference, after which a
  // new one is created here.
  if (!gameTutorialGuide) {
    engine::GameObject* go = engine::Instantiate("CardGame/GameTutorial", gameObject());
    CGGameGuide* tutorial = go ? go->GetComponent<CGGameGuide>() : nullptr;
    if (!tutorial) {
      // A missing guide leaves a plain tutorial deal.
      engine::Log::Warning("template CardGame/GameTutorial is missing; the deal runs without its guide");
      if (go) engine::Destroy(go);
      co_return;
    }
    go->SetName("GameTutorial");
    gameTutorialGuide = tutorial;
    if (hud) hud->ChangeSkipBtnParent(tutorial);
  }
  CGGameGuide* tutorial = gameTutorialGuide.get();
  tutorial->gameObject()->SetActive(true);
  tutorial->SetGameManager(this);
  // The support button is switched off below while the guide runs; this callback switches it on
  // again at the end, provided manager and HUD still exist.
  tutorial->EndTutoEvent.push_back([ref = engine::Ref<CGGameManager>(this)] {
    CGGameManager* me = ref.get();
    if (CGGameHud* h = me ? me->_uiGameControl.get() : nullptr) {
      h->OnClickSupportHelpButton();
      h->SetSupportBtnActive(true);
    }
  });
  if (hud) hud->SetSupportBtnActive(false);
}

// Waits frame by frame until the popup is gone, for at most 30 seconds of unscaled time, so a
// paused game clock cannot hold up the deal. A popup still open after that is destroyed. The
// support button is enabled in every case, also when the popup is missing.
engine::Routine CGGameManager::ShowSupportModeTutoCoro() {
  UIPopupBase* popup = PushCardPopup("ui_popup_support");
  if (popup) {
    engine::Ref<UIPopupBase> ref(popup);
    popup->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
    const float until = engine::Time::unscaledTime() + 30.0f;
    while (ref && engine::Time::unscaledTime() < until) co_await engine::NextFrame();
    if (UIPopupBase* left = ref.get()) engine::Destroy(left->gameObject());
  }
  if (CGGameHud* hud = _uiGameControl.get()) hud->SetSupportBtnActive(true);
}

CARDSTEAD_REGISTER(engine::Register<CGGameManager>("CGGameManager"));

}  // namespace cardstead
