#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cardgame/cg_game_control.h"

namespace testing_support {

// The smallest game: one column of a few cards and one foundation; the rest of the deck waits in
// the stock. It deals at PREVIEW (without animation) and moves on to READY, and keeps what the
// base handed it. Unit tests use its fixed deal and record its touches; a template sets
// `playsOnTap` for the end-to-end runs: the deal then follows the deal number, a tap on the
// column's last card sends it home, a tap on the stock's last card turns it onto the column, and
// a saved deal is laid out again.
class CGTestGame : public cardstead::CGGameControl {
 public:
  static constexpr size_t kColumnCount = 4;
  enum Pile { COLUMN = 1, FOUNDATION = 2, STOCK = 3 };
  CGTestGame() { _gameMode = cardstead::GAME_MODE::KLONDIKE; }

  std::vector<cardstead::CONTROL_STATE> stateChanges;
  std::vector<std::string> touches;
  int layoutChanges = 0, marginChanges = 0, cancels = 0;
  bool dealOnPreview = true;
  bool playsOnTap = false;
  // With `playsOnTap`: the deal is won once this many cards lie home (0: never), as a game's
  // last move does: COMPLETE, then FINISH a frame later with the deal cleared.
  int winsAtHome = 0;
  // Runs inside OnStateChange, after the change was kept.
  std::function<void(CGTestGame&)> onStateHook;

  void OnStateChange() override;
  void OnChangeTableLayout() override { ++layoutChanges; }
  void OnChangeAutoCardMargin() override { ++marginChanges; }
  void UseItemCancel() override { ++cancels; }
  // What the item uses answer, and the menu kinds handed over.
  cardstead::USE_ITEM_RESULT hintResult = cardstead::USE_ITEM_RESULT::CAN_NOT_USED;
  cardstead::USE_ITEM_RESULT undoResult = cardstead::USE_ITEM_RESULT::CAN_NOT_USED;
  cardstead::USE_ITEM_RESULT magicResult = cardstead::USE_ITEM_RESULT::CAN_NOT_USED;
  int hintUses = 0, undoUses = 0, magicUses = 0;
  std::vector<cardstead::PAUSE_KIND> pauseKinds;
  cardstead::USE_ITEM_RESULT UseItemHint() override { return ++hintUses, hintResult; }
  cardstead::USE_ITEM_RESULT UseItemUndo() override { return ++undoUses, undoResult; }
  cardstead::USE_ITEM_RESULT UseItemMagic() override { return ++magicUses, magicResult; }
  void OnClickNewGamePopup(cardstead::PAUSE_KIND kind) override {
    pauseKinds.push_back(kind);
    CGGameControl::OnClickNewGamePopup(kind);
  }
  void OnPressObject(cardstead::CGGameObject* go, bool pressed) override;
  void OnDragObject(cardstead::CGGameObject* go, engine::Vector2 delta) override;
  void OnClickObject(cardstead::CGGameObject* go) override;
  cardstead::CGGameObject* FindGameObject(const std::string& key, int value) override;

  void SetMagicUsing(bool v) { _isMagicItemUsing = v; }
  void Deal();
  engine::Ref<cardstead::CGGameObject> column, foundation, stock;

 private:
  cardstead::CGGameObject* MakePile(const char* name, int id, engine::Vector3 at);
  void MakePiles();
  cardstead::CGGameObject* PileOf(int id) const;
  static engine::Vector3 FanStep(int pile, bool onCard);
  // Cards in the order they are laid on their piles.
  struct Placed {
    int id;
    cardstead::CGCARD_SHAPE shape;
    int number;
    bool front;
    int pile;
  };
  void LayOut(const std::vector<Placed>& cards);
  bool RestoreSaved();
  void MoveTo(cardstead::CGCardBase* card, int pile, bool front);
  int CardsHome() const;
  engine::Routine FinishRun();
};

}  // namespace testing_support
