#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

namespace cardstead {

class AgObject;
class CTalkboxText;
class FarmManager;
class SpriteRenderAlpha;

// The road into the animal-farm zone: its path fades in when the road is first built, and a tap
// on it shows the board with the quest that opens the zone.
class AgAnimalFarmRoad : public engine::Component {
 public:
  static constexpr int kOpeningQuest = 26;
  static constexpr float kFadeSeconds = 1.0f, kBoardIn = 0.25f, kBoardHold = 2.0f;
  engine::Ref<engine::GameObject> transCache;
  engine::Vector3 margin{-15, 10, 0};
  engine::Ref<CTalkboxText> ui_talkbox;
  engine::Sequence sequence;
  engine::Ref<FarmManager> farm;
  engine::Ref<SpriteRenderAlpha> path;
  bool openComplete = false;

  // A touch on the road's collider.
  void OnClick();
  bool ShowBoard();
  bool OnChangePosition();
  engine::Routine FadeInPath(float duration);

 protected:
  void Start() override;
  void LateUpdate() override { OnChangePosition(); }
};

// The marker with a pointing hand over the road object: a tap builds the horse farm.
class AgAnimalFarmPanel : public engine::Component {
 public:
  engine::Ref<AgObject> ag_object;
  std::function<void()> onClick;
  engine::Ref<FarmManager> farmManager;
  engine::Ref<engine::GameObject> finger;

  void init();
  bool OnChangePosition();
  void OnClick();
  void ClosePanel(std::function<void()> comp);
  void SetObject(AgObject* obj) { ag_object = obj; }

 protected:
  void Awake() override { init(); }
};

}  // namespace cardstead
