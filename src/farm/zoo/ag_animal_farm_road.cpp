/*
 * Runs the road into the zoo zone on the farm map: the fade-in of its path, a short-lived talk
 * board above it, and a marker whose tap leads through a help popup to the horse farm. Start
 * decides whether the fade is needed, and taps count only once openComplete is true. The board is
 * borrowed from the object pool, and ui_talkbox is both its handle and the sign that one is
 * already up. Road and marker both take their place on screen through PlaceOverFarmPoint.
 */
#include "farm/zoo/ag_animal_farm_road.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "farm/farm_manager.h"
#include "farm/hub/farm_hub_lobby.h"
#include "farm/scene/ag_base.h"
#include "farm/scene/ag_object.h"
#include "foundation/foundation_tables.h"
#include "ui/sprite_render_alpha.h"
#include "ui/ui_popup_push.h"
#include "ui/ui_talkbox_text.h"

namespace cardstead {

namespace {
constexpr const char* kTalkboxPool = "CTalkboxText";
constexpr int kRoadObject = FarmManager::ZOO_PATH_OBJECT_ID;
}  // namespace

void AgAnimalFarmRoad::Start() {
  farm = FarmManager::Instance();
  FarmManager* f = farm.get();
  if (f)
    if (AgObject* road = f->GetFarmObject(kRoadObject)) transCache = road->gameObject();
  openComplete = true;
  if (!f || f->ZooPathOn) return;
  // A path that is already on leaves openComplete true, so taps work at once. Here it stays false
  // until FadeInPath has finished, and OnClick does nothing meanwhile.
  openComplete = false;
  if (engine::GameObject* piece = f->GetUnlockBackground(kRoadObject)) path = piece->GetComponent<SpriteRenderAlpha>();
  StartRoutine(FadeInPath(kFadeSeconds));
}

// The farm and path references are read again after each wait, because either may be gone by then.
// A missing path does not stop the routine, which still has to give touch and camera control back.
engine::Routine AgAnimalFarmRoad::FadeInPath(float duration) {
  co_await engine::Seconds(1.0f);
  FarmManager* f = farm.get();
  engine::GameObject* piece = f ? f->GetUnlockBackground(kRoadObject) : nullptr;
  // Alpha drops to 0 before the piece is activated, or the path could show at full strength first.
  if (SpriteRenderAlpha* a = path.get()) a->alpha = 0;
  if (piece) piece->SetActive(true);
  float t = 0;
  while (t <= 1) {
    co_await engine::NextFrame();
    // Adds the part of the fade this frame covers: with 0.02 s per frame and a duration of 1 s, t
    // grows by 0.02. The last step can overshoot 1, hence the clamp.
    t += engine::Time::deltaTime() / duration;
    if (SpriteRenderAlpha* a = path.get()) a->alpha = std::clamp(t, 0.0f, 1.0f);
  }
  if (SpriteRenderAlpha* a = path.get()) a->alpha = 1;
  if ((f = farm.get()))
    if (UICameraZoom* zoom = f->GetFarmCameraZoom()) zoom->isBoundsCheck = zoom->IsCanTouch = true;
  if (AppManager* app = AppManager::Instance()) app->SetIsTouchUsed(true);
  if (f && f->lastBuildID >= kOpeningQuest) {
    // The board waits for the popups the build left open to close, so it is never lost.
    while (UIPopupBase::PopupCount() > 0) co_await engine::NextFrame();
    co_await engine::Seconds(0.5f);
  }
  openComplete = true;
  ShowBoard();
}

void AgAnimalFarmRoad::OnClick() {
  if (openComplete) ShowBoard();
}

bool AgAnimalFarmRoad::ShowBoard() {
  if (ui_talkbox) return false;
  FarmManager* f = farm ? farm.get() : FarmManager::Instance();
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  engine::GameObject* root = f ? f->transUIRoot.get() : nullptr;
  if (!pool || !root) return false;
  CTalkboxText* box = pool->GetObject<CTalkboxText>(kTalkboxPool, &root->transform());
  if (!box) return false;
  box->gameObject()->SetLayer(root->layer());
  box->gameObject()->SetActive(true);
  box->Init();
  box->SetText(FillArgs(FoundationTables::GameText().TextOrKey("farmzone_msg"), {std::to_string(kOpeningQuest)}));
  ui_talkbox = box;
  engine::Transform* t = &box->transform();
  auto scaleX = [t] { return t->localScale().x; };
  auto setScaleX = [t](float x) {
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale({x, s.y, s.z});
  };
  setScaleX(0);
  engine::Ref<AgAnimalFarmRoad> self(this);
  engine::Ref<CTalkboxText> shown(box);
  // Only x is scaled, so the board unfolds sideways: 0.25 s out, 2 s held and 0.25 s back, 2.5 s
  // in all. The callback holds Refs because road or box may be destroyed before it runs.
  sequence = engine::Tweens::Sequence();
  sequence.Append(engine::Tweens::To(scaleX, setScaleX, 1.0f, kBoardIn).SetEase(engine::Ease::OutBack))
      .AppendInterval(kBoardHold)
      .Append(engine::Tweens::To(scaleX, setScaleX, 0.0f, kBoardIn).SetEase(engine::Ease::InBack))
      .AppendCallback([self, shown] {
        if (CTalkboxText* b = shown.get())
          if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(kTalkboxPool, b->gameObject());
        // Clearing the handle lets the next tap open a board again.
        if (self) self->ui_talkbox = nullptr;
      })
      .SetTarget(box->gameObject());
  OnChangePosition();
  return true;
}

// Runs in each LateUpdate, so the board keeps to the road while the view moves. The margin goes
// through TransformPoint, which makes it an offset in the road's local space.
bool AgAnimalFarmRoad::OnChangePosition() {
  CTalkboxText* box = ui_talkbox.get();
  engine::GameObject* road = transCache ? transCache.get() : gameObject();
  if (!box || !road) return false;
  return PlaceOverFarmPoint(farm.get(), box->transform(), road->transform().TransformPoint(margin));
}

void AgAnimalFarmPanel::init() {
  farmManager = FarmManager::Instance();
  if (engine::Transform* f = transform().Find("Finger")) {
    finger = f->gameObject();
    finger->SetActive(true);
  }
  ag_object = farmManager ? farmManager->GetFarmObject(FarmManager::ZOO_PATH_OBJECT_ID) : nullptr;
  // Drops any earlier handler, so an owner has to set onClick after init, which Awake also runs.
  onClick = nullptr;
  OnChangePosition();
}

bool AgAnimalFarmPanel::OnChangePosition() {
  AgObject* object = ag_object.get();
  if (!object || !farmManager) {
    transform().SetPosition({999, 999, 999});
    return false;
  }
  return PlaceOverFarmPoint(farmManager.get(), transform(), object->TopPosition());
}

void AgAnimalFarmPanel::OnClick() {
  FarmManager* farm = farmManager.get();
  if (!farm || UIPopupBase::PopupCount() > 0 || farm->lastBuildID <= 25) return;
  if (onClick) onClick();
  if (finger) finger->SetActive(false);
  farm->ExecuteBuildEventObject(
      30002,
      [] {
        UIPopupBase* help = PushAppPopup<UIPopupBase>("ui_popup_zoo_help");
        if (!help) return;
        help->onPopupMessage = [](UIPopupBase* p) {
          UIPopupBase::Pop(p);
          if (IFarmHubLobby* lobby = FarmHubLobby()) lobby->OnClickAnimalFarm(AnimalType::HORSE, ZOO_STATE::NONE);
        };
      },
      true);
}

// When the shrink ends, comp is called even if the panel itself is gone.
void AgAnimalFarmPanel::ClosePanel(std::function<void()> comp) {
  engine::Ref<AgAnimalFarmPanel> self(this);
  engine::Tweens::DOScale(transform(), 0.0f, 0.2f).OnComplete([self, comp = std::move(comp)] {
    if (self) self->gameObject()->SetActive(false);
    if (comp) comp();
  });
}

CARDSTEAD_REGISTER(engine::Register<AgAnimalFarmRoad>("AgAnimalFarmRoad"));
CARDSTEAD_REGISTER(engine::Register<AgAnimalFarmPanel>("AgAnimalFarmPanel"));

}  // namespace cardstead
