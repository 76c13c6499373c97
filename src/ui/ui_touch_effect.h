#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "foundation/user_item_data.h"

namespace engine {
class Template;
}

namespace cardstead {

// Plays the current table design's touch particle wherever the player touches, from a pool of
// at most five instances, and shows a looping preview of a design's particle for the shop.
class UITouchEffect : public engine::Component {
 public:
  static constexpr int EFFECT_COUNT_MAX = 5;

  engine::Ref<engine::Camera> cameraCache;
  std::shared_ptr<const engine::Template> effect_prefab;
  std::vector<engine::Ref<engine::GameObject>> touchEffectList;
  int32_t current_table_id = -1;
  std::shared_ptr<const engine::Template> preview_effect_prefab;
  engine::Ref<engine::GameObject> preview_Effect_tr;

  // The touch particle's template name of a table design; unset or empty: the design has none.
  static inline std::function<std::string(int tableId)> effectNameOf;
  // The player's wallet (its table in use), owned by the hub, which hands it over at its start
  // and takes it back when it goes; without it a new player's table (0) applies.
  static void UseItems(const UserItemData* items) { playerItems = items; }

  void SetTouchEffect(int tableId);
  // `interval` has no effect.
  void SetPreviewTouchEffect(int tableId, engine::Vector3 position, float interval);
  void StopPreviewTouchEffect();
  void AllOffTouchEffect();
  // Shows a particle at a screen point when an instance is free.
  void ShowAt(engine::Vector2 screenPoint);

 protected:
  void Start() override;
  void Update() override;

 private:
  static std::shared_ptr<const engine::Template> LoadEffect(int tableId);
  engine::GameObject* ReadyInstance();
  // Where the particle instances live: this object inside a UI tree, else a root of their own.
  engine::GameObject* EffectParent();
  engine::Ref<engine::GameObject> effectLayer_;
  engine::Routine PlayProc(engine::Ref<engine::GameObject> instance);
  engine::Routine PreviewProc(engine::Vector3 position);
  std::optional<engine::RoutineHandle> _previewProc;
  static inline const UserItemData* playerItems = nullptr;
};

}  // namespace cardstead
