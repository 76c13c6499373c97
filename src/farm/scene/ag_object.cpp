/*
 * Holds one farm object at one build step and shows the state of its product: none, growing or
 * complete. InitObject copies the table row and step and links the player's record; UIRefresh then
 * derives the state from that record, so code that changes the record calls it afterwards. While a
 * product grows, Update checks the clock about once a second and refreshes when the time is up.
 * The rest upgrades the step, plays the object's clips and works out its draw order.
 */
#include "farm/scene/ag_object.h"

#include <cmath>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_animation_clip.h"
#include "farm/pets/ag_pet_object.h"
#include "foundation/data_manager.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {
engine::GameObject* Child(engine::Transform& from, const char* path) {
  engine::Transform* t = from.Find(path);
  return t ? t->gameObject() : nullptr;
}

UserFarmData* Farm() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserFarm() : nullptr;
}

// The table's own row carries the record too, for everyone who asks the table.
void Attach(std::optional<ExportFarmObject>& row, const UserObjectInfo& info) {
  // The row here is a copy of the table's, so setting the record on one does not reach the other.
  if (row) row->SetUserObjectInfo(info);
  if (DataManager* data = DataManager::Instance())
    if (ExportFarmObject* table = row ? data->GetFarmObject(row->oid) : nullptr) table->SetUserObjectInfo(info);
}
}  // namespace

void AgObject::OnInit() {
  AgObjectBase::OnInit();
  farmTop = Child(transform(), "top");
  farmRoot = Child(transform(), "Root");
  depthFixer = gameObject()->GetComponent<AgObjectDepthFixer>();
  engine::GameObject* root = farmRoot.get();
  // Without a Root child the object gets no pets, collider or animation clip, and its shows then
  // end at once through PlayClip.
  if (!root) return;
  petRoot = Child(root->transform(), "pet");
  if (engine::GameObject* pet = petRoot.get()) {
    pet->SetActive(false);
    // Pets the template was saved with are not this player's.
    if (engine::Transform* holder = pet->transform().Find("root"))
      for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
  }
  farmAniClip = gameObject()->GetComponent<AgAnimationClip>();
  objectCollider = root->GetComponent<engine::BoxCollider2D>();
  // Only objects that list pet clips get a pet. Storing it in petObejct is what lets the base
  // class pass the farm manager and animation switch on to it.
  if (!petsAniClip.empty()) {
    AgPetObject* pet = gameObject()->AddComponent<AgPetObject>();
    pet->SetOwner(this);
    pet->InitPetObject();
    pet->SetAnimationClip(petsAniClip);
    petObejct = pet;
  }
}

UserObjectInfo* AgObject::userObjectInfo() const {
  // The record is looked up on each call instead of being kept as a pointer, and the result is
  // null until InitObject has found one.
  UserFarmData* farm = hasRecord_ ? Farm() : nullptr;
  return farm ? farm->GetObjectData(objectOid, false) : nullptr;
}

void AgObject::InitObject(const ExportFarmStep& export_step) {
  DataManager* data = DataManager::Instance();
  const ExportFarmObject* row = data ? data->GetFarmObject(export_step.oid) : nullptr;
  InitObject(row ? std::optional<ExportFarmObject>(*row) : std::nullopt, export_step);
}

void AgObject::InitObject(const std::optional<ExportFarmObject>& export_object, const ExportFarmStep& export_step) {
  // This can run before Awake, and the child references must exist first; if set-up is already
  // done the call does nothing.
  Init();
  farmObjectData = export_object;
  farmStepData = export_step;
  // An object reused for another step drops its old skin, so ObjectName goes back to the step's
  // name.
  farmSkinData.reset();
  objectId = export_step.id;
  objectOid = export_step.oid;
  objectStep = export_step.step;
  UserFarmData* farm = Farm();
  const UserObjectInfo* info = farm ? farm->GetObjectData(objectOid, true) : nullptr;
  // Must be set before UIRefresh, since userObjectInfo returns null without it.
  hasRecord_ = info != nullptr;
  if (info) Attach(farmObjectData, *info);
  UIRefresh();
}

void AgObject::UIRefresh() {
  const UserObjectInfo* info = userObjectInfo();
  // Only the object whose step equals the record's can show a product: with the record at step 2,
  // the objects for steps 1 and 3 stay at None.
  if (farmStepData && info && objectStep > 0 && objectStep == info->step) {
    if (info->HasProduct()) {
      // Start in ticks plus length in minutes: a ctime of 90 ends 90 * kTicksPerMinute after
      // btime. The cast comes before the multiplication so that the product is computed in 64
      // bits.
      productCompleteTicks = info->btime + static_cast<int64_t>(info->ctime) * kTicksPerMinute;
      // A product ending exactly now is ready.
      if (AppManager::NowUTC() < productCompleteTicks) {
        SetStatus(ObjectState::Cultivate);
        UpdateTime();
      } else {
        SetStatus(ObjectState::Complete);
      }
      return;
    }
    productCompleteTicks = 0;
  }
  SetStatus(ObjectState::None);
}

void AgObject::SetStatus(ObjectState state) {
  const ObjectState previous = objectState;
  objectState = state;
  ticking_ = state == ObjectState::Cultivate;
  // The farm hears only of real changes, and after the new state is stored, so it can read
  // objectState. Repeated refreshes stay silent.
  if (state != previous)
    if (FarmManager* farm = farmManager.get()) farm->OnObjectStateChange(this);
}

void AgObject::Update() {
  if (!ticking_) return;
  if (objectState != ObjectState::Cultivate) {
    ticking_ = false;
    return;
  }
  // Unscaled time, so slowing or pausing the game's time scale does not delay the check.
  fs -= engine::Time::unscaledDeltaTime();
  if (fs > 0) return;
  fs = 1;
  UpdateTime();
}

bool AgObject::UpdateTime() {
  // Uses the same boundary as UIRefresh: with an end at 1000, a clock of 999 leaves 1 tick and
  // still grows, while 1000 leaves 0 and refreshes to Complete. Agreeing on it keeps the two
  // methods from calling each other endlessly.
  if (productCompleteTicks < 1 || productCompleteTicks - AppManager::NowUTC() < 1) {
    UIRefresh();
    return false;
  }
  return true;
}

void AgObject::ResetProductTime() {
  if (UserObjectInfo* info = userObjectInfo()) info->SetProductInfo(AppManager::NowUTC(), 0, 0);
  UIRefresh();
}

void AgObject::SetProductRandomTime() {
  UserObjectInfo* info = userObjectInfo();
  // Both limits must be above zero; otherwise the step yields nothing and the record keeps its
  // times.
  if (info && farmStepData && farmStepData->cmin > 0 && farmStepData->cmax > 0) {
    // Minutes first, then coins: as call arguments the compiler picks the order of the two draws,
    // and a seeded run would differ between GCC and Clang builds.
    const int32_t minutes = ExportFarmStep::GetProductRandomTime();
    const int32_t coins = farmStepData->GetProductRandomCoin();
    info->SetProductInfo(AppManager::NowUTC(), minutes, coins);
  }
  UIRefresh();
}

CError AgObject::BuildUpgrade(std::function<void()> onComplete) {
  // All three are checked before anything changes, so a failed upgrade leaves the record as it was
  // and onComplete is not called.
  if (!userObjectInfo() || !farmObjectData || !farmStepData) return CError(false, 1, std::nullopt);
  // The record changes before the show starts: a show with nothing to play ends at once, and its
  // completion may save.
  userObjectInfo()->SetBuildStep(farmStepData->step);
  // The previous step's product must not carry over to the new step.
  ResetProductTime();
  if (const UserObjectInfo* info = userObjectInfo()) Attach(farmObjectData, *info);
  UIRefresh();
  PlayBuildAnimation(std::move(onComplete));
  // Success means the step was recorded; the show may still be playing, and onComplete tells when
  // it ends.
  return CError::Success(CError::SUCCESS_CODE);
}

void AgObject::PlayClip(int clipType, std::function<void()> onComplete) {
  if (AgAnimationClip* clip = farmAniClip.get()) {
    clip->PlayAnimationClip(static_cast<AgAnimationType::CLIP_TYPE>(clipType), std::move(onComplete));
  } else {
    // Nothing to play: whoever waits for the show goes on now.
    engine::Log::Warning("AgObject " + gameObject()->name() + ": no animation clip; its show ends at once");
    // Runs inside this call, so a caller must have its own state ready before asking for a show.
    if (onComplete) onComplete();
  }
  ui_kit::Effect(EFFECT::OBJ_POP);
}

void AgObject::PlayBuildAnimation(std::function<void()> onComplete) {
  PlayClip(static_cast<int>(AgAnimationType::CLIP_TYPE::BUILD), std::move(onComplete));
}
void AgObject::PlayTouchAnimation(std::function<void()> onComplete) {
  PlayClip(static_cast<int>(AgAnimationType::CLIP_TYPE::TOUCH), std::move(onComplete));
}
void AgObject::PlayChangeAnimation(std::function<void()> onComplete) {
  PlayClip(static_cast<int>(AgAnimationType::CLIP_TYPE::CHANGE), std::move(onComplete));
}

void AgObject::PlaySoundContruction() {
  const float now = engine::Time::unscaledTime();
  // A negative start time means it has not played yet; otherwise requests inside the interval are
  // dropped, so several builders do not stack the sound.
  if (sound_start_time >= 0 && now - sound_start_time < kConstructionSoundSeconds) return;
  sound_start_time = now;
  ui_kit::Effect(EFFECT::UNDER_CONTRUCTION);
}

void AgObject::SetActiveAnimation(bool isEnable) {
  AgObjectBase::SetActiveAnimation(isEnable);
  if (engine::Animator* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(isEnable);
  if (engine::GameObject* figure = character.get()) figure->SetActive(isEnable);
}

void AgObject::SetSortingGroupOrder() {
  // A depth fixer's value replaces the computed order, wherever the object stands.
  if (const AgObjectDepthFixer* fixer = depthFixer.get()) return SetSortingGroupOrder(fixer->FixDepth);
  // Lower on the map draws over higher up.
  const float baseY = RootTransform().position().y;
  const FarmManager* farm = farmManager.get();
  const float farmY = farm ? farm->transform().position().y : 0.0f;
  // Measured from the farm's own height, so moving the whole farm keeps the order. The fraction is
  // cut toward zero, so objects very close in height can share one order.
  SetSortingGroupOrder(static_cast<int>(std::trunc((baseY - farmY) * OBJECT_SORTING_DEPTH)));
}

const engine::Transform& AgObject::RootTransform() const {
  const engine::GameObject* root = farmRoot.get();
  return root ? root->transform() : transform();
}

engine::Vector3 AgObject::TopPosition() const {
  // Objects without a "top" child use their own position, so this always gives a usable point.
  const engine::GameObject* top = farmTop.get();
  return (top ? top->transform() : transform()).position();
}

void AgObject::SetVisible(bool is_visible) { gameObject()->SetActive(is_visible); }

std::optional<std::string> AgObject::ObjectName() const {
  // A skin counts only with an id above zero; otherwise the step's name is used, and with no step
  // either there is no name.
  if (farmSkinData && farmSkinData->id > 0) return farmSkinData->GetSkinName(false);
  if (farmStepData) return farmStepData->Name();
  return std::nullopt;
}

bool AgObject::IsPlayingClip() const {
  const AgAnimationClip* clip = farmAniClip.get();
  return clip && clip->IsPlaying();
}

CARDSTEAD_REGISTER(engine::Register<AgObjectDepthFixer>("AgObjectDepthFixer").Field("FixDepth", &AgObjectDepthFixer::FixDepth));
CARDSTEAD_REGISTER(engine::Register<AgObject>("AgObject")
                       .Field("objectId",
                              [](AgObject& o, const nlohmann::json& j) {
                                // A value that is not an int leaves objectId unchanged.
                                if (auto v = engine::IntegerOf<int>(j)) o.objectId = *v;
                              })
                       .Field("farmUnlocked", &AgObject::farmUnlocked)
                       .Field("character", &AgObject::character)
                       .Field("petsAniClip", &AgObject::petsAniClip));

}  // namespace cardstead
