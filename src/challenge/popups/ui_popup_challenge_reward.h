#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/c_challenge_reward_data.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class CFlyingObject;

enum class ShareType : int32_t { Twitter = 0, Facebook = 1, Instagram = 2 };

// Last week's result: pays the rank reward as it opens, walks through clears and points, rank and
// graph, and the reward table, then claims the reward at the board and flies the points home.
class UIPopupChallengeReward : public UIPopupBase {
 public:
  static constexpr int kTiers = 8;

  CChallengeRewardData _rewardData;
  int currentPage = 0;
  bool isCanClickNext = false;
  bool canRewardBtnClick = false;
  bool _proc1 = false, _proc2 = false, _proc3 = false;
  const std::array<engine::Color, 2> _btnColor{engine::Color{0.717647f, 0.6549f, 0.43529f, 1}, engine::Color{1, 1, 1, 1}};
  const std::array<std::string, 2> _btnSprName{"bt_2", "challenge_reward_bt"};
  const std::array<std::string, 2> _decoAniName{"challenge_reward_trophy_show", "challenge_reward_trophy_idle"};
  float yPos = 0, myPosYPos = 0;
  bool isOpenComplete = false;
  std::vector<engine::Ref<CFlyingObject>> flyingList;
  // Whether Init paid this week (false when the record shows it paid before).
  bool paidNow = false;
  bool claimSent = false, closing = false;
  int shareCards = 0;

  // --- parts ---
  engine::Ref<engine::UILabel> titleLabel, stageClear, specialClear, earnedPoint, myRanking, myRankingCaption, myPoint,
      markerLabel, rewardValue, btnLabel;
  engine::Ref<engine::GameObject> logo, earnedAni, rankingAni, marker, select, rewardAni, rewardIcon, btn, screenshotLogo;
  engine::Ref<engine::UIScrollView> pager;
  std::array<engine::Ref<engine::GameObject>, 3> pages, dots;
  std::array<engine::Ref<engine::GameObject>, kTiers> bars, rows;

  void Init(const CChallengeRewardData& data);
  void OnClickReward();
  void OnCenterChildStart(engine::GameObject* pageObject);
  void OnFinished();
  void OnClickTwitter() { ScreenCapture(ShareType::Twitter); }
  void OnClickFacebook() { ScreenCapture(ShareType::Facebook); }
  void OnClickInstagram() { ScreenCapture(ShareType::Instagram); }
  void ScreenCapture(ShareType type);
  bool OnKeyBack() override;

  // Row and bar index of a week's rank: four rank tiers, then by the unrounded percent; a rank of
  // 0 or less, or no players, takes the last.
  static int TierIndex(int rank, int totalUser);
  // The rank as page 1 shows it: the rank up to 200, else the rounded-up percent; "-" for none.
  static bool IsRankForm(int rank) { return rank > 0 && rank <= 200; }
  static std::string MarkerText(int rank, int totalUser);
  // Page counts: the speed once the progress nears its end.
  static float NextCountSpeed(float f, float speed, float dt);

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

 private:
  void SetButtonLook(bool claim);
  void SetDots();
  void StartPageCount(int page);
  void Claim();
  void FlyAndClose();
  engine::Routine TrophyRoutine();
  engine::Routine NumProc1();
  engine::Routine NumProc2();
  engine::Routine NumProc3();
  engine::Routine MoveWorldY(engine::GameObject* go, float y, float seconds);
  engine::Routine WatchPager();
  static bool Playing(engine::GameObject* go);
};

// A finished week's claim at the board: sent again silently while the record holds it unclaimed.
void ResendWeekClaim();

}  // namespace cardstead
