/*
 * Turns scene names into build indices for additive loading, tracks particle effects until they
 * finish, and forwards animation calls to other objects as messages. A ParticleHelper is armed by
 * Play and polled in Update, which disarms it and reports once the particles are over; Stop
 * disarms it without reporting. The registrations at the end make the components known to the
 * engine by name.
 */
#include "foundation/engine_helpers.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/particles.h"

namespace cardstead {

// Callers treat a negative index as "no such scene" and then answer false or a null operation
// instead of loading.
int SceneHelper::IndexOf(const std::string& scene_name) {
  auto* manager = engine::SceneManager::current();
  return manager ? manager->BuildIndexOf(scene_name) : -1;
}

bool SceneHelper::IsActiveScene(int build_index) { return GetActiveSceneIndex() == build_index; }
int SceneHelper::GetActiveSceneIndex() { return GetActiveScene().buildIndex(); }
engine::Scene& SceneHelper::GetActiveScene() { return engine::SceneManager::GetActiveScene(); }

bool SceneHelper::LoadSceneAdd(const std::string& scene_name) {
  const int index = IndexOf(scene_name);
  return index >= 0 && LoadSceneAdd(index);
}

std::shared_ptr<engine::AsyncOperation> SceneHelper::LoadSceneAddAsync(const std::string& scene_name) {
  const int index = IndexOf(scene_name);
  return index >= 0 ? LoadSceneAddAsync(index) : nullptr;
}

engine::ParticleSystem* ParticleHelper::particle() const { return particle_.get(); }

ParticleHelper* ParticleHelper::Of(engine::GameObject* fx) {
  if (!fx) return nullptr;
  if (auto* helper = fx->GetComponent<ParticleHelper>()) return helper;
  return fx->AddComponent<ParticleHelper>();
}

void ParticleHelper::Awake() {
  // The cached transform doubles as an "already set up" mark, so a repeated Awake cannot stop an
  // effect that is playing.
  if (cacheTransform) return;
  cacheTransform = &transform();
  particle_ = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  if (auto* p = particle_.get()) p->playOnAwake = false;
  Stop(true);
}

// The stored callback survives a stop, so a later Play(bool) will report to it again.
void ParticleHelper::Stop(bool withChildren) {
  if (auto* p = particle_.get()) p->Stop(withChildren, /*clear=*/true);
  watch_ = false;
}

// The watch is armed even when there is no particle system; the next Update then reports
// completion, so a caller waiting for the callback is not left hanging.
void ParticleHelper::Play(bool withChildren) {
  watch_ = true;
  if (auto* p = particle_.get()) p->Play(withChildren);
}

void ParticleHelper::Play(bool withChildren, Callback _onComplete) {
  onComplete_ = std::move(_onComplete);
  Play(withChildren);
}

void ParticleHelper::Update() {
  if (!watch_) return;
  auto* p = particle_.get();
  if (p && p->isPlaying()) return;
  // Disarming comes before the callback so that a callback which calls Play again keeps its new
  // watch; clearing it afterwards would lose the second completion.
  watch_ = false;
  if (onComplete_) onComplete_(*this);
}

void AniMethod::AniMathodCall() {
  if (auto* target = targetObj.get(); target && !methodName.empty()) target->SendMessage(methodName);
}

// The second target and method pair is independent of the first; either call does nothing when its
// target is gone or its method name is empty.
void AniMethod::AniSubMathodCall() {
  if (auto* target = subTargetObj.get(); target && !subMethodName.empty()) target->SendMessage(subMethodName);
}

CARDSTEAD_REGISTER(engine::Register<ParticleHelper>("ParticleHelper"));
// The registered strings are separate from the C++ identifiers, so renaming a member does not
// rename what data refers to.
CARDSTEAD_REGISTER(engine::Register<AniMethod>("AniMethod")
                       .Field("targetObj", &AniMethod::targetObj)
                       .Field("methodName", &AniMethod::methodName)
                       .Field("subTargetObj", &AniMethod::subTargetObj)
                       .Field("subMethodName", &AniMethod::subMethodName)
                       .Method("AniMathodCall", &AniMethod::AniMathodCall)
                       .Method("AniSubMathodCall", &AniMethod::AniSubMathodCall));
CARDSTEAD_REGISTER(engine::Register<AnimationEvent>("AnimationEvent").Method("StartEvent", &AnimationEvent::StartEvent));
CARDSTEAD_REGISTER(engine::Register<Dummy>("Dummy"));

}  // namespace cardstead
