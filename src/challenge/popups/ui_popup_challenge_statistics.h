#pragma once
#include <array>

#include "challenge/popups/challenge_sheet_popup.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

struct UserChallenge;

// The player's lifetime challenge records, each counted up from its start with a tick.
class UIPopupChallengeStatistics : public ChallengeSheetPopup {
 public:
  // The rows in order: best rank, best points, total points, weeks cleared, daily clears and the
  // four games' win rates.
  static constexpr int kRows = 9;
  struct Row {
    double start = 0, final = 0;
    bool dash = false;     // shown as "-"
    bool rate = false;     // a win rate: rounded and shown with "%"
    bool rankForm = false; // "Rank {0:N0}"
    int shown = -1;
  };
  std::array<Row, kRows> rows;
  std::array<engine::Ref<engine::UILabel>, kRows> labels;
  engine::Ref<engine::GameObject> _bestRankAni, _bestPointsAni;
  engine::RoutineHandle _numberProc;
  int ticks = 0;

  // A game's win rate in percent: ceil(wins / plays x 100) in single precision, 0 to 100; a
  // quotient that is not finite gives 0.
  static int WinRate(int wins, int plays);
  // The rows' starts and finals from the record; `r` is the best rank's random part (10 to 69).
  static std::array<Row, kRows> MakeRows(const UserChallenge& record, int r);
  static std::string Text(const Row& row, int value);

 protected:
  void OnAwake() override;
  void OnOpenComplete() override { SetIsCanTouch(true); }
  void OnSheetClosing() override { _numberProc.Stop(); }

 private:
  engine::Routine NumberProc();
  void Show(int index, int value);
};

}  // namespace cardstead
