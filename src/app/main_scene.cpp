/*
 * Runs the main scene from wake-up to exit. Awake claims the single live controller, readies the
 * managers and registers for events, then Start enters the intro, which leads to a resumed deal or
 * to the lobby. SetMainFlow is the one place where the flow changes: it records the flow being
 * left and starts the routine of the new one. Update polls the back key each frame and offers it
 * to whatever is on top before falling back to the exit question. OnDestroy withdraws the
 * registrations, for the live controller alone.
 */
#include "app/main_scene.h"
#include "shop/in_app_manager.h"

#include "app/app_manager.h"
#include "app/run_timings.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "events/event_manager.h"
#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "events/ui_popup_season_event.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "lobby/ui_manager.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "online/social_manager.h"
#include "farm/pets/pet_unlock_host.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_touch_effect.h"

namespace cardstead {

// The switch has no default, so a compiler can warn about a flow without a name; a value outside
// the enum still reads as "None".
std::string_view MainFlowName(MainFlow flow) {
  switch (flow) {
    case MainFlow::None: return "None";
    case MainFlow::Intro: return "Intro";
    case MainFlow::Lobby: return "Lobby";
    case MainFlow::PlayGame: return "PlayGame";
    case MainFlow::GameResult: return "GameResult";
    case MainFlow::Challenge: return "Challenge";
    case MainFlow::SeasonEvent: return "SeasonEvent";
  }
  return "None";
}

namespace {
// The pets' answers to the hub's unlock check, registered while this is the live main scene.
PetUnlockHost& PetUnlock() {
  // Built on first use and kept for the whole run, so OnDestroy unregisters the same address that
  // Awake registered.
  static PetUnlockHost host;
  return host;
}
}  // namespace

void MainScene::Awake() {
  if (!instance_) {
    instance_ = this;
    EventBroadcast::RegisterEvent<IMainSceneEventHandler>(this);
    EventBroadcast::RegisterEvent<IPetUnlockHandler>(&PetUnlock());
  } else if (instance_.get() != this) {
    // A second controller removes its whole game object and returns before it registers anything,
    // so events are not delivered twice.
    engine::Destroy(gameObject());
    return;
  }
  touchEffect = GetComponent<UITouchEffect>();
  if (!touchEffect) touchEffect = gameObject()->AddComponent<UITouchEffect>();
  _appManager = AppManager::Instance();
  if (AppManager* app = _appManager.get()) app->UserInfoSave();
  // The splash may have gone on without the social SDK; it gets another start here.
  if (FacebookManager* facebook = FacebookManager::Instance(); facebook && !facebook->_isInit)
    facebook->FacebookManagerInit();
  if (FirebaseDatabaseManager* database = FirebaseDatabaseManager::Instance()) database->FirebaseDataInit();
  SocialManager::Instance();
  if (SoundManager* sound = SoundManager::Instance()) sound->UserSoundSetting();
  if (AdsManager* ads = AdsManager::Instance()) ads->InitAds();
  // The features the in-game screen asks register as they are made: made with the scene, they are
  // there for a deal resumed at start too.
  // The challenge screen of the scene's own tree wakes after the scene; made here only without one.
  if (gameObject()->GetComponentsInChildren<UIChallenge>(true).empty()) UIChallenge::Instance();
  EventManager::Instance();
  EventBroadcast::RegisterEvent<IResultEventHandler>(this);
}

void MainScene::Start() {
  if (instance_.get() != this) return;
  if (AppManager* app = _appManager.get(); app && app->UserInfo().signUp) {
    app->UserInfo().signUp = false;
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) {
      analytics->SendSignup();
      analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::sign_up, 0);
    }
  }
  // Paid purchases a stop left unfinished are settled before the lobby shows.
  if (InAppManager* shop = InAppManager::Instance()) shop->FinishPendingPurchases();
  SetMainFlow(MainFlow::Intro);
  if (AppManager* app = _appManager.get()) app->UserDailyMission().DataCheck();
}

void MainScene::OnDestroy() {
  // Without this check, the end of a rejected duplicate would clear the live controller's
  // instance_ and unregister the shared pet host.
  if (instance_.get() != this) return;
  instance_ = nullptr;
  EventBroadcast::UnregisterEvent<IMainSceneEventHandler>(this);
  EventBroadcast::UnregisterEvent<IPetUnlockHandler>(&PetUnlock());
  EventBroadcast::UnregisterEvent<IResultEventHandler>(this);
}

void MainScene::SetPreviewTouchEffect(int tableId, engine::Vector3 position, float interval) {
  if (UITouchEffect* effect = touchEffect.get()) effect->SetPreviewTouchEffect(tableId, position, interval);
}

void MainScene::StopPreviewTouchEffect() {
  if (UITouchEffect* effect = touchEffect.get()) effect->StopPreviewTouchEffect();
}

void MainScene::SetTouchEffect(int tableId) {
  if (UITouchEffect* effect = touchEffect.get()) effect->SetTouchEffect(tableId);
}

// Asking for the current flow does nothing, so a routine is not started twice. prevFlow is set
// before the routine starts because the lobby chain reads it: coming from Intro it leaves the
// music alone, coming from GameResult it moves the camera.
void MainScene::SetMainFlow(MainFlow _flow) {
  if (_flow == mainFlow) return;
  prevFlow = mainFlow;
  mainFlow = _flow;
  switch (_flow) {
    case MainFlow::Intro: StartRoutine(IntroRoutine()); break;
    case MainFlow::Lobby: StartLobbyFlow(); break;
    case MainFlow::PlayGame:
      // Deals, results and challenges all count. The lobby's closing steps clear the resource
      // cache once the count exceeds 1, then reset it: a deal plus its result makes 2 and clears,
      // while a deal left without a result makes 1 and carries over.
      ++playGameCount;
      StartRoutine(FlowPlayGame());
      break;
    case MainFlow::GameResult:
      ++playGameCount;
      StartRoutine(FlowGameResult());
      break;
    case MainFlow::Challenge:
      ++playGameCount;
      StartRoutine(FlowChallenge());
      break;
    case MainFlow::SeasonEvent:
    case MainFlow::None: break;
  }
  // Other flows keep the rate set last, so a result screen after a deal still runs at the play
  // rate.
  if (_flow == MainFlow::Lobby) SetTargetFrameMax(false);
  if (_flow == MainFlow::PlayGame) SetTargetFrameMax(true);
}

int MainScene::TargetFrameFor(bool is_high, int width, int height) {
  // The casts matter: in whole numbers 1920 / 1080 is 1 and would count as wide, while the true
  // ratio of 1.78 does not.
  const bool wide = static_cast<float>(height) / static_cast<float>(width) < 1.65f;
  const int maxW = wide ? 1600 : 1080, maxH = wide ? 2560 : 1920;
  const bool fits = width <= maxW && height <= maxH;
  // 1080x1920 fits and gets 50 in play or 45 in the lobby; 1080x2400 is too tall and gets 60 in
  // both.
  if (!fits) return 60;
  return is_high ? 50 : 45;
}

void MainScene::SetTargetFrameMax(bool is_high) {
  engine::Time::SetTargetFrameRate(TargetFrameFor(is_high, engine::Screen::width(), engine::Screen::height()));
}

engine::Routine MainScene::IntroRoutine() {
  UIManager* lobby = UIManager::Instance();
  // A deal that loads here skips the farm's opening and the lobby.
  if (lobby && lobby->LoadPlayGame()) {
    FarmManager* farm = FarmManager::Instance();
    if (farm) farm->DestroyIntroObject();
    AppManager* app = _appManager.get();
    // Without an app manager the banner counts as wanted.
    if (CGGameManager* games = CGGameManager::Existing()) games->SwitchBanner(!(app && app->UserItem().hasNoBanner));
    SetMainFlow(MainFlow::PlayGame);
    co_return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgmLobbyList();
  // Update ignores the back key until the farm's opening ends, so the exit question cannot cover
  // it. The key must be given back before the lobby flow starts.
  isCanBackKey = false;
  FarmManager* farm = FarmManager::Instance();
  if (AppManager* app = _appManager.get(); farm && app && app->UserFarmDelivery().isFirstClick)
    farm->DeliveryIconCheck(false);
  if (farm) co_await farm->IntroRoutine();
  isCanBackKey = true;
  SetMainFlow(MainFlow::Lobby);
}

engine::Routine MainScene::FlowPlayGame() { co_return; }
engine::Routine MainScene::FlowGameResult() { co_return; }
engine::Routine MainScene::FlowChallenge() { co_return; }

void MainScene::Update() {
  if (instance_.get() != this) return;
  RunTimings::Watch();
  if (isCanBackKey && engine::Input::backKeyDown()) HandleBackKey();
}

// The first layer that is open takes the key, in the order popup, challenge, season event, card
// game. A challenge or season event that cannot be touched yet still swallows it, so nothing
// beneath reacts.
void MainScene::HandleBackKey() {
  if (UIPopupBase* top = UIPopupBase::CurrentPopup()) {
    top->OnKeyBack();
    return;
  }
  if (UIChallenge* challenge = UIChallenge::Instance(); challenge && challenge->_isOnChallenge) {
    if (challenge->IsCanTouch()) challenge->CloseChallenge(true, false);
    return;
  }
  if (UIPopupSeasonEvent* season = UIPopupSeasonEvent::Instance(); season && season->IsOnSeasonEvent()) {
    if (season->IsCanTouch) season->CloseSeasonEvent();
    return;
  }
  CGGameManager* games = engine::FindObjectOfType<CGGameManager>();
  // False means the card game had no use for the key, and the exit question follows.
  if (games && games->OnKeyBack()) return;
  OnBackKey();
}

void MainScene::OnBackKey() {
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle("");
  box->SetPopupText(DataManager::exportTextDic().GetGameText("game_exit_msg").value_or("game_exit_msg"));
  // The answer comes later, when the scene may be gone, so the callback holds a Ref and checks it
  // instead of using a bare this.
  engine::Ref<MainScene> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (closed->popupParam.msg != UIPopupMsg::Ok) return;
    if (MainScene* me = self.get())
      if (AppManager* app = me->_appManager.get()) app->UserInfoSave();
    // Quits even when there is no scene or app manager left to save through.
    engine::Application::Quit();
  };
}

CARDSTEAD_REGISTER(engine::Register<MainScene>("MainScene")
                       .Field("uiPanelRoot", &MainScene::uiPanelRoot)
                       .Field("isCanBackKey", &MainScene::isCanBackKey)
                       .Field("editorModeObj", &MainScene::editorModeObj));

}  // namespace cardstead
