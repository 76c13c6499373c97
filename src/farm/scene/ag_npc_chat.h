#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/ui_event_system.h"
#include "farm/scene/ag_overlays.h"

namespace engine {
class BoxCollider2D;
class UILabel;
class UISprite;
}  // namespace engine

namespace cardstead {

struct ExportNpcChat;

// A speech bubble over an NPC with one line from the chat table. It pops open, stays up to three
// seconds (a tap after the first second closes it sooner) and folds away, then tells its NPC.
class AgNpcChat : public AgProduct, public engine::UIEventHandler {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kLifeSeconds = 3.0f;
  static constexpr float kTapAfterSeconds = 1.0f;
  static constexpr int kMaxTextWidth = 260;  // longer lines wrap
  static constexpr std::array<const char*, 11> npcName = {"bob",   "steve", "giana", "frank", "donald", "lotte",
                                                          "quinn", "timber", "james", "yuri",  "billy"};

  engine::Ref<engine::UISprite> ui_point;
  engine::Ref<engine::UISprite> ui_bg;
  engine::Ref<engine::UILabel> ui_text;
  engine::Ref<engine::BoxCollider2D> collider;
  bool closeClick = false;
  float lifeTime = 0;
  bool playClose = false;
  std::string characterName;
  engine::RoutineHandle lifeTimer;

  void init() override;
  void ShowIcon(bool is_show) override;
  void OnClick() override;
  // Picks and shows a line; false when the table has none for this NPC.
  bool FindText();
  static bool IsNamedNpc(std::string_view spriteName);
  // Whether the last opening found a line to say.
  bool HasLine() const { return hasLine_; }
  void SetCharacterName(std::string name) { characterName = std::move(name); }
  engine::Routine TextLifeTimer();

  // The row's line in the current language, else its English one.
  static std::string Text(const ExportNpcChat& row);

 private:
  void ScaleX(float to, engine::Ease ease, engine::TweenCallback atEnd);
  void FitText(const std::string& text);
  void FitCollider();

  bool bound_ = false;
  bool hasLine_ = false;
  engine::Tween scaleTween_;
};

// An emoji bubble: a pooled icon ("AgNpcEmoji_1" .. "AgNpcEmoji_5") that behaves as AgProduct.
class AgNpcEmoji : public AgProduct {};

}  // namespace cardstead
