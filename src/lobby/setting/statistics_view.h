#pragma once
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/game_enums.h"

namespace cardstead {

class AppManager;

// Where the grade cards spring the scroll view to: the tops of the four game sections.
inline constexpr std::array<float, 4> kStatisticsScrollPoses{760, 1440, 2150, 2642};

// The grade cards, totals and per-game figures both statistics screens show; they differ only in
// the paths of the gauge point and the guide's start.
struct StatisticsView {
  static constexpr int kGames = 4;
  static constexpr int kMarks = 5;

  struct Card {
    engine::Ref<engine::UISprite> card, levelBg, logo;
    engine::Ref<engine::GameObject> effObj;
    engine::Ref<engine::UILabel> level;
  };
  struct Section {
    Card card;
    engine::Ref<engine::UISprite> gauge;
    engine::Ref<engine::GameObject> pointTr, gaugeTempTr;
    std::array<engine::Ref<engine::UILabel>, 11> values;  // in the order of kSectionValues
  };

  // Where a screen keeps its gauge point and rotation guide, and the guide's start.
  struct Layout {
    const char* point;
    const char* guide;
    engine::Vector3 tempTrPos;
    bool popupNudge;
  };

  engine::Ref<engine::UIScrollView> _scrollView;
  engine::Ref<engine::GameObject> _grade, _levelTr, _descBtn;
  std::array<Card, kGames> _gradeCards;
  std::array<engine::Ref<engine::UILabel>, kGames> _gradeLabels;
  std::array<std::array<engine::Ref<engine::GameObject>, kMarks>, kGames> _gradeSprs;
  std::array<engine::Ref<engine::UILabel>, 7> _totals;  // in the order of kTotalValues
  std::array<Section, kGames> _gameTrs;
  Layout layout{};

  static const std::array<const char*, 7> kTotalValues;
  static const std::array<const char*, 11> kSectionValues;
  static const std::array<const char*, kGames> kSectionNames;

  // Finds everything under the scroll view.
  void Bind(engine::GameObject* scroll, Layout screenLayout);
  // Fills every figure from the player's records.
  void Fill(AppManager& app);
  // Places the point on the half circle over the card for a fill of `amount`.
  void SetGauge(Section& section, float amount) const;

  // "{0:N1}%" of a rate in the current culture, "-" when no game was played.
  static std::string RateText(float rate, int games);
  // Mark j of a grade level is shown exactly while j <= 5 - level.
  static bool MarkShown(int mark, int level) { return mark <= 5 - level; }
};

}  // namespace cardstead
