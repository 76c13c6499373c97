#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace cardstead {

class AgBase;
class AgObject;
class CTalkboxText;
class FarmManager;

// The name label that pops up over a tapped object for a moment.
class AgObjectInfo : public engine::Component {
 public:
  enum class InfoState { Hide = 0, Progress = 1, ShowInfo = 2 };
  static constexpr float kPopSeconds = 0.25f, kHoldSeconds = 2.0f;

  engine::Vector3 margin{0, -40, 0};
  engine::Ref<engine::UIWidget> background;
  engine::Ref<engine::UILabel> nameLabel;
  engine::Sequence sequence;
  InfoState state = InfoState::Hide;
  engine::Ref<AgObject> ag_object;
  engine::Ref<FarmManager> farmManager;

  void Init();
  void ShowObjectInfo(AgObject* _object);
  void SetExtraMargin(int oid) { margin.y = oid == 93 ? -120.0f : -40.0f; }
  bool OnChangePosition();
  InfoState State() const { return state; }
  AgObject* agObject() const { return ag_object.get(); }

 protected:
  void Awake() override { Init(); }

 private:
  bool bound_ = false;
};

// The construction's progress bar: a fill with a percentage that turns into a tick when full.
class AgProgress : public engine::Component {
 public:
  static constexpr float kFillSeconds = 0.5f;

  engine::Ref<engine::UISprite> ui_progress;
  engine::Ref<engine::UISprite> ui_check;
  engine::Ref<engine::UILabel> ui_label;
  float FinalProgress = 0;
  float CurrentProgress = 0;
  engine::Tween tweenProgress;
  engine::Ref<AgObject> constructObject;
  std::function<void(AgProgress*)> onClick;

  void init();
  void OnClickProgress();
  void SetCurrentProgress(float progress);
  void SetProgress(float _progress, bool is_force, std::function<void()> onComplete = {});
  void SetConstruction(AgObject* obj_construct);
  void SetActive(bool is_active);
  void SetVisibleUI(bool is_visible);
  void PlayBuildAnimation(std::function<void()> onComplete);
  AgObject* ConstructObject() const { return constructObject.get(); }
  // Over the construction's "top", by the farm's cameras; false without a construction.
  bool OnChangePosition(const FarmManager* farm);

 protected:
  void Awake() override { init(); }

 private:
  bool bound_ = false;
};

// A pooled tap icon over an object or an NPC.
class AgProduct : public engine::Component {
 public:
  enum class SPRITE_TYPE { COIN = 0, STAR = 1, CANDY = 2, CHAT = 3, EMOJI = 4 };

  engine::Ref<engine::UISprite> ui_icon;
  engine::Ref<AgBase> ag_base;
  SPRITE_TYPE spriteType = SPRITE_TYPE::COIN;
  std::function<void(AgProduct*)> onClick;

  virtual void init();
  void SetSpriteType(SPRITE_TYPE sprite_type);
  static std::string SpriteName(SPRITE_TYPE sprite_type);
  virtual void ShowIcon(bool is_show);
  void SetProductObject(AgBase* obj) { ag_base = obj; }
  AgBase* agBase() const { return ag_base.get(); }
  void OnClick();

 protected:
  void Awake() override { init(); }

 private:
  bool cached_ = false;
};

// A sign board on the map that says something in a talk box when tapped.
class AgSignBoard : public engine::Component {
 public:
  static constexpr const char* kTalkboxPool = "CTalkboxText";

  engine::Ref<CTalkboxText> ui_talkbox;
  engine::Vector3 margin{-15, 40, 0};
  int quest_id = 0;
  engine::Sequence sequence;

  bool ShowMessage(engine::Transform* parent);
  void OnClick();
  bool OnChangePosition();
  // What the board says for its `quest_id`.
  static std::string MessageText(int quest_id);

 private:
  bool OpenBox(engine::Transform* parent);
};

}  // namespace cardstead
