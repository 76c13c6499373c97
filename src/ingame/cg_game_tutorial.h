#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cg_game_guide.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "foundation/tutorial_table_rows.h"

namespace engine {
class Animation;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

namespace cardstead {

class CGGameControl;
class CGGameManager;
class CGGameObject;
class UIGameControl;

// Typing one speaker page: 60 characters a second and at most one a frame; a character that
// starts with inline markup takes the markup with it. The rest of the page stays in the label
// behind the alpha code "[00]", so the lines keep their final breaks as the text grows.
class TutorialTyping {
 public:
  static constexpr float kCharsPerSecond = 60;

  void Begin(std::string page);
  bool done() const { return pos_ >= page_.size(); }
  // One frame of `dt` seconds; true when `shown` (the label's text) changed.
  bool Step(float dt, std::string& shown);
  const std::string& page() const { return page_; }

 private:
  std::string page_;
  size_t pos_ = 0;
  float counter_ = 0;
};

// The guided tutorial of a first deal: plays the game mode's script of speaker pages, taps,
// drags and waits over the running deal, letting through only the touches the running command
// asks for.
class CGGameTutorial : public CGGameGuide {
 public:
  static constexpr float kSpiderSkipDelay = 1.5f;
  static constexpr float kCommandRest = 0.5f;

  void Init();
  void SetGameManager(CGGameManager* game_manager) override;
  // The same with a script of the caller's instead of the mode's table.
  void SetGameManager(CGGameManager* game_manager, std::vector<ExportTutorialScript> script);
  void ChangeSkipBtnParent(engine::Transform* btn) override;
  void ResetSkipBtn() override;
  void ScreenOutTextBox();

  bool IsTouchBlock() const;
  bool ShowBlackOut() const;
  bool ShowFinger() const;

  // EndTutoEvent (of the base) is called once when the script ends, then cleared; the card-game
  // manager adds its follow-up.

  // Children, bound once.
  engine::Transform* descriptTrans = nullptr;
  engine::Ref<engine::GameObject> descriptObj;
  engine::Ref<engine::UILabel> descriptLabel;
  engine::Ref<engine::GameObject> btnOkObj;
  engine::Ref<engine::UISprite> faceTexutre;
  engine::Ref<engine::UILabel> nameLabel;
  engine::Transform* fingerTrans = nullptr;
  engine::Ref<engine::Animation> fingerAnimation;
  engine::Ref<engine::UIWidget> blackoutSprite;
  engine::Ref<engine::UIWidget> touchCollider;

  engine::Ref<CGGameManager> gameManager;
  engine::Ref<CGGameControl> gameControl;
  engine::Ref<UIGameControl> uiGameControl;
  std::vector<ExportTutorialScript> tutorialScriptList;
  engine::Ref<CGGameObject> sourceObj, targetObj;
  bool is_click_ok = true, is_click_bg = true;
  engine::Transform* skipOriginParent = nullptr;
  engine::Ref<engine::GameObject> skipBtn;

  // Where the running script stands: the row index, and whether it has ended.
  int scriptRow = -1;
  bool scriptEnded = false;
  // CLICK and DRAG rows of this run that ended at once because a card or pile was not found.
  int unfoundRows = 0;

  void OnClickOk();
  void OnClickBackground();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind(CGGameManager* game_manager);
  engine::Routine ScriptProc(std::optional<std::vector<ExportTutorialScript>> script);
  engine::Routine ShowSkipLater(float delay);
  engine::Routine TextCommand(ExportTutorialScript row);
  engine::Routine TypePage(std::string page);
  void NoteUnfound(const ExportTutorialScript& row);
  engine::Routine ClickCommand(ExportTutorialScript row);
  engine::Routine DragCommand(ExportTutorialScript row);
  engine::Routine FingerLoop(engine::Vector3 from, engine::Vector3 to);
  void EndScript();
  // The finger's place on a source: the uncovered upper part of a card with cards on it, else
  // the object's own position (world space).
  engine::Vector3 FingerPoint(CGGameObject* obj) const;
  void PlaceFinger(engine::Vector3 world, bool animate);
  void HideFinger();
  void SetTouchBlock(bool on);
  void ClearFilters();

  bool bound_ = false;
  engine::RoutineHandle script_, fingerLoop_;
  engine::Tween fingerMove_;
};

}  // namespace cardstead
