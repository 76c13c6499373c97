#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/rules/card.h"
#include "solve_result.h"
#include "spider_player.h"

// One interface over the four games' variants for the generator: lay out a card list, decide it,
// and measure the simulated player's win rate on it.
namespace dealgen {

enum class Variant {
  KlondikeOne,     // EASY: draw one, unlimited recycles
  KlondikeThree,   // HARD: draw three, unlimited recycles
  KlondikeMaster,  // MASTER: draw three, recycle limit = division
  Spider5Set,      // EASY: one suit, the arranged run leaves first
  Spider6Set,      // HARD: one suit
  Spider2Suit,     // MASTER: two suits
  FreecellEasy,    // four free cells
  FreecellHard,    // three free cells
  FreecellMaster,  // three free cells, face-down pattern of the deal number
  PyramidEasy,     // three open piles, unlimited gathering
  PyramidHard,     // waste, unlimited recycles
  PyramidMaster,   // waste, recycle limit = division
};

struct VariantInfo {
  bool spider = false;
  int cards = 52;
  int plays = 400;         // simulated games per shipped win rate
  int screen_plays = 400;  // games per rate when sorting a large pool before the final measure
  int second_screen_plays = 0;  // when set: deals won in half the first screen's games are sorted again
};
VariantInfo Info(Variant v);

// Decides the card list (deal order; Spider: the ordered 78-card list before the EASY arrangement).
// `division` is the recycle limit of the MASTER variants, `game_no` picks FreeCell's pattern.
SolveResult Decide(Variant v, const std::vector<cardrules::Card>& list, uint64_t nodes, int division = 2, int game_no = 0);
// `reach` is read by the two-suit Spider player only, `klondike_plan` (tables the draw-three
// player searches per decision; 0: its shipped budget) by draw three only.
int WinRate(Variant v, const std::vector<cardrules::Card>& list, uint32_t seed, int plays, int division = 2, int game_no = 0,
            const TwoSuitReach& reach = {}, int klondike_plan = 0);

// The card list of a numbered deal for the variant's game.
std::vector<cardrules::Card> NumberedList(Variant v, int number);

}  // namespace dealgen
