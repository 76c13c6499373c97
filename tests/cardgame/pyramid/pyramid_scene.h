#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "../control/control_scene.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "cardgame/rules/pyramid_rules.h"
#include "engine/render/screen.h"

namespace cardstead::testing_pyramid {

// A card face written as in the deal texts: "H13", "S1", "D7".
inline CGCardData Face(const std::string& f) {
  const char s = f[0];
  const CGCARD_SHAPE shape = s == 'C' ? CGCARD_SHAPE::CLOVER
                             : s == 'D' ? CGCARD_SHAPE::DIAMOND
                             : s == 'H' ? CGCARD_SHAPE::HEART
                                        : CGCARD_SHAPE::SPADE;
  return {0, shape, std::stoi(f.substr(1))};
}

// A deck order that deals `slots` into the pyramid (row by row from the apex, left to right) and
// `stockTop` onto the stock (its first face on top); every other card fills the rest of the stock.
inline std::vector<CGCardData> OrderFor(const std::vector<std::string>& slots, const std::vector<std::string>& stockTop) {
  std::vector<CGCardData> deck;
  for (int s = 0; s < 4; ++s)
    for (int n = 1; n <= 13; ++n) deck.push_back({0, static_cast<CGCARD_SHAPE>(s), n});
  std::vector<CGCardData> order(52);
  std::vector<bool> set(52, false);
  auto take = [&deck](const std::string& f) {
    const CGCardData want = Face(f);
    auto it = std::find_if(deck.begin(), deck.end(),
                           [&](const CGCardData& c) { return c.shape == want.shape && c.number == want.number; });
    const CGCardData c = *it;
    deck.erase(it);
    return c;
  };
  for (size_t p = 0; p < slots.size(); ++p)
    if (!slots[p].empty()) order[51 - p] = take(slots[p]), set[51 - p] = true;
  for (size_t k = 0; k < stockTop.size(); ++k) order[23 - k] = take(stockTop[k]), set[23 - k] = true;
  for (size_t i = 0; i < 52; ++i)
    if (!set[i]) order[i] = deck.front(), deck.erase(deck.begin());
  return order;
}

// Pyramid slots with only the bottom row given (left to right).
inline std::vector<std::string> BottomRow(const std::vector<std::string>& seven) {
  std::vector<std::string> slots(21);
  slots.insert(slots.end(), seven.begin(), seven.end());
  return slots;
}

// What the HUD was told that these tests look at.
struct HudRecorder : IGameUIEventHandler {
  HudRecorder() { EventBroadcast::RegisterEvent<IGameUIEventHandler>(this); }
  ~HudRecorder() override { EventBroadcast::UnregisterEvent<IGameUIEventHandler>(this); }
  std::vector<int> scores;  // each change's value
  std::vector<std::string> messages, masterWarnings, switchMessages;
  std::vector<int> refreshCounts;
  void OnChangeScore(int, int value, Vector3) override { scores.push_back(value); }
  void PopupMessage(const std::string& msg, Transform*) override { messages.push_back(msg); }
  void SetMasterWarringMsg(const std::string& str) override { masterWarnings.push_back(str); }
  void SwitchMessage(bool active, const std::string& msg, bool) override {
    switchMessages.push_back((active ? "on:" : "off:") + msg);
  }
  void OnChangeRefreshCount(int count) override { refreshCounts.push_back(count); }
};

// The card screen with the real Pyramid game loaded from its template.
struct PyramidScene : testing_control::ControlScene {
  CGGamePyramid* game = nullptr;

  PyramidScene() {
    engine::Screen::SetSize(640, 1136);
    game = dynamic_cast<CGGamePyramid*>(manager->LoadGameMode(GAME_MODE::PYRAMID));
  }

  // A numbered deal (no easy decks) started at `level` and dealt to READY.
  void Start(GAME_LEVEL level, int deal = 7) {
    auto& tutorial = app().Usertutorial();
    tutorial._pDeckOne = tutorial._pDeckThree = 3;
    CGDealSource::forcedDealNumber = deal;
    Begin(level);
  }
  // A free-play start as the in-game screen makes it: TAPTOPLAY, the level, then CHANCE_MODE.
  void Begin(GAME_LEVEL level) {
    app().Usertutorial()._pGamePlay = true;  // no first-deal tutorial
    app().Usertutorial()._pIngame = {true, true, true};  // the combo and item helps seen
    manager->PlayGame(GAME_MODE::PYRAMID, CONTROL_STATE::TAPTOPLAY, false);
    game->SetGameLevel(level);
    game->SetState(CONTROL_STATE::CHANCE_MODE);
    Settle(4);
  }
  // The same level dealt again in `order` (a retry of the given cards).
  void Deal(const std::vector<CGCardData>& order) {
    game->ApplyOrder(order);
    game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
    Settle();
  }
  void Settle(float seconds = 3.0f) { Run(seconds); }

  CGCardBase* Card(const std::string& f) const {
    const CGCardData c = Face(f);
    return game->FindCard(c.shape, c.number);
  }
  // Takes a card off the table at once (test set-up: a table part-way through a deal).
  void Clear(const std::string& f) {
    CGCardBase* card = Card(f);
    game->CardMoveToPanelNow(game->clearCardPanel.get(), card);
  }
  void ClearStock(int leave) {
    while (game->waitCardPanel->childCount() > leave)
      game->CardMoveToPanelNow(game->clearCardPanel.get(), game->GetPanelTopCard(game->waitCardPanel.get()));
  }
  CGPanelPyramid* Row(int row) const { return game->pyramidPanelList[static_cast<size_t>(row - 1)].get(); }
  // A tap that reaches the game only while it takes touches, as the touch handling does.
  void Tap(CGGameObject* go) {
    if (game->canTouchControl()) game->OnClickObject(go);
  }
  void Tap(const std::string& f) { Tap(Card(f)); }
  void TapStock() { Tap(game->waitCardPanel.get()); }
  int Score() { return game->playRecordData().score; }
  std::string Top(CGPanelBase* pile) const {
    auto* c = pile ? dynamic_cast<CGCardBase*>(pile->GetChildLast()) : nullptr;
    if (!c) return "-";
    static const char* suits = "CDHS";
    return std::string(1, suits[static_cast<int>(c->cardShape())]) + std::to_string(c->cardNumber());
  }
  // Drags a top card onto the free cell (or elsewhere) and lets go.
  void DropOn(CGCardBase* card, CGGameObject* target) {
    game->OnPressObject(card, true);
    const auto from = card->position(), to = target->position();
    game->OnDragObject(card, {1, 1});
    game->OnDragObject(card, {to.x - from.x - 1, to.y - from.y - 1});
    game->OnPressObject(card, false);
    Settle(0.5f);
  }
};

}  // namespace cardstead::testing_pyramid
