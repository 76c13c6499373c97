// Stored deals played to their end through the game's own drags and stock taps. The move lists in
// tests/fixtures/replays/spider_*.txt were found by the small one-suit search below (run the
// disabled test to print one for a deal number).
#include "spider_scene.h"
#include "online/firebase_database_manager.h"
#include "winning_line.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace cardstead::testing_spider {
namespace {

// --- the search (one suit: runs are plain descending sequences) ---

struct Pos {
  std::array<std::vector<int>, 8> col;   // numbers, negative while face down
  std::vector<std::vector<int>> stock;   // piles in line order, entry k goes to column 7 - k
  int home = 0;
};
struct Move {
  int from = -1, index = 0, to = 0;  // from -1: a stock deal
};

bool Up(int v) { return v > 0; }
// Removes a finished run the way the game finds one: the run of the card placed, or below the
// lowest face-up King of the column left.
void SendRuns(Pos& p, int column, int placedIndex, int left) {
  auto finished = [&](int c, int kingAt) {
    auto& v = p.col[size_t(c)];
    if (kingAt < 0 || v.size() - size_t(kingAt) != 13 || v[size_t(kingAt)] != 13) return false;
    for (size_t i = size_t(kingAt); i + 1 < v.size(); ++i)
      if (!Up(v[i + 1]) || v[i + 1] + 1 != v[i]) return false;
    v.resize(size_t(kingAt));
    if (!v.empty() && v.back() < 0) v.back() = -v.back();
    ++p.home;
    return true;
  };
  if (column >= 0) {
    auto& v = p.col[size_t(column)];
    int i = placedIndex;
    while (i > 0 && Up(v[size_t(i - 1)]) && v[size_t(i - 1)] == v[size_t(i)] + 1 && v[size_t(i)] != 13) --i;
    if (finished(column, i)) return;
  }
  if (left >= 0) {
    auto& v = p.col[size_t(left)];
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i] == 13) {
        finished(left, int(i));
        break;
      }
  }
}
bool Won(const Pos& p) {
  if (!p.stock.empty()) return false;
  for (const auto& v : p.col)
    for (size_t i = 0; i < v.size(); ++i)
      if (!Up(v[i]) || (i > 0 && v[i] + 1 != v[i - 1])) return false;
  return true;
}
std::string Key(const Pos& p) {
  std::string k;
  for (const auto& v : p.col) {
    for (int x : v) k += char(x + 20);
    k += '|';
  }
  k += char(p.stock.size());
  return k;
}
std::vector<Move> Moves(const Pos& p) {
  std::vector<Move> out;
  for (int c = 0; c < 8; ++c) {
    const auto& v = p.col[size_t(c)];
    if (v.empty()) continue;
    int base = int(v.size()) - 1;
    while (base > 0 && Up(v[size_t(base - 1)]) && v[size_t(base - 1)] == v[size_t(base)] + 1) --base;
    for (int i = int(v.size()) - 1; i >= base; --i)
      for (int t = 0; t < 8; ++t) {
        if (t == c) continue;
        const auto& w = p.col[size_t(t)];
        if (w.empty() ? (i == 0) : w.back() != v[size_t(i)] + 1) continue;
        out.push_back({c, i, t});
      }
  }
  // Longer same-suit joins first, empty columns last.
  std::stable_sort(out.begin(), out.end(), [&p](const Move& a, const Move& b) {
    auto score = [&p](const Move& m) {
      const auto& w = p.col[size_t(m.to)];
      if (w.empty()) return -100;
      int run = 0;
      for (size_t i = w.size() - 1; i > 0 && Up(w[i - 1]) && w[i - 1] == w[i] + 1; --i) ++run;
      return run + (m.index > 0 && p.col[size_t(m.from)][size_t(m.index - 1)] < 0 ? 20 : 0);
    };
    return score(a) > score(b);
  });
  bool anyEmpty = false;
  int out8 = 0;
  for (const auto& v : p.col) {
    anyEmpty = anyEmpty || v.empty();
    out8 += int(v.size());
  }
  if (!p.stock.empty() && !(anyEmpty && out8 > 7)) out.push_back({-1, 0, 0});
  return out;
}
Pos Apply(Pos p, const Move& m) {
  if (m.from < 0) {
    std::vector<int> pile = p.stock.front();
    p.stock.erase(p.stock.begin());
    for (int k = int(pile.size()) - 1; k >= 0; --k) {
      const int c = 7 - k;
      p.col[size_t(c)].push_back(std::abs(pile[size_t(k)]));
      SendRuns(p, c, int(p.col[size_t(c)].size()) - 1, -1);
    }
    return p;
  }
  auto& from = p.col[size_t(m.from)];
  auto& to = p.col[size_t(m.to)];
  const int at = int(to.size());
  to.insert(to.end(), from.begin() + m.index, from.end());
  from.resize(size_t(m.index));
  if (!from.empty() && from.back() < 0) from.back() = -from.back();
  SendRuns(p, m.to, at, m.from);
  return p;
}
bool Search(const Pos& p, std::vector<Move>& line, std::set<std::string>& seen, int& budget) {
  if (Won(p)) return true;
  if (--budget < 0 || line.size() > 220 || !seen.insert(Key(p)).second) return false;
  for (const Move& m : Moves(p)) {
    line.push_back(m);
    if (Search(Apply(p, m), line, seen, budget)) return true;
    line.pop_back();
  }
  return false;
}

// --- the game ---

void DealNumber(SpiderScene& s, GAME_LEVEL level, int number) {
  CGDealSource::forcedDealNumber = number;
  s.Deal(level);
  CGDealSource::forcedDealNumber.reset();
}

Pos Read(const CGGameSpider& g) {
  Pos p;
  for (int c = 0; c < 8; ++c)
    for (const auto& ref : g.tableauCardList()[size_t(c)])
      p.col[size_t(c)].push_back(ref->isCardFront() ? ref->cardNumber() : -ref->cardNumber());
  for (const auto& pile : g.wasteCardList()) {
    if (pile.empty()) continue;
    std::vector<int> v;
    for (const auto& ref : pile) v.push_back(ref->cardNumber());
    p.stock.push_back(v);
  }
  for (const auto& f : g.foundationCardList()) p.home += f.size() == 13 ? 1 : 0;
  return p;
}

struct Replay {
  GAME_LEVEL level = GAME_LEVEL::EASY;
  int number = 0;
  int score = 0, moves = 0;
  std::vector<Move> line;
};

// "S" a stock deal, else "from:index:to".
Move ParseMove(const std::string& text) {
  Move m;
  if (text == "S") return m;
  char sep1 = 0, sep2 = 0;
  std::istringstream(text) >> m.from >> sep1 >> m.index >> sep2 >> m.to;
  return m;
}

Replay Load(const std::string& name) {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/replays/" + name);
  Replay r;
  std::string level;
  in >> level >> r.number >> r.score >> r.moves;
  r.level = level == "EASY" ? GAME_LEVEL::EASY : GAME_LEVEL::HARD;
  std::string tok;
  while (in >> tok) r.line.push_back(ParseMove(tok));
  return r;
}

class SpiderReplay : public ::testing::TestWithParam<const char*> {};

// Plays moves through the game's drags and stock taps while it takes them.
void PlayMoves(SpiderScene& s, const std::vector<Move>& line) {
  // A long line reaches the treasure box's time; its arrival would hold the moves.
  FirebaseDatabaseManager::Instance()->_TreasureBoxLimitCount = 0;
  for (const Move& m : line) {
    if (s.game->currentState() != CONTROL_STATE::READY && s.game->currentState() != CONTROL_STATE::PLAY) break;
    if (m.from < 0) {
      s.Tap(s.game->WastePanel(0));
    } else {
      ASSERT_LT(size_t(m.index), s.game->tableauCardList()[size_t(m.from)].size());
      CGCardSpider* card = s.Card(m.from, m.index);
      CGGameObject* onto = s.game->tableauCardList()[size_t(m.to)].empty()
                               ? static_cast<CGGameObject*>(s.game->TableauPanel(m.to))
                               : s.Card(m.to, -1);
      s.Drag(card, onto);
    }
    s.Settle();
  }
  for (int i = 0; i < 6000 && s.game->currentState() != CONTROL_STATE::FINISH; ++i) s.engine.Step();
}

TEST_P(SpiderReplay, AStoredDealPlaysToItsWin) {
  const Replay r = Load(GetParam());
  ASSERT_FALSE(r.line.empty()) << GetParam();
  SpiderScene s;
  DealNumber(s, r.level, r.number);
  PlayMoves(s, r.line);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
  EXPECT_TRUE(s.game->playRecordData().isGameClear);
  for (int f = 0; f < 6; ++f) EXPECT_EQ(s.game->foundationCardList()[size_t(f)].size(), 13u) << f;
  for (int c = 0; c < 8; ++c) EXPECT_TRUE(s.game->tableauCardList()[size_t(c)].empty()) << c;
  EXPECT_EQ(s.game->playRecordData().score, r.score);
  EXPECT_EQ(s.game->playRecordData().moveCount, r.moves);
}
INSTANTIATE_TEST_SUITE_P(Deals, SpiderReplay, ::testing::Values("spider_easy_1.txt", "spider_easy_2.txt"));

// The deal tool's winning lines (`dealgen line SPIDER LEVEL N`) win the deal the script driver's
// `deal SPIDER LEVEL N` makes, the two-suit MASTER deal included whatever suits the game draws.
TEST(SpiderReplay, DealToolLinesWin) {
  struct Case {
    GAME_LEVEL level;
    const char* name;
    int number;
  };
  for (const Case& c : {Case{GAME_LEVEL::EASY, "EASY", 3}, Case{GAME_LEVEL::HARD, "HARD", 5}, Case{GAME_LEVEL::MASTER, "MASTER", 17875}}) {
    SCOPED_TRACE(c.name);
    std::istringstream in(dealgen::WinningLineText({"SPIDER", c.name, c.number}));
    std::vector<Move> line;
    std::string text;
    while (std::getline(in, text)) {
      if (!text.empty() && text[0] != '#') line.push_back(ParseMove(text));
    }
    ASSERT_FALSE(line.empty());
    SpiderScene s;
    DealNumber(s, c.level, c.number);
    PlayMoves(s, line);
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
    EXPECT_TRUE(s.game->playRecordData().isGameClear);
  }
}

// Prints the move list of the first deals from SPIDER_REPLAY_FROM that the search wins.
TEST(SpiderReplayMaker, DISABLED_PrintsAWinningLine) {
  const char* from = std::getenv("SPIDER_REPLAY_FROM");
  for (int number = from ? std::atoi(from) : 1, found = 0; found < 2 && number < 400; ++number) {
    SpiderScene s;
    DealNumber(s, GAME_LEVEL::EASY, number);
    std::vector<Move> line;
    std::set<std::string> seen;
    int budget = 200000;
    if (!Search(Read(*s.game), line, seen, budget)) continue;
    ++found;
    std::ostringstream out;
    out << "EASY " << number << " 0 0\n";
    for (const Move& m : line) {
      if (m.from < 0) out << "S\n";
      else out << m.from << ":" << m.index << ":" << m.to << "\n";
    }
    std::cout << "----\n" << out.str();
  }
}

}  // namespace
}  // namespace cardstead::testing_spider
