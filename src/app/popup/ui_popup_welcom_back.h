#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The welcome-back harvest: the farm's crops by suit, taken once at the plain rate, twice for a
// rewarded ad or three times for stars. It always ends after a choice: Ok once the harvest has
// granted (after its flights), Cancel when the farm had nothing to harvest.
class UIPopupWelcomBack : public UIPopupBase {
 public:
  enum class REWARD_TYPE : int32_t { NONE = 0, ADS = 1, STARS = 2 };
  static constexpr int kStarPrice = 3;

  void SetRewardObjectList(const std::vector<std::any>& rewardObjectList);
  void SetItemCount(int32_t heart_cnt, int32_t clover_cnt, int32_t diamond_cnt, int32_t spade_cnt, int32_t item_rate);
  void OnClickClose();
  void OnClickAds();
  void OnClickStar();
  bool OnKeyBack() override;
  // One harvest flight has landed.
  void OnFlyingItemComplete() { ++flying_complete_count; }

  engine::Ref<engine::GameObject> ui_icon, trans_ads, trans_star;
  engine::Ref<engine::UIGrid> ui_grid;
  std::vector<engine::Ref<engine::GameObject>> ui_items;
  std::vector<engine::Ref<engine::UILabel>> ui_numbers;
  REWARD_TYPE reward_type = REWARD_TYPE::NONE;
  int32_t heart_count = 0, clover_count = 0, diamond_count = 0, spade_count = 0;
  int32_t reward_rate = 1;
  bool is_ad_ready = false;
  bool is_reward_complete = false;
  int32_t flying_item_count = 0, flying_complete_count = 0;

 protected:
  void OnAwake() override;

 private:
  void FindWidgets();
  bool CanChoose() const { return IsCanTouch() && !is_reward_complete && !choosing_; }
  void ShowCounts(int32_t rate);
  void Take(int32_t rate);
  engine::Routine FinishProc();
  bool found_ = false;
  bool choosing_ = false;
};

}  // namespace cardstead
