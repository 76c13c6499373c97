#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/control/control_scene.h"
#include "cardgame/freecell/cg_game_freecell.h"

namespace cardstead::testing_freecell {

// "KS" is the King of spades, "TD" the ten of diamonds; a leading '*' deals the card face down.
inline std::pair<CGCARD_SHAPE, int> Face(const std::string& code) {
  const std::string c = code[0] == '*' ? code.substr(1) : code;
  static const std::string numbers = "A23456789TJQK";
  const int n = static_cast<int>(numbers.find(c[0])) + 1;
  CGCARD_SHAPE s = c[1] == 'C' ? CGCARD_SHAPE::CLOVER
                   : c[1] == 'D' ? CGCARD_SHAPE::DIAMOND
                   : c[1] == 'H' ? CGCARD_SHAPE::HEART
                                 : CGCARD_SHAPE::SPADE;
  return {s, n};
}
inline std::string Code(const CGCardBase* c) {
  static const char* numbers = "A23456789TJQK";
  static const char* suits = "CDHS";
  if (!c) return "--";
  return std::string(c->isCardFront() ? "" : "*") + numbers[c->cardNumber() - 1] +
         suits[static_cast<int>(c->cardShape())];
}

// A FreeCell deal on the real engine: the manager's start, the level picked, the deal dealt and
// READY reached, stepped frame by frame.
struct FreeCellScene {
  testing_control::ControlScene s;
  CGGameFreeCell* game = nullptr;

  explicit FreeCellScene(GAME_LEVEL level = GAME_LEVEL::HARD, std::optional<int> deal = 1, bool easyDeals = false) {
    s.app().Usertutorial()._fGamePlay = true;
    s.app().Usertutorial()._fIngame = {true, true, true};  // the combo and item helps seen
    s.app().Usertutorial()._fDeckThree = easyDeals ? 0 : 3;
    CGDealSource::forcedDealNumber = deal;
    EXPECT_TRUE(s.manager->PlayGame(GAME_MODE::FREECELL, CONTROL_STATE::TAPTOPLAY, false));
    game = dynamic_cast<CGGameFreeCell*>(s.manager->currentGame.get());
    if (!game) return;
    s.Run(0.1f);
    game->SetGameLevel(level);
    game->SetState(CONTROL_STATE::CHANCE_MODE);
    RunUntil([this] { return game->currentState() == CONTROL_STATE::READY; });
  }

  void RunUntil(const std::function<bool()>& done, float seconds = 20) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) s.engine.Step();
  }
  // Until every move, undo and flight has ended.
  void Settle() {
    RunUntil([this] {
      return !game->moveRunning() && game->flyingCount() == 0 && game->isCanTouch() &&
             game->currentState() != CONTROL_STATE::COMPLETE;
    });
    s.Run(0.05f);
  }

  CGPanelFreeCell* column(int i) const { return game->treePanelList[size_t(i)].get(); }
  CGPanelFreeCell* cell(int i) const { return game->freePanelList[size_t(i)].get(); }
  CGPanelFreeCell* base(int i) const { return game->basePanelList[size_t(i)].get(); }
  CGCardBase* card(const std::string& code) const {
    auto [shape, number] = Face(code);
    return game->FindCard(shape, number);
  }
  // A column bottom card first.
  std::vector<std::string> Column(int i) const {
    std::vector<std::string> out;
    for (CGGameObject* n = column(i)->GetChildFirst(); n; n = n->GetChildFirst()) out.push_back(Code(dynamic_cast<CGCardBase*>(n)));
    return out;
  }
  std::vector<std::string> Pile(CGPanelFreeCell* p) const {
    std::vector<std::string> out;
    for (auto& c : p->children()) out.push_back(Code(dynamic_cast<CGCardBase*>(c.get())));
    return out;
  }

  // Lays out a table: columns bottom first, free cells and foundations in order; cards not named
  // wait off the table.
  void Arrange(const std::vector<std::vector<std::string>>& columns, const std::vector<std::string>& cells = {},
               const std::vector<std::vector<std::string>>& bases = {}) {
    for (auto& ref : game->cardListAll) {
      CGCardBase* c = ref.get();
      if (CGGameObject* p = c->parent()) p->RemoveChild(c);
      c->SetCardFront(true);
      c->SetScoreGainCount(0);
    }
    auto put = [this](CGGameObject* on, const std::string& code) {
      CGCardBase* c = card(code);
      c->SetCardFront(code[0] != '*');
      game->TransCardAddNow(on, c);
      return c;
    };
    for (size_t i = 0; i < columns.size(); ++i) {
      CGGameObject* on = column(int(i));
      for (const std::string& code : columns[i]) on = put(on, code);
    }
    for (size_t i = 0; i < cells.size(); ++i)
      if (!cells[i].empty()) put(cell(int(i)), cells[i]);
    for (size_t i = 0; i < bases.size(); ++i)
      for (const std::string& code : bases[i]) put(base(int(i)), code);
    game->undoInfoStack.clear();
  }

  // A finger tap: press, release, click, as the base's touch handling delivers them.
  void Tap(CGGameObject* node) {
    game->OnPressObject(node, true);
    game->OnPressObject(node, false);
    game->OnClickObject(node);
  }
  int score() { return game->playRecordData().score; }
  int moves() { return game->playRecordData().moveCount; }
};

}  // namespace cardstead::testing_freecell
