#include "winning_line.h"

#include <stdexcept>
#include <vector>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "cardgame/rules/freecell_rules.h"
#include "freecell_solver.h"
#include "pyramid_solver.h"

namespace dealgen {
namespace {

using cardstead::GAME_LEVEL;
using cardrules::Card;

GAME_LEVEL Level(const std::string& name) {
  if (name == "EASY") return GAME_LEVEL::EASY;
  if (name == "HARD") return GAME_LEVEL::HARD;
  if (name == "MASTER") return GAME_LEVEL::MASTER;
  throw std::invalid_argument("no level '" + name + "' (EASY, HARD or MASTER)");
}

const char* Verdict(SolveResult r) { return r == SolveResult::Unwinnable ? "lost" : "undecided"; }

std::string PyramidName(Card c) { return cardrules::SuitLetter(c.shape) + std::to_string(c.number); }

std::string PyramidText(const LineRequest& r, GAME_LEVEL level, const std::vector<Card>& deal) {
  PyramidOptions o;
  o.easy = level == GAME_LEVEL::EASY;
  o.recycle_limit = level == GAME_LEVEL::MASTER ? r.recycles : -1;
  o.limit.nodes = r.nodes;
  PyramidOutcome out = SolvePyramid(deal, o);
  if (out.result != SolveResult::Winnable)
    throw std::runtime_error("PYRAMID deal " + std::to_string(r.number) + " at " + r.level + ": " + Verdict(out.result) +
                             " after " + std::to_string(out.nodes) + " positions, no line");
  std::string text = "# PYRAMID deal " + std::to_string(r.number) + " at " + r.level +
                     ", won by clearing the apex. K card: a King; P a b: a pair; D: a stock tap; F card: a drop "
                     "into the free cell.\n";
  for (const PyramidStep& s : out.line) {
    switch (s.kind) {
      case PyramidStep::King: text += "K " + PyramidName(s.a); break;
      case PyramidStep::Pair: text += "P " + PyramidName(s.a) + " " + PyramidName(s.b); break;
      case PyramidStep::Draw: text += "D"; break;
      case PyramidStep::ToFreeCell: text += "F " + PyramidName(s.a); break;
    }
    text += '\n';
  }
  return text;
}

std::string FreecellText(const LineRequest& r, GAME_LEVEL level, const std::vector<Card>& deal) {
  FreecellOptions o;
  o.free_cells = cardrules::freecell::FreeCellCount(level);
  o.hidden = level == GAME_LEVEL::MASTER ? &cardrules::freecell::MasterHidePattern(r.number) : nullptr;
  o.limit.nodes = r.nodes;
  FreecellLine out = FreecellSolver().Solve(deal, o);
  if (out.result != SolveResult::Winnable)
    throw std::runtime_error("FREECELL deal " + std::to_string(r.number) + " at " + r.level + ": " + Verdict(out.result) +
                             " after " + std::to_string(out.nodes) + " positions, no line");
  std::string text = "# FREECELL deal " + std::to_string(r.number) + " at " + r.level + " (" +
                     std::to_string(o.free_cells) +
                     " free cells): one move per line, card then where it goes:\n"
                     "# a card it goes onto, B a foundation, F<i> free cell i, T<i> (a digit) empty column i.\n";
  for (const std::string& move : FreecellLineText(deal, o, out.line)) text += move + '\n';
  return text;
}

}  // namespace

std::string WinningLineText(const LineRequest& r) {
  if (r.mode != "PYRAMID" && r.mode != "FREECELL")
    throw std::invalid_argument("no winning lines for '" + r.mode + "' (PYRAMID or FREECELL)");
  GAME_LEVEL level = Level(r.level);
  if (!cardrules::IsNumberedDeal(r.number))
    throw std::invalid_argument("deal " + std::to_string(r.number) + " is not a numbered deal (" +
                                std::to_string(cardrules::kMinDealNumber) + " to " +
                                std::to_string(cardrules::kMaxDealNumber) + ", not " +
                                std::to_string(cardrules::kExcludedDealNumber) + ")");
  if (r.nodes == 0) throw std::invalid_argument("a search budget of 0 positions");
  if (r.recycles < 0) throw std::invalid_argument("a recycle limit below 0");
  std::vector<Card> deal = cardrules::NumberedDeal(r.number);
  return r.mode == "PYRAMID" ? PyramidText(r, level, deal) : FreecellText(r, level, deal);
}

}  // namespace dealgen
