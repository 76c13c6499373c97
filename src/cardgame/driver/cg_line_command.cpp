// The driver's `line` command: one move of a winning line in each game's own words.
#include <cctype>
#include <charconv>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/driver/cg_script_commands.h"
#include "cardgame/freecell/cg_game_freecell.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "cardgame/spider/cg_game_spider.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace cardstead {
namespace {

using Error = std::optional<std::string>;

// Only capital letters are known; anything else gives none, which the callers turn into a missing
// card.
std::optional<CGCARD_SHAPE> SuitNamed(char letter) {
  switch (letter) {
    case 'C': return CGCARD_SHAPE::CLOVER;
    case 'D': return CGCARD_SHAPE::DIAMOND;
    case 'H': return CGCARD_SHAPE::HEART;
    case 'S': return CGCARD_SHAPE::SPADE;
    default: return std::nullopt;
  }
}

// "S13": the King of spades, as the Pyramid lines name cards.
CGCardBase* SuitFirstCard(const CGGameControl& game, const std::string& face) {
  if (face.size() < 2) return nullptr;
  const std::optional<CGCARD_SHAPE> suit = SuitNamed(face[0]);
  int number = 0;
  auto [end, ec] = std::from_chars(face.data() + 1, face.data() + face.size(), number);
  // The number must use up the rest of the text: S13 is accepted, while S14 is out of range and
  // S1x stops before its end.
  if (!suit || ec != std::errc() || end != face.data() + face.size() || number < 1 || number > 13) return nullptr;
  return game.FindCard(*suit, number);
}

// "KS": the King of spades, as the FreeCell and Klondike lines name cards.
CGCardBase* RankFirstCard(const CGGameControl& game, const std::string& face) {
  static const std::string ranks = "A23456789TJQK";
  if (face.size() != 2) return nullptr;
  const size_t rank = ranks.find(face[0]);
  const std::optional<CGCARD_SHAPE> suit = SuitNamed(face[1]);
  if (rank == std::string::npos || !suit) return nullptr;
  // The place in ranks plus one is the card number: A at 0 gives 1, T at 9 gives 10, K at 12 gives
  // 13.
  return game.FindCard(*suit, static_cast<int>(rank) + 1);
}

// "T3" and "F1": a column or a cell by its digit; none for anything else.
std::optional<int> PlaceIndex(const std::string& dest, char letter, int count) {
  // The cast matters because isdigit is undefined for negative char values. Requiring a digit also
  // keeps columns apart from tens: T3 is a column, while TS fails here and is then read as the ten
  // of spades.
  if (dest.size() != 2 || dest[0] != letter || !std::isdigit(static_cast<unsigned char>(dest[1]))) return std::nullopt;
  const int i = dest[1] - '0';
  return i < count ? std::optional<int>(i) : std::nullopt;
}

Error PyramidMove(CGGamePyramid& game, const std::vector<std::string>& args) {
  const std::string& verb = args[0];
  // D and unknown verbs both get 0 cards, so the next test singles out D by name.
  const size_t cards = verb == "K" || verb == "F" ? 1 : verb == "P" ? 2 : 0;
  if ((verb != "D" && cards == 0) || args.size() != cards + 1)
    return "line takes K CARD, P CARD CARD, D or F CARD on Pyramid, not '" + verb + "' with " +
           std::to_string(args.size() - 1) + " cards";
  std::vector<CGCardBase*> picked;
  for (size_t i = 1; i < args.size(); ++i) {
    CGCardBase* card = SuitFirstCard(game, args[i]);
    // All cards are looked up before the first touch, so a wrong second name in a P move leaves
    // the table as it was.
    if (!card) return "line: no card " + args[i] + " on the table";
    picked.push_back(card);
  }
  if (verb == "D") {
    game.OnClickObject(game.waitCardPanel.get());
    return std::nullopt;
  }
  if (verb == "F") {
    CGCardBase* card = picked[0];
    // Both positions are read before the press, so the distance does not depend on what the press
    // or the drags do to the card.
    const engine::Vector3 from = card->position(), to = game.freeCardPanel->position();
    game.OnPressObject(card, true);
    game.OnDragObject(card, {1, 1});
    // The two drags add up to the whole way. For a target 100 across and 40 up, the first gives 1
    // and 1, and this one 99 and 39.
    game.OnDragObject(card, {to.x - from.x - 1, to.y - from.y - 1});
    game.OnPressObject(card, false);
    return std::nullopt;
  }
  // Success is judged by the clear panel: it must gain exactly one card for K and two for P. It is
  // read again straight after the clicks, so the cards have to arrive there within the click
  // itself.
  const int cleared = game.clearCardPanel->childCount();
  for (CGCardBase* card : picked) game.OnClickObject(card);
  if (game.clearCardPanel->childCount() != cleared + static_cast<int>(picked.size()))
    return "line: the table refused " + args[1] + (picked.size() > 1 ? " " + args[2] : std::string());
  return std::nullopt;
}

Error FreeCellMove(CGGameFreeCell& game, const std::vector<std::string>& args) {
  if (args.size() != 2) return "line takes CARD DEST on FreeCell (6S F0, 2C B, 3D 4S, KH T2)";
  CGCardBase* card = RankFirstCard(game, args[0]);
  if (!card) return "line: no card " + args[0] + " on the table";
  const std::string& dest = args[1];
  CGGameObject* target = nullptr;
  // B aims at the first base panel whatever the card's suit, and DropCard's answer decides whether
  // the move counts. An empty list gives no target and ends in the error below.
  if (dest == "B") target = game.basePanelList.empty() ? nullptr : game.basePanelList[0].get();
  else if (auto cell = PlaceIndex(dest, 'F', static_cast<int>(game.freePanelList.size()))) target = game.freePanelList[size_t(*cell)].get();
  else if (auto column = PlaceIndex(dest, 'T', static_cast<int>(game.treePanelList.size()))) target = game.treePanelList[size_t(*column)].get();
  else target = RankFirstCard(game, dest);
  if (!target) return "line: no place " + dest + " (a card, B, F<i> or T<i>)";
  if (!game.DropCard(card, target)) return "line: the table refused " + args[0] + " " + dest;
  return std::nullopt;
}

Error KlondikeMove(CGGameKlondike& game, const std::vector<std::string>& args) {
  // `dealgen line KLONDIKE` writes a stock tap as D.
  if (args.size() == 1 && (args[0] == "S" || args[0] == "D")) {
    game.OnClickObject(game.wastePanel());
    return std::nullopt;
  }
  if (args.size() != 2) return "line takes CARD DEST, or S or D, on Klondike (AS B, 5H 6S, KD T3)";
  // dynamic_cast passes null through, so the one test below covers both an unknown card and one
  // that is not a Klondike card.
  auto* card = dynamic_cast<CGCardKlondike*>(RankFirstCard(game, args[0]));
  if (!card) return "line: no card " + args[0] + " on the table";
  const std::string& dest = args[1];
  CGGameObject* target = nullptr;
  if (dest == "B") {
    // The foundation that takes the card: an empty one for an Ace, else the one of its suit.
    for (int i = 0; i < 4 && !target; ++i) {
      const auto& pile = game.foundationCards(i);
      // Only the suit is matched here, not the rank: 5H is aimed at the heart pile even when 2H
      // lies on top, and PlayMove then refuses or takes it. The loop ends at the first match, so
      // an Ace goes to the first empty pile.
      if (card->cardNumber() == 1 ? pile.empty() : !pile.empty() && pile.back()->cardShape() == card->cardShape())
        target = pile.empty() ? static_cast<CGGameObject*>(game.foundationPanel(i)) : pile.back().get();
    }
    if (!target) return "line: no foundation takes " + args[0];
  } else if (auto column = PlaceIndex(dest, 'T', 7)) {
    // The panel is the target even when the column holds cards, unlike Spider's moves, which aim
    // at the last card.
    target = game.tableauPanel(*column);
  } else {
    target = RankFirstCard(game, dest);
  }
  if (!target) return "line: no place " + dest + " (a card, B or T<i>)";
  if (!game.PlayMove(card, target)) return "line: the table refused " + args[0] + " " + dest;
  return std::nullopt;
}

Error SpiderMove(CGGameSpider& game, const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "S") {
    auto inColumns = [&game] {
      size_t n = 0;
      for (const auto& column : game.tableauCardList()) n += column.size();
      return n;
    };
    // The tap gives no answer of its own, so the cards in all columns are counted before and after
    // it; an unchanged total means that nothing was dealt.
    const size_t before = inColumns();
    game.OnClickObject(game.WastePanel(0));
    if (inColumns() == before) return "line: the table refused the stock deal S";
    return std::nullopt;
  }
  int from = -1, index = -1, to = -1;
  char sep1 = 0, sep2 = 0;
  if (args.size() == 1) {
    const std::string& m = args[0];
    const char* p = m.data();
    const char* end = m.data() + m.size();
    // Reads one number and leaves p at the first character after it, ready for the separator test.
    auto read = [&](int& v) {
      auto r = std::from_chars(p, end, v);
      p = r.ptr;
      return r.ec == std::errc();
    };
    // The && order matters: p < end is tested before each separator is read. 3:5:7 gives column 3,
    // index 5, column 7, while 3:5:7x fails because p has not reached the end.
    const bool ok = read(from) && p < end && (sep1 = *p++) == ':' && read(index) && p < end && (sep2 = *p++) == ':' &&
                    read(to) && p == end;
    // A half-read move may already have set from, as 3:5 does. Setting it back to -1 sends bad
    // text, like a wrong number of words, to the one usage error below.
    if (!ok) from = -1;
  }
  const auto& columns = game.tableauCardList();
  const int width = static_cast<int>(columns.size());
  // Both columns are proved in range before either is indexed. The index's upper bound depends on
  // the chosen column, so it is tested afterwards.
  if (from < 0 || from >= width || to < 0 || to >= width || from == to || index < 0)
    return "line takes FROM:INDEX:TO or S on Spider (columns 0 to " + std::to_string(width - 1) + ")";
  const auto& column = columns[size_t(from)];
  if (index >= static_cast<int>(column.size()))
    return "line: column " + std::to_string(from) + " holds " + std::to_string(column.size()) + " cards";
  CGCardSpider* card = column[size_t(index)].get();
  const auto& onto = columns[size_t(to)];
  // An empty column has no last card to aim at, so its panel stands in.
  CGGameObject* target = onto.empty() ? static_cast<CGGameObject*>(game.TableauPanel(to)) : onto.back().get();
  // A changed parent is the sign of an accepted move. The position cannot show it, because DragTo
  // itself puts the card over the target. Both values must be taken before the drag.
  const CGGameObject* before = card->parent();
  const engine::Vector3 at = card->position();
  DragTo(game, card, target->position());
  if (card->parent() == before) {
    card->SetPosition(at);  // a press the table ignored leaves the card where the finger let go
    return "line: the table refused " + args[0];
  }
  return std::nullopt;
}

// The deal on the table, if one is being played.
CGGameControl* TableInPlay() {
  CGGameManager* manager = CGGameManager::Existing();
  return manager ? manager->currentGame.get() : nullptr;
}

}  // namespace

std::optional<std::string> LineCommand(const std::vector<std::string>& args) {
  CGGameControl* game = TableInPlay();
  if (!game) return "line: no deal is being played";
  // The per-game functions rely on this test: PyramidMove reads args[0] without checking.
  if (args.empty()) return "line takes a move of the game's winning lines (see docs/driver-script.md)";
  // Tested before the touch time is written, so a refused command does not count as a touch.
  if (!game->canTouchControl()) return "line: the table takes no touch now (wait after the last move)";
  // The move is the player's touch: what counts touches (the idle help) sees it as one.
  game->touch.pressTime = engine::Time::unscaledTime();
  if (auto* pyramid = dynamic_cast<CGGamePyramid*>(game)) return PyramidMove(*pyramid, args);
  if (auto* freecell = dynamic_cast<CGGameFreeCell*>(game)) return FreeCellMove(*freecell, args);
  if (auto* klondike = dynamic_cast<CGGameKlondike*>(game)) return KlondikeMove(*klondike, args);
  if (auto* spider = dynamic_cast<CGGameSpider*>(game)) return SpiderMove(*spider, args);
  return "line: this game has no winning-line words";
}

bool LineReady() {
  CGGameControl* game = TableInPlay();
  if (!game) return true;  // the move fails at once with its reason
  const CONTROL_STATE state = game->currentState();
  // Stricter than LineCommand, which asks only for canTouchControl: here the deal must also be in
  // READY or PLAY.
  return game->canTouchControl() && (state == CONTROL_STATE::READY || state == CONTROL_STATE::PLAY);
}

// Plays a whole finger drag in one call, in the order press, drag, release, with the touch state
// set before each event for handlers that read it. The caller has to find out whether the move was
// taken, as nothing is answered.
void DragTo(CGGameControl& game, CGGameObject* card, engine::Vector3 to) {
  game.touch.curPos = {card->position().x, card->position().y};
  game.touch.pressed = true;
  game.touch.drag = false;
  game.OnPressObject(card, true);
  game.touch.drag = true;
  game.touch.curPos = {to.x, to.y};
  // The drag amount is left empty; the new place is given by curPos.
  game.OnDragObject(card, {});
  // The finger's offset from the card's middle is left out so the card lies over the target.
  card->SetPosition(to);
  game.touch.pressed = false;
  game.OnPressObject(card, false);
  // Cleared only after the release event, so a handler that reads it there still sees a drag and
  // not a tap, and the next touch starts without it.
  game.touch.drag = false;
}

}  // namespace cardstead
