#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/farm_table_rows.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// A story scene: its lines one at a time in a dialogue box with the speaker's face and name,
// typed out character by character, a line too long for the box shown page by page. The farm's
// scene opener pushes it, calls SetScenarioID, and learns of the end through onPopupMessage.
class UIPopupScenario : public UIPopupBase {
 public:
  static constexpr int BOB_TUTORIAL_ID = 1;
  static constexpr int STEVE_TUTORIAL_ID = 2;
  static constexpr int CHALLENGE_INTRO_ID = 20101;
  static constexpr int RANDOMBOX_INTRO_ID = 20201;
  static constexpr int FARMING_INTRO_ID = 20202;
  static constexpr int PET_COLLECTION_ID = 90001;
  static constexpr int DELIVERY_INTRO_ID = 90002;

  // Typing speed, characters a second, and the shortest gap between two typing sounds.
  static constexpr float kCharsPerSecond = 30.0f;
  static constexpr float kTypeSoundGap = 0.05f;

  enum class AnimateState : int { None = 0, Animate = 1, Waiting = 2, Next = 3, Done = 4 };

  engine::Ref<engine::GameObject> transCache;
  engine::Ref<engine::UISprite> ui_bg;
  engine::Ref<engine::UITexture> ui_face;
  engine::Ref<engine::UILabel> ui_name;
  engine::Ref<engine::UISprite> ui_name_bg;
  engine::Ref<engine::UILabel> ui_text;
  engine::Ref<engine::UISprite> btn_ok;
  engine::Ref<engine::UISprite> btn_skip;
  int name_bg_size = 0;
  int scenarioID = 0;
  int scenarioIndex = 0;
  std::vector<ExportScenarioScript> exportScenarioTextList;
  int page = 0;
  engine::RoutineHandle scenarioEnumerator;
  bool useSkip = false;
  AnimateState state = AnimateState::None;
  bool isTutorial = false;
  // Typing sounds played so far; the sound layer keeps no count of one-shots.
  int typeSoundCount = 0;

  AnimateState State() const { return state; }
  void SetState(AnimateState s) { state = s; }

  void SetScenarioID(int sid, bool useSkip);
  void OnClickBtnOK();
  void OnClickSkipBtn();
  void OnClickBackgroundPopup() override;
  bool OnKeyBack() override;
  bool AnimateTextStart();
  bool AnimateTextStop();
  bool AnimateTextNext();
  void SetScenarioCharacter(const std::string& name_id);
  void SetScenarioNmae(const std::string& name);

  void OnAwake() override;
  void OnOpenComplete() override;

  // The first `count` characters (code points) of UTF-8 text, and the number of them in it.
  static std::string Utf8Prefix(const std::string& text, int count);
  static int Utf8Length(const std::string& text);

 private:
  void Init();
  engine::Routine AnimateStartRoutine(std::string scenario_text);
  engine::Routine AnimateTextRoutine(std::string animate_text);
  // The page of `rest` that fits the text box; `rest` keeps what is left. Always takes at least
  // one character, so a word the box cannot hold still moves the line on.
  std::string NextPage(std::string& rest);
  void TypeStep(const std::string& page, int& shown, int length, float& soundTimer);
  void ReportFlow();
  void ReportEnd();
  void SetSkipVisible(bool visible);
  std::string LineText(const ExportScenarioScript& line) const;
};

}  // namespace cardstead
