/*
 * Plays stored Klondike deals through to FINISH, taking the winning line either from a solver fed
 * the dealt cards or from the deal tool's text. Solver steps and text lines both come down to
 * stock taps and card moves, and each is followed by a settle so that the next action reads the
 * piles after the cards have landed. Feeding stops once the game leaves READY and PLAY, and the
 * engine is then stepped on towards FINISH. The counts of moves and taps are kept so they can be
 * set against the game's undo list.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "cardgame/rules/deck_text.h"
#include "klondike_scene.h"
#include "klondike_solver.h"
#include "winning_line.h"

namespace cardstead::testing_klondike {
namespace {

using dealgen::KlondikeStep;

// Plays the solver's winning line of a stored deal through the game's own stock taps and moves.
struct Replay {
  KlondikeScene& s;
  CGGameKlondike* g;
  // Moves counts what PlayMove accepted; taps counts stock taps, including those spent searching
  // for a card.
  int taps = 0, moves = 0;

  CGCardKlondike* Top(int column) { return g->tableauCards(column).empty() ? nullptr : g->tableauCards(column).back().get(); }
  // An empty column has no card to aim at, so its pile panel stands in as the target.
  CGGameObject* ColumnTarget(int column) {
    CGCardKlondike* top = Top(column);
    return top ? static_cast<CGGameObject*>(top) : g->tableauPanel(column);
  }
  // Foundations are not tied to a suit by index: an Ace takes the lowest empty one, and a later
  // card looks for the pile whose top shares its suit. Rank is not checked here; PlayMove decides
  // that.
  CGGameObject* FoundationFor(const CGCardKlondike* card) {
    for (int f = 0; f < 4; ++f) {
      const auto& list = g->foundationCards(f);
      if (card->cardNumber() == 1 ? list.empty() : (!list.empty() && list.back()->cardShape() == card->cardShape()))
        return list.empty() ? static_cast<CGGameObject*>(g->foundationPanel(f)) : list.back().get();
    }
    return nullptr;
  }
  // Null when no face-up waste card has index 0; the stock search then taps again.
  CGCardKlondike* WasteTop() {
    for (auto& c : g->wasteCards())
      if (c->isCardFront() && c->wasteIndex() == 0) return c.get();
    return nullptr;
  }
  bool Move(CGCardKlondike* card, CGGameObject* target) {
    if (!g->PlayMove(card, target)) return false;
    ++moves;
    s.Settle();
    return true;
  }
  // A card by the line's name: rank then suit letter ("TS").
  CGCardKlondike* Named(const std::string& name) {
    if (name.size() != 2) return nullptr;
    // 'A' is found at 0 and gives 1, 'T' at 9 gives 10, 'K' at 12 gives 13. An unknown letter ends
    // up as 0, which no card carries.
    const int number = int(std::string("A23456789TJQK").find(name[0])) + 1;
    for (auto& c : g->CardListAllforDirection())
      if (c->cardNumber() == number && cardrules::SuitLetter(c->cardShape()) == name[1])
        return static_cast<CGCardKlondike*>(c.get());
    return nullptr;
  }
  // One action of a `dealgen line KLONDIKE` text.
  bool Text(const std::string& line) {
    if (line == "D") {
      g->OnClickObject(g->wastePanel());
      ++taps;
      s.Settle();
      return true;
    }
    std::istringstream words(line);
    std::string card, dest;
    words >> card >> dest;
    CGCardKlondike* moved = Named(card);
    if (!moved || dest.empty()) return false;
    if (dest == "B") return Move(moved, FoundationFor(moved));
    // The digit test tells column "T4" from the ten "TS". Columns count from zero, so "T4" is the
    // fifth.
    if (dest[0] == 'T' && dest.size() == 2 && std::isdigit(static_cast<unsigned char>(dest[1])))
      return Move(moved, g->tableauPanel(dest[1] - '0'));
    CGCardKlondike* onto = Named(dest);
    return onto && Move(moved, onto);
  }
  bool Step(const KlondikeStep& step) {
    switch (step.kind) {
      case KlondikeStep::ColumnToFoundation: {
        CGCardKlondike* card = Top(step.from);
        return card && Move(card, FoundationFor(card));
      }
      case KlondikeStep::RunToColumn: {
        const auto& col = g->tableauCards(step.from);
        // The index counts from the bottom of the column: in a column of three, 1 is the middle
        // card and 3 is refused.
        if (step.index < 0 || size_t(step.index) >= col.size()) return false;
        return Move(col[size_t(step.index)].get(), ColumnTarget(step.to));
      }
      case KlondikeStep::StockToFoundation:
      case KlondikeStep::StockToColumn: {
        // Taps until the wanted card is the waste top, checking before each tap so that a card
        // already showing costs none. The bound turns a card that never surfaces into a failed
        // step instead of an endless loop.
        for (int guard = 0; guard < 60; ++guard) {
          CGCardKlondike* top = WasteTop();
          if (top && top->cardShape() == step.card.shape && top->cardNumber() == step.card.number) {
            return Move(top, step.kind == KlondikeStep::StockToColumn ? ColumnTarget(step.to) : FoundationFor(top));
          }
          g->OnClickObject(g->wastePanel());
          ++taps;
          s.Settle();
        }
        return false;
      }
      case KlondikeStep::FoundationToColumn: {
        for (int f = 0; f < 4; ++f) {
          const auto& list = g->foundationCards(f);
          // Here step.from is a suit, not a pile number, so the pile is found by its top card.
          if (!list.empty() && int(list.back()->cardShape()) == step.from) return Move(list.back().get(), ColumnTarget(step.to));
        }
        return false;
      }
    }
    return false;
  }
};

TEST(KlondikeReplay, TwoStoredDealsPlayedToTheirEnd) {
  struct Case {
    GAME_LEVEL level;
    int number;
  };
  for (const Case& c : {Case{GAME_LEVEL::EASY, 10003}, Case{GAME_LEVEL::HARD, 10004}}) {
    KlondikeScene s;
    s.app().UserChallenge().isExistRewardFxTime = std::numeric_limits<int64_t>::max();
    s.Load(GAME_TYPE::CHALLENGE);
    // Set between Load and Deal: Deal skips its own Load because the game is already there, and
    // the number must be in place when the cards are dealt.
    s.manager->_challengeGameNo = c.number;
    CGGameKlondike* g = s.Deal(c.level, GAME_TYPE::CHALLENGE);
    ASSERT_EQ(g->playRecordData().gameShuffleNumber, c.number);
    std::vector<cardrules::Card> deal;
    // Read before the first move, while the list still describes the deal the solver has to start
    // from.
    for (auto& card : g->CardListAllforDirection()) deal.push_back({card->cardShape(), card->cardNumber()});
    dealgen::KlondikeSolver solver(20);
    dealgen::KlondikeOptions options;
    // Must match how many cards the game turns per tap at this level, or the line would not fit
    // the table.
    options.draw_three = c.level != GAME_LEVEL::EASY;
    options.limit.nodes = 2000000;
    const auto outcome = solver.Solve(deal, options);
    ASSERT_EQ(outcome.result, dealgen::SolveResult::Winnable) << c.number;
    Replay r{s, g};
    size_t done = 0;
    for (const KlondikeStep& step : outcome.line) {
      // The game may begin sending cards home before the line is used up; the remaining steps are
      // then dropped, not failed.
      if (g->currentState() != CONTROL_STATE::READY && g->currentState() != CONTROL_STATE::PLAY) break;
      ASSERT_TRUE(r.Step(step)) << c.number << ": step " << done << " of " << outcome.line.size() << " kind "
                                << int(step.kind);
      ++done;
    }
    for (int i = 0; i < 3000 && g->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step(1);
    ASSERT_EQ(g->currentState(), CONTROL_STATE::FINISH) << c.number;
    int home = 0;
    for (int f = 0; f < 4; ++f) home += int(g->foundationCards(f).size());
    EXPECT_EQ(home, 52);
    EXPECT_TRUE(g->playRecordData().isGameClear);
    // Every recorded action counts once: the replay's moves and taps, then the cards sent home.
    const int autoHome = int(g->undoList().size()) - r.moves - r.taps;
    // With 120 records, 70 moves and 40 taps, 10 are left for the cards sent home. A negative rest
    // would mean some replayed action left no record.
    EXPECT_GE(autoHome, 0);
    EXPECT_GT(r.moves, 10);
    EXPECT_EQ(g->playRecordData().moveCount, int(g->undoList().size()));
    EXPECT_GT(g->playRecordData().score, 0);
  }
}

// The deal tool's winning lines (`dealgen line KLONDIKE LEVEL N`) win the stored deal the script
// driver's `deal KLONDIKE LEVEL N` deals, at draw one and at draw three.
TEST(KlondikeReplay, DealToolLinesWin) {
  struct Case {
    GAME_LEVEL level;
    const char* name;
    int number;
  };
  // The level is given twice, as the enum for the scene and as the word for the tool; the two must
  // agree.
  for (const Case& c : {Case{GAME_LEVEL::EASY, "EASY", 10003}, Case{GAME_LEVEL::HARD, "HARD", 20017}}) {
    SCOPED_TRACE(c.name);
    dealgen::LineRequest request{"KLONDIKE", c.name, c.number};
    request.data = CARDSTEAD_TEST_RESOURCES;
    std::istringstream in(dealgen::WinningLineText(request));
    KlondikeScene s;
    // Has to be set before Deal, which here also loads the game; the assertion on the shuffle
    // number confirms it took effect.
    CGDealSource::forcedDealNumber = c.number;
    CGGameKlondike* g = s.Deal(c.level);
    ASSERT_EQ(g->playRecordData().gameShuffleNumber, c.number);
    Replay r{s, g};
    std::string line;
    while (std::getline(in, line) && (g->currentState() == CONTROL_STATE::READY || g->currentState() == CONTROL_STATE::PLAY)) {
      // Blank lines and '#' lines carry no action, and Text would reject them.
      if (line.empty() || line[0] == '#') continue;
      ASSERT_TRUE(r.Text(line)) << line << " after " << r.moves << " moves and " << r.taps << " taps";
    }
    for (int i = 0; i < 3000 && g->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step(1);
    EXPECT_EQ(g->currentState(), CONTROL_STATE::FINISH);
    EXPECT_TRUE(g->playRecordData().isGameClear);
  }
}

}  // namespace
}  // namespace cardstead::testing_klondike
