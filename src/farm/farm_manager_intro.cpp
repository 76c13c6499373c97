/*
 * Plays the farm's opening scenes, the title intro and the first tutorial, and supplies the story
 * popup and fireworks that other shows wait on. The two scenes are routines that run over many
 * frames, so they hold Refs and test self after each wait before touching members again.
 * IntroRoutine leaves the progress bar hidden when the first tutorial has not been seen, and
 * TutorialRoutine turns it on once the site has risen. TutorialRoutine also hides the other map
 * objects, which stay hidden until TutorialEnd is called. Popups and effects report their end
 * through callbacks, signals or the object pool.
 */
#include <array>
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/animator.h"
#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/routine_signal.h"
#include "farm/farm_lobby.h"
#include "farm/farm_manager.h"
#include "farm/story/ui_popup_scenario.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_kit.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {
// With no AppManager the tutorial counts as not seen.
bool FirstTutorialSeen() {
  AppManager* app = AppManager::Instance();
  return app && app->Usertutorial()._start;
}

// The title's logo for the season, or for the Japanese title outside one; null keeps its own art.
std::shared_ptr<const engine::AtlasSprite> TitleLogo() {
  AppManager* app = AppManager::Instance();
  if (!app) return nullptr;
  const SEASON_EVENT_TYPE season = app->CurrentSeasonEvent();
  // Outside a season only the Japanese language swaps the logo; inside one the season's logo is
  // used whatever the language.
  if (season == SEASON_EVENT_TYPE::NONE) {
    if (AppManager::LanguageCode != static_cast<int>(AppLanguage::JPN)) return nullptr;
    return ResourceHelper::LoadAssetSprite("Logo/logotitle_jp");
  }
  const std::string name = AppManager::GetSeasonEventLogo(season);
  return name.empty() ? nullptr : ResourceHelper::LoadAssetSprite("Logo/" + name);
}

// Waits until no particle system under fx is playing, then gives fx back to its pool. An effect
// destroyed in the meantime ends the wait and is not returned.
engine::Routine ReturnWhenDone(PoolType type, engine::Ref<engine::GameObject> fx) {
  // Dereferences fx, so the loop has to test fx before calling it.
  auto playing = [&fx] {
    for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true))
      if (ps->isPlaying()) return true;
    return false;
  };
  // A looping effect would never end: it goes back after a while all the same.
  for (float waited = 0; fx && playing() && waited < 5.0f; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance(); pools && fx) pools->ReturnObject(type, fx.get());
}

// Offsets from the target: one point high in the middle and two lower ones at the sides.
constexpr std::array<engine::Vector2, 3> kFireworkPoints{{{0, 210}, {-130, 140}, {130, 140}}};
// Stands in for the site's position when there is no progress bar or construct object, so the
// camera and the guide still have a place to go.
constexpr engine::Vector3 kNoSitePosition{-325, 100, 0};
}  // namespace

// Looked up afresh on each call, so it gives null once the intro has been destroyed or when there
// is no background root.
engine::GameObject* FarmManager::IntroObject() const {
  engine::Transform* intro = transBGRoot ? transBGRoot->transform().Find("BG_intro") : nullptr;
  return intro ? intro->gameObject() : nullptr;
}

// Takes over the effect: after this call ReturnWhenDone gives it back to the pool, so the caller
// must not return it as well. The type must be the pool it came from.
void FarmManager::PlayPooledParticle(PoolType type, engine::Transform& fx) {
  for (auto* ps : fx.gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
  StartRoutine(ReturnWhenDone(type, engine::Ref<engine::GameObject>(fx.gameObject())));
}

// Accepts a null guide, because the tutorial passes in child lookups that can find nothing.
void FarmManager::SetGuideState(engine::GameObject* guide, int state) {
  if (!guide) return;
  if (auto* animator = guide->GetComponentInChildren<engine::Animator>(true)) animator->SetInteger("state", state);
}

void FarmManager::DestroyIntroObject() {
  if (engine::GameObject* intro = IntroObject()) engine::Destroy(intro);
}

// Moves the farm camera along the path of the intro's child "Camera", which the clip animates. The
// child's local position is added to where the camera started: a start of (100, 50) and a path of
// (0, -300) put it at (100, -250).
engine::Routine FarmManager::IntroRoutine() {
  engine::GameObject* intro = IntroObject();
  if (!intro) co_return;
  engine::Ref<FarmManager> self(this);
  engine::Ref<engine::GameObject> introRef(intro);
  // Locked only once the intro object is known to exist, since the return above would otherwise
  // leave the farm locked.
  SetFarmInputLock(true);
  if (engine::Transform* title = intro->transform().Find("title"))
    if (auto* renderer = title->gameObject()->GetComponent<engine::SpriteRenderer>())
      if (std::shared_ptr<const engine::AtlasSprite> logo = TitleLogo()) renderer->SetSprite(logo.get());
  intro->SetActive(true);
  if (IFarmLobby* lobby = FarmLobby()) lobby->ShowLobby(false);
  ProductVisible(false);
  // Read once, so that what is hidden here and what is shown again after the clip follow the same
  // answer.
  const bool seen = FirstTutorialSeen();
  if (seen) {
    ProgressVIsible(false);
  } else if (AgProgress* bar = nextProgress.get()) {
    bar->gameObject()->SetActive(false);
    // The first tutorial uncovers the next site itself.
    if (nextBuildObject && nextBuildObject->farmStepData) SetUnlockBackground(nextBuildObject->farmStepData->bg_id, true);
  }

  engine::Transform* camera = cameraFarm ? &cameraFarm->transform() : nullptr;
  const engine::Vector3 start = camera ? camera->localPosition() : engine::Vector3{};
  // The intro is placed at the camera's start, so the picture and the path begin from the same
  // point.
  intro->transform().SetLocalPosition(start);
  engine::Transform* path = intro->transform().Find("Camera");
  engine::Animation* clip = intro->GetComponent<engine::Animation>();
  if (clip) clip->Play();
  while (self && introRef && clip && clip->isPlaying()) {
    if (camera && path) camera->SetLocalPosition(start + path->localPosition());
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  // The loop ends on the frame the clip stops, before copying that frame's pose; this last copy
  // brings the camera to the end of the path.
  if (camera && path) camera->SetLocalPosition(start + path->localPosition());

  if (seen) {
    if (IFarmLobby* lobby = FarmLobby()) {
      lobby->ShowLobby(true);
      // The lobby's own intro has to finish before products and progress reappear; the wait also
      // ends if the lobby goes away.
      const engine::RoutineHandle lobbyIntro = lobby->StartLobbyIntro();
      while (self && FarmLobby() && lobbyIntro.running()) co_await engine::NextFrame();
      if (!self) co_return;
    }
    ProductVisible(true);
    ProgressVIsible(true);
  }
  if (introRef) {
    introRef->SetActive(false);
    engine::Destroy(introRef.get());
  }
  SetFarmInputLock(false);
  // Called by hand because the loop above moved the camera's transform directly rather than
  // through UICameraZoom.
  OnChangeCamera();
}

// The flag is set before the routine starts and cleared on its last line. The routine's early
// exits are taken only when the farm is gone.
void FarmManager::TutorialStart() {
  tutorialPlaying = true;
  StartRoutine(TutorialRoutine());
}

engine::Routine FarmManager::TutorialRoutine() {
  engine::Ref<FarmManager> self(this);
  // 1. Only the construction stands.
  for (const auto& obj : mapObjectList)
    if (obj && obj != nextBuildObject) obj->gameObject()->SetActive(false);
  ProductVisible(false);
  // Held as Refs because either may be destroyed during the seconds this routine runs.
  engine::Ref<AgProgress> bar = nextProgress;
  engine::Ref<AgObject> site = bar ? bar->constructObject : engine::Ref<AgObject>();
  engine::Vector3 at = kNoSitePosition;
  if (bar && site) {
    at = site->transform().localPosition();
    bar->gameObject()->SetActive(false);
  }
  co_await engine::Seconds(0.5f);
  if (!self) co_return;

  // 2-3. The camera comes close and the guides walk in.
  if (UICameraZoom* zoom = cameraZoom.get(); zoom && transTileRoot)
    zoom->SetCameraMoveZoom(2, transTileRoot->transform().TransformPoint(at), {}, 1.0f, engine::Ease::Linear);
  co_await engine::Seconds(1.2f);
  if (!self) co_return;
  engine::Ref<engine::GameObject> guide;
  if (transTileRoot) guide = engine::Instantiate("Character/chara_tutorial", transTileRoot.get());
  if (guide) {
    // The camera that SetUpCamera builds draws the farm layer alone, so a guide on another layer
    // would not be seen through it.
    SetFarmLayer(guide->transform());
    // Stands 60 units below the site: with the fallback position (-325, 100) the guide is at
    // (-325, 40).
    guide->transform().SetLocalPosition({at.x, at.y - 60, 0});
  }
  co_await engine::Seconds(1.2f);
  if (!self) co_return;
  // Tests guide again on each call and gives null if it is gone, so the results are checked at
  // each use.
  auto child = [&guide](std::string_view name) { return guide ? Node(guide->transform(), name) : nullptr; };

  // 4. Bob tells the first story.
  if (engine::GameObject* talk = child("talkbox")) talk->SetActive(true);
  co_await ShowScenarioPopup(UIPopupScenario::BOB_TUTORIAL_ID, false, true);
  if (!self) co_return;
  if (engine::GameObject* talk = child("talkbox")) talk->SetActive(false);

  // 5-8. The site rises and its preview opens.
  if (bar && site) {
    if (nextBuildObject && nextBuildObject->farmStepData) {
      SetUnlockBackgroundTween(nextBuildObject->farmStepData->bg_id, 0.7f);
      // As long as the ground's tween, so the site starts to rise only when the ground is
      // uncovered.
      co_await engine::Seconds(0.7f);
      if (!self) co_return;
    }
    if (site) {
      site->SetVisible(true);
      // The bar appears when the build animation reports its end; the wait below is a fixed time
      // and does not depend on it.
      site->PlayBuildAnimation([bar] {
        if (bar) bar->SetActive(true);
      });
    }
    co_await engine::Seconds(1.5f);
    if (!self) co_return;
    if (engine::GameObject* excl = child("talkbox_excl")) excl->SetActive(true);
    co_await engine::Seconds(1.0f);
    if (!self) co_return;
    if (engine::GameObject* excl = child("talkbox_excl")) excl->SetActive(false);
    co_await engine::Seconds(1.2f);
    if (!self) co_return;
    if (AgObject* next = nextBuildObject.get(); next && next->farmStepData) {
      // The first-start tour stays open beneath: this waits for the preview alone.
      engine::RoutineSignal closed;
      // Runs when the preview is closed: it releases the waiting routine first, then reports the
      // tutorial step.
      const bool opened = OpenBuildPopup(*next->farmStepData, false, [closed = closed.setter()] {
        closed();
        if (AppManager* app = AppManager::Instance())
          app->UserInfo().appsFlyerLog.SendTutorialEvent(AppsFlyerTutorialEvent::tutorial_01_quest1);
        if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) {
          analytics->SendEventLog("tutorial_01_quest1");
          analytics->SendFunnel(FirebaseAnalyticsManager::FUNNEL_NAMES::quest1_start, 0);
        }
      });
      // If the popup did not open, nothing would set the signal and the tutorial would wait
      // forever.
      if (opened) co_await closed;
      if (!self) co_return;
    }
    co_await engine::Seconds(0.5f);
    if (!self) co_return;
  }

  // 9-10. The guides leave and the camera steps back.
  SetGuideState(child("chara_quinn"), 2);
  // Quinn's state changes about a third of a second before Bob's, so the two do not leave in step.
  co_await engine::Seconds(0.31f);
  if (!self) co_return;
  SetGuideState(child("chara_bob"), 2);
  co_await engine::Seconds(0.5f);
  if (!self) co_return;
  // The zoom takes 1.2 seconds but the routine waits 1.0, so tutorialPlaying clears just before
  // the camera settles.
  if (UICameraZoom* zoom = cameraZoom.get()) zoom->SetCameraZoomSize(1, false, {}, 1.2f, engine::Ease::InOutQuad);
  co_await engine::Seconds(1.0f);
  if (!self) co_return;
  if (guide) engine::Destroy(guide.get());
  tutorialPlaying = false;
}

// Undoes the first step of TutorialRoutine. The next build object is skipped here because it was
// skipped there too.
void FarmManager::TutorialEnd() {
  for (const auto& obj : mapObjectList)
    if (obj && obj != nextBuildObject) obj->gameObject()->SetActive(true);
  ProductVisible(true);
}

// Runs onComplete on each path, whether there is no script, the popup cannot be made or the player
// closes it, so a caller waiting on it is not left hanging.
void FarmManager::ShowScenarioPopupView(int scenario_id, bool useSkip, bool is_enable_bg,
                                        std::function<void()> onComplete) {
  const DataManager* data = DataManager::Instance();
  if (!data || data->GetScenarioScript(scenario_id).empty()) {
    if (onComplete) onComplete();
    return;
  }
  if (IFarmLobby* lobby = FarmLobby()) lobby->SetGameButtonsVisible(false);
  // A shared static switch, turned off before the push so that this popup opens without blur; both
  // the failure path and the close handler turn it back on.
  UIPopupBase::UsedPopupBlur = false;
  UIPopupScenario* popup = PushAppPopup<UIPopupScenario>("ui_popup_scenario");
  if (!popup) {
    UIPopupBase::UsedPopupBlur = true;
    if (onComplete) onComplete();
    return;
  }
  // onComplete is moved only here, after the failure path that still needs it.
  popup->onPopupMessage = [onComplete = std::move(onComplete)](UIPopupBase* p) {
    // Popped before onComplete runs, so a popup the caller opens next does not land on top of this
    // one.
    UIPopupBase::Pop(p);
    UIPopupBase::UsedPopupBlur = true;
    if (IFarmLobby* lobby = FarmLobby()) {
      lobby->SetGameButtonsVisible(true);
      lobby->CheckGameCardAnimation();
    }
    if (onComplete) onComplete();
  };
  popup->SetScenarioID(scenario_id, useSkip);
  popup->SetEnableBG(is_enable_bg);
}

// The awaitable form of ShowScenarioPopupView. The two flags come in the opposite order there, and
// both are bool, so the compiler would not notice a swap. When there is no script the setter runs
// before the co_await is reached.
engine::Routine FarmManager::ShowScenarioPopup(int scenario_id, bool is_enable_bg, bool useSkip) {
  engine::RoutineSignal done;
  ShowScenarioPopupView(scenario_id, useSkip, is_enable_bg, done.setter());
  co_await done;
}

// Fires up to six bursts, 0.1 to 0.15 seconds apart, then waits 1.5 more, so a full run takes
// roughly 2.1 to 2.25 seconds. Bursts stop early if the target is destroyed, but the final wait
// still happens. Without a pool only the sound plays.
engine::Routine FarmManager::EffectFireworks(engine::Ref<engine::GameObject> target) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  for (int burst = 0; burst < 6 && target; ++burst) {
    if (engine::Transform* fx = pool ? pool->GetObject(PoolType::Fireworks, &target->transform()) : nullptr) {
      // A pooled effect may carry another layer; it takes the target's so the same camera draws
      // both.
      SetLayerDeep(*fx, target->layer());
      const int b = engine::Random::Range(-15, 15), c = engine::Random::Range(-20, 20);
      // The upper bound must be exclusive, as an index of 3 would run past the three points.
      const engine::Vector2 point = kFireworkPoints[static_cast<size_t>(engine::Random::Range(0, 3))];
      // Scatters each burst around its point, within 60 units sideways and 45 up or down. The
      // point (130, 140) with c = -10 and b = 5 gives (100, 155).
      fx->SetLocalPosition({point.x + 3.0f * static_cast<float>(c), point.y + 3.0f * static_cast<float>(b), 0});
      const float scale = engine::Random::Range(1.0f, 1.5f);
      fx->SetLocalScale({scale, scale, scale});
      PlayPooledParticle(PoolType::Fireworks, *fx);
    }
    ui_kit::Effect(EFFECT::FIRE);
    co_await engine::Seconds(engine::Random::Range(0.1f, 0.15f));
  }
  co_await engine::Seconds(1.5f);
}

// Starts the fireworks and returns at once, for callers that do not wait for them to end.
void FarmManager::EffectFireWorksCustom(engine::Transform* target) {
  if (target) StartRoutine(EffectFireworks(engine::Ref<engine::GameObject>(target->gameObject())));
}

}  // namespace cardstead
