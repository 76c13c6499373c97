/*
 * Finds or builds the hidden root the pools share, returning the remembered one for as long as it
 * lives.
 */
#include "foundation/component_pool.h"

#include "engine/ui/ui_panel.h"

namespace cardstead {

engine::Transform* ComponentPoolBase::PrepareRoot() {
  if (engine::Transform* live = transformRoot()) return live;
  engine::GameObject* root = engine::GameObject::Find(kRootName);
  if (!root) root = engine::GameObject::Create(kRootName);
  // Remembered so that later calls return early.
  rootObject_ = root;
  if (!root->GetComponent<engine::UIPanel>()) root->AddComponent<engine::UIPanel>();
  root->SetActive(false);
  return &root->transform();
}

}  // namespace cardstead
