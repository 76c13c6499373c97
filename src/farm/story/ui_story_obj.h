#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"

namespace engine {
class Animation;
class BoxCollider2D;
}  // namespace engine

namespace cardstead {

// The bounds of the active widgets at and below `root`, in root's own space.
engine::UIBounds LocalWidgetBounds(engine::GameObject* root);

// One chat bubble of a story entry: Quinn speaks from the right in her colours, everyone else
// from the left in the template's.
class UIStoryTalkControl : public engine::Component {
 public:
  static constexpr const char* QUINN_ID = "name_07";
  static const std::map<std::string, std::string>& nameKey();

  engine::Ref<engine::UISprite> iconSpr, scriptBGSpr;
  engine::Ref<engine::UILabel> nameLabel, scriptLabel;
  float iconOffset = 228, bgOffset = 50, nameOffset = 85;
  float lineOffset = 40;  // the line's shift to the bubble's body, mirrored with the bubble
  float scriptAnchorOffsetLeft = 0, scriptAnchorOffsetRight = 0;
  engine::Color quinnScriptColor{0.9725f, 1, 0.9725f, 1}, quinnBGColor{0.4627f, 0.6f, 0.5254f, 1};
  engine::Color npcScriptColor, npcBGColor;
  bool onRight = false;

  void SetScenario(const ExportScenarioScript& data);
  engine::UIBounds bounds();
  void Bind();

 protected:
  void Awake() override { Bind(); }

 private:
  bool bound_ = false;
};

// One entry of the story list: a built step's title over its story as bubbles; the closing entry
// shows only the typing mark.
class UIStoryObj : public engine::Component {
 public:
  static constexpr int kClosingId = -1000;
  // Further bubbles are fresh copies of the bubble template, so each wakes in the template's
  // look whoever the bubble above last showed.
  static constexpr const char* kBubbleTemplate = "ObjectPool/UIStoryTalk";
  engine::Ref<engine::UILabel> titleLabel;
  engine::Ref<engine::UISprite> titleBgSpr;
  engine::Ref<engine::Animation> typingAni;
  engine::Ref<engine::GameObject> npcPrefab;
  std::vector<engine::Ref<UIStoryTalkControl>> npcList;
  std::optional<ExportFarmStep> _missionData;
  std::function<void(const ExportFarmStep&)> _onClickCompleteObj;
  float npcSpace = 50;
  float textObjOriginY = 0, npcObjOriginY = 0;

  void Init(const ExportFarmStep& data, std::function<void(const ExportFarmStep&)> onClickCompleteObj);
  void OnClickTitle();
  engine::UIBounds bounds() { return LocalWidgetBounds(gameObject()); }
  int ShownBubbles() const;
  void Bind();

 protected:
  void Awake() override { Bind(); }

 private:
  void CreateNPCControl(int count);
  engine::Routine FixObjectPosition();
  float CentreOnce();
  bool bound_ = false;
};

}  // namespace cardstead
