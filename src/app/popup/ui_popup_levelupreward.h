#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"
#include "foundation/grade_info.h"
#include "foundation/shared_records.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

enum class LEVELUP_REWARD_TYPE : int32_t { WINSINAROW = 0, GRADE = 1, GRADE_LEVELUP = 2 };

// The pending grade, grade level-up or winning-streak reward: granted and saved as it opens,
// flown into the lobby counters on Receive, then answered Ok.
class UIPopupLevelupReward : public UIPopupBase {
 public:
  // The encrypted preference keys holding the game mode of a pending reward.
  static constexpr const char* GRADE = "GRADE";
  static constexpr const char* GRADE_LEVEL = "GRADELEVELUP";
  static constexpr const char* WINSINAROW = "WINSINAROW";

  // `obj` holds the description matching `type` (GradeRewardPopupInfo, GradeLevelupRewardPopupInfo
  // or WinsinarowRewardPopupInfo); any other pairing grants nothing and closes.
  void Init(LEVELUP_REWARD_TYPE type, GAME_MODE mode, const std::any& obj);
  void OnClickBtn();
  bool OnKeyBack() override;

  LEVELUP_REWARD_TYPE _type = LEVELUP_REWARD_TYPE::GRADE;
  int32_t star = 0;
  int32_t item = 0;
  std::vector<LEVELUP_ITEM_INFO> itemInfo;
  bool _isClickOk = false;

  engine::Ref<engine::UILabel> title, info, cardLabel;
  engine::Ref<engine::GameObject> decoTop, card, effObj, receiveBtn, starIcon, itemSet;
  engine::Ref<engine::UISprite> cardSprite, levelBg, logo;

 protected:
  void OnAwake() override;

 private:
  void Grant();
  void MakeFlights();
  // Closes with nothing granted: the reward could not be read.
  void CloseEmpty();
  engine::Routine FlyingProc();
  engine::Routine AnswerNextFrame();
  int32_t flyComplete_ = 0;
};

}  // namespace cardstead
