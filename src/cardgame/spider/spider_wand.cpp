/*
 * Runs the magic wand, which takes one card out of a column and lays it at the end of a chosen
 * one. UseItemMagic only arms it; _magicWandCards holds the picked card and its target, and
 * MagicWandProc makes the move. SetMagicWand(false) and UseItemCancel both clear the selection,
 * the focus and the message, but only the first records the use and spends the item. The focus
 * marker is a pooled object that SetCardFocusEnable borrows and SetCardFocusDisable returns.
 */
#include <memory>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_focus.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/spider/cg_game_spider.h"
#include "engine/core/game_object.h"
#include "cardgame/hud_broadcast.h"

namespace cardstead {

using game_hud::Hud;

USE_ITEM_RESULT CGGameSpider::UseItemMagic() {
  if (_currentState != CONTROL_STATE::PLAY || !_isCanTouch) return USE_ITEM_RESULT::CAN_NOT_USED;
  if (_isMagicItemUsing || IsHintPlay()) {
    PopupInUseItem();
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (touch.pressed) return USE_ITEM_RESULT::CAN_NOT_USED;
  const std::string text = Text("wand_1_info");
  Hud([&text](IGameUIEventHandler& h) { h.SwitchMessage(true, text, true); });
  SetMagicWand(true);
  return USE_ITEM_RESULT::SUCCESS;
}

// Passing true just marks the wand as in use. Passing false stands for a wand that has done its
// work, so leaving it without a move has to go through UseItemCancel instead.
void CGGameSpider::SetMagicWand(bool value) {
  if (value) {
    _isMagicItemUsing = true;
    return;
  }
  _isMagicItemUsing = false;
  _magicWandCards = {};
  SetCardFocusDisable();
  AppManager* app = AppManager::Instance();
  _playRecord.AddItemMagic(1, app ? app->UserInfo().userWinBox : UserWinBoxData{});
  SpendMagicItem();
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", true); });
}

void CGGameSpider::UseItemCancel() {
  _magicWandCards = {};
  SetCardFocusDisable();
  _isMagicItemUsing = false;
  // MagicWandProc locks input before it looks at the selection, so its early way out through this
  // method relies on the unlock here.
  _isCanTouch = true;
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", true); });
}

void CGGameSpider::SetCardFocusEnable(CGCardSpider* card, bool is_moveup) {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CGCardFocus* focus = pools && card ? pools->GetObject<CGCardFocus>(&card->transform()) : nullptr;
  if (!focus) return;
  focus->gameObject()->SetActive(true);
  focus->transform().SetLocalPosition({});
  card_focus = focus;
  focus->SetTargetCard(card, true);
  focus->SetFocus(FOCUS_TYPE::MAGIC_WAND, true);
  if (engine::GameObject* base = _basePanelTr.get()) focus->SetScaleParticle(base->transform().localScale().x);
  if (!is_moveup) return;
  card->CardShadowShow(0.1f, false);
  // Sprite and marker rise by the same 20, so they stay together while the card's own transform
  // keeps its place.
  if (CGCardSprite* sprite = card->cardSprite(); sprite && sprite->transSprite)
    engine::Tweens::DOLocalMove(*sprite->transSprite, {0, 20, 0}, 0.1f);
  engine::Tweens::DOLocalMove(focus->transform(), {0, 20, 0}, 0.1f);
}

void CGGameSpider::SetCardFocusDisable() {
  CGCardFocus* focus = card_focus.get();
  // Cleared first, so a second call finds nothing and the marker goes back to the pool only once.
  card_focus = nullptr;
  if (!focus) return;
  if (CGCardBase* card = focus->target()) {
    card->SetCardFocus(false);
    if (CGGameObject* p = card->parent()) p->SetOrderDepthChild(false);
    card->CardShadowHide(0.1f);
    if (CGCardSprite* sprite = card->cardSprite(); sprite && sprite->transSprite)
      engine::Tweens::DOLocalMove(*sprite->transSprite, {}, 0.1f);
  }
  focus->SetFocus(FOCUS_TYPE::MAGIC_WAND, false);
  focus->transform().SetLocalPosition({});
  focus->gameObject()->SetActive(false);
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(focus);
}

engine::Routine CGGameSpider::MagicWandProc() {
  _isCanTouch = false;
  // Both references are copied out, because SetMagicWand(false) empties _magicWandCards before the
  // card has moved.
  engine::Ref<CGCardSpider> picked(dynamic_cast<CGCardSpider*>(_magicWandCards[0].get()));
  engine::Ref<CGGameObject> aim = _magicWandCards[1];
  CGCardSpider* c = picked.get();
  if (!c || !aim) {
    UseItemCancel();
    co_return;
  }
  CGCardSpider* above = c->Above();
  CGGameObject* under = c->parent();
  // Must be read while the card is still linked. The old parent found here is passed to
  // RefreshCardList after the move.
  const ParentInfo info = GetParentInfonRot(c, {}, false);
  const SPIDER_CARD_LINE left = c->_cardLine();
  // Only the picked card leaves; what lay on it drops onto the card or panel beneath. Taking the 8
  // out of 9, 8, 7 leaves the 7 on the 9.
  if (under) under->RemoveChild(c);
  if (CGCardSpider* p = info._parent) {
    if (!above) {
      // With nothing on the picked card, its parent becomes the end of the column and is shown
      // face up.
      p->SetCardFrontTween(true, 0.1f, 0.1f);
    } else {
      p->AddChild(above, true, true);
      above->SetOrderDepth(CARD_OVER_DEPTH, false);
      PlaySound(EFFECT::CARD_MOVE);
      above->TransLocalMove(
          above->GetLocalDestPos(), 0.1f,
          [this](CGCardBase* a) {
            if (CGGameObject* p2 = a->parent()) p2->SetOrderDepthChild(true);
            PlaySound(EFFECT::CARD_DEAL);
          },
          false, false);
    }
  } else if (under && above) {
    under->AddChild(above, true, true);
    above->SetOrderDepth(CARD_OVER_DEPTH, false);
    PlaySound(EFFECT::CARD_MOVE);
    above->TransLocalMove(
        above->GetLocalDestPos(), 0.1f,
        [this, left](CGCardBase* a) {
          if (CGGameObject* p2 = a->parent()) p2->SetOrderDepthChild(true);
          RunChildMarginRefresh(LineIndex(left), 0.2f);
          PlaySound(EFFECT::CARD_DEAL);
        },
        false, false);
  }
  CGGameObject* target = aim.get();
  auto* targetCard = dynamic_cast<CGCardSpider*>(target);
  auto* targetPile = dynamic_cast<CGSpiderPanel*>(target);
  const int column = LineIndex(targetCard ? targetCard->_cardLine() : targetPile->_panel_Line);
  SetMagicWand(false);
  co_await engine::EndOfFrame();
  // The reference is tested again because the card may have gone during the wait.
  if (!picked) {
    _isCanTouch = true;
    co_return;
  }
  CGSpiderPanel* pile = TableauPanel(column);
  // Whichever card was aimed at, the landing place is the current end of its column, looked up
  // only now that the dropped cards have their new parent. An empty column gives its panel.
  CGGameObject* top = pile ? pile->GetChildTail() : nullptr;
  if (!top) top = pile;
  const Vector3 margin = top->GetChildMargin();
  top->AddChild(c, false, true);
  cardMoveComplete = false;
  RunChildMarginRefresh(LineIndex(left), 0.2f);
  _wandMoving = true;
  RefreshCardList(c, SPIDER_CARD_POSITION::TABLEAU, LineOf(column), info._parentId, info._isParentBack, false, true, true);
  _wandMoving = false;
  c->SetOrderDepth(CARD_OVER_DEPTH, false);
  PlaySound(EFFECT::CARD_MOVE);
  auto landed = std::make_shared<bool>(false);
  c->TransLocalMove(
      margin, 0.1f,
      [this, column, landed](CGCardBase* cb) {
        if (CGGameObject* p = cb->parent()) p->SetOrderDepthChild(true);
        PlaySound(EFFECT::CARD_DEAL);
        auto done = [this, landed](CGPanelBase*) {
          cardMoveComplete = true;
          *landed = true;
        };
        if (CGSpiderPanel* to = TableauPanel(column))
          to->SetChildReposition(_cardMoveSpeed, done);
        else
          done(nullptr);
      },
      false, false);
  while (!*landed) co_await engine::NextFrame();
  // While a run is on its way to a foundation, input stays locked here and MoveFoundationProc
  // gives it back.
  if (!_moveFoundationComplete && _currentState != CONTROL_STATE::COMPLETE) _isCanTouch = true;
}

}  // namespace cardstead
