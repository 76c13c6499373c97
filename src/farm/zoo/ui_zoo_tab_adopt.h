/*
 * Declares the Adopt page, whose widget refs are filled by SetComponent and drawn from the farm's
 * data by Refresh.
 */
#pragma once
#include <array>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/zoo/ui_popup_zoo.h"

namespace cardstead {

// The Adopt page: the keeper, the three adoption missions and the adopt button.
class UIZooTabAdopt : public UIZooTab {
 public:
  static constexpr int missionCount = 3;
  static inline const engine::Color kAdoptOff{0.45f, 0.45f, 0.45f, 1};

  void SetData(ZooData* data, UIPopupZoo* menu) override;
  void SetComponent() override;
  void Refresh() override;
  void OnClickAdopt();
  static const char* KeeperSprite(AnimalType type);
  static const char* KeeperSpeech(AnimalType type);

  // Widgets of one mission row; the refs stay null when the page has no matching missionItem.
  struct MissionRow {
    engine::Ref<engine::GameObject> root, check;
    engine::Ref<engine::UILabel> title, sliderLabel;
    engine::Ref<engine::UISprite> slider;
  };
  std::array<MissionRow, missionCount> missions;
  engine::Ref<engine::UISprite> npcIcon;
  engine::Ref<engine::UILabel> npcTitle, title, adoptLabel;
  engine::Ref<engine::UISprite> adoptBtn;
  engine::Ref<engine::Animation> adoptAni;
  // The button's colour while it is on, read from the sprite once, when the click is bound.
  engine::Color adoptColor = engine::Color::white();
  // Set once the missing baby row has been logged.
  bool warnedNoBaby = false;

 private:
  bool bound_ = false;
};

}  // namespace cardstead
