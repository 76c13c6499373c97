/*
 * Plays the clips of the two depot bikes and the camera show for a departing rider. PlayAni is the
 * way in: it shows or hides the bike, records the request in _currentAni and hands the clip to
 * PlayRoutine, which waits for its end, reports it and, for most requests, returns the bike to
 * idle. Each bike has its own routine handle, so one can be interrupted without touching the
 * other.
 */
#include "farm/depot/ag_delivery_bike.h"

#include <cmath>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/sorting_group.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_object.h"
#include "farm/scene/ui_camera_zoom.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {

void SetBackKey(bool on) {
  EventBroadcast::Execute<IMainSceneEventHandler>([on](IMainSceneEventHandler& scene) { scene.SetIsCanBackKey(on); });
}

void Run(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

void AgDeliveryBike::Awake() {
  FindBikes();
  // Both bikes start hidden; a later PlayAni brings out the ones that are wanted.
  for (int i = 0; i < kBikeCount; ++i) SwitchObj(static_cast<BikeKind>(i), false);
  // Lower on the map draws over higher up, as the map objects do.
  if (engine::SortingGroup* group = GetComponent<engine::SortingGroup>()) {
    const FarmManager* farm = gameObject()->GetComponentInParent<FarmManager>();
    const float farmY = farm ? farm->transform().position().y : 0.0f;
    // The cast cuts toward zero: 12.7 gives 12 and -12.7 gives -12.
    group->SetSortingOrder(
        static_cast<int>(std::trunc((transform().position().y - farmY) * AgObject::OBJECT_SORTING_DEPTH)));
  }
}

void AgDeliveryBike::Start() { TakeCamera(); }

// Tried in Start and again when the zoom show begins, in case the farm had no camera to give at
// first. A camera once found is kept.
void AgDeliveryBike::TakeCamera() {
  if (cameraZoom) return;
  if (FarmManager* farm = gameObject()->GetComponentInParent<FarmManager>()) cameraZoom = farm->GetFarmCameraZoom();
}

void AgDeliveryBike::FindBikes() {
  if (found_) return;
  // Set before the search, so it runs once even if a bike is missing. A missing bike leaves empty
  // refs, which SwitchObj, IsOn and PlayRoutine tolerate.
  found_ = true;
  for (int i = 0; i < kBikeCount; ++i) {
    // Indices count from 0 and names from 1: index 0 is "obj_farm_bike_01".
    engine::Transform* bike = transform().Find("obj_farm_bike_0" + std::to_string(i + 1));
    if (!bike) continue;
    bikes[static_cast<size_t>(i)] = bike->gameObject();
    _ani[static_cast<size_t>(i)] = bike->gameObject()->GetComponent<engine::Animation>();
  }
}

void AgDeliveryBike::SwitchObj(BikeKind kind, bool isOn) {
  if (engine::GameObject* bike = bikes[static_cast<size_t>(Index(kind))].get()) bike->SetActive(isOn);
}

bool AgDeliveryBike::IsOn(BikeKind kind) const {
  const engine::GameObject* bike = bikes[static_cast<size_t>(Index(kind))].get();
  return bike && bike->activeSelf();
}

const std::string& AgDeliveryBike::ClipFor(int bike, BikeAniKind ani) const {
  const auto i = static_cast<size_t>(bike);
  switch (ani) {
    case BikeAniKind::FIRST_APPEAR: return aniNameBuild[i];
    case BikeAniKind::IN: return aniNameIn[i];
    case BikeAniKind::TOUCH: return aniNameTouch[i];
    case BikeAniKind::ACTION: return aniNameAction[i];
    // Serves IDLE; OFF never gets here, because PlayAni returns before choosing a clip.
    default: return aniNameIdle[i];
  }
}

void AgDeliveryBike::PlayAni(BikeKind kind, BikeAniKind ani, std::function<void()> onComplete) {
  FindBikes();
  const int i = Index(kind);
  const auto at = static_cast<size_t>(i);
  if (!IsOn(kind)) {
    // A tap must not bring out a bike that is away; other requests switch it on first. A refused
    // TOUCH returns without calling onComplete.
    if (ani == BikeAniKind::TOUCH) return;
    SwitchObj(kind, true);
  }
  bool backToIdle = false;
  switch (ani) {
    case BikeAniKind::IDLE:
    case BikeAniKind::FIRST_APPEAR:
    case BikeAniKind::IN: backToIdle = true; break;
    case BikeAniKind::TOUCH: {
      // Only an idle bike reacts, so a tap cannot cut short an arrival, a departure or an earlier
      // tap.
      if (_currentAni[at] != BikeAniKind::IDLE) return;
      backToIdle = true;
      const float now = engine::Time::time();
      // One tap reaches both bikes, and the gap keeps it to one sound. If the first bike sounds at
      // 10.0, the second at 10.0 is silent, and a tap at 10.6 sounds again. soundPlayed lets the
      // very first tap through at any time.
      if (!soundPlayed || now - soundPlayTime > kTapSoundGap) {
        soundPlayed = true;
        soundPlayTime = now;
        ui_kit::Effect(EFFECT::OBJ_POP);
      }
      break;
    }
    case BikeAniKind::ACTION: break;
    case BikeAniKind::OFF: SwitchObj(kind, false); break;
  }
  _currentAni[at] = ani;
  // Nothing plays on a hidden depot or a bike put away, but the caller hears the end at once: the
  // lobby keeps its side buttons hidden until it does.
  if (ani == BikeAniKind::OFF || !gameObject()->activeInHierarchy()) return Run(onComplete);
  // Stopping an unfinished clip also drops its pending onComplete.
  _aniPlayProces[at].Stop();
  if (ani == BikeAniKind::ACTION && riderActionEffect) {
    // Good for one departure: set it again before each ACTION that should have the camera show. A
    // request to a hidden depot returns above and leaves it set.
    riderActionEffect = false;
    ++zoomEffects;
    // The handle is not kept, so a new clip on the bike cannot stop the show before it unlocks the
    // controls.
    StartRoutine(ZoomEffectRoutine());
  }
  _aniPlayProces[at] = StartRoutine(PlayRoutine(i, ClipFor(i, ani), backToIdle, std::move(onComplete)));
}

engine::Routine AgDeliveryBike::PlayRoutine(int bike, std::string clip, bool backToIdle,
                                            std::function<void()> onComplete) {
  const auto at = static_cast<size_t>(bike);
  engine::Ref<engine::Animation> ani = _ani[at];
  // A clip the bike lacks ends at once.
  if (ani && ani->Play(clip))
    while (ani && ani->IsPlaying(clip)) co_await engine::NextFrame();
  // Runs before the return to idle, so CurrentAni still gives the finished clip inside the
  // callback.
  Run(onComplete);
  _aniPlayProces[at] = {};
  // After ACTION the bike keeps that state and refuses taps until another request changes it.
  if (!backToIdle) co_return;
  if (ani) ani->Play(aniNameIdle[at]);
  _currentAni[at] = BikeAniKind::IDLE;
}

void AgDeliveryBike::OnClick() {
  for (int i = 0; i < kBikeCount; ++i) PlayAni(static_cast<BikeKind>(i), BikeAniKind::TOUCH, {});
}

engine::Routine AgDeliveryBike::ZoomEffectRoutine() {
  TakeCamera();
  engine::Ref<UICameraZoom> camera = cameraZoom;
  // Touch, camera bounds, camera touch and the back key switch together; the camera is captured as
  // a Ref because the lambda is used again after the waits.
  auto lock = [camera](bool locked) {
    if (AppManager* app = AppManager::Instance()) app->SetIsTouchUsed(!locked);
    if (UICameraZoom* zoom = camera.get()) zoom->isBoundsCheck = zoom->IsCanTouch = !locked;
    SetBackKey(!locked);
  };
  lock(true);
  if (UICameraZoom* zoom = camera.get())
    zoom->SetCameraMoveZoom(kZoomEffectZoom, transform().position(), {}, kZoomEffectSeconds, engine::Ease::Linear);
  // The range below must match the number of entries here.
  static constexpr EFFECT kCycles[] = {EFFECT::DELIVERY_CYCLE_1, EFFECT::DELIVERY_CYCLE_2, EFFECT::DELIVERY_CYCLE_3};
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(kCycles[engine::Random::Range(0, 3)], AUDIO_MIXER_CHILD::Effect);
  // Counted from the start of the zoom: 0.7 s of moving in, then 2.3 s held close.
  co_await engine::Seconds(kZoomEffectHold);
  if (UICameraZoom* zoom = camera.get()) zoom->SetCameraZoomSize(1, false, {}, kZoomEffectSeconds, engine::Ease::InOutQuad);
  // The extra 0.01 s lets the zoom back finish before control returns.
  co_await engine::Seconds(kZoomEffectSeconds + 0.01f);
  lock(false);
}

CARDSTEAD_REGISTER(engine::Register<AgDeliveryBike>("AgDeliveryBike"));

}  // namespace cardstead
