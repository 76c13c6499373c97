#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/feature_table_rows.h"

// What the special mission tab and the standalone popup share: the chain's strip item,
// the goal item, the reward grant and the end of taking a reward.
namespace cardstead {

namespace pet_mission {

constexpr const char* kStripTemplate = "UI/UIPetsMissionStrip";
constexpr const char* kGoalTemplate = "UI/UIPetsMissionGoal";

enum class StripState : int { Ahead = 0, Current = 1, Done = 2 };

// The state of mission `num` of a chain against the player's position.
inline StripState StateOf(int num, int playerNum, bool chainCleared) {
  if (chainCleared || num < playerNum) return StripState::Done;
  return num == playerNum ? StripState::Current : StripState::Ahead;
}

std::string MissionText(const std::string& key);
std::string WithTarget(std::string text, int target);
// "- {0} -" around the mission's subject.
std::string SubTitle(const ExportPetMissionMain& row);
std::string Title(const ExportPetMissionMain& row);

// Fills a strip item (a copy of the strip template): number, marker, reward art.
void FillStripItem(engine::GameObject& item, const ExportPetMissionMain& row, StripState state);

// Grants a mission's reward by its kind; a reward that does not exist grants nothing.
void GrantReward(const ExportPetMissionMain& row);

// After a reward was granted: the analytics, the chain advanced and re-evaluated, saved, the
// lobby badges. Answers whether the chain advanced.
bool FinishReward(const ExportPetMissionMain& row);

// Opens the reward preview "ui_popup_petsinfo" of `row`; its close grants the reward and finishes
// it, then runs `onDone`. Without the preview the reward is still taken.
void TakeReward(const ExportPetMissionMain& row, std::function<void()> onDone);

void RefreshLobbyBadges();

}  // namespace pet_mission

// A goal of the current mission: subject, count, bar and the play shortcut.
class UIPetsMissionGoal : public engine::Component {
 public:
  void SetMissionData(int index, const ExportPetMissionData& goal, int value, bool cleared);
  void OnClickPlay();

  int Index = 0;
  std::optional<ExportPetMissionData> goalData;
  int shownValue = 0;
  bool playLive = false;
  std::function<void(UIPetsMissionGoal&)> onPlay;
  engine::Ref<engine::UILabel> ui_subject, ui_count;
  engine::Ref<engine::UISprite> ui_slider;
  engine::Ref<engine::GameObject> btn_play;

 protected:
  void Awake() override { Wake(); }

 private:
  void Wake();
  bool woke_ = false;
};

}  // namespace cardstead
