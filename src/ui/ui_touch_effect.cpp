/*
 * Spawns particles under touches from a small pool and runs a separate looping preview. Update
 * picks out touches that have just begun and sends them to ShowAt, which takes an inactive
 * instance from ReadyInstance, places it and lets PlayProc run it; PlayProc deactivates it at the
 * end, which is what makes it free again. SetTouchEffect swaps the design and empties the pool.
 * The preview has its own template, instance and routine and does not use the pool.
 */
#include "ui/ui_touch_effect.h"

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_root.h"
#include "foundation/resource_helper.h"

namespace cardstead {
namespace {
bool Playing(engine::GameObject* go) {
  auto* particles = go ? go->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
  return particles && particles->isPlaying();
}
}  // namespace

void UITouchEffect::Start() {
  cameraCache = engine::Camera::main();
  // current_table_id starts at -1, so even table 0 counts as a change here and gets loaded.
  SetTouchEffect(playerItems ? playerItems->currentTable : 0);
}

std::shared_ptr<const engine::Template> UITouchEffect::LoadEffect(int tableId) {
  const std::string name = effectNameOf ? effectNameOf(tableId) : std::string();
  // A null result is a valid state: ReadyInstance then makes nothing and touches show no particle.
  if (name.empty()) return nullptr;
  return ResourceHelper::GetTouchEffectObject(name);
}

engine::GameObject* UITouchEffect::EffectParent() {
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (t->gameObject()->GetComponent<engine::UIRoot>()) return gameObject();
  // Particles are drawn by the UI tree they sit in: outside one they would never show. Made on
  // first use, after the scene's own roots, so the popups keep the first root.
  if (!effectLayer_) {
    engine::GameObject* layer = engine::GameObject::Create("TouchEffectLayer", gameObject());
    layer->AddComponent<engine::UIRoot>();
    effectLayer_ = layer;
  }
  return effectLayer_.get();
}

void UITouchEffect::SetTouchEffect(int tableId) {
  if (tableId == current_table_id) return;
  current_table_id = tableId;
  effect_prefab = LoadEffect(tableId);
  // The pooled instances were made from the previous design. Their PlayProc routines notice that
  // the object is gone and end by themselves.
  AllOffTouchEffect();
}

void UITouchEffect::AllOffTouchEffect() {
  for (auto& e : touchEffectList)
    if (e) engine::Destroy(e.get());
  touchEffectList.clear();
}

void UITouchEffect::Update() {
  const auto& touches = engine::Input::touches();
  if (touches.size() >= 2) {
    // A finger already resting on the screen is not in its Began phase, so when a second one lands
    // just the new point gets a particle.
    for (const auto& t : touches)
      if (t.phase == engine::TouchPhase::Began) ShowAt(t.position);
    return;
  }
  if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) ShowAt(touches.front().position);
}

engine::GameObject* UITouchEffect::ReadyInstance() {
  for (auto& e : touchEffectList)
    if (e && !e->activeSelf()) return e.get();
  if (static_cast<int>(touchEffectList.size()) >= EFFECT_COUNT_MAX || !effect_prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(*effect_prefab, EffectParent());
  if (!made) return nullptr;
  // Inactive means free, so a new instance starts that way and PlayProc switches it on.
  made->SetActive(false);
  touchEffectList.emplace_back(made);
  return made;
}

void UITouchEffect::ShowAt(engine::Vector2 screenPoint) {
  engine::GameObject* instance = ReadyInstance();
  if (!instance) return;  // all five still play: this touch shows nothing
  // The particles draw with the UI, so the touch is placed in the UI's space, not the camera's.
  if (engine::UIRoot* root = engine::UIRoot::Find(instance)) {
    engine::Vector3 world = root->ScreenToWorld(screenPoint);
    world.z = 0;
    instance->transform().SetPosition(world);
  } else if (cameraCache) {
    engine::Vector3 world = cameraCache->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    world.z = 0;
    instance->transform().SetPosition(world);
  }
  StartRoutine(PlayProc(instance));
}

engine::Routine UITouchEffect::PlayProc(engine::Ref<engine::GameObject> instance) {
  instance->SetActive(true);
  if (auto* particles = instance->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
  co_await engine::NextFrame();
  while (instance && Playing(instance.get())) co_await engine::NextFrame();
  if (instance) instance->SetActive(false);
}

void UITouchEffect::SetPreviewTouchEffect(int tableId, engine::Vector3 position, float /*interval*/) {
  // The old preview goes first, so it also ends when the new design has no particle.
  StopPreviewTouchEffect();
  preview_effect_prefab = LoadEffect(tableId);
  if (!preview_effect_prefab) return;
  engine::GameObject* made = engine::Instantiate(*preview_effect_prefab, EffectParent());
  if (!made) return;
  made->transform().SetLocalScale(engine::Vector3::one());
  made->transform().SetPosition(position);
  // PreviewProc loops while this reference is set, so it must be assigned before the routine
  // starts.
  preview_Effect_tr = made;
  _previewProc = StartRoutine(PreviewProc(position));
}

engine::Routine UITouchEffect::PreviewProc(engine::Vector3 position) {
  // Each pass picks a new spot around the original position, not the last one, so the preview does
  // not drift: for x = 1 it stays between 0.9 and 1.11.
  const float minX = position.x - 0.1f, maxX = position.x + 0.11f;
  const float minY = position.y - 0.14f, maxY = position.y + 0.15f;
  while (preview_Effect_tr) {
    engine::GameObject* go = preview_Effect_tr.get();
    go->transform().SetPosition({engine::Random::Range(minX, maxX), engine::Random::Range(minY, maxY), 0});
    go->SetActive(true);
    if (auto* particles = go->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    co_await engine::NextFrame();
    while (preview_Effect_tr && Playing(preview_Effect_tr.get())) co_await engine::NextFrame();
    if (!preview_Effect_tr) break;
    preview_Effect_tr->SetActive(false);
    co_await engine::NextFrame();
  }
}

void UITouchEffect::StopPreviewTouchEffect() {
  // The routine is stopped before its object is destroyed, and the handle is cleared so a second
  // call does nothing.
  if (_previewProc) {
    StopRoutine(*_previewProc);
    _previewProc.reset();
  }
  if (preview_Effect_tr) {
    engine::Destroy(preview_Effect_tr.get());
    preview_Effect_tr = nullptr;
  }
}

CARDSTEAD_REGISTER(engine::Register<UITouchEffect>("UITouchEffect"));

}  // namespace cardstead
