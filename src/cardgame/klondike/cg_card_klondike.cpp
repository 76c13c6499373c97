/*
 * Tracks where a Klondike card lies and moves it: dragging, flying back to its place, and
 * returning to the stock. A drag begins with SetMoveStartPos, follows the touch through MoveCard,
 * and ends in ReturnPrePos when the card has to go back. The order depth saved at the start is
 * restored by ReturnOrderDepth. The flights finish in callbacks, which also give touch back to the
 * game.
 */
#include "cardgame/klondike/cg_card_klondike.h"

#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "engine/core/registry.h"

namespace cardstead {

void CGCardKlondike::OnInit() {
  CGCardBase::OnInit();
  _preOderDepth = -1;
}

void CGCardKlondike::SetPosData(KLONDIKE_CARD_POSITION pos, int line, bool isFront) {
  _cardPosInfo = {pos, line};
  SetCardFront(isFront);
}

void CGCardKlondike::RefreshCardPosInfo(KLONDIKE_CARD_POSITION pos, int line) {
  for (CGCardKlondike* card = this; card; card = card->ChildCard()) card->_cardPosInfo = {pos, line};
}

CGCardKlondike* CGCardKlondike::ChildCard() const { return dynamic_cast<CGCardKlondike*>(GetChildFirst()); }

// An offset from the parent. In the tableau a card sits 50 lower on a face-up card, 15 lower on a
// face-down one, and at zero directly on the pile. A waste slot outside 0 to 2, or no game, also
// gives zero.
CGObject::Vector3 CGCardKlondike::GetLocalDestPos(const CGGameKlondike* klondike) const {
  switch (_cardPosInfo._cardPostion) {
    case KLONDIKE_CARD_POSITION::WASTE:
      if (!klondike || _wasteIndex < 0 || _wasteIndex > 2) return _zeroVector;
      return klondike->GetWasteChildPos(_wasteIndex);
    case KLONDIKE_CARD_POSITION::FOUNDATION:
      return _zeroVector;
    case KLONDIKE_CARD_POSITION::TABLEAU:
      if (auto* under = dynamic_cast<const CGCardBase*>(parent()))
        return under->isCardFront() ? _isParentFront_localpos : _isParentBack_localPos;
      return _zeroVector;
  }
  return _zeroVector;
}

void CGCardKlondike::SetMoveStartPos(engine::Vector3 touchPos) {
  if (!isCardFront()) return;
  _preMovePos = position();
  // Saved before the card is raised below; afterwards the old depth would be lost.
  _preOderDepth = orderDepth();
  // Keeps the grip: a card at x 100 touched at 90 stores 10, so a touch at 140 puts the card at
  // 150.
  _moveVector = position() - touchPos;
  SetOrderDepth(CGGameControl::CARD_OVER_DEPTH, true);
}

void CGCardKlondike::MoveCard(engine::Vector3 curPos) { SetPosition(curPos + _moveVector); }

void CGCardKlondike::ReturnOrderDepth() {
  // -1 means no depth is saved, so a second call changes nothing.
  if (_preOderDepth < 0) return;
  SetOrderDepth(_preOderDepth, true);
  _preOderDepth = -1;
}

void CGCardKlondike::ReturnPrePos(CGGameKlondike* controller, bool isScale) {
  // Touch stays off until the flight's callback turns it on again.
  if (controller) controller->SetCanTouch(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_MOVE, AUDIO_MIXER_CHILD::CardEffect);
  engine::Ref<CGGameKlondike> game(controller);
  TransLocalMove(GetLocalDestPos(controller), 0.1f, [game](CGCardBase* c) {
    auto* card = static_cast<CGCardKlondike*>(c);
    card->ReturnOrderDepth();
    if (CGGameKlondike* g = game.get()) g->SetCanTouch(true);
    card->CardShadowHide(0.1f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::CARD_DEAL, AUDIO_MIXER_CHILD::CardEffect);
  }, isScale, false);
}

void CGCardKlondike::ReturnWasteBase(CGGameKlondike* controller, CGKlondikePanel* waste, bool isLasteCard) {
  engine::Ref<CGGameKlondike> game(controller);
  SetWasteIndex(0);
  TransMove(waste ? waste->position() : position(), 0.2f, [game, isLasteCard](CGCardBase*) {
    // Touch comes back with the card flagged as last, so a batch of returning cards needs one such
    // card.
    if (!isLasteCard) return;
    if (CGGameKlondike* g = game.get()) {
      g->SetCanTouch(true);
      g->InitWasteDepth();
    }
  }, false, false);
  // The turn is given 0.15 s and the flight 0.2 s, so the card is face down before it lands.
  SetCardFrontTween(false, 0.15f, 0);
}

CARDSTEAD_REGISTER(engine::Register<CGKlondikePanel>("CGKlondikePanel"));
CARDSTEAD_REGISTER(engine::Register<CGCardKlondike>("CGCardKlondike"));

}  // namespace cardstead
