/*
 * Drives a card game through its states, from loading to exit, together with the per-frame clock
 * and the popups and banners around a deal. SetState is the centre: it leaves the old state,
 * records both states, does the new state's work and then tells the listeners. That work can call
 * SetState again, and banners, popups and routines answer later through callbacks, so code that
 * resumes after them has to look at _currentState afresh. The figures of the deal live in
 * _playRecord, and _playSave stores and restores them.
 */
#include "cardgame/cg_game_control.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/album_piece_handler.h"
#include "cardgame/cg_game_hud.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/cg_popup.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_widget.h"
#include "online/ads_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

namespace {

void HudBroadcast(const std::function<void(IGameUIEventHandler&)>& f) { EventBroadcast::Execute<IGameUIEventHandler>(f); }

void StateBroadcast() {
  EventBroadcast::Execute<IGameEventHandler>([](IGameEventHandler& h) { h.OnGmaeStateChange(); });
}

CGGameHud* Hud() {
  CGGameManager* manager = CGGameManager::Instance();
  return manager ? manager->_uiGameControl.get() : nullptr;
}

}  // namespace

void CGGameControl::cardObjectInit() {
  // The pool is built once; calling this again keeps the existing one and its cards.
  if (cardObjectPool) return;
  cardObjectPool = std::make_unique<ComponentPool<CGCardSprite>>(
      []() -> CGCardSprite* {
        engine::GameObject* go = engine::Instantiate(kCardTemplate);
        if (!go) return nullptr;
        CGCardSprite* sprite = go->GetComponent<CGCardSprite>();
        if (!sprite) sprite = go->AddComponent<CGCardSprite>();
        return sprite;
      },
      [](CGCardSprite* sprite) {
        // Only the look stays: the game's own card component goes with the deal.
        std::vector<engine::Component*> drop;
        // Unwanted components are gathered first and destroyed after the loop, so the list is not
        // changed while it is being walked. Widgets stay because they draw the card.
        for (auto& c : sprite->gameObject()->components()) {
          engine::Component* comp = c.get();
          if (comp != sprite && !dynamic_cast<engine::UIWidget*>(comp)) drop.push_back(comp);
        }
        for (engine::Component* comp : drop) engine::Destroy(comp);
      },
      10, 5);
}

void CGGameControl::OnInit() {
  cardObjectInit();
  // A camera given earlier through SetGameCamera is kept; otherwise the first one that sees this
  // object's layer is taken.
  if (!gameCamera) {
    for (engine::Camera* cam : engine::Camera::allCameras()) {
      if (cam->Sees(gameObject()->layer())) {
        gameCamera = cam;
        break;
      }
    }
  }
}

void CGGameControl::SetGameCamera(engine::Camera* cam) { gameCamera = cam; }

void CGGameControl::SetGameLevel(GAME_LEVEL level) {
  _gameLevel = level;
  // The draw mode always follows the level: EASY turns one card, any other level three.
  _cardDrawMode = level == GAME_LEVEL::EASY ? CARD_DRAW::ONE : CARD_DRAW::THREE;
}

void CGGameControl::SetItemUseBGObj(engine::GameObject* obj, engine::UIWidget* widget) {
  _itemUseBgObj = obj;
  _itemUseBg = widget;
}

void CGGameControl::SetSupportMode(bool value) {
  // The list holds refs, so cards destroyed in the meantime read as null and are passed over.
  // Listeners are told after the cards have changed.
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) card->SetSupportMode(value);
  if (SupportModeEvent) SupportModeEvent();
}

bool CGGameControl::IsChallengeManager() const {
  CGGameManager* manager = CGGameManager::Instance();
  return manager && manager->gameType() == GAME_TYPE::CHALLENGE;
}

// --- state machine ---

void CGGameControl::SetState(CONTROL_STATE state) {
  // Asking for the current state does nothing, so its work and its events are not repeated.
  if (state == _currentState) return;
  OnStateExit(_currentState);
  // Both fields must be set before the work runs, because that work may call SetState again.
  // _lastState is also where the pause and the combo lesson return to.
  _lastState = _currentState;
  _currentState = state;
  RunStateWork(state);
  // CHANCE_MODE without the offer has already handed over to PREVIEW, which told everyone.
  if (state == CONTROL_STATE::CHANCE_MODE && _currentState != CONTROL_STATE::CHANCE_MODE) return;
  OnStateChange();
  // For PREVIEW this event is held back until ShowFullBanner calls PreviewCallback, so its
  // listener does not start while a banner covers the table.
  if (state != CONTROL_STATE::PREVIEW && onChangeState) onChangeState(this, _currentState);
  StateBroadcast();
}

void CGGameControl::RunStateWork(CONTROL_STATE state) {
  AppManager* app = AppManager::Instance();
  switch (state) {
    case CONTROL_STATE::NONE:
    case CONTROL_STATE::POPUP:
      break;
    case CONTROL_STATE::LOAD:
      EnterLoad();
      break;
    case CONTROL_STATE::TAPTOPLAY:
      EnterTapToPlay();
      break;
    case CONTROL_STATE::CHANCE_MODE:
      EnterChanceMode();
      break;
    case CONTROL_STATE::PREVIEW:
      EnterPreview();
      break;
    case CONTROL_STATE::READY:
    case CONTROL_STATE::PLAY:
      // Spider shows the skip button after a delay of 1.5 seconds, the other modes at once.
      if (_gameMode == GAME_MODE::SPIDER) {
        StartRoutine(WaitShowSkipButton());
      } else if (CGGameHud* hud = Hud()) {
        hud->ShowSkipButton();
      }
      if (state == CONTROL_STATE::READY) {
        if (app) AUTO_CARD_MARGIN = app->UserOption().cardMargin;
        break;
      }
      // With 42 seconds already on record, the next frame's test, 42 - 0 >= 1, passes, so the HUD
      // gets the play time promptly on return. Resetting lastUnscaledTime keeps time from before
      // the switch out of the first step.
      timeOneSecCheck = 0;
      lastUnscaledTime = engine::Time::unscaledTime();
      HudBroadcast([](IGameUIEventHandler& h) { h.OnRefreshInfo(); });
      if (!_isTutorialPlay) HudBroadcast([](IGameUIEventHandler& h) { h.ShowItemHelp(); });
      break;
    case CONTROL_STATE::COMPLETE:
      HudBroadcast([](IGameUIEventHandler& h) { h.OffTreasureBox(); });
      DeleteUserPlayData();
      // The flag turns this state into a step on the way: the routine goes on to FINISH a frame
      // later.
      if (onClickSkipTutorial) StartRoutine(SkipTutorialComplete());
      break;
    case CONTROL_STATE::FINISH:
    case CONTROL_STATE::FAIL:
      DeleteUserPlayData();
      break;
    case CONTROL_STATE::EXIT:
      DeleteUserPlayData();
      UnloadCardObjectList(false);
      SwitchBackgroundForWinning(true);
      EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& h) { h.RefreshItemCount(); });
      HudBroadcast([](IGameUIEventHandler& h) { h.StopGoldCardSlot(); });
      break;
    case CONTROL_STATE::PAUSE:
      EnterPause();
      break;
  }
}

void CGGameControl::EnterTapToPlay() {
  if (_gameType == GAME_TYPE::GENERAL) SetGameLevel(GAME_LEVEL::EASY);
  _isChanceMode = false;
  HudBroadcast([](IGameUIEventHandler& h) { h.InitMessageObj(); });
  _isCanTouch = true;
  if (CGGameManager* manager = CGGameManager::Instance()) manager->SwitchLogo(false);
  HudBroadcast([](IGameUIEventHandler& h) { h.StopCombo(true); });
  const bool challenge = _gameType == GAME_TYPE::CHALLENGE;
  HudBroadcast([challenge](IGameUIEventHandler& h) { h.SwitchBotBtns(challenge); });
  // ShowFullBanner asks for a banner only while this is true. TapToPlayCallback clears it, so the
  // PREVIEW that follows does not show a second banner, and PreviewCallback sets it again for the
  // next deal.
  _showFullBanner = true;
  StartRoutine(ShowFullBanner([this](bool shown) { TapToPlayCallback(shown); }));
}

void CGGameControl::EnterChanceMode() {
  _playRecord.data().Init(false);
  HudBroadcast([](IGameUIEventHandler& h) { h.StopCombo(true); });
  if (_gameType == GAME_TYPE::CHALLENGE) HudBroadcast([](IGameUIEventHandler& h) { h.SetNewGameData(); });
  _isChanceMode = false;
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  // When the offer applies and its popup opens, the state rests at CHANCE_MODE until
  // OnChanceAnswer. If either fails, the method goes straight on to PREVIEW, inside the SetState
  // call that is still running.
  if (remote && remote->IsChanceMode(_gameMode, true)) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm(true);
    UIPopupBase* popup = PushCardPopup("ui_popup_chancemode");
    if (popup) {
      // The popup can outlive this control, so it holds a Ref and tests it before use.
      popup->onPopupMessage = [ref = engine::Ref<CGGameControl>(this)](UIPopupBase* p) {
        CGGameControl* me = ref.get();
        if (!me) return;
        // The answer is copied before Pop, since the popup should not be read once it has been
        // closed.
        int answer = static_cast<int>(p->popupParam.msg);
        UIPopupBase::Pop(p);
        me->OnChanceAnswer(answer);
      };
      return;
    }
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgmIngameList(_gameMode);
  SetState(CONTROL_STATE::PREVIEW);
}

void CGGameControl::OnChanceAnswer(int answer) {
  // Any answer other than Ok or Cancel leaves _isChanceMode at the false set by EnterChanceMode;
  // every answer leads on to PREVIEW.
  if (answer == static_cast<int>(UIPopupMsg::Ok)) {
    if (FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance()) remote->_isRewardAdShow = true;
    _isChanceMode = true;
  } else if (answer == static_cast<int>(UIPopupMsg::Cancel)) {
    _isChanceMode = false;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgmIngameList(_gameMode);
  SetState(CONTROL_STATE::PREVIEW);
}

void CGGameControl::EnterLoad() {
  AppManager* app = AppManager::Instance();
  IsFlyingGoldCardPlay = false;
  if (app) {
    UserInfoData& user = app->UserInfo();
    if (!app->IsCallWeekendEventInit) user.weekendEvent.Init();
    if (user.holidayEvent.IsValidEvent()) {
      user.holidayEvent.appearTime = engine::Time::time();
      app->UserInfoSave();
    }
    _isWeekendEventValidate = user.weekendEvent.CheckWeekendEventEnable();
  }
  HudBroadcast([](IGameUIEventHandler& h) { h.SetComboGaugeAtLoad(); });
  if (app) AUTO_CARD_MARGIN = app->UserOption().cardMargin;
  AUTO_CARDBACK_MARGIN = _gameMode != GAME_MODE::FREECELL;
}

void CGGameControl::PrepareHolidayForNewDeal() {
  AppManager* app = AppManager::Instance();
  if (!app || !app->UserInfo().holidayEvent.IsValidEvent()) return;
  UserHolidayEvent& holiday = app->UserInfo().holidayEvent;
  holiday.InitIsGetStringThisGame();
  holiday.appearTime = engine::Time::time();
  app->UserInfoSave();
  // Letters shown during the last deal, counted by the HUD; none shown means the next is sure.
  UserSystemData& system = app->UserSystem();
  // The raised chance needs a recorded count of exactly zero. A user with no record yet does not
  // qualify, nor does a deal that ended with the restart, new game or exit flag set.
  if (system.HasReadKey(kHolidayCountKey) && system.GetReadKeyInt(kHolidayCountKey) == 0 &&
      !_isGameRestartOrNewGameOrExit) {
    holiday.SetPercent100Count();
    app->UserInfoSave();
  }
  // The count starts over for the coming deal, and only after the old value has been judged above.
  system.SetReadKey(kHolidayCountKey, "0");
  app->UserSystemSave();
}

void CGGameControl::EnterPreview() {
  AUTO_CARDBACK_MARGIN = _gameMode != GAME_MODE::FREECELL;
  // Has to run before _isGameRestartOrNewGameOrExit is cleared further down, because it uses that
  // flag to judge how the last deal ended.
  PrepareHolidayForNewDeal();
  HudBroadcast([](IGameUIEventHandler& h) { h.StopGoldCardSlot(); });
  IsFlyingGoldCardPlay = false;
  _weekendEvent.Reset();
  if (AppManager* app = AppManager::Instance())
    _isWeekendEventValidate = app->UserInfo().weekendEvent.CheckWeekendEventEnable();
  HudBroadcast([](IGameUIEventHandler& h) { h.StopCombo(true); });
  if (SoundManager* sound = SoundManager::Instance()) sound->InitNoteClip();
  // Whatever was saved belongs to the previous deal, so it goes before the new one begins.
  DeleteUserPlayData();
  HudBroadcast([](IGameUIEventHandler& h) { h.OnReset(); });
  comboCardList.clear();
  _isGameRestartOrNewGameOrExit = false;
  StartRoutine(ShowFullBanner([this](bool shown) { PreviewCallback(shown); }));
  EventBroadcast::Execute<IAlbumPieceHandler>([](IAlbumPieceHandler& h) { h.RollRewardPiece(); });
}

void CGGameControl::TapToPlayCallback(bool shown) {
  _showFullBanner = false;
  RecommendCheck(shown);
}

void CGGameControl::PreviewCallback(bool shown) {
  _showFullBanner = true;
  // Delivers the event that SetState left out for PREVIEW. It passes _currentState, so the
  // listener hears the state that holds now that the banner step is over.
  if (onChangeState) onChangeState(this, _currentState);
  StateBroadcast();
  AppManager* app = AppManager::Instance();
  // The daily mission animation stays away during a tutorial and at the two start steps that
  // directly follow one.
  if (!_isTutorialPlay && app) {
    START_FLOW_STEP step = app->Usertutorial().startFlow;
    if (step != START_FLOW_STEP::FIRST_TUTORIAL_END && step != START_FLOW_STEP::FOUR_GAME_TUTORIAL_END)
      HudBroadcast([](IGameUIEventHandler& h) { h.ShowDailyMissionAni(); });
  }
  RecommendCheck(shown);
}

void CGGameControl::RecommendCheck(bool shown) {
  if (!shown) return;
  AdsManager* ads = AdsManager::Instance();
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  if (!ads || !remote) return;
  const auto& d = remote->_recommendDelay;
  int n = ads->_ShowFullBannerCount;
  // Compares for equality, so the popup comes only at three exact counts: with delays of 3, 7 and
  // 12 a count of 7 opens it and 8 does not. Without a banner shown just before, the count is not
  // looked at.
  if (n == d.one || n == d.two || n == d.three) ads->ShowRecommandPopup();
}

engine::Routine CGGameControl::ShowFullBanner(std::function<void(bool)> callback) {
  // Challenge play leaves without calling back, so the work in TapToPlayCallback and
  // PreviewCallback is not done there. On the other paths the callback runs once: false when no
  // banner came up, true after one has closed.
  if (IsChallengeManager()) co_return;
  AdsManager* ads = AdsManager::Instance();
  if (!_showFullBanner || !ads || !ads->GetReadyInterstitial()) {
    callback(false);
    co_return;
  }
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  if (!remote || !remote->CheckFullBanner() || !ads->ShowFullBanner({})) {
    co_await engine::EndOfFrame();
    callback(false);
    co_return;
  }
  while (true) {
    // Waits in real time, so a stopped or slowed game clock cannot hold it up. The manager is
    // looked up again after each wait because it may be gone by then, which also ends the loop.
    co_await engine::RealSeconds(0.5f);
    ads = AdsManager::Instance();
    if (!ads || !ads->_isFullBannerShow()) break;
  }
  if (FirebaseDatabaseManager* r = FirebaseDatabaseManager::Instance()) r->InitFullBannerCount();
  co_await engine::EndOfFrame();
  callback(true);
}

void CGGameControl::EnterPause() {
  ShowPausePopup(
      [ref = engine::Ref<CGGameControl>(this)] {
        CGGameControl* me = ref.get();
        if (!me) return;
        // Goes back to the state from before the pause first, and then applies the options that
        // were changed in the popup. The layout and margin hooks run only when their value really
        // differs, so closing the popup without changes rearranges nothing.
        me->SetState(me->_lastState);
        AppManager* app = AppManager::Instance();
        // The mode is used as an index into game_layout, so NONE and MAX must be turned away
        // first.
        if (!app || me->_gameMode == GAME_MODE::NONE || me->_gameMode == GAME_MODE::MAX) return;
        TABLE_LAYOUT_POSITION side = app->UserOption().game_layout[static_cast<size_t>(me->_gameMode)];
        if (side != me->_tableLayout) {
          me->_tableLayout = side;
          me->OnChangeTableLayout();
        }
        if (app->UserOption().cardMargin != AUTO_CARD_MARGIN) {
          AUTO_CARD_MARGIN = app->UserOption().cardMargin;
          me->OnChangeAutoCardMargin();
        }
      },
      kSettingTab);
}

void CGGameControl::ShowPausePopup(std::function<void()> onClose, int tab) {
  UIPopupBase* popup = PushCardPopup("ui_popup_setting");
  // With no popup there is nothing to close, so the close step runs at once; otherwise the game
  // would stay in PAUSE.
  if (!popup) {
    if (onClose) onClose();
    return;
  }
  popup->popupParam.param = tab;
  popup->onPopupMessage = [onClose = std::move(onClose)](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (onClose) onClose();
  };
}

// --- per frame ---

void CGGameControl::Update() {
  float now = engine::Time::unscaledTime();
  // The first frame has no earlier time to subtract, so its step is made zero.
  if (!_frameStarted) {
    _frameStarted = true;
    lastUnscaledTime = now;
  }
  // The clock uses unscaled time, so changes of the game's time scale do not alter the recorded
  // play time.
  UpdateProc(now - lastUnscaledTime);
  lastUnscaledTime = now;
  if (canTouchControl()) TouchProcess();
}

void CGGameControl::UpdateProc(float dt) {
  // Play time, the treasure box wait and the combo timers move only in PLAY, so a popup or a pause
  // freezes them all.
  if (_currentState != CONTROL_STATE::PLAY) {
    HudBroadcast([](IGameUIEventHandler& h) { h.SetTime(0); });
    return;
  }
  if (!_isTutorialPlay) {
    // The treasure box's wait counts play time while no box is shown.
    if (CTreasureBox& box = _playRecord.data().treasureBox; box.canTimeAdd) box.treasureBoxTime += dt;
    _playRecord.data().playTime += dt;
    // The next second is counted from the play time reached, not from the whole second: a tick at
    // 1.02 puts the next one at 2.02 or later. The HUD is given whole seconds, cut down, so 2.9 is
    // sent as 2.
    if (_playRecord.data().playTime - timeOneSecCheck >= 1.0f) {
      HudBroadcast([](IGameUIEventHandler& h) { h.SetTime(1); });
      timeOneSecCheck = _playRecord.data().playTime;
      int whole = static_cast<int>(_playRecord.data().playTime);
      HudBroadcast([whole](IGameUIEventHandler& h) { h.OnChangePlayTime(whole); });
    }
  }
  // A card leaves the list when its timer runs out (UpdateCombo answers true once).
  std::erase_if(comboCardList, [dt](engine::Ref<CGCardBase>& ref) {
    CGCardBase* card = ref.get();
    return !card || card->UpdateCombo(dt);
  });
}

// --- keys, menu, item background ---

bool CGGameControl::OnKeyBack() {
  // Returning true means the key is used up. While a magic item is in use the key is taken in each
  // mode, but in Klondike it does not cancel the item.
  if (_isMagicItemUsing) {
    if (_gameMode != GAME_MODE::KLONDIKE) UseItemCancel();
    return true;
  }
  if (!canTouchControl()) return false;
  if (_currentState != CONTROL_STATE::READY && _currentState != CONTROL_STATE::PLAY) return false;
  HudBroadcast([](IGameUIEventHandler& h) { h.OpenMenuPopup(); });
  return true;
}

void CGGameControl::OnClickNewGamePopup(PAUSE_KIND kind) {
  if (kind == PAUSE_KIND::NEWGAME) {
    // Only ordinary play outside the tutorial and without a magic item is handed to the remote
    // manager as deck data.
    if (_gameType == GAME_TYPE::GENERAL && !_isTutorialPlay && _playRecord.data().itemMagic == 0) {
      if (FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance())
        remote->SetDeckData(_gameMode, _gameLevel, _playRecord.data());
    }
  } else if (kind == PAUSE_KIND::RETRY) {
    _playRecord.data().Init(true);
  }
  if (!_isTutorialPlay) {
    if (AppManager* app = AppManager::Instance())
      app->Play().AddTotalTimePerGame(_gameMode, static_cast<int64_t>(_playRecord.data().playTime),
                                      _playRecord.data().isGameClear);
  }
}

void CGGameControl::SwitchItemBg(bool active) {
  // The object has to be active before the fade in can be seen; on the way out it stays active
  // until ItemBgFade has finished.
  if (active && _itemUseBgObj) _itemUseBgObj->SetActive(true);
  // _preMessageAlpha holds the side asked for last, so repeating a request does not restart its
  // fade.
  if (active == _preMessageAlpha) return;
  _preMessageAlpha = active;
  _messageAlphaProc.Stop();
  _messageAlphaProc = StartRoutine(ItemBgFade(active));
}

engine::Routine CGGameControl::ItemBgFade(bool active) {
  // Touch is blocked for the whole fade and given back at the end.
  _isCanTouch = false;
  const float target = active ? 0.5f : 0.0f;
  // A speed of 10 fades in within about 0.1 seconds, a speed of 5 fades out within about 0.2.
  // Fading in from 0 with frames of 0.02 seconds, t is 0.2 after the first step and alpha is 0 +
  // 0.2 * 0.5 = 0.1.
  const float speed = active ? 10.0f : 5.0f;
  // Starts from the alpha now on screen, so a fade that replaces an unfinished one does not jump.
  float a0 = _itemUseBg ? _itemUseBg->alpha() : 0.0f;
  float t = 0;
  while (t < 1.0f) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() * speed;
    if (engine::UIWidget* w = _itemUseBg.get()) w->SetAlpha(a0 + std::clamp(t, 0.0f, 1.0f) * (target - a0));
  }
  if (engine::UIWidget* w = _itemUseBg.get()) w->SetAlpha(target);
  if (!active) {
    if (_itemUseBgObj) _itemUseBgObj->SetActive(false);
    // Called only after the background is fully gone and its object switched off, and before touch
    // comes back.
    ItemBgOffProc();
  }
  _isCanTouch = true;
}

void CGGameControl::SwitchItemBg4Klondike(bool active) {
  if (_itemUseBgObj) _itemUseBgObj->SetActive(active);
}

bool CGGameControl::IsGameWinCheck() { return false; }
bool CGGameControl::IsGameWinFail() { return false; }

void CGGameControl::SwitchBackgroundForWinning(bool value) {
  // Only false does something in this body; the true passed on EXIT has no effect here.
  if (!value) HudBroadcast([](IGameUIEventHandler& h) { h.SwitchBotUI(false); });
}

void CGGameControl::SetEventCoinGinCards(CGCardBase* card, CGCardBase* /*second*/, bool /*magic*/) {
  if (card) card->SetEventCoinGain(true);
}

void CGGameControl::DeleteUserPlayData() { _playSave.DeleteUserPlayData(); }

void CGGameControl::SaveUserGamePlayData() {
  std::vector<CGCardInfo> deal;
  deal.reserve(cardListAll.size());
  // Cards are written in the order of cardListAll, and refs to destroyed cards are skipped.
  for (auto& ref : cardListAll)
    if (CGCardBase* card = ref.get()) deal.push_back(card->GetCardInfo<CGCardInfo>());
  CGGameManager* manager = CGGameManager::Instance();
  // Points into the manager's own data, so it is valid only for this call; it is null when no
  // challenge data is set.
  const CChallengeGameData* stage = manager && manager->_challengeData ? &*manager->_challengeData : nullptr;
  AppManager* app = AppManager::Instance();
  _playSave.SaveUserGamePlayData({_gameType, _gameMode, _gameLevel, _isChanceMode, _isTutorialPlay}, _playRecord.data(),
                                 std::move(deal), GetCustomPlayData(), stage, app ? &app->UserChallenge() : nullptr);
}

bool CGGameControl::LoadUserGamePlayData(std::optional<CGGamePlayData> data) {
  // The saved record may be read only after a successful load. On failure the level and the chance
  // mode keep their values.
  if (!_playSave.LoadUserGamePlayData(std::move(data), _playRecord)) return false;
  // Goes through SetGameLevel so that the draw mode is restored along with the level.
  SetGameLevel(_playSave.gamePlayData->level);
  _isChanceMode = _playSave.gamePlayData->ischanceMode;
  return true;
}

// --- help and tutorial routines ---

engine::RoutineHandle CGGameControl::StartComboTutorialPopup() {
  // Every combo card asks; one lesson waits for them all.
  if (!_comboTutorialProc.running()) _comboTutorialProc = StartRoutine(DealyComboTutorialPopup());
  return _comboTutorialProc;
}

namespace {
// The deal the lesson was asked in is still on: played, or held by a popup or the pause.
bool ComboLessonDealGoesOn(CONTROL_STATE state) {
  return state == CONTROL_STATE::PLAY || state == CONTROL_STATE::POPUP || state == CONTROL_STATE::PAUSE;
}
}  // namespace

engine::Routine CGGameControl::DealyComboTutorialPopup() {
  // Waits for the table to be played again with no popup open. A deal that ends first (won, lost,
  // left) drops it: it would open over the win show, and the next deal's combo asks again.
  while (true) {
    while (!(_currentState == CONTROL_STATE::PLAY && UIPopupBase::PopupCount() == 0)) {
      if (!ComboLessonDealGoesOn(_currentState)) co_return;
      co_await engine::NextFrame();
    }
    if (ComboHelpSeen(_gameMode)) co_return;
    // POPUP stops the play clock and the combo timers during the short wait below, and it makes
    // PLAY the _lastState that done returns to.
    SetState(CONTROL_STATE::POPUP);
    _isCanTouch = false;
    co_await engine::Seconds(0.8f);
    // A popup that came up meanwhile goes first.
    while (_currentState == CONTROL_STATE::POPUP && UIPopupBase::PopupCount() > 0) co_await engine::NextFrame();
    if (_currentState == CONTROL_STATE::POPUP) break;
    // The state moved on meanwhile: back to play waits again, an ended deal drops the lesson.
    if (_currentState == CONTROL_STATE::PLAY) _isCanTouch = true;
  }
  // The mode is copied now, so the lesson is marked for the game it was shown in, even if this
  // control is gone when the popup closes.
  const GAME_MODE mode = _gameMode;
  auto done = [ref = engine::Ref<CGGameControl>(this), mode] {
    if (AppManager* app = AppManager::Instance()) {
      auto& tutorial = app->Usertutorial();
      std::vector<bool>* steps = mode == GAME_MODE::KLONDIKE ? &tutorial._kIngame
                                 : mode == GAME_MODE::SPIDER ? &tutorial._sIngame
                                 : mode == GAME_MODE::PYRAMID ? &tutorial._pIngame
                                 : mode == GAME_MODE::FREECELL ? &tutorial._fIngame
                                                                : nullptr;
      if (steps) {
        // The flag sits at index 1, so a shorter list has to grow before it can be set; the added
        // entries are false.
        if (steps->size() < 2) steps->resize(2, false);
        (*steps)[1] = true;
        app->UserInfoSave();
      }
    }
    if (CGGameControl* me = ref.get()) {
      me->SetState(me->_lastState);
      me->_isCanTouch = true;
    }
  };
  UIPopupBase* popup = PushCardPopup("ui_popup_ingamehelp");
  // If the popup cannot open, the lesson is still marked as done and play resumes; otherwise the
  // game would stay in POPUP with touch off.
  if (!popup) {
    done();
    co_return;
  }
  popup->popupParam.param = (mode == GAME_MODE::KLONDIKE || mode == GAME_MODE::PYRAMID) ? 6 : 5;
  UIPopupIngameHelp::InitPushed(popup, mode, CardText("howtocombo"), false, {popup->popupParam.param});
  popup->onPopupMessage = [done](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    done();
  };
}

engine::Routine CGGameControl::SkipTutorialComplete() {
  // The routine is started from inside SetState(COMPLETE). Waiting a frame lets that call finish
  // telling its listeners before FINISH begins.
  co_await engine::NextFrame();
  _isCanTouch = false;
  _playRecord.data().isGameClear = true;
  onClickForce = nullptr;
  SetState(CONTROL_STATE::FINISH);
  // Pyramid keeps the skip flag set after this point; in the other modes it is cleared so that the
  // next COMPLETE runs normally.
  if (_gameMode != GAME_MODE::PYRAMID) onClickSkipTutorial = false;
}

engine::Routine CGGameControl::WaitShowSkipButton() {
  co_await engine::Seconds(1.5f);
  // The HUD is looked up after the wait, not before it, since the manager or its HUD may have gone
  // in between.
  if (CGGameHud* hud = Hud()) hud->ShowSkipButton();
}

}  // namespace cardstead
