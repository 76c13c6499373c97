/*
 * Deals a FreeCell layout, which may hold face-down cards, into a compact Table and does four jobs
 * with it: searches for a win, replays a line of steps, writes a line out as text, and estimates
 * how often a simulated player wins. The jobs share Deal, which builds the Table, and ApplyMove,
 * which changes it and ends by sending cards home automatically. ApplyMove checks no legality, so
 * its moves come either from Generate or from steps that ReplayFreecellLine has already tested. A
 * position counts as won once every column is one ordered run, even with cards still in the free
 * cells.
 */
#include "freecell_solver.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "cardgame/rules/deck_text.h"
#include "cardgame/rules/freecell_rules.h"
#include "engine/core/random.h"
#include "depth_first_search.h"
#include "transposition.h"

namespace dealgen {
namespace fc = cardrules::freecell;
using cardrules::Card;

namespace {

// One position, copied whole for every child tried. Column index 0 is the bottom card and back()
// the playable one; a cell whose number is 0 is empty.
struct Table {
  std::array<std::vector<Card>, 8> col;
  std::array<int, 8> locked{};  // cards at the bottom that no run may include (face-down ones)
  std::array<Card, 4> cell{};
  std::array<int, 4> found{};
  int cells = 4;
  // Face-down flags by position in the dealt column, owned by the Layout. They still line up with
  // the cards below locked, because a column changes only at its tail and locked only falls.
  const std::vector<bool>* down[8] = {};

  // An unstarted foundation gives a default Card, so IsCardSequenceBase gets an empty base to test
  // an ace against.
  Card FoundTop(int s) const { return found[size_t(s)] ? Card{cardstead::CGCARD_SHAPE(s), found[size_t(s)]} : Card{}; }
  int Lowest() const { return *std::min_element(found.begin(), found.end()); }
  int EmptyCells() const {
    int n = 0;
    for (int i = 0; i < cells; ++i) n += cell[size_t(i)].number == 0;
    return n;
  }
  // Pass a move's destination as except, so that it is not counted as a helper column for that
  // same move; -1 counts all eight.
  int EmptyColumns(int except) const {
    int n = 0;
    for (int c = 0; c < 8; ++c) n += c != except && col[size_t(c)].empty();
    return n;
  }
  bool Up(int c, int i) const { return i >= locked[size_t(c)]; }
  // Length of the movable run at the tail of column c.
  int TailRun(int c) const {
    const auto& v = col[size_t(c)];
    if (v.empty()) return 0;
    // A lone card is already a run of 1. The loop walks down from the tail and stops at the first
    // pair that does not follow in sequence.
    int n = 1;
    for (int i = int(v.size()) - 1; i > 0; --i, ++n)
      if (!fc::IsCardSequenceTree(v[size_t(i - 1)], Up(c, i - 1), v[size_t(i)], Up(c, i))) break;
    return n;
  }
  // After a card leaves column c, a face-down card on top turns up.
  void Uncover(int c) {
    // Must run after each removal from a column, since locked is otherwise left pointing at a card
    // that is now on top. With face-down cards at 0, 2 and 4, locked is 5; when the column shrinks
    // to 5 cards, the card at 4 turns up, 3 is already up, and locked becomes 3.
    int& l = locked[size_t(c)];
    int size = int(col[size_t(c)].size());
    if (l > size) l = size;
    if (l == size && l > 0) {
      // The top card turns up; the lock drops to just above the next face-down card below it.
      int k = size - 2;
      while (k >= 0 && !(*down[c])[size_t(k)]) --k;
      l = k + 1;
    }
  }
  bool Won() const {
    // An empty column passes because its run and its size are both 0.
    for (int c = 0; c < 8; ++c)
      if (TailRun(c) != int(col[size_t(c)].size())) return false;
    return true;
  }
  // The game's automatic homes after every move: free cells first, then column tails.
  void AutoHome() {
    for (bool again = true; again;) {
      // One card goes home per pass, then the scan restarts: each homing can raise the lowest
      // foundation and uncover a new tail, so both must be read afresh.
      again = false;
      int m = Lowest();
      for (int i = 0; i < cells && !again; ++i) {
        Card c = cell[size_t(i)];
        if (c.number && fc::IsAutoMoveCandidate(c.number, m) && fc::IsCardSequenceBase(FoundTop(int(c.shape)), c))
          found[size_t(c.shape)] = c.number, cell[size_t(i)] = {}, again = true;
      }
      for (int k = 0; k < 8 && !again; ++k) {
        auto& v = col[size_t(k)];
        if (v.empty()) continue;
        Card c = v.back();
        if (fc::IsAutoMoveCandidate(c.number, m) && fc::IsCardSequenceBase(FoundTop(int(c.shape)), c))
          found[size_t(c.shape)] = c.number, v.pop_back(), Uncover(k), again = true;
      }
    }
  }
  uint64_t Hash() const {
    // Columns and cells are each combined by addition, so positions that differ only in the order
    // of columns or of cells hash alike. Within a column the mixing is chained, so card order
    // counts there. Foundation heights fit in 4 bits each.
    uint64_t h = 0;
    for (int c = 0; c < 8; ++c) {
      uint64_t x = uint64_t(locked[size_t(c)]) << 56;
      for (const Card& k : col[size_t(c)]) x = Mix64(x ^ cardrules::CardCode(k));
      h += Mix64(x);
    }
    uint64_t cells_sum = 0;
    for (const Card& k : cell) cells_sum += Mix64(cardrules::CardCode(k) + 1000);
    return h ^ Mix64(cells_sum) ^ Mix64(uint64_t(found[0]) | found[1] << 4 | found[2] << 8 | found[3] << 12);
  }
  // Cards lying on the next card each foundation needs: what must be dug out first.
  int Buried() const {
    int d = 0;
    for (int c = 0; c < 8; ++c) {
      const auto& v = col[size_t(c)];
      // If a suit stands at 3 and its 4 lies at index 2 of a 7-card column, it adds 4. A needed
      // card in a free cell adds nothing.
      for (size_t i = 0; i < v.size(); ++i)
        if (v[i].number == found[size_t(v[i].shape)] + 1) d += int(v.size() - 1 - i);
    }
    return d;
  }
  // How far from a win: cards not lying in sequence on the card below.
  int Disorder() const {
    // Only the tail run counts as ordered: a 7-card column ending in a run of 3 adds 4, whatever
    // lies lower. The sum is 0 exactly when Won() holds.
    int d = 0;
    for (int c = 0; c < 8; ++c) d += int(col[size_t(c)].size()) - TailRun(c);
    return d;
  }
};

// ReplayFreecellLine and FreecellLineText cast FreecellStep::kind straight into kind, so the two
// numberings must stay equal. The field to is ignored for kinds 0, 1 and 4.
struct Move {
  int kind;  // 0 column->foundation, 1 cell->foundation, 2 run->column, 3 cell->column, 4 column->cell
  int from, count, to;
  int score;
};

void Generate(const Table& t, std::vector<Move>& out) {
  out.clear();
  // Empty columns are interchangeable, so only the first is offered as a target; the others would
  // give positions with the same hash.
  int first_empty = -1;
  for (int c = 0; c < 8; ++c)
    if (t.col[size_t(c)].empty()) { first_empty = c; break; }
  int empty_cells = t.EmptyCells();
  for (int a = 0; a < 8; ++a) {
    const auto& v = t.col[size_t(a)];
    if (v.empty()) continue;
    Card tail = v.back();
    if (fc::IsCardSequenceBase(t.FoundTop(int(tail.shape)), tail)) out.push_back({0, a, 1, 0, 100});
    int run = t.TailRun(a);
    for (int b = 0; b < 8; ++b) {
      if (b == a) continue;
      const auto& w = t.col[size_t(b)];
      int cap = fc::GetMaxMoveCardCount(empty_cells, t.EmptyColumns(b));
      if (w.empty()) {
        // Moving a whole column into an empty one would only swap their places, hence the n <
        // v.size() test below.
        if (b != first_empty) continue;
        // Into an empty column: every run length, but never the whole column.
        for (int n = 1; n <= std::min(run, cap); ++n)
          if (n < int(v.size())) out.push_back({2, a, n, b, 10 + n});
      } else {
        // Several run lengths are tried because the card that fits the destination may lie inside
        // the run, not at its base.
        Card dest = w.back();
        for (int n = 1; n <= std::min(run, cap); ++n) {
          Card base = v[v.size() - size_t(n)];
          if (fc::IsCardSequenceTree(dest, true, base, true)) out.push_back({2, a, n, b, 50 + n});
        }
      }
    }
    if (empty_cells > 0) out.push_back({4, a, 1, 0, 5});
  }
  for (int i = 0; i < t.cells; ++i) {
    Card c = t.cell[size_t(i)];
    if (!c.number) continue;
    if (fc::IsCardSequenceBase(t.FoundTop(int(c.shape)), c)) out.push_back({1, i, 1, 0, 100});
    for (int b = 0; b < 8; ++b) {
      const auto& w = t.col[size_t(b)];
      if (w.empty() ? b == first_empty : fc::IsCardSequenceTree(w.back(), true, c, true)) out.push_back({3, i, 1, b, 60});
    }
  }
}

// Expects a legal move. Uncover follows each removal from a column, and AutoHome comes last, so
// the table left behind has no automatic homes pending.
void ApplyMove(Table& t, const Move& m) {
  switch (m.kind) {
    case 0: {
      Card c = t.col[size_t(m.from)].back();
      t.found[size_t(c.shape)] = c.number;
      t.col[size_t(m.from)].pop_back();
      t.Uncover(m.from);
      break;
    }
    case 1: {
      Card c = t.cell[size_t(m.from)];
      t.found[size_t(c.shape)] = c.number;
      t.cell[size_t(m.from)] = {};
      break;
    }
    case 2: {
      auto& v = t.col[size_t(m.from)];
      auto& w = t.col[size_t(m.to)];
      // Source and destination must be different columns, because the inserted range is read from
      // the source while the destination grows.
      w.insert(w.end(), v.end() - m.count, v.end());
      v.resize(v.size() - size_t(m.count));
      t.Uncover(m.from);
      break;
    }
    case 3:
      t.col[size_t(m.to)].push_back(t.cell[size_t(m.from)]);
      t.cell[size_t(m.from)] = {};
      break;
    case 4:
      // Needs an empty cell: the card leaves its column below whether or not a cell took it.
      // Generate and ReplayFreecellLine both test for one first.
      for (int i = 0; i < t.cells; ++i)
        if (!t.cell[size_t(i)].number) {
          t.cell[size_t(i)] = t.col[size_t(m.from)].back();
          break;
        }
      t.col[size_t(m.from)].pop_back();
      t.Uncover(m.from);
      break;
  }
  t.AutoHome();
}

// The Layout is handed back through a reference because the Table points into its face_down lists.
// The caller must keep it alive, and in place, as long as the Table or any copy is in use.
Table Deal(const std::vector<Card>& deal, const FreecellOptions& options, fc::Layout& layout) {
  layout = fc::LayOut(deal, options.hidden);
  Table t;
  t.cells = options.free_cells;
  for (int c = 0; c < 8; ++c) {
    t.col[size_t(c)] = layout.columns[size_t(c)];
    t.down[c] = &layout.face_down[size_t(c)];
    // Ends one past the highest face-down card: flags set at 0, 2 and 4 give 5. Face-up cards
    // lying between them stay locked until Uncover reaches them.
    int l = 0;
    for (size_t i = 0; i < layout.face_down[size_t(c)].size(); ++i)
      if (layout.face_down[size_t(c)][i]) l = int(i) + 1;
    t.locked[size_t(c)] = l;
  }
  return t;
}

// The rules the solver searches by.
struct SolverGame {
  using Table = dealgen::Table;
  using Move = dealgen::Move;
  bool Won(const Table& t) const { return t.Won(); }
  uint64_t Hash(const Table& t) const { return t.Hash(); }
  void Moves(const Table& t, std::vector<Move>& out) const { Generate(t, out); }
  // Always succeeds, as Generate emits only playable moves; the parent stays untouched.
  bool Play(const Table& t, const Move& m, Table& child) const {
    child = t;
    ApplyMove(child, m);
    return true;
  }
  // Disorder dominates. With disorder 3, 10 cards home, 2 empty cells, 1 empty column and a move
  // score of 100, the result is -60 + 30 + 4 + 6 + 10 = -10.
  int Score(const Table& child, const Move& m) const {
    int homed = child.found[0] + child.found[1] + child.found[2] + child.found[3];
    return -20 * child.Disorder() + 3 * homed + 2 * child.EmptyCells() + 6 * child.EmptyColumns(-1) + m.score / 10;
  }
};

}  // namespace

FreecellOutcome SolveFreecell(const std::vector<Card>& deal, const FreecellOptions& options) {
  fc::Layout layout;
  Table t = Deal(deal, options, layout);
  SolverGame game;
  return DepthFirstSearch<SolverGame>(game, options.limit.nodes).Run(std::move(t));
}

void CheckFreecellInput(const std::vector<Card>& deal, const FreecellOptions& options) {
  if (options.limit.nodes == 0) throw std::invalid_argument("FreeCell: a search budget of 0 positions");
  if (options.free_cells < 1 || options.free_cells > 4) throw std::invalid_argument("FreeCell: free cells outside 1 to 4");
  if (deal.size() != 52) throw std::invalid_argument("FreeCell: a deal of " + std::to_string(deal.size()) + " cards, not 52");
  std::array<bool, 64> have{};
  for (const Card& c : deal) {
    uint8_t code = cardrules::CardCode(c);
    // The range tests must precede have[code], since the array lookup is unchecked. With exactly
    // 52 cards, all in range and none repeated, the deal is a full deck.
    if (c.number < 1 || c.number > cardrules::kKing || int(c.shape) < 0 || int(c.shape) > 3 || have[code])
      throw std::invalid_argument("FreeCell: a bad or repeated card in the deal");
    have[code] = true;
  }
}

// A legal line that stops short of a win fails too. Bad input throws from the replay instead of
// returning false.
bool VerifyFreecellLine(const std::vector<Card>& deal, const FreecellOptions& options, const std::vector<FreecellStep>& line) {
  FreecellReplay r = ReplayFreecellLine(deal, options, line);
  return r.legal == line.size() && r.won;
}

FreecellReplay ReplayFreecellLine(const std::vector<Card>& deal, const FreecellOptions& options,
                                  const std::vector<FreecellStep>& line) {
  CheckFreecellInput(deal, options);
  FreecellReplay out;
  fc::Layout layout;
  Table t = Deal(deal, options, layout);
  // Steps are read against the table after the opening automatic homes, so their indices refer to
  // that position and not to the raw deal.
  t.AutoHome();
  for (const FreecellStep& s : line) {
    auto column = [&](int c) -> std::vector<Card>* { return c >= 0 && c < 8 ? &t.col[size_t(c)] : nullptr; };
    auto cell = [&](int i) -> Card* { return i >= 0 && i < t.cells ? &t.cell[size_t(i)] : nullptr; };
    // Built before the checks but applied only after them. An illegal step returns at once,
    // leaving legal as its index: if the third step fails, legal is 2.
    Move m{int(s.kind), s.from, s.count, s.to, 0};
    switch (s.kind) {
      case FreecellStep::ColumnToFoundation: {
        auto* v = column(s.from);
        if (!v || v->empty() || !fc::IsCardSequenceBase(t.FoundTop(int(v->back().shape)), v->back())) return out;
        break;
      }
      case FreecellStep::CellToFoundation: {
        Card* c = cell(s.from);
        if (!c || !c->number || !fc::IsCardSequenceBase(t.FoundTop(int(c->shape)), *c)) return out;
        break;
      }
      case FreecellStep::RunToColumn: {
        auto* v = column(s.from);
        auto* w = column(s.to);
        // The run length is bounded here, before it is used to index the base card below.
        if (!v || !w || v == w || s.count < 1 || s.count > t.TailRun(s.from)) return out;
        if (s.count > fc::GetMaxMoveCardCount(t.EmptyCells(), t.EmptyColumns(s.to))) return out;
        Card base = (*v)[v->size() - s.count];
        if (!w->empty() && !fc::IsCardSequenceTree(w->back(), true, base, true)) return out;
        break;
      }
      case FreecellStep::CellToColumn: {
        Card* c = cell(s.from);
        auto* w = column(s.to);
        if (!c || !c->number || !w || (!w->empty() && !fc::IsCardSequenceTree(w->back(), true, *c, true))) return out;
        break;
      }
      case FreecellStep::ColumnToCell: {
        auto* v = column(s.from);
        if (!v || v->empty() || t.EmptyCells() == 0) return out;
        break;
      }
      default:
        return out;
    }
    ApplyMove(t, m);
    ++out.legal;
  }
  out.won = t.Won();
  return out;
}

std::vector<std::string> FreecellLineText(const std::vector<Card>& deal, const FreecellOptions& options,
                                          const std::vector<FreecellStep>& line) {
  // The verification also covers the unchecked indexing below: each step is known to name an
  // existing card and, for a cell move, an empty cell.
  if (!VerifyFreecellLine(deal, options, line)) throw std::invalid_argument("FreeCell: the line does not replay");
  // Ranks are one character, so 10 is written T.
  auto name = [](Card c) { return std::string(1, "A23456789TJQK"[c.number - 1]) + cardrules::SuitLetter(c.shape); };
  std::vector<std::string> out;
  fc::Layout layout;
  Table t = Deal(deal, options, layout);
  // The game sends cards home only after a move, the search's table from the deal on: the player
  // sends the first one, and the game's automatic homes after it do the rest.
  for (int c = 0; c < 8; ++c) {
    // Only columns are searched, as nothing has reached a free cell yet. This extra entry can make
    // the text one longer than the line.
    const auto& v = t.col[size_t(c)];
    if (!v.empty() && fc::IsAutoMoveCandidate(v.back().number, t.Lowest()) &&
        fc::IsCardSequenceBase(t.FoundTop(int(v.back().shape)), v.back())) {
      out.push_back(name(v.back()) + " B");
      break;
    }
  }
  t.AutoHome();
  for (const FreecellStep& s : line) {
    // The text is composed before ApplyMove, while the card and its destination are still where
    // the step says.
    std::string text;
    switch (s.kind) {
      case FreecellStep::ColumnToFoundation: text = name(t.col[s.from].back()) + " B"; break;
      case FreecellStep::CellToFoundation: text = name(t.cell[s.from]) + " B"; break;
      case FreecellStep::RunToColumn:
      case FreecellStep::CellToColumn: {
        // A run is named by its deepest card: 3 cards from a column of 8 give the one at index 5.
        Card moved = s.kind == FreecellStep::CellToColumn ? t.cell[s.from] : t.col[s.from][t.col[s.from].size() - s.count];
        const auto& w = t.col[s.to];
        // An empty column is written T plus its zero-based number, otherwise the card being
        // covered is named.
        text = name(moved) + " " + (w.empty() ? "T" + std::to_string(s.to) : name(w.back()));
        break;
      }
      case FreecellStep::ColumnToCell: {
        int cell = 0;  // the move fills the first empty free cell
        while (t.cell[size_t(cell)].number) ++cell;
        text = name(t.col[s.from].back()) + " F" + std::to_string(cell);
        break;
      }
    }
    out.push_back(std::move(text));
    ApplyMove(t, Move{int(s.kind), s.from, s.count, s.to, 0});
  }
  return out;
}

namespace {

// The simulated player: sees the face-up cards, prefers moves that build sequences and empty
// columns, uses a free cell only to free a card that then has a place, random tie-breaks.
bool PlayFreecellOnce(const std::vector<Card>& deal, const FreecellOptions& options, uint32_t seed) {
  engine::RandomSource rng(seed);
  fc::Layout layout;
  Table t = Deal(deal, options, layout);
  t.AutoHome();
  std::vector<Move> moves;
  TranspositionSet seen(14);
  for (int step = 0; step < 400; ++step) {
    if (t.Won()) return true;
    // Recorded before the children are built, so a move that leads back here, or to the same
    // columns in another order, is skipped.
    seen.Insert(t.Hash());
    Generate(t, moves);
    int best = -1000000;
    std::vector<Table> options_best;
    for (const Move& m : moves) {
      Table child = t;
      ApplyMove(child, m);
      if (seen.Contains(child.Hash())) continue;  // the player does not repeat a position
      int homed = child.found[0] + child.found[1] + child.found[2] + child.found[3];
      // A card parked in a free cell is still out of place: it costs most of a disordered card.
      int parked = options.free_cells - child.EmptyCells();
      // For example, disorder 5, 2 parked, 6 buried, 8 home and 1 empty column give -50 - 14 - 18
      // + 32 + 4 = -46 before the random part.
      int score = -10 * child.Disorder() - 7 * parked - 3 * child.Buried() + 4 * homed + 4 * child.EmptyColumns(-1);
      score += int(rng.Below(4));  // not every player sees the same best move
      // A better score empties the list and then joins it through the next test; equal scores pile
      // up for the random pick.
      if (score > best) best = score, options_best.clear();
      if (score == best) options_best.push_back(child);
    }
    // There is no backtracking: when every move repeats a position, the play is lost.
    if (options_best.empty()) return false;
    t = options_best[rng.Below(uint32_t(options_best.size()))];
  }
  // The loop tests for a win before moving, so the position after the last step still needs its
  // own test.
  return t.Won();
}

}  // namespace

int FreecellWinRate(const std::vector<Card>& deal, const FreecellOptions& options, uint32_t seed, int plays) {
  int wins = 0;
  // The unsigned arithmetic wraps harmlessly, and the odd multiplier on i gives each play its own
  // seed.
  for (int i = 0; i < plays; ++i) wins += PlayFreecellOnce(deal, options, seed * 7919u + uint32_t(i) * 104729u + 1u);
  // Rounds to the nearest percent: 2 wins in 3 plays give (200 + 1) / 3 = 67. No plays give 0.
  return plays > 0 ? (wins * 100 + plays / 2) / plays : 0;
}

}  // namespace dealgen
