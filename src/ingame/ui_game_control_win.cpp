// The hand-off from a finished deal to the win or fail show, the result popup and the challenge
// outcome popups.
#include <memory>
#include <vector>

#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/sound/sound_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_panel.h"
#include "engine/core/routine_signal.h"
#include "ingame/challenge_deal_host.h"
#include "ingame/result/ui_popup_result.h"
#include "ingame/ui_game_control.h"
#include "app/popup/ui_popup_returnitem.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "ui/ui_number_format.h"

namespace cardstead {

namespace {

// Adds unscaled frame times, the first being the frame this starts in, until `seconds`.
engine::Routine WaitUnscaled(float seconds, float already) {
  // The caller may count the current frame by passing its delta as `already`. With `seconds` 0.5,
  // `already` 0.125 and steady frames of 0.125 the sum runs 0.25, 0.375, 0.5, so the wait lasts
  // three more frames.
  float t = already;
  while (t < seconds) {
    co_await engine::NextFrame();
    t += engine::Time::unscaledDeltaTime();
  }
}

// Looks for a touch that began in this frame; a finger held down from an earlier frame does not
// count.
bool PointerWentDown() {
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  return false;
}

void StopJingle() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopShortBgm();
}

}  // namespace

// Can be called again at no cost: once `_winObj` is found it returns at once. When there is no
// "Win" child nothing is bound, so the next call searches again, and callers must cope with null
// references.
void UIGameControl::BindWin() {
  if (_winObj) return;
  engine::Transform* win = transform().Find("Win");
  if (!win) return;
  _winObj = win->gameObject();
  _winAni = _winObj->GetComponent<WinAnimator>();
  _winDirection = _winObj->GetComponent<WinDirection>();
  if (WinDirection* direction = _winDirection.get()) direction->Init();
  if (engine::Transform* t = win->Find("root/label_winningcount"))
    _winsInaRowLabel = t->gameObject()->GetComponent<engine::UILabel>();
}

void UIGameControl::StartResult(const CGRecordData& record, bool show_result) {
  ++resultsStarted;
  lastResultScore = record.score;
  lastResultShown = show_result;
  BindWin();
  // A show still in progress is stopped first, so two routines never drive the same banner and
  // cards. The record is copied into the new routine, which outlives the caller's reference.
  _winAniProc.Stop();
  _winAniProc = StartRoutine(WaitWinAni(record, show_result));
}

void UIGameControl::StartFailResult() {
  ++failResultsStarted;
  BindWin();
  _winAniProc.Stop();
  _winAniProc = StartRoutine(WaitFailAni());
}

// Outside Pyramid and NONE the kind is a random number cast to the enum, so the values that can be
// drawn must stay win shows. Reordering WIN_DIRECTION_KIND would change what gets played.
WIN_DIRECTION_KIND UIGameControl::GetDirectionKind() const {
  const GAME_MODE mode = CGGameManager::gameMode;
  if (mode == GAME_MODE::PYRAMID || mode == GAME_MODE::NONE) return WIN_DIRECTION_KIND::ANI;
  return static_cast<WIN_DIRECTION_KIND>(engine::Random::Range(0, 4));
}

// The banner show (ANI) hides the cards. The other kinds move the cards themselves, so the cards
// leave their piles for one common parent: the manager, or the game when there is no manager.
void UIGameControl::PrepareCardsForDirection(CGGameControl* game) {
  if (!game) return;
  if (_directionKind == WIN_DIRECTION_KIND::ANI) {
    game->SetAllCardAlpha(0, true);
    return;
  }
  CGGameManager* manager = GameManager();
  engine::Transform* under = manager ? &manager->transform() : &game->transform();
  for (auto& card : game->cardListAll) {
    if (!card) continue;
    card->transform().SetParent(under, true);
    // The panel system has to hear of the new parent after the move, or the card's widgets would
    // still belong to the old panel.
    engine::UIPanel::ParentChanged(card->gameObject());
  }
}

// Both shows poll `ended` to know when to finish, so each path here must lead to it being set: by
// the sound manager's callback, or directly when the jingle cannot play.
void UIGameControl::PlayJingle(SHORTBGM bgm, const engine::RoutineSignal& ended) {
  SoundManager* sound = SoundManager::Instance();
  // A jingle that cannot play never reports its end: count it as ended now.
  if (!sound || !sound->ShortBgmSource() || !sound->BgmSource() || !sound->GetAudioClipShortBGM(bgm)) {
    engine::Log::Warning(std::string("win show: jingle ") + std::string(ShortBgmName(bgm)) + " cannot play");
    ended.Set();
    return;
  }
  sound->PlayShortBgm(bgm, false, false, ended.setter());
}

// Runs the win show from start to finish. The record comes by value and the game is held by a Ref,
// because both are used after waits during which the caller has returned and the game may have
// gone.
engine::Routine UIGameControl::WaitWinAni(CGRecordData playData, bool show_result) {
  engine::Ref<CGGameControl> game(CurrentGame());
  // Deal type and tutorial flag are read before the first wait, so the later steps use the values
  // of the deal that was won even if the game is gone by then.
  const GAME_TYPE type = game ? game->gameType() : GAME_TYPE::GENERAL;
  const bool isTutorial = game && game->IsTutorialPlay();
  // A completed mission gets the banner show whatever the mode; otherwise GetDirectionKind
  // chooses.
  _directionKind = playData.missionComplete ? WIN_DIRECTION_KIND::ANI : GetDirectionKind();
  PrepareCardsForDirection(game.get());
  StopCombo(true);
  co_await engine::Seconds(kWinPrepareSeconds);
  if (game) game->SwitchBackgroundForWinning(false);
  engine::RoutineSignal ended;
  if (type == GAME_TYPE::CHALLENGE) {
    PlayJingle(SHORTBGM::CHALLENGE_WIN, ended);
    // For a challenge the outcome popup opens here, before the banner starts, so the show plays on
    // while it is up. Its handler calls ForceOffWinAni in case the player answers first.
    OpenChallengeResult(true);
  } else {
    PlayJingle(SHORTBGM::YOUWIN, ended);
  }
  co_await WaitUnscaled(kWinMinSeconds, engine::Time::unscaledDeltaTime());
  _isWinningSkip = false;
  _winningSkipCheck.Stop();
  // Watching for taps starts only after the minimum wait, so a tap left over from the last card
  // move cannot skip the show.
  _winningSkipCheck = StartRoutine(WinningSkipCheckProc());
  SwitchWinAni(true);
  while (!ended.set() && !_isWinningSkip) co_await engine::NextFrame();
  // Reached when the jingle ends or the player taps, whichever comes first.
  co_await OffWinAni();
  if (show_result) {
    // The challenge popup is already open, and its answer decides what follows.
    if (type == GAME_TYPE::CHALLENGE) co_return;
    EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.SetMainFlow(MainFlow::GameResult); });
    PushResultPopup(playData, game && game->IsChanceMode(), isTutorial);
  } else {
    // Without a result popup nothing else would silence the jingle or end the deal, so both happen
    // here.
    StopJingle();
    if (game) game->SetState(CONTROL_STATE::EXIT);
  }
}

void UIGameControl::PushResultPopup(const CGRecordData& playData, bool isChanceMode, bool isTutorial) {
  UIPopupResult* popup = PushAppPopup<UIPopupResult>("ui_popup_result");
  if (!popup) return;
  popup->isKeyBackUsed = false;
  // The jingle may still be playing under the result, for example when the minimum wait was short,
  // so closing the popup also stops it.
  popup->onPopupMessage = [](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    StopJingle();
  };
  popup->Init(playData, isChanceMode, isTutorial);
}

// The fail show has no opening delay and no random choice. It waits 0.5 seconds, drops the cards,
// waits 1.5 seconds more and then opens the fail popup, about two seconds in.
engine::Routine UIGameControl::WaitFailAni() {
  engine::Ref<CGGameControl> game(CurrentGame());
  _directionKind = WIN_DIRECTION_KIND::FAIL_DROP;
  PrepareCardsForDirection(game.get());
  StopCombo(true);
  if (game) game->SwitchBackgroundForWinning(false);
  engine::RoutineSignal ended;
  PlayJingle(SHORTBGM::CHALLENGE_FAIL, ended);
  co_await WaitUnscaled(0.5f, engine::Time::unscaledDeltaTime());
  _isWinningSkip = false;
  _winningSkipCheck.Stop();
  _winningSkipCheck = StartRoutine(WinningSkipCheckProc());
  SwitchWinAni(true);
  // This wait does not look at the skip flag: a tap here silences the jingle but does not bring
  // the popup forward.
  co_await WaitUnscaled(1.5f, 0);
  OpenChallengeResult(false);
  while (!ended.set() && !_isWinningSkip) co_await engine::NextFrame();
  // OffWinAni returns at once for FAIL_DROP, so the fail show stays on screen until the popup's
  // handler calls ForceOffWinAni.
  co_await OffWinAni();
}

engine::Routine UIGameControl::WinningSkipCheckProc() {
  _isWinningSkip = false;
  while (true) {
    // Waiting a frame before the first check keeps a touch that began in the starting frame from
    // counting as a skip.
    co_await engine::NextFrame();
    if (_isWinningSkip) co_return;
    if (PointerWentDown()) {
      _isWinningSkip = true;
      StopJingle();
      co_return;
    }
  }
}

// Only switching on does anything here; a show is taken down by OffWinAni or ForceOffWinAni.
void UIGameControl::SwitchWinAni(bool value) {
  if (!value) return;
  BindWin();
  const GAME_MODE mode = CGGameManager::gameMode;
  AppManager* app = AppManager::Instance();
  const int streak = app && mode != GAME_MODE::NONE ? app->Play().WinningStreak(mode) : 0;
  CGGameManager* manager = GameManager();
  WinDirection* direction = _winDirection.get();
  const bool challenge = manager && manager->gameType() == GAME_TYPE::CHALLENGE;
  if (direction) direction->SetChallengeMode(challenge, _directionKind == WIN_DIRECTION_KIND::ANI);
  CGGameControl* game = CurrentGame();
  if (!game) return;
  // The direction gets its cards, mode and kind before one of the Start calls below sets them
  // moving.
  if (direction) direction->SetCard(game->cardListAll, mode, _directionKind);
  // The label shows one more than the stored streak: a stored 2 reads "3", and with no app or no
  // mode it reads "1".
  if (engine::UILabel* label = _winsInaRowLabel.get()) label->SetText(FormatN0(streak + 1));
  switch (_directionKind) {
    case WIN_DIRECTION_KIND::ANI:
    case WIN_DIRECTION_KIND::BUTTERFLY:
    case WIN_DIRECTION_KIND::JUMP_DISAPPEAR:
    case WIN_DIRECTION_KIND::RAIN_SHOWER:
      // OffWinAni leaves "out" set to true, so it is cleared before the object is shown; otherwise
      // a second show would begin by leaving.
      if (WinAnimator* ani = _winAni.get()) ani->SetBool("out", false);
      if (_winObj) _winObj->SetActive(true);
      // ANI needs no more than the active banner; the three kinds below also need the direction
      // component to move the cards.
      if (!direction) break;
      if (_directionKind == WIN_DIRECTION_KIND::BUTTERFLY) direction->StartButterFly(game->cardListAll);
      if (_directionKind == WIN_DIRECTION_KIND::JUMP_DISAPPEAR) direction->StartJumpDisappear(game->cardListAll);
      if (_directionKind == WIN_DIRECTION_KIND::RAIN_SHOWER) direction->StartRainShower(game->cardListAll);
      break;
    case WIN_DIRECTION_KIND::FAIL_DROP:
      if (_winObj) _winObj->SetActive(true);
      if (direction) {
        direction->StartFailDrop(game->cardListAll);
        // Sets challenge mode again for the fail show, replacing the value derived from the game
        // type above.
        direction->SetChallengeMode(true, false);
      }
      break;
    default:
      break;
  }
}

// Takes a win show down gently, letting the banner play its exit. It leaves COUNT and FAIL_DROP
// alone, so a fail show is removed by ForceOffWinAni instead.
engine::Routine UIGameControl::OffWinAni() {
  if (_directionKind == WIN_DIRECTION_KIND::COUNT || _directionKind == WIN_DIRECTION_KIND::FAIL_DROP) co_return;
  engine::Ref<WinAnimator> ani = _winAni;
  if (ani) ani->SetBool("out", true);
  // The animator gets one frame to react to "out" before its state is tested.
  co_await engine::NextFrame();
  // A banner that never reaches "end" must not hold the deal back from its result.
  float waited = 0;
  while (ani && !ani->IsName("end")) {
    if (waited >= kWinOutLimit) {
      engine::Log::Warning("win show: the banner did not reach its end state; going on");
      break;
    }
    co_await engine::NextFrame();
    waited += engine::Time::unscaledDeltaTime();
  }
  if (_winObj) _winObj->SetActive(false);
  CGGameControl* game = CurrentGame();
  if (_directionKind == WIN_DIRECTION_KIND::ANI) {
    if (game) game->SetAllCardAlpha(1, false);
  } else {
    if (WinDirection* direction = _winDirection.get()) direction->StopDirection();
    // After a moving show the cards stay hidden, while the banner show above makes them visible
    // again.
    if (game) game->SetAllCardAlpha(0, false);
  }
}

// The immediate way out, used when a challenge popup is answered while the show may still be up.
// It neither waits for the banner's exit nor spares FAIL_DROP, and running it after OffWinAni just
// applies the same end state again.
void UIGameControl::ForceOffWinAni() {
  if (_directionKind == WIN_DIRECTION_KIND::COUNT) return;
  if (_winObj) _winObj->SetActive(false);
  CGGameControl* game = CurrentGame();
  if (_directionKind == WIN_DIRECTION_KIND::ANI) {
    if (game) game->SetAllCardAlpha(1, false);
    return;
  }
  if (WinDirection* direction = _winDirection.get()) direction->StopDirection();
  if (game) game->SetAllCardAlpha(0, false);
}

// Picks one of three popups. Time over comes first and replaces both the win and the fail popup;
// the other two come from the deal host, and without a host none opens.
void UIGameControl::OpenChallengeResult(bool gameWin) {
  AppManager* app = AppManager::Instance();
  CGGameManager* manager = GameManager();
  // The handlers below may run after this control is gone, so they hold a Ref and test it instead
  // of capturing `this`.
  engine::Ref<UIGameControl> self(this);
  if (app && app->IsOpenChallengeTimeOver()) {
    UIPopupBase* popup = PushAppPopup<UIPopupBase>("ui_popup_challenge_timeover");
    if (!popup) return;
    popup->isKeyBackUsed = false;
    popup->onPopupMessage = [self](UIPopupBase* p) {
      // The popup is closed before `self` is tested, so it goes away even when the control no
      // longer exists.
      UIPopupBase::Pop(p);
      if (!self) return;
      self->ForceOffWinAni();
      StopJingle();
      if (CGGameControl* game = self->CurrentGame()) {
        game->SetState(CONTROL_STATE::EXIT);
        if (IChallengeDealHost* challenge = ChallengeDealHost()) challenge->CloseChallengeToLobby();
      }
    };
    return;
  }
  const std::optional<CChallengeGameData> stage = manager ? manager->_challengeData : std::nullopt;
  if (gameWin) {
    // The gift mission is credited before the popup is asked for, so the win counts even if no
    // popup opens.
    if (app) app->UserSeasonEvent().UpdateGiftMission(SEASON_GIFT_MISSION_TYPE::CHALLENGE);
    IChallengeDealHost* challenge = ChallengeDealHost();
    UIPopupBase* popup = challenge ? challenge->OpenChallengeResult(
                                         stage, _clgTitleMissionLabel ? _clgTitleMissionLabel->text() : std::string())
                                   : nullptr;
    if (!popup) return;
    popup->isKeyBackUsed = false;
    popup->onPopupMessage = [self](UIPopupBase* p) {
      // The answer is read before Pop, after which `p` should not be touched.
      const int param = p->popupParam.param;
      if (self) self->ForceOffWinAni();
      UIPopupBase::Pop(p);
      StopJingle();
      // Only -1 leaves for the lobby from here; with any other answer this handler just clears the
      // show, the popup and the jingle.
      if (param != -1 || !self) return;
      if (CGGameControl* game = self->CurrentGame()) game->SetState(CONTROL_STATE::EXIT);
      if (IChallengeDealHost* challenge = ChallengeDealHost()) challenge->CloseChallengeToLobby();
    };
    return;
  }
  IChallengeDealHost* challenge = ChallengeDealHost();
  UIPopupBase* popup = challenge ? challenge->OpenChallengeFail(stage) : nullptr;
  if (!popup) return;
  popup->isKeyBackUsed = false;
  popup->onPopupMessage = [self](UIPopupBase* p) {
    const int param = p->popupParam.param;
    if (self) self->ForceOffWinAni();
    UIPopupBase::Pop(p);
    StopJingle();
    if (self) self->OnChallengeFailAnswer(param);
  };
}

// Maps the fail popup's answer: -1 exits to the lobby, 1 retries the deal, and anything else
// exits, moving on to the result flow when the manager holds no challenge data.
void UIGameControl::OnChallengeFailAnswer(int param) {
  CGGameControl* game = CurrentGame();
  CGGameManager* manager = GameManager();
  if (param == -1) {
    if (game) game->SetState(CONTROL_STATE::EXIT);
    if (IChallengeDealHost* challenge = ChallengeDealHost()) challenge->CloseChallengeToLobby();
    return;
  }
  if (param != 1) {
    if (game) game->SetState(CONTROL_STATE::EXIT);
    if (manager && !manager->_challengeData) {
      EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.SetMainFlow(MainFlow::GameResult); });
    }
    return;
  }
  if (!game) return;
  // A retry first undoes the look of the finished deal: WaitFailAni switched the background with
  // false, so it is switched back here before the cards are dealt again.
  game->SwitchBackgroundForWinning(true);
  SwitchBotUI(true);
  game->_isGameRestartOrNewGameOrExit = true;
  if (game->gameType() == GAME_TYPE::CHALLENGE) {
    InitTimer();
    game->CardShuffle();
    game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
    return;
  }
  RetryWithReturnItemOffer(game);
}

// Offers back part of one item kind used in the failed deal, then retries. When no item was used,
// or there is no connection or no ad ready, it retries straight away.
void UIGameControl::RetryWithReturnItemOffer(CGGameControl* game) {
  engine::Ref<UIGameControl> self(this);
  engine::Ref<CGGameControl> gameRef(game);
  // Shared by the direct path and the popup's handler. The second runs later, so control and game
  // are held by Refs and tested again.
  auto retry = [self, gameRef] {
    if (!self || !gameRef) return;
    self->InitTimer();
    gameRef->OnClickNewGamePopup(PAUSE_KIND::RETRY);
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog("RETRY", "value", 1);
  };
  const CGRecordData& rec = game->playRecordData();
  std::vector<std::pair<ITEM_TYPE, int>> used;
  if (rec.itemHint > 0) used.emplace_back(ITEM_TYPE::HINT, rec.itemHint);
  if (rec.itemUndo > 0) used.emplace_back(ITEM_TYPE::UNDO, rec.itemUndo);
  if (rec.itemMagic > 0) used.emplace_back(ITEM_TYPE::MAGIC, rec.itemMagic);
  AppManager* app = AppManager::Instance();
  AdsManager* ads = AdsManager::Instance();
  if (used.empty() || !app || !app->CheckNetowrkConnect() || !ads || !ads->GetAdReady()) {
    retry();
    return;
  }
  // With 3 hints, no undo and 1 magic used, `used` holds two entries and one is picked at random,
  // each kind being equally likely however often it was used. The result is an index, so the upper
  // bound must be exclusive.
  const auto& [kind, count] = used[size_t(engine::Random::Range(0, int(used.size())))];
  // The same exclusive bound keeps the offer below what was used: 3 used gives 1 or 2, 2 gives 1,
  // and a single use gives 1.
  const int amount = count > 1 ? engine::Random::Range(1, count) : 1;
  auto* popup = PushAppPopup<UIPopupReturnitem>("ui_popup_returnitem");
  if (!popup) return;
  popup->Init(kind, amount);
  popup->onPopupMessage = [self, gameRef, retry](UIPopupBase* p) {
    const int answer = p->popupParam.param;
    UIPopupBase::Pop(p);
    // 0 goes back to the state saved in `preStatus` without a retry, 1 marks a reward ad to be
    // shown and retries, and 2 retries without it.
    if (answer == 0) {
      if (self && gameRef) gameRef->SetState(self->preStatus);
    } else if (answer == 1) {
      if (FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance()) remote->_isRewardAdShow = true;
      retry();
    } else if (answer == 2) {
      retry();
    }
  };
}

}  // namespace cardstead
