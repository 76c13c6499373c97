/*
 * Turns touches into column moves, stock deals and wand picks. A tap goes through OnClickObject to
 * AutoMoveCard, which chooses a target, and then to MoveOnto; a drag goes from press to drag to
 * DropCard, which picks the nearest valid target under the card. Both ways read what the card lay
 * on, re-parent it, refresh the lists and only then animate, so the lists run ahead of the
 * picture. Touch closes at the start of a move and is reopened by a callback, unless a run is
 * going to a foundation or the game is complete.
 */
#include <limits>
#include <memory>

#include "cardgame/rules/spider_rules.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/spider/cg_game_spider.h"
#include "engine/core/game_object.h"

namespace cardstead {

namespace {

cardrules::Card Face(const CGCardBase* c) { return {c->cardShape(), c->cardNumber()}; }

// Relies on the column kinds being consecutive. A null panel is not a column.
bool IsColumn(const CGSpiderPanel* p) {
  return p && p->_panel_Kind >= SPIDER_PANEL_KIND::TABLEAU_1 && p->_panel_Kind <= SPIDER_PANEL_KIND::TABLEAU_8;
}

// Left squared, since only the order of distances matters, and z plays no part.
float Distance2(CGObject::Vector3 a, CGObject::Vector3 b) {
  const CGObject::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y;
}

void HudSay(const std::function<void(IGameUIEventHandler&)>& f) { EventBroadcast::Execute<IGameUIEventHandler>(f); }

}  // namespace

// --- rules, over the one rule model ---

bool CGGameSpider::CheckValidCard(const CGCardSpider* card, const CGCardSpider* parentCard) {
  return card && parentCard && cardrules::spider::CheckValidCard(Face(card), Face(parentCard), parentCard->isCardFront());
}

// Tests each link from this card to the top. A lone card has no links and passes even when face
// down, so callers that need a face-up card check that themselves.
bool CGGameSpider::IsCanMoveCard(const CGCardSpider* card) {
  if (!card) return false;
  for (const CGCardSpider* c = card; CGCardSpider* up = c->Above(); c = up)
    if (!CheckValidCard(up, c)) return false;
  return true;
}

// Tests a drop, not a lift: the cards on srcCard need only fall by one each, such as 7, 6, 5.
// Whether the run may be lifted at all is the business of IsCanMoveCard.
bool CGGameSpider::CheckValidCardPattern(const CGCardSpider* srcCard, const CGCardSpider* descCard) {
  if (!srcCard || !descCard || !descCard->isCardFront()) return false;
  for (const CGCardSpider* c = srcCard; CGCardSpider* up = c->Above(); c = up)
    if (up->cardNumber() + 1 != c->cardNumber()) return false;
  if (srcCard->_cardPostion() != SPIDER_CARD_POSITION::TABLEAU || descCard->_cardPostion() != SPIDER_CARD_POSITION::TABLEAU)
    return false;
  // Only the top card of a column can receive a run.
  if (descCard->childCount() > 0) return false;
  return cardrules::spider::CanDropOnCard(Face(srcCard), Face(descCard));
}

// Any card may start an empty column, so the card itself is not looked at.
bool CGGameSpider::CheckValidPanel(const CGCardSpider* /*srcCard*/, const CGSpiderPanel* panel) {
  return IsColumn(panel) && panel->childCount() == 0;
}

CGCardSpider* CGGameSpider::GetParent(const CGCardSpider* card) { return card ? card->Below() : nullptr; }

// Must be called before the card is re-parented, because it reads the present parent. Callers use
// the result for the undo record.
ParentInfo CGGameSpider::GetParentInfonRot(CGCardSpider* card, std::function<void()> onCompleteRot, bool isParentTurn) {
  ParentInfo info(ParentInfo::kNothing, false, nullptr);
  if (!card) return info;
  if (CGCardSpider* below = card->Below()) {
    // The face-down state is noted before the flip starts; afterwards it could no longer be told
    // that this move uncovered the card.
    info = ParentInfo(below->cardId(), !below->isCardFront(), below);
    // onCompleteRot is used only when a card is really turned. A caller that waits for it must
    // handle the other case itself.
    if (!below->isCardFront() && isParentTurn) below->SetCardFrontTween(true, 0.1f, 0.1f, std::move(onCompleteRot));
  } else if (CGGameObject* p = card->parent()) {
    info._parentId = p->objectId();
  }
  return info;
}

// --- touch ---

void CGGameSpider::OnPressObject(CGGameObject* go, bool is_press) {
  if (_isMagicItemUsing || !_isCanTouch) return;
  auto* card = dynamic_cast<CGCardSpider*>(go);
  if (!is_press && !touch.drag) {
    if (card && IsCanMoveCard(card)) {
      card->ReturnOrderDepth();
      card->CardShadowHide(0.1f);
    }
    return;
  }
  if (!card || !card->isCardFront() || card->_cardPostion() != SPIDER_CARD_POSITION::TABLEAU) return;
  if (!is_press) {
    // -1 means that the card was not lifted, so there is nothing to drop.
    if (card->_preOderDepth != -1) DropCard(card);
    return;
  }
  for (CGCardSpider* c = card; CGCardSpider* up = c->Above(); c = up) {
    if (CheckValidCard(up, c)) continue;
    // On master level, cards that fall by one but still don't form a movable run get a message, as
    // the reason is easy to miss.
    if (IsGameLevelMaster() && up->cardNumber() + 1 == c->cardNumber()) {
      const std::string text = Text("spider_master_alert");
      HudSay([&text](IGameUIEventHandler& h) { h.SetMasterWarringMsg(text); });
    }
    // One broken link stops the lift: with 8, 7, 5 in a column, pressing the 8 does nothing.
    return;
  }
  card->ScaleUp(0.2f, false);
  card->SetMoveStartPos(touch.curPos);
  card->CardShadowShow(0.1f, true);
}

void CGGameSpider::OnDragObject(CGGameObject* go, engine::Vector2 /*delta*/) {
  if (_currentState != CONTROL_STATE::READY && _currentState != CONTROL_STATE::PLAY) return;
  if (_isMagicItemUsing) return;
  auto* card = dynamic_cast<CGCardSpider*>(go);
  if (!card || !card->isCardFront() || card->_cardPostion() != SPIDER_CARD_POSITION::TABLEAU) return;
  // The run is checked again on each drag event, so a card that was never validly lifted does not
  // follow the finger.
  if (card->_preOderDepth == -1 || !IsCanMoveCard(card)) return;
  card->MoveCard(touch.curPos);
}

// Collects what the card overlaps, keeps the valid targets and moves the run to the nearest. With
// no valid target the run goes back to where it was.
void CGGameSpider::DropCard(CGCardSpider* card) {
  cardList.clear();
  panelList.clear();
  hitList = CGGameObject::GetHitObject(card);
  for (CGGameObject* hit : hitList) {
    if (auto* c = dynamic_cast<CGCardSpider*>(hit)) {
      if (CheckValidCardPattern(card, c)) cardList.push_back(c);
    } else if (auto* p = dynamic_cast<CGSpiderPanel*>(hit)) {
      if (CheckValidPanel(card, p)) panelList.push_back(p);
    }
  }
  CGGameObject* target = nullptr;
  float best = std::numeric_limits<float>::max();
  auto consider = [&](CGGameObject* o) {
    const float d = Distance2(card->position(), o->position());
    if (d < best) {
      best = d;
      target = o;
    }
  };
  // An empty column under the card wins over any card, even a closer one.
  if (!panelList.empty()) {
    for (CGSpiderPanel* p : panelList) consider(p);
  } else {
    for (CGCardSpider* c : cardList) consider(c);
  }
  if (!target) {
    CGGameObject* on = card->parent();
    card->ReturnPrePos(this, on ? on->GetChildMargin() : Vector3{}, false);
    return;
  }
  const ParentInfo info = GetParentInfonRot(card, {}, true);
  // The old line is read now because the card is about to be given a new one.
  const SPIDER_CARD_LINE left = card->_cardLine();
  auto* targetCard = dynamic_cast<CGCardSpider*>(target);
  auto* targetPile = dynamic_cast<CGSpiderPanel*>(target);
  const Vector3 dest = targetCard ? targetCard->GetChildMargin() : Vector3{};
  // Targets come only from the two lists above, so a target that is not a card is a pile.
  const SPIDER_CARD_LINE line = targetCard ? targetCard->_cardLine() : targetPile->_panel_Line;
  target->AddChild(card, false, true);
  _isCanTouch = false;
  cardMoveComplete = false;
  RunChildMarginRefresh(LineIndex(left), 0.2f);
  // The lists change before the animation starts, so code that runs during the flight already sees
  // the new column.
  RefreshCardList(card, SPIDER_CARD_POSITION::TABLEAU, line, info._parentId, info._isParentBack, false, true, true);
  PlaySound(EFFECT::CARD_MOVE);
  // Marks the card as no longer lifted, so a second release can't drop it again.
  card->_preOderDepth = -1;
  card->TransLocalMove(
      targetPile ? card->GetLocalDestPos() : dest, 0.1f,
      [this, line](CGCardBase* c) {
        if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
        c->CardShadowHide(0.1f);
        PlaySound(EFFECT::CARD_DEAL);
        CGSpiderPanel* pile = TableauPanel(LineIndex(line));
        auto done = [this](CGPanelBase*) {
          // A run on its way to a foundation, or a finished game, keeps touch closed; this
          // callback must not open it early.
          if (!_moveFoundationComplete && _currentState != CONTROL_STATE::COMPLETE) _isCanTouch = true;
          cardMoveComplete = true;
        };
        if (pile)
          pile->SetChildReposition(_cardMoveSpeed, done);
        else
          done(nullptr);
      },
      true, false);
}

// --- tap move ---

void CGGameSpider::AutoMoveCard(CGCardSpider* card) {
  if (!IsCanMoveCard(card)) {
    PlaySound(EFFECT::CARD_LOCK);
    card->Shake();
    card->ScaleRestore();
    return;
  }
  std::vector<CGCardSpider*> candidates;
  for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c) {
    CGCardSpider* top = TopCard(c);
    if (top && top != card && CheckValidCardPattern(card, top)) candidates.push_back(top);
  }
  // Counts the links under a possible target. A 6 on a matching 7 and 8 gives 2 and a lone 6 gives
  // 0, so a tapped 5 prefers the first.
  auto runBelow = [](const CGCardSpider* x) {
    int n = 0;
    for (const CGCardSpider* cur = x; cur->Below() && CheckValidCard(cur, cur->Below()); cur = cur->Below()) {
      ++n;
      if (cur->Below()->cardNumber() == cardrules::kKing) break;
    }
    return n;
  };
  CGCardSpider* winner = nullptr;
  // Below zero, so that a target with a count of 0 can still win.
  int longest = -1;
  for (CGCardSpider* c : candidates) {
    const int n = runBelow(c);
    if (n > longest) {
      longest = n;
      winner = c;
    }
  }
  // Example: if the longer run ends in a 6 of the other suit and a lone 6 has the tapped 5's suit,
  // the lone 6 is taken.
  if (winner && _spiderGameMode == SPIDER_DRAW_MODE::Two && winner->cardShape() != card->cardShape() &&
      candidates.size() >= 2) {
    for (CGCardSpider* c : candidates)
      if (c->cardShape() == card->cardShape()) {
        winner = c;
        break;
      }
  }
  CGGameObject* target = winner;
  // Only when no card fits is the leftmost empty column used.
  if (!target) {
    for (int c = 0; c < TABLEAU_WIDTH_COUNT && !target; ++c)
      if (CGSpiderPanel* pile = TableauPanel(c); pile && pile->childCount() == 0) target = pile;
  }
  if (!target) {
    card->CardShadowHide(0.1f);
    card->Shake();
    card->ScaleRestore();
    PlaySound(EFFECT::CARD_LOCK);
    return;
  }
  MoveOnto(card, target);
}

void CGGameSpider::MoveOnto(CGCardSpider* card, CGGameObject* target) {
  auto* targetCard = dynamic_cast<CGCardSpider*>(target);
  auto* targetPile = dynamic_cast<CGSpiderPanel*>(target);
  _isCanTouch = false;
  // Checks the state when it runs, not when it is made, because a run may have been completed
  // during the animation.
  auto touchBack = [this] {
    if (!_moveFoundationComplete && _currentState != CONTROL_STATE::COMPLETE) _isCanTouch = true;
  };
  const ParentInfo info = GetParentInfonRot(card, touchBack, true);
  // If a card was turned, the end of its flip reopens touch; otherwise the landing callback has
  // to.
  const bool uncovered = info._parent && info._isParentBack;
  const Vector3 dest = targetCard ? targetCard->GetChildMargin() : Vector3{};
  const SPIDER_CARD_LINE left = card->_cardLine();
  const SPIDER_CARD_LINE line = targetCard ? targetCard->_cardLine() : targetPile->_panel_Line;
  target->AddChild(card, false, true);
  cardMoveComplete = false;
  RunChildMarginRefresh(LineIndex(left), 0.2f);
  RefreshCardList(card, SPIDER_CARD_POSITION::TABLEAU, line, info._parentId, info._isParentBack, false, true, true);
  // Lifts the whole run above the other piles for the flight. On landing its depth is taken from
  // the new parent again.
  card->SetOrderDepth(CARD_OVER_DEPTH, true);
  PlaySound(EFFECT::CARD_MOVE);
  card->CardShadowShow(0.1f, true);
  card->TransLocalMove(
      targetPile ? card->GetLocalDestPos() : dest, _cardMoveSpeed,
      [this, line, uncovered, touchBack, toPile = targetPile != nullptr](CGCardBase* c) {
        if (CGGameObject* p = c->parent()) p->SetOrderDepthChild(true);
        c->CardShadowHide(0.1f);
        PlaySound(EFFECT::CARD_DEAL);
        CGSpiderPanel* pile = TableauPanel(LineIndex(line));
        if (toPile) cardMoveComplete = true;
        // When this is true the landing must leave touch alone: a flip will reopen it, a run is
        // leaving for a foundation, or the game is over.
        const bool quiet = uncovered || _moveFoundationComplete || _currentState == CONTROL_STATE::COMPLETE;
        // On an empty column there is nothing to space out in these cases, and cardMoveComplete is
        // already set.
        if (toPile && quiet) return;
        auto done = [this, toPile, quiet, touchBack](CGPanelBase*) {
          cardMoveComplete = true;
          if (!quiet || toPile) touchBack();
        };
        if (pile)
          pile->SetChildReposition(0.2f, done);
        else
          done(nullptr);
      },
      true, false);
}

// --- tap dispatch ---

void CGGameSpider::OnClickObject(CGGameObject* go) {
  if (!_isCanTouch) return;
  if (_currentState != CONTROL_STATE::READY && _currentState != CONTROL_STATE::PLAY) return;
  auto* card = dynamic_cast<CGCardSpider*>(go);
  auto* pile = dynamic_cast<CGSpiderPanel*>(go);
  if (card) {
    switch (card->_cardPostion()) {
      case SPIDER_CARD_POSITION::TABLEAU:
        // With the wand active, face-down cards are passed on too; ClickWand refuses one as the
        // first pick.
        if (_isMagicItemUsing)
          ClickWand(card);
        else if (card->isCardFront())
          AutoMoveCard(card);
        break;
      case SPIDER_CARD_POSITION::WASTE:
        if (!_isMagicItemUsing) PushWasteCard(LineIndex(card->_cardLine()));
        break;
      case SPIDER_CARD_POSITION::FOUNDATION:
        break;
    }
    return;
  }
  if (pile) {
    if (pile->_panel_Kind <= SPIDER_PANEL_KIND::WASTE5) {
      if (!_isMagicItemUsing) PushWasteCard(LineIndex(pile->_panel_Line));
    } else if (IsColumn(pile) && _isMagicItemUsing && _magicWandCards[0]) {
      ClickWand(pile);
    }
    return;
  }
  if (_isMagicItemUsing && _magicWandCards[0]) UseItemCancel();
}

// Works in two taps: the first picks a face-up card, the second names the place and starts
// MagicWandProc. Tapping the picked card again drops the pick and shows the first message.
void CGGameSpider::ClickWand(CGGameObject* go) {
  auto* picked = dynamic_cast<CGCardSpider*>(_magicWandCards[0].get());
  auto* card = dynamic_cast<CGCardSpider*>(go);
  auto* pile = dynamic_cast<CGSpiderPanel*>(go);
  if (!picked) {
    if (!card || !card->isCardFront()) return;
    PlaySound(EFFECT::CARD_DEAL);
    card->SetCardFocus(true);
    SetCardFocusEnable(card, true);
    _magicWandCards[0] = card;
    const std::string text = Text("wand_2_info");
    HudSay([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
    return;
  }
  if (card == picked) {
    card->SetCardFocus(false);
    SetCardFocusDisable();
    _magicWandCards[0] = nullptr;
    const std::string text = Text("wand_1_info");
    HudSay([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
    return;
  }
  const SPIDER_CARD_LINE line = card ? card->_cardLine() : pile->_panel_Line;
  // A top card can't be moved onto its own column. If cards lie on it, its own column is allowed,
  // since the move would change its place.
  if (line == picked->_cardLine() && !picked->Above()) return;
  if (card) PlaySound(EFFECT::CARD_DEAL);
  // Set before the routine starts, so both slots are filled when it runs.
  _magicWandCards[1] = go;
  StartRoutine(MagicWandProc());
}

}  // namespace cardstead
