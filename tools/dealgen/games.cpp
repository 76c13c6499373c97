/*
 * Turns a variant into the options that its game's solver and simulated player expect, so that
 * callers handle all four games through one set of calls. NumberedList makes the card list, and
 * Decide and WinRate both take that list. The two build their options separately, so a rule
 * changed in one usually has to change in the other as well. The only state kept between calls is
 * the Klondike solver of each thread.
 */
#include "games.h"

#include <memory>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/freecell_rules.h"
#include "cardgame/rules/spider_rules.h"
#include "freecell_solver.h"
#include "klondike_player.h"
#include "klondike_solver.h"
#include "pyramid_solver.h"
#include "spider_player.h"
#include "spider_solver.h"

namespace dealgen {
namespace sp = cardrules::spider;
using cardrules::Card;

// Where the screen count equals the full count, as in the default row, Refine in the generator
// returns at once, because the first rates are already final.
VariantInfo Info(Variant v) {
  switch (v) {
    case Variant::Spider5Set:
    case Variant::Spider6Set: return {true, 78, 200, 30};
    // Two-suit deals the player wins often are rare: the whole range of numbers is sorted with a
    // few games each, then the ones it won most with more.
    case Variant::Spider2Suit: return {true, 78, 200, 4, 30};
    case Variant::FreecellEasy:
    case Variant::FreecellHard:
    case Variant::FreecellMaster: return {false, 52, 400, 60};
    default: return {false, 52, 400, 400};
  }
}

namespace {

using cardstead::GAME_LEVEL;

// The rules' level of a variant's own easy flag; HARD stands for every level above EASY.
GAME_LEVEL LevelOf(bool easy) { return easy ? GAME_LEVEL::EASY : GAME_LEVEL::HARD; }

// The list is taken by value, so the EASY arrangement reorders only this copy. Spider6Set and
// Spider2Suit are both laid out at HARD; their difference in suits is already in the list.
sp::Layout SpiderLayout(Variant v, std::vector<Card> list) {
  bool easy = v == Variant::Spider5Set;
  if (easy) sp::SortEasyModeCard(list);
  return sp::LayOut(list, LevelOf(easy));
}

// The reference belongs to the calling thread and must not be handed to another one.
KlondikeSolver& Klondike() {
  thread_local std::unique_ptr<KlondikeSolver> solver = std::make_unique<KlondikeSolver>(21);  // one per worker
  return *solver;
}

}  // namespace

SolveResult Decide(Variant v, const std::vector<Card>& list, uint64_t nodes, int division, int game_no) {
  switch (v) {
    case Variant::KlondikeOne:
    case Variant::KlondikeThree:
    case Variant::KlondikeMaster: {
      KlondikeOptions o;
      o.draw_three = v != Variant::KlondikeOne;
      // With division 1, KlondikeMaster gets a limit of 1, while KlondikeThree gets -1, no limit,
      // whatever the division.
      o.recycle_limit = v == Variant::KlondikeMaster ? division : -1;
      o.limit.nodes = nodes;
      KlondikeOutcome out = Klondike().Solve(list, o);
      // A win counts only when its line replays on the rules table.
      if (out.result == SolveResult::Winnable && !VerifyKlondikeLine(list, o, out.line)) return SolveResult::Undecided;
      return out.result;
    }
    case Variant::Spider5Set:
    case Variant::Spider6Set:
    case Variant::Spider2Suit: {
      SpiderOptions o;
      o.limit.nodes = nodes;
      return SolveSpider(SpiderLayout(v, list), o).result;
    }
    case Variant::FreecellEasy:
    case Variant::FreecellHard:
    case Variant::FreecellMaster: {
      FreecellOptions o;
      o.free_cells = cardrules::freecell::FreeCellCount(LevelOf(v == Variant::FreecellEasy));
      // Only the pattern's address is stored, so the pattern has to outlive the solve.
      o.hidden = v == Variant::FreecellMaster ? &cardrules::freecell::MasterHidePattern(game_no) : nullptr;
      o.limit.nodes = nodes;
      return SolveFreecell(list, o).result;
    }
    // Takes the three Pyramid variants, and would also silently take a new enum value that has no
    // case of its own.
    default: {
      PyramidOptions o;
      o.easy = v == Variant::PyramidEasy;
      o.recycle_limit = v == Variant::PyramidMaster ? division : -1;
      o.limit.nodes = nodes;
      return SolvePyramid(list, o).result;
    }
  }
}

int WinRate(Variant v, const std::vector<Card>& list, uint32_t seed, int plays, int division, int game_no,
            const TwoSuitReach& reach, int klondike_plan) {
  switch (v) {
    case Variant::KlondikeOne:
    case Variant::KlondikeThree:
    case Variant::KlondikeMaster: {
      KlondikePlayOptions o;
      o.draw_three = v != Variant::KlondikeOne;
      o.master = v == Variant::KlondikeMaster;
      // Outside MASTER the player gets 2 where Decide gives the solver -1, so a rate of 0 alone
      // does not show that a deal is lost.
      o.recycle_limit = o.master ? division : 2;
      o.strong = o.draw_three;
      // Zero or less keeps the budget that KlondikePlayOptions starts with.
      if (klondike_plan > 0) o.plan_budget = klondike_plan;
      return KlondikeWinRate(list, o, seed, plays);
    }
    case Variant::Spider5Set:
    case Variant::Spider6Set:
    case Variant::Spider2Suit: return SpiderWinRate(SpiderLayout(v, list), v == Variant::Spider2Suit, seed, plays, reach);
    case Variant::FreecellEasy:
    case Variant::FreecellHard:
    case Variant::FreecellMaster: {
      FreecellOptions o;
      o.free_cells = cardrules::freecell::FreeCellCount(LevelOf(v == Variant::FreecellEasy));
      o.hidden = v == Variant::FreecellMaster ? &cardrules::freecell::MasterHidePattern(game_no) : nullptr;
      return FreecellWinRate(list, o, seed, plays);
    }
    default: {
      PyramidOptions o;
      o.easy = v == Variant::PyramidEasy;
      o.recycle_limit = v == Variant::PyramidMaster ? division : -1;
      return PyramidWinRate(list, o, seed, plays);
    }
  }
}

// Spider lists are returned before the EASY arrangement, because SpiderLayout applies it later.
std::vector<Card> NumberedList(Variant v, int number) {
  if (Info(v).spider) return SpiderDealList(number, v == Variant::Spider2Suit);
  return cardrules::NumberedDeal(number);
}

}  // namespace dealgen
