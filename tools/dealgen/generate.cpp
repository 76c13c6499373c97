#include "generate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "cardgame/rules/spider_rules.h"
#include "freecell_solver.h"
#include "games.h"
#include "klondike_player.h"
#include "klondike_solver.h"
#include "parallel.h"
#include "spider_solver.h"

namespace dealgen {
namespace fs = std::filesystem;
using cardrules::Card;

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

constexpr uint64_t kSolveNodes = 60000;

struct Row {
  int no = 0, wr = 0, dv = 2;
};

struct Writer {
  fs::path root;
  uint64_t bytes = 0;
  void Text(const fs::path& rel, const std::string& text) {
    fs::path p = root / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    bytes += text.size();
  }
  void Table(const std::string& name, const std::vector<Row>& rows) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const Row& r : rows) j.push_back({{"no", r.no}, {"wr", r.wr}, {"dv", r.dv}});
    int buckets[10] = {};
    for (const Row& r : rows) ++buckets[std::clamp(cardrules::WinRateBucket(r.wr), 0, 9)];
    std::printf("  %-34s %4zu rows, buckets", name.c_str(), rows.size());
    for (int b : buckets) std::printf(" %d", b);
    std::printf("\n");
    Text(fs::path("JsonData") / (name + ".json"), j.dump(1) + "\n");
  }
};

// Up to quota[b] rows from each win-rate bucket, drawn in a seeded order.
std::vector<Row> PickByBuckets(std::vector<Row> pool, const std::array<int, 10>& quota, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::shuffle(pool.begin(), pool.end(), rng);
  std::array<int, 10> taken{};
  std::vector<Row> rows;
  for (const Row& r : pool) {
    int b = std::clamp(cardrules::WinRateBucket(r.wr), 0, 9);
    if (taken[size_t(b)] < quota[size_t(b)]) ++taken[size_t(b)], rows.push_back(r);
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.no < b.no; });
  return rows;
}

// Challenge rows: three times the quota picked on the quick rates, measured again by `refine`,
// then picked again.
template <class Refine>
std::vector<Row> PickRemeasured(const std::vector<Row>& pool, const std::array<int, 10>& quota, uint64_t seed,
                                Refine refine) {
  std::array<int, 10> wide;
  for (size_t b = 0; b < 10; ++b) wide[b] = quota[b] * 3;
  std::vector<Row> rows = PickByBuckets(pool, wide, seed);
  refine(rows);
  return PickByBuckets(rows, quota, seed + 1);
}

// A slice of the pool ordered by win rate (high first): [from, from + count).
std::vector<Row> Slice(std::vector<Row> pool, double from_share, size_t count) {
  std::stable_sort(pool.begin(), pool.end(), [](const Row& a, const Row& b) { return a.wr > b.wr; });
  size_t from = std::min(pool.size(), size_t(double(pool.size()) * from_share));
  std::vector<Row> rows(pool.begin() + std::ptrdiff_t(from), pool.begin() + std::ptrdiff_t(std::min(pool.size(), from + count)));
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.no < b.no; });
  return rows;
}

// The `count` highest rows of the pool at or below `max_rate`: a free-play table that is hard
// without holding the near-certain wins.
std::vector<Row> SliceBelow(const std::vector<Row>& pool, int max_rate, size_t count) {
  std::vector<Row> below;
  for (const Row& r : pool)
    if (r.wr <= max_rate) below.push_back(r);
  return Slice(below, 0.0, count);
}

constexpr std::array<int, 10> kEasyQuota = {3, 3, 3, 4, 5, 6, 8, 10, 12, 14};
constexpr std::array<int, 10> kHardQuota = {14, 12, 10, 8, 6, 5, 4, 3, 3, 3};

// ---- Klondike: stored solvable deals, their win rates and the MASTER recycle limits ----

struct StoredDeal {
  std::vector<Card> deal;
  int rate = 0;
  int division = 0;  // fewest recycles (at least 1) a MASTER win needs; 0: none within 3
  int master_rate = 0;
};

// The draw-three player plans its moves and is slow: every stored deal is sorted with a few games,
// and the rows that ship are measured again with more (see docs/win-rate-model.md).
constexpr int kThreeScreenPlays = 20, kThreePlays = 200;

std::vector<std::vector<StoredDeal>> MakeKlondikeFiles(const GenerateOptions& o, bool three) {
  Variant v = three ? Variant::KlondikeThree : Variant::KlondikeOne;
  std::vector<std::vector<StoredDeal>> files(51);
  std::vector<std::pair<int, int>> slots;
  for (int f = 1; f <= 50; ++f) {
    int lines = f <= 3 ? 1000 : o.extra_lines;
    files[size_t(f)].resize(size_t(lines));
    for (int l = 0; l < lines; ++l) slots.push_back({f, l});
  }
  ParallelFor(int(slots.size()), o.threads, [&](int i, int) {
    auto [f, l] = slots[size_t(i)];
    StoredDeal& d = files[size_t(f)][size_t(l)];
    uint64_t slot = uint64_t(f) * 1000 + uint64_t(l);
    uint32_t rate_seed = uint32_t(ItemSeed(o.seed, three ? 4 : 3, slot));
    for (int attempt = 0;; ++attempt) {
      std::vector<Card> deal = cardrules::StandardDeck();
      cardrules::SortCardDataList(deal);
      cardrules::ShuffleCardDataList(deal, ItemSeed(o.seed, three ? 2 : 1, slot * 1024 + uint64_t(attempt)));
      // A game the player won is a winning line; only the others go to the solver. The stored
      // deals stay the ones the plain player's games or the solver proved, so the draw-three
      // player's rate is measured on the same deals, after they are chosen.
      KlondikePlayOptions plain;
      plain.draw_three = three;
      d.rate = KlondikeWinRate(deal, plain, rate_seed, Info(v).plays);
      if (d.rate == 0 && Decide(v, deal, kSolveNodes) != SolveResult::Winnable) continue;
      if (three) d.rate = WinRate(v, deal, rate_seed, kThreeScreenPlays);
      d.deal = deal;
      break;
    }
    if (three) {
      uint32_t master_seed = uint32_t(ItemSeed(o.seed, 5, slot));
      for (int limit = 1; limit <= 3 && !d.division; ++limit) {
        int rate = WinRate(Variant::KlondikeMaster, d.deal, master_seed, kThreeScreenPlays, limit);
        if (rate > 0 || Decide(Variant::KlondikeMaster, d.deal, kSolveNodes, limit) == SolveResult::Winnable)
          d.division = limit, d.master_rate = rate;
      }
    }
  });
  return files;
}

// The final draw-three measure of rows that ship: `kThreePlays` games at the row's level.
void RefineKlondike(const GenerateOptions& o, bool master, const std::map<int, const StoredDeal*>& deals, std::vector<Row>& rows) {
  ParallelFor(int(rows.size()), o.threads, [&](int i, int) {
    Row& r = rows[size_t(i)];
    uint32_t seed = uint32_t(ItemSeed(o.seed, master ? 7 : 6, uint64_t(r.no)));
    r.wr = master ? WinRate(Variant::KlondikeMaster, deals.at(r.no)->deal, seed, kThreePlays, r.dv)
                  : WinRate(Variant::KlondikeThree, deals.at(r.no)->deal, seed, kThreePlays);
  });
}

// A draw-three free-play table: the `count` highest rows at or below `max_rate` by the final
// measure, leaving out rows the player never wins (they would carry no difficulty at all). Rows
// are measured again from the highest sorted rate down, in chunks, until `count` of them come out
// inside the window (or the pool ends).
std::vector<Row> FreePlayThree(const GenerateOptions& o, bool master, const std::map<int, const StoredDeal*>& deals,
                               std::vector<Row> pool, int max_rate, size_t count) {
  std::stable_sort(pool.begin(), pool.end(), [](const Row& a, const Row& b) { return a.wr > b.wr; });
  std::vector<Row> kept;
  for (size_t next = 0; next < pool.size() && kept.size() < count;) {
    size_t chunk = std::min(pool.size() - next, std::max<size_t>(64, count - kept.size()));
    std::vector<Row> rows(pool.begin() + std::ptrdiff_t(next), pool.begin() + std::ptrdiff_t(next + chunk));
    RefineKlondike(o, master, deals, rows);
    for (const Row& r : rows)
      if (r.wr > 0 && r.wr <= max_rate) kept.push_back(r);
    next += chunk;
  }
  return SliceBelow(kept, max_rate, count);
}

std::vector<Row> PickThree(const GenerateOptions& o, bool master, const std::map<int, const StoredDeal*>& deals,
                           const std::vector<Row>& pool, const std::array<int, 10>& quota, uint64_t seed) {
  return PickRemeasured(pool, quota, seed, [&](std::vector<Row>& rows) { RefineKlondike(o, master, deals, rows); });
}

// The free-play windows of draw three (see docs/win-rate-model.md): the player's best deals
// below these rates.
constexpr int kHardFreeMaxRate = 60, kMasterFreeMaxRate = 75;

void WriteKlondike(const GenerateOptions& o, Writer& w) {
  auto start = Clock::now();
  auto one = MakeKlondikeFiles(o, false);
  std::printf("klondike draw one: %.0f s\n", Seconds(start));
  start = Clock::now();
  auto three = MakeKlondikeFiles(o, true);
  std::printf("klondike draw three: %.0f s\n", Seconds(start));
  for (int f = 1; f <= 50; ++f)
    for (int pass = 0; pass < 2; ++pass) {
      const auto& file = (pass ? three : one)[size_t(f)];
      std::string text;
      for (size_t l = 0; l < file.size(); ++l) {
        if (l) text += "@\n";
        text += cardrules::FormatKlondikeDeckEntry(file[l].deal);
      }
      text += "\n";
      w.Text(fs::path("KlondikeDeck") / ((pass ? "three_" : "one_") + std::to_string(f) + ".txt"), text);
    }
  // Free-play numbers pass the numbered-deal filter first, so they name files 1 to 3.
  std::vector<Row> free_one, free_three, free_master, ch_one, ch_three, ch_master;
  std::map<int, const StoredDeal*> deals;
  for (int f = 1; f <= 50; ++f)
    for (size_t l = 0; l < one[size_t(f)].size(); ++l) {
      int no = cardrules::StoredDealNumber(f, int(l));
      const StoredDeal& a = one[size_t(f)][l];
      const StoredDeal& b = three[size_t(f)][l];
      deals[no] = &b;
      bool free_play = f <= 3 && cardrules::IsNumberedDeal(no);
      (free_play ? free_one : ch_one).push_back({no, a.rate, 2});
      (free_play ? free_three : ch_three).push_back({no, b.rate, 2});
      if (b.division) (free_play ? free_master : ch_master).push_back({no, b.master_rate, b.division});
    }
  w.Table("ExportGameOddsKlondikeEasy", Slice(free_one, 0.0, 600));
  w.Table("ExportGameOddsKlondikeHard", FreePlayThree(o, false, deals, free_three, kHardFreeMaxRate, 600));
  w.Table("ExportGameOddsKlondikeMaster", FreePlayThree(o, true, deals, free_master, kMasterFreeMaxRate, 400));
  w.Table("ExportChallengeKlondikeEasy", PickByBuckets(ch_one, kEasyQuota, o.seed + 11));
  w.Table("ExportChallengeKlondikeHard", PickThree(o, false, deals, ch_three, kHardQuota, o.seed + 12));
  w.Table("ExportChallengeKlondikeMaster", PickThree(o, true, deals, ch_master, kHardQuota, o.seed + 13));
  std::printf("klondike tables: %.0f s\n", Seconds(start));
}

// ---- Numbered-deal games: a pool of deal numbers measured in each variant ----

struct Measured {
  bool winnable = false;
  int rate = 0;
  int division = 2;
};

// Every number up to `pool` is measured. A player's win is itself a winning line (the player plays
// by the rules), so the solver is asked only about deals the player never wins, and only for the
// first `solve_pool` numbers: beyond them only won deals join, to fill the high win-rate buckets.
std::vector<Measured> MeasurePool(const GenerateOptions& o, Variant v, int pool, int solve_pool, uint64_t nodes, uint64_t stream) {
  std::vector<Measured> out(size_t(pool) + 1);
  bool master = v == Variant::PyramidMaster;
  ParallelFor(pool, o.threads, [&](int i, int) {
    int no = i + 1;
    if (!cardrules::IsNumberedDeal(no)) return;
    std::vector<Card> list = NumberedList(v, no);
    Measured& m = out[size_t(no)];
    uint32_t seed = uint32_t(ItemSeed(o.seed, stream, uint64_t(no)));
    for (int limit = master ? 1 : 2; limit <= (master ? 3 : 2) && !m.winnable; ++limit) {
      int rate = WinRate(v, list, seed, Info(v).screen_plays, limit, no);
      if (rate > 0 || (no <= solve_pool && Decide(v, list, nodes, limit, no) == SolveResult::Winnable))
        m.winnable = true, m.rate = rate, m.division = limit;
    }
  });
  if (int plays = Info(v).second_screen_plays) {
    ParallelFor(pool, o.threads, [&](int i, int) {
      Measured& m = out[size_t(i) + 1];
      if (m.rate >= 50)
        m.rate = WinRate(v, NumberedList(v, i + 1), uint32_t(ItemSeed(o.seed, stream + 100, uint64_t(i + 1))), plays, m.division, i + 1);
    });
  }
  return out;
}

// Whether deal `no` is won at variant v: in a game of the player's quick screen, or by the solver.
bool ProvedAt(const GenerateOptions& o, Variant v, int no, uint64_t nodes) {
  std::vector<Card> list = NumberedList(v, no);
  int plays = std::max(Info(v).screen_plays, Info(v).second_screen_plays);
  return WinRate(v, list, uint32_t(ItemSeed(o.seed, 90 + uint64_t(v), uint64_t(no))), plays, 2, no) > 0 ||
         Decide(v, list, nodes, 2, no) == SolveResult::Winnable;
}

// Like Slice, but a row joins only when its deal is also proved at every variant in `also` (the
// other levels that deal the table's numbers); rows that are not are passed over.
std::vector<Row> SliceProved(const GenerateOptions& o, std::vector<Row> pool, double from_share, size_t count,
                             const std::vector<std::pair<Variant, uint64_t>>& also) {
  if (also.empty()) return Slice(std::move(pool), from_share, count);
  std::stable_sort(pool.begin(), pool.end(), [](const Row& a, const Row& b) { return a.wr > b.wr; });
  size_t next = std::min(pool.size(), size_t(double(pool.size()) * from_share));
  std::vector<Row> rows;
  size_t passed_over = 0;
  while (rows.size() < count && next < pool.size()) {
    size_t chunk = std::min(pool.size() - next, std::max<size_t>(64, count - rows.size()));
    std::vector<char> proved(chunk, 0);
    ParallelFor(int(chunk), o.threads, [&](int i, int) {
      bool ok = true;
      for (auto [v, nodes] : also) ok = ok && ProvedAt(o, v, pool[next + size_t(i)].no, nodes);
      proved[size_t(i)] = ok;
    });
    for (size_t i = 0; i < chunk && rows.size() < count; ++i)
      if (proved[i]) rows.push_back(pool[next + i]);
      else ++passed_over;
    next += chunk;
  }
  std::printf("  (%zu rows passed over: not proved at every level that deals them)\n", passed_over);
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.no < b.no; });
  return rows;
}

std::vector<Row> Rows(const std::vector<Measured>& pool, bool master) {
  std::vector<Row> rows;
  for (size_t no = 1; no < pool.size(); ++no)
    if (pool[no].winnable) rows.push_back({int(no), pool[no].rate, master ? pool[no].division : 2});
  return rows;
}

// The easiest MASTER Pyramid deals need no recycle at all, and at the fewest recycles they win
// are not the easiest to play: when a high win-rate bucket of the master rows stays empty, the
// deals the player wins most at HARD join with the limit of three recycles they are measured at.
void TopUpMaster(const GenerateOptions& o, const std::vector<Row>& hard, std::vector<Row>& master) {
  std::array<bool, 10> filled{};
  for (const Row& r : master) filled[size_t(std::clamp(cardrules::WinRateBucket(r.wr), 0, 9))] = true;
  std::vector<Row> easiest;
  for (const Row& r : hard)
    if (r.wr > 80) easiest.push_back(r);
  std::vector<Row> found(easiest.size());
  ParallelFor(int(easiest.size()), o.threads, [&](int i, int) {
    int no = easiest[size_t(i)].no;
    int rate = WinRate(Variant::PyramidMaster, NumberedList(Variant::PyramidMaster, no),
                       uint32_t(ItemSeed(o.seed, 70, uint64_t(no))), Info(Variant::PyramidMaster).plays, 3, no);
    found[size_t(i)] = {no, rate, 3};
  });
  for (const Row& r : found) {
    size_t b = size_t(std::clamp(cardrules::WinRateBucket(r.wr), 0, 9));
    if (r.wr > 0 && !filled[b]) {
      master.erase(std::remove_if(master.begin(), master.end(), [&](const Row& m) { return m.no == r.no; }), master.end());
      master.push_back(r);
    }
  }
}

// The final measure of the rows that ship: every row's rate again with the full number of games.
void Refine(const GenerateOptions& o, Variant v, std::vector<Row>& rows) {
  if (Info(v).screen_plays == Info(v).plays) return;
  ParallelFor(int(rows.size()), o.threads, [&](int i, int) {
    Row& r = rows[size_t(i)];
    r.wr = WinRate(v, NumberedList(v, r.no), uint32_t(ItemSeed(o.seed, 80 + uint64_t(v), uint64_t(r.no))), Info(v).plays, r.dv, r.no);
  });
}

std::vector<Row> PickMeasured(const GenerateOptions& o, Variant v, const std::vector<Row>& pool,
                              const std::array<int, 10>& quota, uint64_t seed) {
  return PickRemeasured(pool, quota, seed, [&](std::vector<Row>& rows) { Refine(o, v, rows); });
}

// A free-play odds table: its rows come from the pool of variant index `k`; `easy` tables take the
// higher win rates, the others the lower. `also` lists the variant indexes of the other levels
// that deal the same numbers.
struct OddsTable {
  int k;
  bool easy;
  std::string name;
  std::vector<int> also;
};

void WriteNumberedGame(const GenerateOptions& o, Writer& w, const char* game, std::array<Variant, 3> variants,
                       std::array<int, 3> pool, int solve_pool, std::array<uint64_t, 3> nodes,
                       const std::vector<OddsTable>& odds_tables) {
  auto start = Clock::now();
  std::array<std::vector<Row>, 3> rows;
  for (int k = 0; k < 3; ++k) {
    auto measured = MeasurePool(o, variants[size_t(k)], pool[size_t(k)], solve_pool, nodes[size_t(k)], 20 + uint64_t(variants[size_t(k)]));
    rows[size_t(k)] = Rows(measured, variants[size_t(k)] == Variant::PyramidMaster);
  }
  if (variants[2] == Variant::PyramidMaster) TopUpMaster(o, rows[1], rows[2]);
  std::printf("%s: pools %d/%d/%d, winnable %zu / %zu / %zu, %.0f s\n", game, pool[0], pool[1], pool[2], rows[0].size(), rows[1].size(), rows[2].size(), Seconds(start));
  for (const OddsTable& t : odds_tables) {
    auto& r = rows[size_t(t.k)];
    std::vector<std::pair<Variant, uint64_t>> also;
    for (int a : t.also) also.push_back({variants[size_t(a)], nodes[size_t(a)]});
    std::vector<Row> table = t.easy ? SliceProved(o, r, 0.0, std::min<size_t>(500, std::max<size_t>(40, r.size() * 2 / 5)), also)
                                    : SliceProved(o, r, 0.4, 500, also);
    Refine(o, variants[size_t(t.k)], table);
    w.Table(t.name, table);
  }
  std::string g = game;
  w.Table("ExportChallenge" + g + "Easy", PickMeasured(o, variants[0], rows[0], kEasyQuota, o.seed + 31));
  w.Table("ExportChallenge" + g + "Hard", PickMeasured(o, variants[1], rows[1], kHardQuota, o.seed + 32));
  w.Table("ExportChallenge" + g + "Master", PickMeasured(o, variants[2], rows[2], kHardQuota, o.seed + 33));
  std::printf("%s tables: %.0f s\n", game, Seconds(start));
}

// ---- Easy deals: card orders climbed towards a win rate near 100 for every level using them ----

struct EasyTarget {
  Variant variant;
  int division;  // MASTER variants are climbed at the tightest recycle limit
  bool two_suits;
  bool climbed = true;  // false: only measured and proved on the climbed line (two-suit games are slow)
};

std::vector<Card> EasyList(const EasyTarget& t, const std::vector<Card>& line) {
  if (Info(t.variant).spider) return SpiderEasyList(line, t.two_suits);
  return line;
}

int EasyScore(const std::vector<EasyTarget>& targets, const std::vector<Card>& line, uint32_t seed, int plays, bool climbing) {
  int worst = 100;
  for (const EasyTarget& t : targets)
    if (t.climbed || !climbing) worst = std::min(worst, WinRate(t.variant, EasyList(t, line), seed, plays, t.division, 0));
  return worst;
}

std::vector<Card> ClimbEasyLine(const std::vector<EasyTarget>& targets, bool spider, uint64_t seed) {
  std::mt19937_64 rng(seed);
  constexpr auto kSpade = cardstead::CGCARD_SHAPE::SPADE;
  std::vector<Card> line = spider ? cardrules::CreateDeck(cardrules::spider::SetShapes(false, kSpade, kSpade))
                                  : cardrules::StandardDeck();
  std::shuffle(line.begin(), line.end(), rng);
  int plays = spider ? 16 : 40;
  int score = EasyScore(targets, line, uint32_t(seed), plays, true);
  for (int step = 0; step < (spider ? 1200 : 1500) && score < 100; ++step) {
    std::vector<Card> next = line;
    std::swap(next[rng() % next.size()], next[rng() % next.size()]);
    int s = EasyScore(targets, next, uint32_t(seed) + uint32_t(step), plays, true);
    if (s >= score) line = std::move(next), score = s;
  }
  return line;
}

void WriteEasyDecks(const GenerateOptions& o, Writer& w) {
  using V = Variant;
  struct File {
    const char* name;
    std::vector<EasyTarget> targets;
  };
  std::vector<File> all = {
      {"KLONDIKE_ONE", {{V::KlondikeOne, 2, false}}},
      {"KLONDIKE_THREE", {{V::KlondikeThree, 2, false}, {V::KlondikeMaster, 1, false}}},
      {"SPIDER_ONE", {{V::Spider5Set, 2, false}}},
      {"SPIDER_THREE", {{V::Spider6Set, 2, false}, {V::Spider2Suit, 2, true, false}}},
      {"PYRAMID_ONE", {{V::PyramidEasy, 2, false}}},
      {"PYRAMID_THREE", {{V::PyramidHard, 2, false}, {V::PyramidMaster, 1, false}}},
      {"FREECELL_ONE", {{V::FreecellEasy, 2, false}}},
      {"FREECELL_THREE", {{V::FreecellEasy, 2, false}, {V::FreecellHard, 2, false}, {V::FreecellMaster, 2, false}}},
  };
  // Each file keeps its place in the full list: its lines' seeds follow from it.
  std::vector<std::pair<size_t, File>> files;
  for (size_t f = 0; f < all.size(); ++f) {
    std::string game = all[f].name;
    for (char& c : game) c = char(std::tolower(c));
    if (o.game == "all" || game.rfind(o.game + "_", 0) == 0) files.push_back({f, all[f]});
  }
  constexpr int kLines = 5;
  auto start = Clock::now();
  struct Line {
    std::vector<Card> cards;
    int rate = 0;
    bool proven = false;
  };
  std::vector<std::vector<Line>> lines(files.size(), std::vector<Line>(kLines));
  ParallelFor(int(files.size()) * kLines, o.threads, [&](int i, int) {
    size_t k = size_t(i / kLines), l = size_t(i % kLines);
    auto& [f, file] = files[k];
    bool spider = Info(file.targets[0].variant).spider;
    Line& line = lines[k][l];
    line.cards = ClimbEasyLine(file.targets, spider, uint64_t(ItemSeed(o.seed, 40 + f, l)));
    line.rate = EasyScore(file.targets, line.cards, uint32_t(ItemSeed(o.seed, 60 + f, l)), Info(file.targets[0].variant).plays, false);
    // Won by the player at every level it serves, or else by the solver.
    line.proven = line.rate > 0;
    if (!line.proven) {
      line.proven = true;
      for (const EasyTarget& t : file.targets)
        line.proven = line.proven && Decide(t.variant, EasyList(t, line.cards), 400000, t.division, 0) == SolveResult::Winnable;
    }
  });
  for (size_t k = 0; k < files.size(); ++k) {
    const char* name = files[k].second.name;
    auto& ls = lines[k];
    // The easiest proven line first: it is the tutorial deal.
    std::stable_sort(ls.begin(), ls.end(), [](const Line& a, const Line& b) {
      return a.proven != b.proven ? a.proven : a.rate > b.rate;
    });
    std::string text;
    std::printf("  GameDeck/%-15s rates", name);
    for (const Line& l : ls) {
      text += cardrules::FormatEasyDeckLine(l.cards) + "\n";
      std::printf(" %d%s", l.rate, l.proven ? "" : "(unproven)");
    }
    std::printf("\n");
    w.Text(fs::path("GameDeck") / (std::string(name) + ".txt"), text);
  }
  std::printf("easy decks: %.0f s\n", Seconds(start));
}

Variant ParseVariant(const std::string& s, bool& ok) {
  static const std::map<std::string, Variant> names = {
      {"klondike-one", Variant::KlondikeOne},   {"klondike-three", Variant::KlondikeThree},
      {"klondike-master", Variant::KlondikeMaster}, {"spider-5set", Variant::Spider5Set},
      {"spider-6set", Variant::Spider6Set},     {"spider-2suit", Variant::Spider2Suit},
      {"freecell-easy", Variant::FreecellEasy}, {"freecell-hard", Variant::FreecellHard},
      {"freecell-master", Variant::FreecellMaster}, {"pyramid-easy", Variant::PyramidEasy},
      {"pyramid-hard", Variant::PyramidHard},   {"pyramid-master", Variant::PyramidMaster}};
  auto it = names.find(s);
  ok = it != names.end();
  return ok ? it->second : Variant::KlondikeOne;
}

}  // namespace

bool Generate(const GenerateOptions& o) {
  static const std::vector<std::string> games = {"all", "klondike", "spider", "freecell", "pyramid"};
  if (std::find(games.begin(), games.end(), o.game) == games.end()) {
    std::fprintf(stderr, "unknown game %s (all, klondike, spider, freecell or pyramid)\n", o.game.c_str());
    return false;
  }
  auto runs = [&](const char* game) { return o.game == "all" || o.game == game; };
  auto start = Clock::now();
  Writer w{o.out};
  WriteEasyDecks(o, w);
  // The free-play picker deals both Pyramid tables at EASY and at HARD (open piles or waste), so
  // each row is proved at both; the master table is dealt at MASTER only.
  if (runs("pyramid"))
    WriteNumberedGame(o, w, "Pyramid", {Variant::PyramidEasy, Variant::PyramidHard, Variant::PyramidMaster},
                      {4000, 16000, 31999}, 2000, {60000, 60000, 60000},
                      {{0, true, "ExportGameOddsPyramidEasy", {1}}, {1, false, "ExportGameOddsPyramidHard", {0}},
                       {2, false, "ExportGameOddsPyramidMaster", {}}});
  // The free-play picker deals both FreeCell tables at EASY and HARD and the hard one at MASTER
  // too; four free cells win whatever three win.
  if (runs("freecell"))
    WriteNumberedGame(o, w, "Freecell", {Variant::FreecellEasy, Variant::FreecellHard, Variant::FreecellMaster},
                      {8000, 12000, 12000}, 1500, {60000, 60000, 60000},
                      {{0, true, "ExportGameOddsFreecellEasy", {1}}, {1, false, "ExportGameOddsFreecellHard", {2}}});
  // Spider's MASTER deals (two suits) come from the 6-set hard table.
  if (runs("spider"))
    WriteNumberedGame(o, w, "Spider", {Variant::Spider5Set, Variant::Spider6Set, Variant::Spider2Suit},
                      {800, 1000, 31999}, 400, {60000, 60000, 200000},
                      {{0, true, "ExportGameOddsSpider5SetEasy", {}}, {0, false, "ExportGameOddsSpider5SetHard", {}},
                       {1, true, "ExportGameOddsSpider6SetEasy", {}}, {1, false, "ExportGameOddsSpider6SetHard", {2}}});
  if (runs("klondike")) WriteKlondike(o, w);
  std::printf("wrote %.1f MB in %.0f s\n", double(w.bytes) / 1e6, Seconds(start));
  return true;
}

void BenchKlondike(int deals, uint64_t nodes) {
  KlondikeSolver solver;
  for (bool three : {false, true}) {
    KlondikeOptions opt;
    opt.draw_three = three;
    opt.limit.nodes = nodes;
    int counts[3] = {};
    auto start = Clock::now();
    for (int d = 1; d <= deals; ++d) ++counts[int(solver.Solve(cardrules::NumberedDeal(d), opt).result)];
    double s = Seconds(start);
    std::printf("draw %d, deals 1-%d, limit %llu states: %.1f deals/s; winnable %.1f %%, unwinnable %.1f %%, undecided %.1f %%\n",
                three ? 3 : 1, deals, (unsigned long long)nodes, deals / s, 100.0 * counts[0] / deals,
                100.0 * counts[1] / deals, 100.0 * counts[2] / deals);
  }
}

bool BenchFreecell(int from, int to, uint64_t nodes, int free_cells) {
  if (!cardrules::IsNumberedDeal(from) && from != cardrules::kExcludedDealNumber) return false;
  if (to < from || to > cardrules::kMaxDealNumber) return false;
  FreecellSolver solver;
  FreecellOptions opt;
  opt.free_cells = free_cells;
  opt.limit.nodes = nodes;
  int counts[3] = {};
  uint64_t total_nodes = 0;
  auto start = Clock::now();
  for (int d = from; d <= to; ++d) {
    std::vector<Card> deal = cardrules::NumberedDeal(d);
    FreecellLine out = solver.Solve(deal, opt);
    if (out.result == SolveResult::Winnable && !VerifyFreecellLine(deal, opt, out.line)) {
      std::printf("deal %d: the line does not replay\n", d);
      out.result = SolveResult::Undecided;
    }
    if (out.result != SolveResult::Winnable) std::printf("deal %d: %s after %llu positions\n", d,
        out.result == SolveResult::Unwinnable ? "lost" : "undecided", (unsigned long long)out.nodes);
    ++counts[int(out.result)];
    total_nodes += out.nodes;
  }
  double s = Seconds(start);
  int deals = to - from + 1;
  std::printf("FreeCell deals %d-%d, %d cells, limit %llu positions: %.2f s, %.0f deals/s; solved %d, lost %d, "
              "undecided %d; %llu positions; search tables at most %.1f MB\n",
              from, to, free_cells, (unsigned long long)nodes, s, deals / s, counts[0], counts[1], counts[2],
              (unsigned long long)total_nodes, double(solver.PeakBytes()) / 1e6);
  return true;
}

// The variant a command names, with its default play count when none is given.
static std::optional<Variant> CommandVariant(const std::string& name, int& plays) {
  bool ok = false;
  Variant v = ParseVariant(name, ok);
  if (!ok) {
    std::fprintf(stderr, "unknown variant %s\n", name.c_str());
    return std::nullopt;
  }
  if (plays <= 0) plays = Info(v).plays;
  return v;
}

bool RateTwice(const std::string& name, int number, int plays, const TwoSuitReach& reach, int klondike_plan) {
  const std::optional<Variant> named = CommandVariant(name, plays);
  if (!named) return false;
  const Variant v = *named;
  std::vector<Card> list = NumberedList(v, number);
  int a = WinRate(v, list, 1, plays, 2, number, reach, klondike_plan);
  int b = WinRate(v, list, 2, plays, 2, number, reach, klondike_plan);
  std::printf("%s deal %d, %d plays: win rate %d %% and %d %%\n", name.c_str(), number, plays, a, b);
  return true;
}

bool Survey(const std::string& name, int from, int to, int plays, int threads, const TwoSuitReach& reach, int klondike_plan) {
  const std::optional<Variant> named = CommandVariant(name, plays);
  if (!named) return false;
  const Variant v = *named;
  int count = std::max(0, to - from + 1);
  std::vector<int> rates(size_t(count), -1);
  auto start = Clock::now();
  ParallelFor(count, threads, [&](int i, int) {
    int no = from + i;
    if (cardrules::IsNumberedDeal(no)) rates[size_t(i)] = WinRate(v, NumberedList(v, no), uint32_t(no), plays, 2, no, reach, klondike_plan);
  });
  int buckets[10] = {}, won = 0, measured = 0;
  double sum = 0;
  for (int r : rates) {
    if (r < 0) continue;
    ++measured, sum += r, won += r > 0;
    ++buckets[std::clamp(cardrules::WinRateBucket(r), 0, 9)];
  }
  std::printf("%s deals %d-%d, %d plays: mean %.1f %%, won at least once %d of %d, %.1f s; buckets", name.c_str(), from, to,
              plays, measured ? sum / measured : 0.0, won, measured, Seconds(start));
  for (int b : buckets) std::printf(" %d", b);
  std::printf("\n");
  return true;
}

}  // namespace dealgen
