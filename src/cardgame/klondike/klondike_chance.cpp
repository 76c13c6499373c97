/*
 * Carries out the magic item and the chance button, which both end in ChanceClickProc. That
 * routine finds a card of the number the foundations need next, even face down or under others,
 * and takes it home. It changes links, lists and undo data first and animates afterwards, so the
 * table already shows the finished move while the card is in the air. From its first step until
 * the card has landed, _isMagicItemUsing and _isCanTouch hold off other input.
 */
#include <memory>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_popup.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "cardgame/popup/ui_popup_ingame_help.h"
#include "engine/core/time.h"
#include "foundation/event_broadcast.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

namespace {

// Index into the player's list of help steps already seen. The list may be shorter than this,
// which counts as not seen.
constexpr int kMagicHelpStep = 2;
constexpr int kMagicHelpPage = 7;

}  // namespace

USE_ITEM_RESULT CGGameKlondike::UseItemMagic() {
  if (_currentState != CONTROL_STATE::PLAY || !_isCanTouch) return USE_ITEM_RESULT::CAN_NOT_USED;
  if (isUseItem()) {
    PopupInUseItem();
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  // A press may have a card in hand, and the chance would re-parent cards under it.
  if (touch.pressed) return USE_ITEM_RESULT::CAN_NOT_USED;
  AppManager* app = AppManager::Instance();
  std::vector<bool>* steps = app ? &app->Usertutorial()._kIngame : nullptr;
  const bool seen = steps && steps->size() > size_t(kMagicHelpStep) && (*steps)[kMagicHelpStep];
  // Without an app instance, with the help already seen, or when no popup could be pushed, this
  // stays null and the chance starts at once.
  UIPopupBase* popup = steps && !seen ? PushCardPopup("ui_popup_ingamehelp") : nullptr;
  if (popup) {
    const CONTROL_STATE before = _currentState;
    SetState(CONTROL_STATE::POPUP);
    popup->popupParam.param = kMagicHelpPage;
    UIPopupIngameHelp::InitPushed(popup, GAME_MODE::KLONDIKE, CardText("howtomagic"), false, {kMagicHelpPage});
    // The callback tests its Ref before it uses the game, while the seen flag is saved either way.
    // The value of before is PLAY, as other states returned at the top, and it is restored before
    // the chance starts.
    popup->onPopupMessage = [ref = engine::Ref<CGGameKlondike>(this), before](UIPopupBase* p) {
      UIPopupBase::Pop(p);
      if (AppManager* a = AppManager::Instance()) {
        auto& s = a->Usertutorial()._kIngame;
        // Growing the list fills the skipped steps with false: an empty list becomes three
        // entries, of which just index 2 is then set.
        if (s.size() <= size_t(kMagicHelpStep)) s.resize(kMagicHelpStep + 1, false);
        s[kMagicHelpStep] = true;
        a->UserInfoSave();
      }
      if (CGGameKlondike* me = ref.get()) {
        me->SetState(before);
        me->StartChance();
      }
    };
  } else {
    StartChance();
  }
  // Spent at once, also when the help shows first.
  const UserWinBoxData winBox = app ? app->UserInfo().userWinBox : UserWinBoxData{};
  _playRecord.AddItemMagic(1, winBox);
  SpendMagicItem();
  return USE_ITEM_RESULT::SUCCESS;
}

// Takes the same path as the magic item but spends no item, writes no item use to the play record
// and shows no help.
USE_ITEM_RESULT CGGameKlondike::OnClickChance() {
  if (_currentState != CONTROL_STATE::PLAY || !_isCanTouch || isUseItem()) return USE_ITEM_RESULT::CAN_NOT_USED;
  StartChance();
  return USE_ITEM_RESULT::SUCCESS;
}

engine::Routine CGGameKlondike::ChanceClickProc() {
  Sound(EFFECT::KLONDIKE_CHANCE_CLICK, AUDIO_MIXER_CHILD::Effect);
  _isMagicItemUsing = true;
  _isCanTouch = false;
  allChild.clear();
  // The number the foundations need next: an empty foundation wants an Ace.
  int needed = 1;
  bool anyEmpty = false;
  CGCardKlondike* lowest = nullptr;
  for (const auto& list : _foundationCardList) {
    if (list.empty()) {
      anyEmpty = true;
      break;
    }
    // The lowest top card sets the number: tops of 3, 5, 4 and 3 ask for a 4. With four Kings the
    // result is 14, which no card has, and the routine leaves early below.
    if (!lowest || list.back()->cardNumber() < lowest->cardNumber()) lowest = list.back().get();
  }
  if (!anyEmpty && lowest) needed = lowest->cardNumber() + 1;
  // Comparing the number alone is enough. Suits that are further on already have their card of
  // this number in a foundation, so one found in a column or the waste belongs to a suit still
  // waiting for it.
  CGCardKlondike* card = nullptr;
  for (int c = 0; c < TABLEAU_WIDTH_COUNT && !card; ++c)
    for (const auto& ref : _tableauCardList[size_t(c)])
      if (ref->cardNumber() == needed) {
        card = ref.get();
        break;
      }
  for (size_t i = 0; i < _wasteCardList.size() && !card; ++i)
    if (_wasteCardList[i]->cardNumber() == needed) card = _wasteCardList[i].get();
  CGGameObject* target = nullptr;
  int line = 0;
  if (card) {
    for (int f = 0; f < FOUNDATION_COUNT && !target; ++f) {
      const auto& list = _foundationCardList[size_t(f)];
      // An Ace goes onto the panel of the first empty foundation; other cards go onto the top card
      // of their own suit, which becomes their parent.
      if (needed == 1 ? list.empty() : (!list.empty() && list.back()->cardShape() == card->cardShape()))
        target = needed == 1 ? static_cast<CGGameObject*>(_foundationPanelList[size_t(f)].get()) : list.back().get(), line = f;
    }
  }
  // Nothing has been moved or counted yet, so it is enough to close the message and release both
  // locks.
  if (!card || !target) {
    Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", false); });
    _isMagicItemUsing = false;
    _isCanTouch = true;
    co_return;
  }
  // Position, index, parent and face are read now because the calls below overwrite them, and the
  // undo record needs the old values.
  const bool fromWaste = card->posKind() == POS::WASTE;
  const int wasteIndex = fromWaste ? GetWasteCardIndex(card) : -1;
  CGGameObject* under = card->parent();
  int parentId = under ? under->objectId() : -1;
  bool parentBack = false;
  auto* underCard = dynamic_cast<CGCardKlondike*>(under);
  if (underCard) parentBack = !underCard->isCardFront();
  CGCardKlondike* above = card->ChildCard();
  if (under) under->RemoveChild(card);
  engine::Ref<CGCardKlondike> reattached;
  if (above && under) {
    // The cards on it drop onto what it lay on.
    under->AddChild(above, false, false);
    above->TransLocalMove(above->GetLocalDestPos(this), 0.1f, [](CGCardBase*) { Sound(EFFECT::CARD_DEAL); }, false, false);
    // Kept as a Ref because it is needed again after the waits below.
    reattached = above;
  } else if (underCard && parentBack) {
    // Turned up only when no other card drops onto it; a card that stays covered keeps its face.
    underCard->SetCardFrontTween(true, 0.15f, 0);
  }
  if (!underCard) parentBack = false;
  if (fromWaste) parentId = WASTE_ID;
  const bool myBack = !card->isCardFront();
  target->AddChild(card, false, false);
  if (fromWaste)
    RefreshCardList(card, POS::FOUNDATION, line, WASTE_ID, false, 1, true, true, wasteIndex + 1, myBack);
  else
    RefreshCardList(card, POS::FOUNDATION, line, parentId, parentBack, 0, true, true, 0, myBack);
  // The cards that lay on it stay in their column's list, after the card below.
  if (reattached && !fromWaste) {
    // Walks the dropped cards from the lowest to the uncovered one and appends those the list
    // lacks. The search keeps a card that is still listed from being entered twice.
    auto* list = ListOf(POS::TABLEAU, reattached->cardLine());
    if (list)
      for (CGCardKlondike* c = reattached.get(); c; c = c->ChildCard())
        if (std::find_if(list->begin(), list->end(), [c](auto& r) { return r.get() == c; }) == list->end())
          list->emplace_back(c);
  }
  --_chanceCount;
  // Remembered because the highlight takes the card's transform, and SwitchItemBg(false) needs the
  // old parent to give it back.
  engine::Transform* displayParent = card->transform().parent();
  // A shared flag stays valid for the callback even if the routine's frame is gone by then.
  auto lifted = std::make_shared<bool>(false);
  // A face-down card sets the flag only when its turn has ended, so it does not fly off half
  // turned.
  card->TransLocalMove(card->localPosition() + Vector3{0, 30, 0}, _cardMoveSpeed, [lifted, myBack](CGCardBase* c) {
    if (myBack) c->SetCardFrontTween(true, 0.15f, 0, [lifted] { *lifted = true; });
    else *lifted = true;
  }, false, false);
  float waited = 0;
  // Leaves when both hold: the lift is done and a full second has passed. A lift finished after
  // 0.3 seconds still waits out the other 0.7.
  while (!*lifted || waited < 1.0f) {
    co_await engine::NextFrame();
    waited += engine::Time::deltaTime();
  }
  if (reattached)
    if (CGGameObject* p = reattached->parent()) p->SetOrderDepthChild(true);
  engine::Transform* cardTr = &card->transform();
  Hud([cardTr](IGameUIEventHandler& h) { h.SwitchItemBg(true, cardTr, nullptr); });
  card->SetOrderDepth(CARD_HIGHLIGHT_DEPTH, false);
  auto flown = std::make_shared<bool>(false);
  card->FlyingCard([flown] { *flown = true; });
  while (!*flown) co_await engine::NextFrame();
  Hud([cardTr, displayParent](IGameUIEventHandler& h) { h.SwitchItemBg(false, cardTr, displayParent); });
  auto landed = std::make_shared<bool>(false);
  card->TransMove(target->position() + card->GetLocalDestPos(this), _cardMoveSpeed, [landed](CGCardBase*) { *landed = true; },
                  false, false);
  Hud([](IGameUIEventHandler& h) { h.SwitchMessage(false, "", false); });
  while (!*landed) co_await engine::NextFrame();
  if (CGGameObject* p = card->parent()) p->SetOrderDepthChild(true);
  card->CardShadowHide(0.1f);
  // If the game was completed in the meantime, touch stays off.
  if (_currentState != CONTROL_STATE::COMPLETE) _isCanTouch = true;
  Sound(EFFECT::CARD_DEAL);
  if (card->posKind() == POS::FOUNDATION) {
    PlayFoundationParticle(card->cardLine());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayNoteSound(1);
  }
  // The list has lost a card, so the open ones get new depths from their index: index 0 gets 1,
  // index 1 gets 2, and so on.
  if (fromWaste)
    for (size_t i = 0; i < _wasteCardList.size(); ++i)
      if (_wasteCardList[i]->isCardFront()) _wasteCardList[i]->SetOrderDepth(int(i) + 1, false);
  // No wait lies between the return of touch and this line, so input never sees one lock open and
  // the other closed.
  _isMagicItemUsing = false;
}

// The flag makes the next CardSetting draw a new order even when a restart was asked for.
void CGGameKlondike::CardShuffle() {
  _isFailRetry = true;
  UnloadCardObjectList(true);
}

}  // namespace cardstead
