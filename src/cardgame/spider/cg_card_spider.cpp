/*
 * Keeps a Spider card's place on the table and carries out its drag, its return and its wave.
 * Cards lying on each other form a chain of parent and child, which Above and Below walk.
 * SetMoveStartPos saves the state that MoveCard and ReturnOrderDepth use afterwards, so it has to
 * come first in a drag.
 */
#include "cardgame/spider/cg_card_spider.h"

#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {

namespace {
void CardSound(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::CardEffect);
}
}  // namespace

CGCardSpider* CGCardSpider::Above() const { return dynamic_cast<CGCardSpider*>(GetChildFirst()); }
// A parent of another type gives null, which GetLocalDestPos takes as lying on no card.
CGCardSpider* CGCardSpider::Below() const { return dynamic_cast<CGCardSpider*>(parent()); }

void CGCardSpider::SetPosData(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line, bool isFront) {
  _cardPosInfo = {pos, line};
  SetCardPosition(static_cast<int>(pos));
  SetCardFront(isFront);
}

void CGCardSpider::RefreshCardPosInfo(SPIDER_CARD_POSITION pos, SPIDER_CARD_LINE line) {
  for (CGCardSpider* card = this; card; card = card->Above()) {
    card->_cardPosInfo = {pos, line};
    card->SetCardPosition(static_cast<int>(pos));
  }
}

CGObject::Vector3 CGCardSpider::GetLocalDestPos() const {
  const CGCardSpider* below = Below();
  if (_cardPosInfo._cardPostion != SPIDER_CARD_POSITION::TABLEAU || !below) return {};
  // The card below decides the gap: 55 units over a face-up card, 15 over a face-down one.
  return below->isCardFront() ? kOnFaceUp : kOnFaceDown;
}

CGObject::Vector3 CGCardSpider::GetDestPos(engine::Transform& transform, float y) {
  return transform.TransformPoint({0, y, 0});
}

void CGCardSpider::SetMoveStartPos(engine::Vector2 touchPos) {
  if (!isCardFront()) return;
  _preMovePos = position();
  // The depth must be saved before SetOrderDepth below replaces it.
  _preOderDepth = orderDepth();
  // Keeping the offset stops the card from jumping to the touch point: a card at x 100 touched at
  // x 90 stores 10, and a touch at x 150 then puts it at 160.
  _moveVector = position() - Vector3{touchPos.x, touchPos.y, 0};
  SetOrderDepth(CGGameControl::CARD_OVER_DEPTH, true);
}

void CGCardSpider::MoveCard(engine::Vector2 curPos) {
  if (!isCardFront()) return;
  SetPosition(Vector3{curPos.x, curPos.y, 0} + _moveVector);
}

void CGCardSpider::ReturnPrePos(CGGameControl* controller, Vector3 pos, bool isScale) {
  // The callback asks this Ref again when the move ends and turns touch back on only if it still
  // yields a controller.
  engine::Ref<CGGameControl> game(controller);
  if (controller) controller->SetCanTouch(false);
  CardSound(EFFECT::CARD_MOVE);
  TransLocalMove(
      pos, 0.1f,
      [game](CGCardBase* c) {
        auto* me = static_cast<CGCardSpider*>(c);
        me->ReturnOrderDepth();
        me->CardShadowHide(0.1f);
        if (CGGameControl* g = game.get()) g->SetCanTouch(true);
        CardSound(EFFECT::CARD_DEAL);
      },
      isScale, false);
}

void CGCardSpider::ReturnOrderDepth() {
  // -1 means that no depth is saved, so a second call changes nothing.
  if (_preOderDepth == -1) return;
  SetOrderDepth(_preOderDepth, true);
  _preOderDepth = -1;
}

void CGCardSpider::UpToFoundationDirect(std::function<void()> onComplete) { StartRoutine(WaveProc(std::move(onComplete))); }

// onComplete is taken by value because it runs frames later, when the caller has already returned.
engine::Routine CGCardSpider::WaveProc(std::function<void()> onComplete) {
  const Vector3 rest = localPosition();
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.SetTarget(gameObject());
  seq.Append(engine::Tweens::DOLocalMove(Component::transform(), rest + Vector3{0, 30, 0}, 0.3f).SetEase(engine::Ease::InCubic));
  seq.Append(engine::Tweens::DOLocalMove(Component::transform(), rest, 0.4f).SetEase(engine::Ease::OutQuint));
  seq.Play();
  while (seq.IsActive()) co_await engine::NextFrame();
  if (onComplete) onComplete();
}

CARDSTEAD_REGISTER(engine::Register<CGCardSpider>("CGCardSpider").Inherits<CGCardBase>());

}  // namespace cardstead
