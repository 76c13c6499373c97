/*
 * Handles a click on the stock: deals cards from it or, once it is empty, brings the used cards
 * back. OnClickWaitCardPanel picks the case, books the move, the recycle count and the score, then
 * starts a routine that moves the cards over several frames. _isCanTouch is the lock between them:
 * the click clears it and the routine sets it again at its end, so a path that starts no routine
 * has to set it itself. Undo records are pushed before the cards they describe move.
 */
#include <algorithm>
#include <memory>

#include "cardgame/card/cg_card_base.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/pyramid/cg_game_pyramid.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

// Recycles past the limit show as 0 left, not as a negative number: with a limit of 3, a value of
// 5 gives max(0, -2) = 0, while _cardFlipCount keeps the 5.
void CGGamePyramid::SetCardFlipCount(int value) {
  _cardFlipCount = value;
  const int left = std::max(0, cardFlipCountMax() - value);
  if (engine::UILabel* count = waitPanelCount.get()) count->SetText(std::to_string(left));
  Hud([left](IGameUIEventHandler& h) { h.OnChangeRefreshCount(left); });
}

void CGGamePyramid::OnClickWaitCardPanel() {
  if (!_isCanTouch || _isMagicItemUsing) return;
  if (_currentState == CONTROL_STATE::READY) SetState(CONTROL_STATE::PLAY);
  CardFocusClearAll();
  _isCanTouch = false;
  CGPanelBase* stock = waitCardPanel.get();
  CGPanelBase* waste = nextCardPanel.get();
  if (!stock || !waste) {
    _isCanTouch = true;
    return;
  }
  if (stock->childCount() > 0) {
    // The count still includes the cards about to be drawn, so the notice comes up on a click made
    // with three or fewer cards left and no recycle to follow.
    if (IsGameLevelMaster() && stock->childCount() <= 3 && _cardFlipCount >= cardFlipCountMax() && masterLimitObj)
      masterLimitObj->SetActive(true);
    StartRoutine(StockDrawRoutine());
    AddCardMoveCount(1);
    return;
  }
  if (waste->childCount() == 0) {
    // Easy draws go to the open piles and not to the waste, so with both piles empty only an easy
    // deal can still have cards to bring back.
    if (!IsGameLevelEasy()) {
      _isCanTouch = true;
      return;
    }
    const bool any = std::any_of(openPanelList.begin(), openPanelList.end(),
                                 [](const engine::Ref<CGPanelBase>& p) { return p && p->childCount() > 0; });
    if (any) {
      SetCardFlipCount(_cardFlipCount + 1);
      _playRecord.AddCardFlipCount(1);
      if (_cardFlipCount > cardFlipCountMax()) GameScoreAdd(pyramidTable.refreshDrawScore, stock->position());
    }
    AddCardMoveCount(1);
    StartRoutine(StockRecycleRoutine(true));
    return;
  }
  // Tested before the count is raised: with a limit of 3, master recycles at counts 0, 1 and 2 and
  // is refused at 3.
  if (IsGameLevelMaster() && _cardFlipCount >= cardFlipCountMax()) {
    _isCanTouch = true;
    DataManager* data = DataManager::Instance();
    const std::string text = data ? data->GetGameText("klondike_master_alert").value_or("klondike_master_alert")
                                  : "klondike_master_alert";
    Hud([text](IGameUIEventHandler& h) { h.SetMasterWarringMsg(text); });
    return;
  }
  // Card 0 marks a whole pile, so the fifth value is the panel the cards go to, not a card
  // position. The score is read before GameScoreAdd below can change it.
  PushUndo({1, 0, kNextId, waste->childCount(), kWaitId, _playRecord.data().score});
  SetCardFlipCount(_cardFlipCount + 1);
  _playRecord.AddCardFlipCount(1);
  AddCardMoveCount(1);
  // The count is already raised here: with a limit of 3, the fourth recycle is the first to add
  // refreshDrawScore.
  if (_cardFlipCount > cardFlipCountMax()) GameScoreAdd(pyramidTable.refreshDrawScore, stock->position());
  StartRoutine(StockRecycleRoutine(false));
}

engine::Routine CGGamePyramid::StockDrawRoutine() {
  co_await ProcWaitPanelToNextPanel({});
  _isCanTouch = true;
}

engine::Routine CGGamePyramid::StockRecycleRoutine(bool easy) {
  if (easy)
    co_await OpenPanelCardAllToTargetPanel(waitCardPanel.get(), {});
  else
    co_await PanelCardAllToTargetPanel(nextCardPanel.get(), waitCardPanel.get(), 0, 1, {});
  _isCanTouch = true;
}

// The records of one draw share the counter k, from 1 up, so that undo takes the whole draw back
// as one action. onComplete runs only after the drawn cards have reported their arrival.
engine::Routine CGGamePyramid::ProcWaitPanelToNextPanel(std::function<void()> onComplete) {
  SetComboCount(0);
  Hud([](IGameUIEventHandler& h) { h.StopCombo(false); });
  // Shared with the callbacks, so the counter lives as long as any card in flight still refers to
  // it.
  auto arrivals = std::make_shared<int>(0);
  auto arrived = [arrivals](CGCardBase*) { ++*arrivals; };
  int k = 1;
  CGPanelBase* stock = waitCardPanel.get();
  CGPanelBase* waste = nextCardPanel.get();
  if (!stock || !waste) co_return;
  const int slots = static_cast<int>(transOpenPosition.size());
  if (IsGameLevelEasy()) {
    // The last round can be short: two cards for three piles give moved = 2, and the wait below
    // ends at two arrivals.
    int moved = 0;
    for (size_t j = 0; j < openPanelList.size() && stock->childCount() > 0; ++j) {
      CGCardBase* card = GetPanelTopCard(stock);
      if (!card) break;
      PushUndo({k++, card->cardId(), kWaitId, stock->childCount(), card->cardPosition(), _playRecord.data().score});
      card->SetCardFront();
      CardMoveToPanelDepth(openPanelList[j].get(), card, static_cast<int>(j), 0.25f, arrived);
      ++moved;
      co_await engine::Seconds(0.05f);
    }
    while (*arrivals < moved) co_await engine::NextFrame();
    if (onComplete) onComplete();
    co_return;
  }
  const int m = std::min(stock->childCount(), slots);
  const int w = waste->childCount();
  int next = w;
  // The new cards take the last m positions, so the waste shifts down by m. With three positions,
  // three waste cards and one draw, next is 2: the cards at 1 and 2 go to 0 and 1, and the new
  // card takes 2.
  if (w + m > slots) {
    next = slots - m;
    for (int i = std::max(0, w - slots); i < w; ++i) {
      auto* card = dynamic_cast<CGCardBase*>(waste->GetChild(i));
      if (!card || card->cardPosition() == 0) continue;
      PushUndo({k++, card->cardId(), kNextId, i, card->cardPosition(), _playRecord.data().score});
      // No arrival callback here: counting shifted cards would end the wait for the m drawn cards
      // too early.
      CardMoveToNextPanel(card, std::max(0, card->cardPosition() - m), 0.1f, {}, true);
    }
    co_await engine::NextFrame();
  }
  for (int i = 0; i < m; ++i) {
    CGCardBase* card = GetPanelTopCard(stock);
    if (!card) break;
    PushUndo({k++, card->cardId(), kWaitId, stock->childCount(), card->cardPosition(), _playRecord.data().score});
    card->SetCardFront();
    CardMoveToNextPanel(card, next++, 0.25f, arrived, false);
    co_await engine::Seconds(0.05f);
  }
  while (*arrivals < m) co_await engine::NextFrame();
  if (onComplete) onComplete();
}

// Takes cards from the top, so a recycle turns the order over: the waste's top card leaves first
// and gets the lowest depth in the stock. A card_count below 1 means the whole panel.
engine::Routine CGGamePyramid::PanelCardAllToTargetPanel(CGPanelBase* from_panel, CGPanelBase* to_panel, int card_count,
                                                         int add_depth, std::function<void()> onComplete) {
  if (!from_panel || !to_panel) co_return;
  engine::Ref<CGPanelBase> from(from_panel), to(to_panel);
  if (card_count < 1) card_count = from_panel->childCount();
  const bool faceUp = to_panel != waitCardPanel.get();
  if (to_panel == nextCardPanel.get()) {
    int s = 0;
    while (from && from->childCount() > 0 && card_count > 0) {
      CGCardBase* card = GetPanelTopCard(from.get());
      if (!card) break;
      CardMoveToNextPanel(card, s, 0.3f, {}, true);
      // Only the last cards spread out. With three positions and five cards, the first three land
      // at 0 and the last two at 1 and 2.
      if (!IsGameLevelEasy() && from->childCount() < static_cast<int>(transOpenPosition.size())) ++s;
      co_await engine::Seconds(0.02f);
      --card_count;
    }
  } else {
    int d = add_depth;
    while (from && to && from->childCount() > 0 && card_count > 0) {
      CGCardBase* card = GetPanelTopCard(from.get());
      if (!card) break;
      CardMoveToPanelDepth(to.get(), card, d++, 0.3f);
      card->SetCardFrontTween(faceUp, 0.1f, 0);
      co_await engine::Seconds(0.02f);
      --card_count;
    }
  }
  co_await engine::Seconds(0.02f);
  if (onComplete) onComplete();
}

engine::Routine CGGamePyramid::OpenPanelCardAllToTargetPanel(CGPanelBase* to_panel, std::function<void()> onComplete) {
  if (!to_panel) co_return;
  engine::Ref<CGPanelBase> to(to_panel);
  const bool faceUp = to_panel != waitCardPanel.get();
  int k = 1, n = 0;
  for (int j = static_cast<int>(openPanelList.size()) - 1; j >= 0; --j) {
    CGPanelBase* pile = openPanelList[static_cast<size_t>(j)].get();
    if (!pile || pile->childCount() == 0) continue;
    // One record per pile that holds cards, numbered without gaps because empty piles are skipped
    // before k advances. The depth n runs on across piles: from piles of 2, 0 and 3 cards, the
    // last gets depths 1 to 3 and the first 4 and 5.
    PushUndo({k++, 0, pile->_panelId(), pile->childCount(), to_panel->_panelId(), _playRecord.data().score});
    while (pile->childCount() > 0 && to) {
      CGCardBase* card = GetPanelTopCard(pile);
      if (!card) break;
      CardMoveToPanelDepth(to.get(), card, ++n, 0.3f);
      card->SetCardFrontTween(faceUp, 0.1f, 0);
      co_await engine::Seconds(0.02f);
    }
  }
  co_await engine::Seconds(0.02f);
  if (onComplete) onComplete();
}

}  // namespace cardstead
