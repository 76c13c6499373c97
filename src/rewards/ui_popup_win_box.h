#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/card_table_rows.h"
#include "foundation/game_enums.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// The win-streak box: it grows with the streak, offers a broken streak back for stars, opens into
// its drawn prizes and, once closed, hands the prizes' flights to the lobby's counters.
class UIPopupWinBox : public UIPopupBase {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kDecorations = 4;

  void OpenBox();
  void OnClickOk();
  void OnClickHelp();
  bool OnKeyBack() override;
  // Called by the box clips' events.
  void SetBoxUpSize() { SetBoxSize(boxSize_ + 1); }
  void StartResultView();

  void SetBoxSize(int level);
  int BoxSize() const { return boxSize_; }
  float MarkerY() const;
  bool IsGrown() const { return grown_; }
  bool IsOpened() const { return prizes_.has_value(); }
  const std::vector<ExportWinBox>& Prizes() const;
  static std::string GetSpriteName(int reward_id);

 protected:
  void OnAwake() override;

 private:
  void CheckRestoratMsg();
  void ItemHelpOn();
  void SetMarker(float y);
  void RefreshLobby();
  engine::Routine GrowthRoutine();
  engine::Routine OpeningRoutine();
  engine::Animation* BoxAni() const;
  engine::Animation* PivotAni() const;

  engine::Ref<engine::GameObject> item_, glow_, box_, pivot_, marker_, ok_, close_, help_, result_;
  engine::Ref<engine::UILabel> winCount_;
  std::array<engine::Ref<engine::GameObject>, kDecorations> decorations_;
  std::array<engine::Ref<engine::UISprite>, kSlots> slotIcons_;
  std::array<engine::Ref<engine::UILabel>, kSlots> slotLabels_;
  std::optional<std::vector<ExportWinBox>> prizes_;
  engine::RoutineHandle growth_;
  int boxSize_ = 1;
  bool grown_ = false;
  bool timeItemWon_ = false;
  bool closing_ = false;
  bool asking_ = false;
};

// The two rules pages of the win box: "Top/Close" and the back key close them.
class UIPopupWinboxHelp : public UIPopupBase {
 public:
  bool OnKeyBack() override;

 protected:
  void OnAwake() override;
};

// Forwards the box clips' named events from the animated objects to the popup above them.
class UIWinBoxAniEvent : public engine::Component {
 public:
  void SetBoxUpSize();
  void StartResultView();
};

}  // namespace cardstead
