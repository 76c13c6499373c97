/*
 * Runs one pet at a time through a place on the farm map, as a small state machine driven by
 * Update. A walk request only stores the row and enables the component; Update then counts down
 * the delay, loads the model, samples the route clip each frame and finally reports to the farm
 * manager, which may send the next pet to the same place. The arrival action is a routine that
 * shares the same model, route and flags, and isAction keeps Update from ending the walk under it.
 * StopPetAnimation is the common way back to idle. Lanes build such a place for themselves when
 * they are initialised.
 */
#include "farm/pets/ag_pet_object.h"

#include <algorithm>
#include <cmath>

#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "ui/sprite_render_alpha.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {

engine::GameObject* PetChildAt(engine::Transform& from, const std::string& path) {
  engine::Transform* t = from.Find(path);
  return t ? t->gameObject() : nullptr;
}

void PetClearChildren(engine::GameObject* parent) {
  if (!parent) return;
  engine::Transform& t = parent->transform();
  // Goes from the last child to the first, so the indexes still to visit stay right even if a
  // child leaves the list when destroyed.
  for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
}

}  // namespace

void AgPetObject::SetFarmManager(FarmManager* farm) { farmManager = farm; }

// References that were already handed over are kept, so a lane can supply its own nodes first. The
// component ends up disabled, and Update does not run until a walk is requested.
void AgPetObject::InitPetObject(const std::string& prefix) {
  if (!_petObjTrans) _petObjTrans = PetChildAt(transform(), prefix + "pet");
  if (!_petRootTrans) _petRootTrans = PetChildAt(transform(), prefix + "pet/root");
  if (engine::GameObject* holder = _petObjTrans.get()) holder->SetActive(false);
  SetEnabled(false);
}

void AgPetObject::SetAnimationClip(const std::string& clip) {
  petsAniClip = clip;
  engine::Resources* resources = engine::Resources::current();
  routeClip_ = resources && !clip.empty() ? resources->Load<engine::AnimationClip>("Animations/" + clip) : nullptr;
  if (!routeClip_ && !clip.empty()) engine::Log::Warning("farm: no pet route clip " + clip + "; the place stays empty");
}

bool AgPetObject::PlayPetAnimation(int32_t pet_id, float delay) {
  const DataManager* data = DataManager::Instance();
  return PlayPetAnimation(data ? data->GetFarmPetsById(pet_id) : nullptr, delay);
}

// A busy or switched-off place refuses the request and keeps its current state. The row is copied,
// so the pointer need not outlive the call. No model is loaded yet: petId and isPlaying are set at
// once, which already marks both the pet and the place as taken during the delay.
bool AgPetObject::PlayPetAnimation(const ExportFarmPets* pet, float delay) {
  if (!isAcive || isPlaying || !pet || !_petRootTrans) return false;
  FarmPets = *pet;
  petId = pet->id;
  petDelay = delay;
  isPlaying = true;
  SetEnabled(true);
  return true;
}

engine::GameObject* AgPetObject::LoadPetObject(const ExportFarmPets* pet, bool play_sound) {
  if (!pet) return nullptr;
  const std::shared_ptr<const engine::Template> prefab =
      pet->res.empty() ? nullptr : ResourceHelper::LoadAssetPrefab(pet->res);
  engine::GameObject* root = _petRootTrans.get();
  // Everything that can be checked beforehand is checked before the old model is cleared, so a
  // missing template leaves the root as it was.
  if (!prefab || !root) return nullptr;
  PetClearChildren(root);
  engine::GameObject* made = engine::Instantiate(*prefab, root);
  if (!made) return nullptr;
  engine::Transform& t = made->transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalEulerAngles({0, 0, 0});
  t.SetLocalScale({1, 1, 1});
  SetLayerDeep(t, root->layer());
  model_ = made;
  const FarmManager* farm = farmManager.get();
  // No voice while the farm is hidden. Otherwise play_sound forces it, and an ordinary walk plays
  // it about half the time.
  if (farm && farm->isVisible && (play_sound || engine::Random::value() > 0.5f)) PlayVoice(pet->id);
  if (engine::GameObject* holder = _petObjTrans.get()) {
    holder->SetActive(true);
    if (!renderAlphaGroup) {
      SpriteRenderAlphaGroup* group = holder->GetComponent<SpriteRenderAlphaGroup>();
      renderAlphaGroup = group ? group : holder->AddComponent<SpriteRenderAlphaGroup>();
    }
    // The model came after the group last gathered its sprites.
    if (SpriteRenderAlphaGroup* group = renderAlphaGroup.get()) {
      group->SetEnabled(false);
      group->SetEnabled(true);
    }
  }
  // Samples the clip at time 0 straight away, so the new model starts at the beginning of the
  // route and not where the last walk ended.
  StartRoute(0, 1);
  isLoad = true;
  return made;
}

// Pets with other ids are silent.
void AgPetObject::PlayVoice(int32_t id) {
  EFFECT voice{};
  switch (id) {
    case 1: voice = EFFECT::SAM_DOG; break;
    case 2: voice = EFFECT::LARRY_PIG; break;
    case 3: voice = EFFECT::ROYCE_CAT; break;
    case 8: voice = EFFECT::DAISY_DUCK; break;
    default: return;
  }
  ui_kit::Effect(voice);
}

// Without a clip the route never counts as playing, so an ordinary walk ends on the Update after
// its model was placed.
void AgPetObject::StartRoute(float from, float speed) {
  animationTime = from;
  routeSpeed = speed;
  routePlaying = routeClip_ != nullptr;
  SampleRoute();
}

void AgPetObject::SampleRoute() {
  if (routeClip_) routeClip_->SampleAnimation(*gameObject(), animationTime);
}

// Returns the place to idle and can be called at any time, also when nothing runs. FarmPets is
// kept on purpose of the order in OnCompleteAnimation, which tests it after this call.
void AgPetObject::StopPetAnimation() {
  SetEnabled(false);
  isPlaying = isLoad = routePlaying = isAction = false;
  petId = 0;
  petDelay = 0;
  animationTime = 0;
  if (engine::GameObject* holder = _petObjTrans.get()) holder->SetActive(false);
  PetClearChildren(_petRootTrans.get());
  model_ = nullptr;
}

// Stops first, so the place is already free when the farm looks for somewhere to send the next
// pet. The farm call comes last because it may start a new walk on this very object.
void AgPetObject::OnCompleteAnimation() {
  StopPetAnimation();
  FarmManager* farm = farmManager.get();
  if (farm && FarmPets) farm->OnPetAnimationComplete(owner.get());
}

void AgPetObject::Update() {
  const float dt = engine::Time::deltaTime();
  if (routePlaying && routeClip_) {
    animationTime += dt * routeSpeed;
    if (animationTime >= routeClip_->length) {
      // Clamps to the end so the last pose is sampled exactly: at 3.99 s of a 4 s clip, a 0.02 s
      // frame lands on 4.00, not 4.01.
      animationTime = routeClip_->length;
      routePlaying = false;
    }
    SampleRoute();
  }
  // The route above still advances during the arrival action, but ending the walk is left to
  // PlayActionPet.
  if (isAction) return;
  if (isPlaying && !isLoad) {
    petDelay -= dt;
    // With a delay of 0.05 and frames of 0.02 the model loads on the third Update, when the value
    // drops to -0.01. A delay of 0 loads on the first.
    if (petDelay > 0) return;
    petDelay = 0;
    // A model that does not load ends the walk, so the place is free again.
    if (LoadPetObject(FarmPets ? &*FarmPets : nullptr, false)) return;
  }
  if (isPlaying && isLoad && routePlaying) return;
  OnCompleteAnimation();
}

// The clip name is taken by value because the routine outlives the call. The component may be
// destroyed during any wait, so self is tested after each one before a member is touched.
engine::Routine AgPetObject::PlayActionPet(int32_t pet_id, std::string clip) {
  engine::Ref<AgPetObject> self(this);
  StopPetAnimation();
  const DataManager* data = DataManager::Instance();
  const ExportFarmPets* row = data ? data->GetFarmPetsById(pet_id) : nullptr;
  if (!row || !_petRootTrans) co_return;
  FarmPets = *row;
  petId = row->id;
  isPlaying = isAction = true;
  SetEnabled(true);
  engine::GameObject* made = LoadPetObject(row, true);
  // Set after LoadPetObject, which starts the route at speed 1. At 1.2 for 4.24 s the run covers
  // at most about 5.09 s of the clip; a longer clip is frozen there by the lines after the wait.
  routeSpeed = kActionRunSpeed;
  co_await engine::Seconds(kActionRunSeconds);
  if (!self) co_return;

  routeSpeed = 1;
  routePlaying = false;
  engine::GameObject* holder = _petObjTrans.get();
  engine::Vector3 holderScale = holder ? holder->transform().localScale() : engine::Vector3{1, 1, 1};
  // Turning about the upright axis is a mirror on a flat map.
  if (holder && FarmPets->type == PET_TYPE::FARM)
    holder->transform().SetLocalScale({-holderScale.x, holderScale.y, holderScale.z});
  // The model may have gone during the run. The action clip is then skipped, but the fade and the
  // clean-up still happen.
  if (engine::GameObject* model = made && model_ ? model_.get() : nullptr) {
    engine::Animation* animation = model->GetComponent<engine::Animation>();
    if (!animation) animation = model->AddComponent<engine::Animation>();
    if (animation->GetClip(clip) || animation->AddClip(std::string_view(clip))) animation->Play(clip);
    co_await engine::Seconds(kActionClipSeconds);
    if (!self) co_return;
  }

  SpriteRenderAlphaGroup* group = renderAlphaGroup.get();
  const float from = group ? group->alpha : 1.0f;
  co_await engine::Seconds(kFadeDelay);
  for (float t = 0; self && t < kFadeSeconds; t += engine::Time::deltaTime()) {
    // Fades in a straight line from the alpha it found: starting at 1, after 0.15 of 0.3 s it is
    // 0.5. The group is fetched again each frame because it can disappear between frames.
    if ((group = renderAlphaGroup.get())) group->alpha = from * (1 - t / kFadeSeconds);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  if ((group = renderAlphaGroup.get())) group->alpha = 0;

  // Scale and alpha belong to the holder, which the next walk uses again; left alone, the next pet
  // would be mirrored or invisible. No wait separates this from the stop that hides the holder, so
  // the full alpha does not flash up.
  if ((holder = _petObjTrans.get())) holder->transform().SetLocalScale(holderScale);
  if ((group = renderAlphaGroup.get())) group->alpha = 1;
  StopPetAnimation();
}

void AgPetObject::PlayActionPet_Test(std::string clip) {
  const DataManager* data = DataManager::Instance();
  const FarmManager* farm = farmManager.get();
  if (!data || !farm) return;
  for (int32_t id : farm->hasPetIdList)
    if (data->GetFarmPetsById(id)) {
      // Moving the clip inside the loop is fine because the method returns right after the first
      // match.
      StartRoutine(PlayActionPet(id, std::move(clip)));
      return;
    }
}

void AgPetRoute::OnInit() {
  AgObjectBase::OnInit();
  if (!_petObject) _petObject = PetChildAt(transform(), "pet");
  if (!_petRoot) _petRoot = PetChildAt(transform(), "pet/root");
  if (engine::GameObject* holder = _petObject.get()) holder->SetActive(false);
  // A lane without a clip gets no AgPetObject, so the farm's free-place test never picks it.
  if (_petAniClip.empty()) return;
  AgPetObject* pet = gameObject()->AddComponent<AgPetObject>();
  pet->SetOwner(this);
  // The nodes must be handed over before InitPetObject, which would otherwise search for them
  // itself.
  pet->_petObjTrans = _petObject;
  pet->_petRootTrans = _petRoot;
  pet->InitPetObject("");
  pet->SetAnimationClip(_petAniClip);
  petObejct = pet;
}

void AgPetRoute::SetSortingFromFarm(const engine::Transform& farm) {
  // Lower on the map gives a higher order. A lane 1.5 below the farm gets 150; one 1.256 above
  // gets -125.6, cut to -125.
  SetSortingGroupOrder(static_cast<int>((transform().position().y - farm.position().y) * -100.0f));
}

CARDSTEAD_REGISTER(engine::Register<AgPetRoute>("AgPetRoute").Field("_petAniClip", &AgPetRoute::_petAniClip));

}  // namespace cardstead
