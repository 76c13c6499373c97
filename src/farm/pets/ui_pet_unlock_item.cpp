/*
 * Shows one pet's figure and restyles it as the row scrolls. SetData swaps the figure in under the
 * anchor found by Awake and collects its body widgets; Update then measures the distance to the
 * row's centre and ApplyCentreDistance turns it into scale, grey and glow. ShowPlay is separate: a
 * routine the popup starts for the opening animation.
 */
#include "farm/pets/ui_pet_unlock_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_panel.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"

namespace cardstead {

void UIPetUnlockItem::Awake() {
  engine::Transform& t = transform();
  anchor = Node(t, "anchor");
  fxOpen = Node(t, "fx_open");
  fxGlow = Node(t, "fx_glow");
  showAni = gameObject()->GetComponent<engine::Animation>();
}

void UIPetUnlockItem::SetData(const ExportFarmPets& row) {
  data = row;
  // SetData can run again on the same item, so the previous figure and the references to its
  // widgets go before the new one loads.
  if (figure) engine::Destroy(figure.get());
  figure = nullptr;
  bodySprites.clear();
  std::shared_ptr<const engine::Template> source = ResourceHelper::LoadAssetPrefab(row.res_ui);
  // A figure that does not load leaves the slot empty; the notice still names the pet.
  if (!source || !anchor) return;
  engine::GameObject* made = engine::Instantiate(*source, anchor.get());
  if (!made) return;
  made->transform().SetLocalPosition({0, 0, 0});
  figure = made;
  if (engine::GameObject* body = Node(made->transform(), "body"))
    for (engine::UIWidget* w : body->GetComponentsInChildren<engine::UIWidget>(true)) bodySprites.emplace_back(w);
}

engine::Routine UIPetUnlockItem::ShowPlay(int index) {
  if (index == 0 && fxOpen)
    if (auto* fx = fxOpen->GetComponent<engine::ParticleSystem>()) fx->Play();
  engine::Animation* ani = showAni.get();
  if (!ani || !ani->Play()) co_return;
  // The animation may be destroyed while the routine is suspended, so it is checked again after
  // each frame.
  engine::Ref<engine::Animation> keep(ani);
  while (keep && keep->isPlaying()) co_await engine::NextFrame();
}

void UIPetUnlockItem::ApplyCentreDistance(float distance) {
  // Worked example: 160 units from the centre is a distance of 0.25, so s is 0.75, t is 0.1 / 0.35
  // or about 0.29, and grey is about 0.64. From 0.35 (224 units) outwards the item stays at
  // minScale and half brightness.
  const float s = std::clamp(1.0f - distance, minScale, 1.0f);
  transform().SetLocalScale({s, s, 1});
  const float t = std::clamp((s - minScale) / (1.0f - minScale), 0.0f, 1.0f);
  const float grey = 0.5f + 0.5f * t;
  for (auto& sprite : bodySprites)
    if (sprite) sprite->color = engine::Color{grey, grey, grey, 1};
  engine::GameObject* glow = fxGlow.get();
  if (!glow) return;
  // The glow starts within 0.1 of the centre (64 units) and stops only at full shrink; between the
  // two it keeps its state, so small movements do not restart the particles.
  if (s >= 0.9f && !glow->activeSelf()) {
    glow->SetActive(true);
    if (auto* fx = glow->GetComponent<engine::ParticleSystem>()) fx->Play();
  } else if (s <= minScale && glow->activeSelf()) {
    glow->SetActive(false);
  }
}

void UIPetUnlockItem::Update() {
  engine::Transform* parent = transform().parent();
  engine::Transform* centre = parent ? parent->parent() : nullptr;
  if (!centre) return;
  // The list scrolls by moving its panel, so its centre is the panel's clip centre.
  engine::Vector3 b = centre->position();
  if (auto* panel = centre->gameObject()->GetComponent<engine::UIPanel>()) {
    const engine::UIClipRegion clip = panel->finalClipRegion();
    b.x += clip.x;
    b.y += clip.y;
  }
  const engine::Vector3 a = transform().position();
  const float dx = a.x - b.x, dy = a.y - b.y;
  ApplyCentreDistance(std::sqrt(dx * dx + dy * dy) / kCentreUnit);
}

CARDSTEAD_REGISTER(engine::Register<UIPetUnlockItem>("UIPetUnlockItem"));

}  // namespace cardstead
