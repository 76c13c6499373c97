// dealgen: makes every shipped deal table from one seed.
//   dealgen generate [--out DIR] [--seed N] [--threads N] [--extra-lines N] [--game NAME]
//   dealgen bench [--deals N] [--nodes N]      Klondike solver figures, one core
//   dealgen freecell FROM TO [--nodes N] [--cells N]   FreeCell solver figures, one core
//   dealgen rate GAME NUMBER [--plays N] [--reach D,P]   one deal's win rate, measured twice
//   dealgen survey GAME FROM TO [--plays N] [--threads N] [--reach D,P]   win-rate spread of deals FROM..TO
//   dealgen line MODE LEVEL N [--nodes N] [--recycles N] [--data DIR]   winning line of deal N as a replay file
//     (MODE KLONDIKE, SPIDER, PYRAMID or FREECELL, LEVEL EASY, HARD or MASTER; --recycles: Klondike's
//     and Pyramid's MASTER limit; KLONDIKE's N is a stored deal, read from DIR/KlondikeDeck, default data)
// --reach: the two-suit Spider player plans D moves deep over at most P positions (default 3,400).
// --plan N (rate, survey): the draw-three Klondike player searches N tables a decision (default 30).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "cardgame/rules/deal.h"

#include "generate.h"
#include "winning_line.h"

namespace {

const char* Arg(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return fallback;
}

// "D,P" of --reach; the default reach when absent or unreadable.
dealgen::TwoSuitReach Reach(int argc, char** argv) {
  dealgen::TwoSuitReach r;
  int depth = 0, positions = 0;
  if (std::sscanf(Arg(argc, argv, "--reach", ""), "%d,%d", &depth, &positions) == 2 && depth >= 1 && depth <= 8 &&
      positions >= 1)
    r.depth = depth, r.positions = positions;
  return r;
}

// --plan N: the draw-three Klondike player searches N tables a decision (0: its shipped budget).
int Plan(int argc, char** argv) { return std::max(0, std::atoi(Arg(argc, argv, "--plan", "0"))); }

}  // namespace

int main(int argc, char** argv) {
  using namespace dealgen;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "generate") {
    GenerateOptions o;
    o.out = Arg(argc, argv, "--out", "data");
    o.seed = std::strtoull(Arg(argc, argv, "--seed", "20261226"), nullptr, 10);
    o.threads = std::atoi(Arg(argc, argv, "--threads", "6"));
    o.extra_lines = std::atoi(Arg(argc, argv, "--extra-lines", "150"));
    o.game = Arg(argc, argv, "--game", "all");
    return Generate(o) ? 0 : 1;
  }
  if (command == "bench") {
    int deals = std::atoi(Arg(argc, argv, "--deals", "1000"));
    uint64_t nodes = std::strtoull(Arg(argc, argv, "--nodes", "100000"), nullptr, 10);
    BenchKlondike(deals, nodes);
    return 0;
  }
  if (command == "freecell" && argc > 3) {
    int from = std::atoi(argv[2]), to = std::atoi(argv[3]);
    uint64_t nodes = std::strtoull(Arg(argc, argv, "--nodes", "2000000"), nullptr, 10);
    int cells = std::atoi(Arg(argc, argv, "--cells", "4"));
    try {
      if (BenchFreecell(from, to, nodes, cells)) return 0;
      std::fprintf(stderr, "deals %s to %s: not a range of numbered deals (%d to %d)\n", argv[2], argv[3],
                   cardrules::kMinDealNumber, cardrules::kMaxDealNumber);
    } catch (const std::invalid_argument& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    return 2;
  }
  if (command == "rate" && argc > 3) {
    int plays = std::atoi(Arg(argc, argv, "--plays", "0"));
    return RateTwice(argv[2], std::atoi(argv[3]), plays, Reach(argc, argv), Plan(argc, argv)) ? 0 : 1;
  }
  if (command == "survey" && argc > 4) {
    int plays = std::atoi(Arg(argc, argv, "--plays", "0"));
    int threads = std::atoi(Arg(argc, argv, "--threads", "6"));
    return Survey(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), plays, threads, Reach(argc, argv), Plan(argc, argv)) ? 0 : 1;
  }
  if (command == "line" && argc > 4) {
    LineRequest r;
    r.mode = argv[2];
    r.level = argv[3];
    char* end = nullptr;
    long number = std::strtol(argv[4], &end, 10);
    r.number = *end || number < INT32_MIN || number > INT32_MAX ? 0 : int(number);  // 0 names no deal
    r.nodes = std::strtoull(Arg(argc, argv, "--nodes", "2000000"), nullptr, 10);
    r.recycles = std::atoi(Arg(argc, argv, "--recycles", "2"));
    r.data = Arg(argc, argv, "--data", "data");
    try {
      std::fputs(WinningLineText(r).c_str(), stdout);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    return 2;
  }
  std::fprintf(stderr, "usage: dealgen generate|bench|freecell|rate|survey|line ... (see the top of main.cpp)\n");
  return 2;
}
