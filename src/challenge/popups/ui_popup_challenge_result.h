#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "foundation/records_challenge.h"
#include "online/protocol/api_envelope.h"
#include "online/protocol/api_records.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The won challenge deal: counts the clear, sends the points to the board and, on its answer,
// grants them and plays the result with the rank change. Closing reopens the challenge screen;
// a board whose round is over closes it with param -1 through the time-over notice.
class UIPopupChallengeResult : public UIPopupBase {
 public:
  static constexpr float kStep = 0.15f;

  // One layout's point block and, in "RankUp", its rank block.
  struct Layout {
    engine::Ref<engine::GameObject> root, pointIcon, point, pointBack, rewardCaption, rank, rankCaption, upMark;
    engine::Ref<engine::UILabel> pointLabel, typeLabel, rankLabel, upLabel;
  };

  std::optional<CChallengeGameData> _stageData;
  CChallengeData* _challengeData = nullptr;
  CChallengeGroup* _challengeGroup = nullptr;
  std::string _missionText;
  int _totalPointValue = 0;
  CRank_Compare upCompare;
  bool _bgClick = false;
  bool isCanClose = false;
  const std::array<std::string, 2> _rankAniNames{"challenge_result_rankup", "challenge_ResultPointPop"};

  Layout noRankUp, rankUp;
  Layout* shown = &noRankUp;
  engine::Ref<engine::GameObject> title, winRate, buttonObj, okBtn;
  engine::Ref<engine::UILabel> conditionLabel, winRateLabel;
  // The round's board counts before the first send, and whether the sequence has started.
  int sentCount1 = 0, sentCount2 = 0;
  bool sequenceStarted = false;
  int scoreSends = 0;
  int rankBefore_ = 0;

  void Init(const std::optional<CChallengeGameData>& data, const std::string& missionText);
  void SetPointData(bool errorCall);
  void NotifyScoreUpdate(const ApiResult& result, const std::optional<ApiBoardScoreUpdateNotify>& notify);
  void ScoreUpdateSuccessProc(int total_count, const std::optional<UserRankBoard>& user_rank);
  void ScoreUpdateFailProc(int code);
  void OnClickBtn();
  void OnClick();
  bool OnKeyBack() override;
  void OnClickBackgroundPopup() override { OnClick(); }

  // The rank count's forms: "Top" and the rounded-up percent above 100, else "Rank" and the rank.
  static bool IsTopForm(int rank) { return rank > 100; }
  static std::string RankValueText(int rank, int total);
  // Speed of the rank count per second.
  static float RankCountSpeed(int start, int end);

 protected:
  void OnAwake() override;
  void OnCloseComplete() override;

 private:
  void BindLayout(Layout& layout, const char* name);
  void Recheck();
  void Later();
  void CloseOk();
  engine::Routine ResultSequence();
  engine::Routine TitleRoutine();
  engine::Routine CelebrationEffects();
  engine::Routine CaptionEntrance(engine::GameObject* caption);
  engine::Routine ShowAndWait(engine::GameObject* go);
  engine::Routine PointCount();
  engine::Routine ScaleBack();
  engine::Routine RankCount(int start, int end, int total);
  engine::Routine Bounce(engine::GameObject* go);
  void CentreWinRate();
  void ShowRank(int rank, int total, bool topForm);
  static bool Playing(engine::GameObject* go);
  engine::RoutineHandle effects_;
};

}  // namespace cardstead
