/*
 * Turns a request for one deal into the text of a line of moves that wins it. WinningLineText
 * checks the request and picks a game; that game's helper sets the solver options from the level,
 * searches, and writes a comment head and then the moves. Klondike and FreeCell moves are worded
 * from the same deal and options as the search, Spider moves by replaying them on a table, Pyramid
 * moves straight from the steps. A search without a win stops in RequireWin, before any text is
 * built.
 */
#include "winning_line.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "cardgame/data/cg_deal_source.h"
#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "cardgame/rules/freecell_rules.h"
#include "cardgame/rules/spider_rules.h"
#include "foundation/resource_helper.h"
#include "freecell_solver.h"
#include "klondike_solver.h"
#include "pyramid_solver.h"
#include "spider_solver.h"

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

// Whatever is not Unwinnable reads as undecided, Winnable included, so call it only once a win is
// ruled out, as RequireWin does.
const char* Verdict(SolveResult r) { return r == SolveResult::Unwinnable ? "lost" : "undecided"; }

// Has to run before the outcome's line is used. The message carries the positions searched, which
// helps in choosing a larger budget for an undecided deal.
void RequireWin(const LineRequest& r, SolveResult result, uint64_t nodes) {
  if (result != SolveResult::Winnable)
    throw std::runtime_error(r.mode + " deal " + std::to_string(r.number) + " at " + r.level + ": " + Verdict(result) +
                             " after " + std::to_string(nodes) + " positions, no line");
}

std::string DealRange() {
  return std::to_string(cardrules::kMinDealNumber) + " to " + std::to_string(cardrules::kMaxDealNumber) + ", not " +
         std::to_string(cardrules::kExcludedDealNumber);
}

// The stored deal the game deals for a Klondike number at the level's draw.
std::vector<Card> StoredKlondikeDeal(const LineRequest& r, GAME_LEVEL level) {
  using cardstead::CARD_DRAW;
  // The line counts from 0: deal 30012 is file 3, entry 12, the thirteenth deal in it.
  const int file = cardrules::StoredDealFile(r.number), at = cardrules::StoredDealLine(r.number);
  // HARD and MASTER share the draw-three files. KlondikeText sets draw_three by the same test on
  // the level; if the two drifted apart, the solver would play a deal from the other draw's file.
  const CARD_DRAW draw = level == GAME_LEVEL::EASY ? CARD_DRAW::ONE : CARD_DRAW::THREE;
  const std::string path = r.data + "/" +
                           cardstead::ResourceHelper::KlondikeDeckPath(cardstead::CGDealSource::KlondikeDeckName(draw, file)) +
                           ".txt";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("no stored deal file " + path);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const auto entries = cardrules::SplitKlondikeDeckEntries(all);
  const std::string where = "stored deal " + std::to_string(r.number) + " (line " + std::to_string(at) + " of " + path + ")";
  // A valid number can still point past the end of a short file: with 900 entries, 899 is the last
  // index accepted.
  if (size_t(at) >= entries.size())
    throw std::invalid_argument(where + ": the file has " + std::to_string(entries.size()) + " deals");
  auto cards = cardrules::ParseKlondikeDeckEntry(entries[size_t(at)]);
  if (!cards || !cardrules::IsWholeStandardDeck(*cards))
    throw std::invalid_argument(where + ": not the 52 cards once each");
  return *cards;
}

std::string KlondikeText(const LineRequest& r, GAME_LEVEL level) {
  if (!cardrules::IsStoredDealNumber(r.number))
    throw std::invalid_argument("deal " + std::to_string(r.number) +
                                " is not a stored Klondike deal (file x 10000 + line: files 1 to 50, lines 0 to 999)");
  const std::vector<Card> deal = StoredKlondikeDeal(r, level);
  KlondikeOptions o;
  o.draw_three = level != GAME_LEVEL::EASY;
  // EASY and HARD pass -1. WinningLineText rejects negative limits, so a MASTER request can never
  // carry that value.
  o.recycle_limit = level == GAME_LEVEL::MASTER ? r.recycles : -1;
  o.limit.nodes = r.nodes;
  KlondikeOutcome out = KlondikeSolver(20).Solve(deal, o);
  RequireWin(r, out.result, out.nodes);
  std::string text = "# KLONDIKE deal " + std::to_string(r.number) + " at " + r.level + " (draw " +
                     (o.draw_three ? "three" : "one") +
                     "): one action per line: D a stock tap, else the card moved then where it goes:\n"
                     "# a card it goes onto, B its foundation, T<i> empty column i. The line ends at the table win.\n";
  for (const std::string& move : KlondikeLineText(deal, o, out.line)) text += move + '\n';
  return text;
}

std::string SpiderText(const LineRequest& r, GAME_LEVEL level) {
  if (!cardrules::IsNumberedDeal(r.number))
    throw std::invalid_argument("deal " + std::to_string(r.number) + " is not a numbered deal (" + DealRange() + ")");
  const bool two_suits = level == GAME_LEVEL::MASTER;
  std::vector<Card> list = SpiderDealList(r.number, two_suits);
  // Sorting must precede LayOut, which builds the table from this list. HARD is one suit too but
  // keeps the order SpiderDealList gave.
  if (level == GAME_LEVEL::EASY) cardrules::spider::SortEasyModeCard(list);
  const cardrules::spider::Layout layout = cardrules::spider::LayOut(list, level);
  SpiderOptions o;
  o.limit.nodes = r.nodes;
  SpiderOutcome out = SolveSpider(layout, o);
  RequireWin(r, out.result, out.nodes);
  std::string text = "# SPIDER deal " + std::to_string(r.number) + " at " + r.level + " (" +
                     (two_suits ? "two suits" : "one suit") +
                     "): one move per line: S a stock deal, else from:index:to, the run from card index of\n"
                     "# column from (counted from the bottom, face-down cards included) onto column to.\n";
  // The moves are replayed on a fresh table because a SpiderMove holds a run's length, while the
  // text needs the index of its first card at that moment.
  SpiderTable t = SpiderTableFromLayout(layout);
  for (const SpiderMove& m : out.line) {
    // The index is the column's height before the move less the run: 3 cards taken from a column
    // of 7 start at index 4.
    if (m.deal()) text += "S\n";
    else
      text += std::to_string(m.from) + ":" + std::to_string(int(t.col[size_t(m.from)].size()) - m.count) + ":" +
              std::to_string(m.to) + "\n";
    // Applied only after the text is written, since it changes the column heights and may also
    // take away a completed run.
    t.Apply(m);
  }
  // Checks the solver's line against the table. A handler for std::invalid_argument does not catch
  // this std::logic_error, but one for std::logic_error catches both.
  if (!t.Won()) throw std::logic_error("SPIDER deal " + std::to_string(r.number) + ": the line does not win");
  return text;
}

std::string PyramidName(Card c) { return cardrules::SuitLetter(c.shape) + std::to_string(c.number); }

std::string PyramidText(const LineRequest& r, GAME_LEVEL level, const std::vector<Card>& deal) {
  PyramidOptions o;
  o.easy = level == GAME_LEVEL::EASY;
  o.recycle_limit = level == GAME_LEVEL::MASTER ? r.recycles : -1;
  o.limit.nodes = r.nodes;
  PyramidOutcome out = SolvePyramid(deal, o);
  RequireWin(r, out.result, out.nodes);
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
  // Only MASTER hides cards. The options keep a pointer, and both the solver and FreecellLineText
  // receive them, so the pattern has to outlive both calls.
  o.hidden = level == GAME_LEVEL::MASTER ? &cardrules::freecell::MasterHidePattern(r.number) : nullptr;
  o.limit.nodes = r.nodes;
  FreecellLine out = FreecellSolver().Solve(deal, o);
  RequireWin(r, out.result, out.nodes);
  std::string text = "# FREECELL deal " + std::to_string(r.number) + " at " + r.level + " (" +
                     std::to_string(o.free_cells) +
                     " free cells): one move per line, card then where it goes:\n"
                     "# a card it goes onto, B a foundation, F<i> free cell i, T<i> (a digit) empty column i.\n";
  for (const std::string& move : FreecellLineText(deal, o, out.line)) text += move + '\n';
  return text;
}

}  // namespace

std::string WinningLineText(const LineRequest& r) {
  if (r.mode != "KLONDIKE" && r.mode != "SPIDER" && r.mode != "PYRAMID" && r.mode != "FREECELL")
    throw std::invalid_argument("no game '" + r.mode + "' (KLONDIKE, SPIDER, PYRAMID or FREECELL)");
  GAME_LEVEL level = Level(r.level);
  if (r.nodes == 0) throw std::invalid_argument("a search budget of 0 positions");
  if (r.recycles < 0) throw std::invalid_argument("a recycle limit below 0");
  if (r.mode == "KLONDIKE") return KlondikeText(r, level);
  if (r.mode == "SPIDER") return SpiderText(r, level);
  // Klondike and Spider have returned by now, having checked the number themselves: Klondike
  // numbers follow another scheme, and Spider builds its own card list.
  if (!cardrules::IsNumberedDeal(r.number))
    throw std::invalid_argument("deal " + std::to_string(r.number) + " is not a numbered deal (" + DealRange() + ")");
  std::vector<Card> deal = cardrules::NumberedDeal(r.number);
  return r.mode == "PYRAMID" ? PyramidText(r, level, deal) : FreecellText(r, level, deal);
}

}  // namespace dealgen
