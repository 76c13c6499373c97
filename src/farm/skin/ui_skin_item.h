#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/farm_table_rows.h"
#include "foundation/records_farm.h"

namespace cardstead {

// What a slot shows, by the first condition that holds.
enum class SkinSlotState { InUse = 0, Owned = 1, Locked = 2 };

// What a slot's state is decided from.
struct SkinSlotFacts {
  int32_t skinId = 0;        // the object's chosen skin, 0 for its step's art
  int32_t objectStep = 0;    // the step the map object shows
  int32_t lastBuildID = 0;
  const UserFarmData* farm = nullptr;  // owned skins and New-Year objects
};

// One slot of the skin ring: a skin (on an arc) or a step of the object (in the row below).
class UISkinItem : public engine::Component {
 public:
  static const engine::Color kInUseColor, kOwnedColor, kLockedColor;
  static constexpr float kShowSeconds = 0.2f, kHideSeconds = 0.1f, kLevelScale = 0.9f;
  static constexpr float skinSlotSpaceDefault = 50, skinSlotSpaceYDefault = 60;

  engine::Ref<engine::UIWidget> ui_widget;
  engine::Ref<engine::UISprite> ui_icon, ui_round, ui_level, ui_bg;
  int index = 0;
  UserObjectSkin userSkin;
  std::optional<ExportFarmSkin> farmSkinData;
  std::optional<ExportFarmStep> stepData;
  bool isHave = false, isCanClick = false;
  SkinSlotState slotState = SkinSlotState::Locked;
  float item_degrees = 0;
  engine::Vector3 pos_start, pos_end;
  float skinSlotSpace = skinSlotSpaceDefault, skinSlotSpaceY = skinSlotSpaceYDefault;
  std::function<void(UISkinItem*)> onClick;
  std::function<void(std::optional<ExportFarmSkin>)> onNoSkinNoti;
  engine::Sequence sequence;

  // Binds the slot's children; the ring calls it once per copy.
  void Bind();
  void Init(const UserObjectSkin& user_skin, const ExportFarmSkin& farm_skin, int slot_index, const SkinSlotFacts& facts);
  void InitStep(const UserObjectSkin& user_skin, const ExportFarmStep& farm_step, int slot_index,
                const SkinSlotFacts& facts);
  void Show(int seasonNum, float degrees, bool is_instant, float delay, std::function<void()> onComplete);
  void ShowStep(float xPos, int level, bool is_instant, float delay, std::function<void()> onComplete);
  void ShowEventSkin(float xPos, int level, bool is_instant, float delay, std::function<void()> onComplete);
  void Hide(bool is_instant, std::function<void()> onComplete);
  // The toolkit's tap.
  void OnClick();

  // The state rules, by themselves.
  static SkinSlotState SkinState(const ExportFarmSkin& skin, const SkinSlotFacts& facts);
  static SkinSlotState StepState(const ExportFarmStep& step, const SkinSlotFacts& facts);
  static engine::Color StateColor(SkinSlotState state);
  // A New-Year step's icon, enabled or not; empty for other ids.
  static std::string NewYearIcon(int32_t step_id, bool enabled);
  static bool IsNewYearId(int32_t id) { return id >= 20001 && id <= 21000; }

 private:
  void ApplyState(SkinSlotState state);
  void SetIcon(engine::UISprite* sprite, const std::string& name);
  void Move(bool is_instant, float delay, std::function<void()> onComplete);
  float Alpha() const;
  void SetAlpha(float a);
};

}  // namespace cardstead
