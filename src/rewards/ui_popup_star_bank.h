#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/records_rewards.h"
#include "rewards/ui_star_bank_reward_item.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The star bank: the gauge of banked stars with its three tier marks, the time left in the
// cycle, the hot-time mark and the seven row cells, each obtained by a press.
class UIPopupStarBank : public UIPopupBase {
 public:
  static constexpr float kMarkAt[3] = {0.28f, 0.48f, 0.98f};
  static constexpr float kTierAt[3] = {0.3f, 0.5f, 1.0f};
  static constexpr int kStarFlights = 5;

  UserStarBank* bank = nullptr;
  float curGauge = 0, lastGauge = 0;
  float gaugeValue = 0;
  int lastStarBankCount = 0;
  bool changeStar = false;
  std::vector<engine::Ref<UIStarBankRewardItem>> rewardItemList;
  float posStart = 0, posEnd = 0;
  std::array<int, 3> markFired{};  // how often each mark fired while filling
  bool purchasing = false;         // a main row waits for the store's answer

  void OnClickBuyButton(StarBankReward& row);
  void OnClickClose();
  void OnClickHowTo();
  void OnClickHotTimeHelp();
  bool OnKeyBack() override;
  bool IsGaugeDone() const { return gaugeDone_; }
  const std::string& CountdownText() const { return countdownText_; }

  // "{0}{1} {2}{3} {4}{5}": days, hours and minutes from a day left, else hours, minutes and
  // seconds; the zero text once past the end.
  static std::string FormatRemaining(int64_t remaining, const std::string& day, const std::string& hour,
                                     const std::string& min, const std::string& sec);

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;
  void OnDestoryPopup() override;

 private:
  void SetGauge(float value, int count);
  void MarkReached(int mark, bool withEffect);
  void ShowHotTime();
  void OnPurchaseResult(bool result, int shopId);
  void OpenHelp(const char* name);
  UIStarBankRewardItem* Cell(int id) const;
  engine::Routine GaugeRoutine();
  engine::Routine UnlockStep(int currentId);
  engine::Routine RevealRoutine(StarBankReward* row, int currentId);
  engine::Routine CountdownRoutine();
  engine::Routine FlyingItemAni(StarBankReward* row);
  engine::Routine ObtainedTierRoutine();
  engine::Routine GiveBackRoutine();

  engine::Ref<engine::UISprite> gauge_;
  engine::Ref<engine::GameObject> marker_, hotTimeFx_, hotTimeFlag_, timer_;
  engine::Ref<engine::UILabel> value_, time_;
  std::array<engine::Ref<engine::UISprite>, 3> markSprite_;
  std::array<engine::Ref<engine::GameObject>, 3> markFx_;
  engine::RoutineHandle countdown_, giveBack_;
  int pendingReveals_ = 0;
  bool gaugeDone_ = false;
  bool barsLifted_ = false;
  std::string countdownText_;
};

}  // namespace cardstead
