/*
 * Shows the end of a game in one of two ways. SetCard parents the cards into the banner's slots
 * and hands WinAnimator a controller, while the Start methods copy the cards into wholeCardList
 * and launch a routine that starts one motion after another with a short wait between. Cards and
 * butterflies report back through OnCompleteDirection, which raises currentCount. StopDirection
 * uses the stored handles and wholeCardList to halt the butterfly, jump and rain shows, so that
 * list has to stay as it was at the start.
 */
#include "ingame/win_direction.h"

#include <algorithm>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "ingame/c_butterfly.h"
#include "ingame/ui_game_control.h"
#include "ingame/win_animator.h"

namespace cardstead {

namespace {

// Slots are numbered from 1 with two digits, so 1 gives "01/root" and 25 gives "25/root".
std::string SlotPath(int i) {
  char path[16];
  std::snprintf(path, sizeof path, "%02d/root", i);
  return path;
}

CGCARD_SHAPE NextSuit(CGCARD_SHAPE s) {
  switch (s) {
    case CGCARD_SHAPE::CLOVER: return CGCARD_SHAPE::DIAMOND;
    case CGCARD_SHAPE::DIAMOND: return CGCARD_SHAPE::SPADE;
    case CGCARD_SHAPE::SPADE: return CGCARD_SHAPE::HEART;
    default: return CGCARD_SHAPE::CLOVER;
  }
}

}  // namespace

// The wait follows each card, so 52 Klondike cards take at least 52 * 0.015 = 0.78 s.
float WinDirection::FailDropDelay(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::KLONDIKE: return 0.015f;
    case GAME_MODE::SPIDER: return 0.025f;
    default: return 0.05f;
  }
}

void WinDirection::Init() {
  // Awake, SetCard and SetChallengeMode all come through here, so the banner can be used before
  // Awake has run. The flag limits the lookups to the first call; nodes not found then stay null,
  // and later code tests for that.
  if (bound_) return;
  bound_ = true;
  _transform = &transform();
  if (engine::Transform* r = transform().Find("root")) _root = r->gameObject();
  _ani = gameObject()->GetComponent<WinAnimator>();
  _card01 = transform().Find("root/cards01");
  _card02 = transform().Find("root/cards02");
  _in.assign(kInSlots, nullptr);
  _out.assign(kOutSlots, nullptr);
  // Index 0 holds the slot named 01, hence the i + 1 here and in the next loop.
  for (int i = 0; i < kInSlots; ++i) _in[size_t(i)] = _card01 ? _card01->Find(SlotPath(i + 1)) : nullptr;
  for (int i = 0; i < kOutSlots; ++i) _out[size_t(i)] = _card02 ? _card02->Find(SlotPath(i + 1)) : nullptr;
}

WinDirection::CardList WinDirection::AniOrder(CardList cards, GAME_MODE mode) {
  std::erase_if(cards, [](const engine::Ref<CGCardBase>& c) { return !c; });
  if (mode == GAME_MODE::SPIDER) {
    // Two decks repeat suit and rank, so Spider orders by cardId instead of walking the suits.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a->cardId() < b->cardId(); });
    return cards;
  }
  CardList order;
  order.reserve(cards.size());
  std::vector<bool> taken(cards.size(), false);
  // The walk goes clover 1, diamond 2, spade 3, heart 4, clover 5 and so on to clover 13, then
  // diamond 1. Suits repeat after 4 steps and ranks after 13, so 52 steps meet each suit and rank
  // pair exactly once.
  CGCARD_SHAPE suit = CGCARD_SHAPE::CLOVER;
  int rank = 1;
  for (size_t n = 0; n < cards.size(); ++n) {
    if (rank > 13) rank = 1;
    for (size_t i = 0; i < cards.size(); ++i) {
      // Suit and rank move on only after a match. If the wanted card is not in the list, the
      // remaining passes look for the same one and the result comes back shorter than the input.
      if (taken[i] || !cards[i]->EqualsCard(suit, rank)) continue;
      taken[i] = true;
      order.push_back(cards[i]);
      suit = NextSuit(suit);
      ++rank;
      break;
    }
  }
  return order;
}

void WinDirection::SetCard(CardList& cardList, GAME_MODE gameMode, WIN_DIRECTION_KIND value) {
  Init();
  ResetDepths();
  const bool hasControllers = !_controllers.empty();
  // Kinds other than ANI leave the cards where they are: the banner plays the last controller and
  // both slot groups are hidden.
  if (value != WIN_DIRECTION_KIND::ANI) {
    if (hasControllers && _ani) {
      _ani->SetEnabled(true);
      _ani->SetController(_controllers.back());
    }
    if (_card01) _card01->gameObject()->SetActive(false);
    if (_card02) _card02->gameObject()->SetActive(false);
    return;
  }
  CardList order;
  if (gameMode == GAME_MODE::SPIDER) {
    // The caller's list is rewritten here, sorted and without nulls. In the other modes it keeps
    // its own order and only the local copy is arranged.
    cardList = AniOrder(cardList, gameMode);
    order = cardList;
  } else {
    order = AniOrder(cardList, gameMode);
  }
  if (hasControllers && _ani) {
    _ani->SetEnabled(true);
    _ani->SetController(_controllers[size_t(engine::Random::Range(0, int(_controllers.size())))]);
  }
  if (_card01) _card01->gameObject()->SetActive(true);
  if (_card02) _card02->gameObject()->SetActive(true);
  // There are 24 + 25 = 49 slots. With 52 ordered cards the last three are not touched by the loop
  // below.
  const size_t placed = std::min(order.size(), size_t(kInSlots + kOutSlots));
  for (size_t i = 0; i < placed; ++i) {
    CGCardBase* card = order[i].get();
    // Cards 0 to 23 fill the first group, and card 24 starts the second at _out[0].
    engine::Transform* slot = i < size_t(kInSlots) ? _in[i] : _out[i - size_t(kInSlots)];
    card->SetCardAlpha(1);
    card->SetCardFront(true);
    if (slot) card->transform().SetParent(slot, false);
    // Position, scale and rotation are local, so they are reset after the parent change to sit the
    // card exactly on its slot.
    card->SetLocalPosition({});
    card->SetLocalScale(engine::Vector3::one());
    card->SetLocalRotation({});
    // Depths run from 1 upward, so a later card gets a higher depth than the one before it.
    card->SetOrderDepth(int(i) + 1, false);
  }
}

void WinDirection::SetChallengeMode(bool challenge, bool isAni) {
  Init();
  _isChallengeMode = challenge;
  engine::GameObject* root = _root.get();
  if (!root) return;
  if (isAni) {
    root->SetActive(true);
    // The root must stay active for the card groups to be visible, so its children are switched
    // one by one. The groups are children too and are turned back on afterwards.
    for (int i = 0; i < root->transform().childCount(); ++i)
      root->transform().GetChild(i)->gameObject()->SetActive(!challenge);
    if (_card01) _card01->gameObject()->SetActive(true);
    if (_card02) _card02->gameObject()->SetActive(true);
  } else {
    root->SetActive(!challenge);
  }
}

void WinDirection::StartRainShower(const CardList& cards) {
  wholeCardList = cards;
  // The routine receives the address of its own handle because one body serves both rain and jump,
  // and it has to clear the right one when it ends early.
  rainShowerProc = StartRoutine(RankOrderProc(true, &rainShowerProc));
}

void WinDirection::StartJumpDisappear(const CardList& cards) {
  wholeCardList = cards;
  jumpDisappearProc = StartRoutine(RankOrderProc(false, &jumpDisappearProc));
}

void WinDirection::StartButterFly(const CardList& cards) {
  wholeCardList = cards;
  butterFlyProc = StartRoutine(ButterFlyProc());
}

void WinDirection::StartFailDrop(const CardList& cards) {
  wholeCardList = cards;
  std::erase_if(wholeCardList, [](const engine::Ref<CGCardBase>& c) { return !c; });
  // The lowest cards on screen fall first; at equal height the higher number goes first.
  std::stable_sort(wholeCardList.begin(), wholeCardList.end(), [](const auto& a, const auto& b) {
    const float ya = a->position().y, yb = b->position().y;
    if (ya != yb) return ya < yb;
    return a->cardNumber() > b->cardNumber();
  });
  if (_ani) _ani->SetEnabled(false);
  if (_root) _root->SetActive(false);
  CGGameManager* manager = gameObject()->GetComponentInParent<CGGameManager>();
  CGGameControl* game = manager ? manager->currentGame.get() : nullptr;
  // Without a running game the mode is NONE, which gives the default delay of 0.05 s.
  failDropProc = StartRoutine(FailDropProc(game ? game->gameMode() : GAME_MODE::NONE));
}

engine::Routine WinDirection::WaitFrames(float delay) {
  float t = 0;
  // Waits in whole frames, so the pause is rounded up: 0.025 s at 60 frames a second takes two
  // frames. A delay of zero returns without waiting.
  while (t < delay) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

engine::Routine WinDirection::RankOrderProc(bool rain, engine::RoutineHandle* self) {
  CGGameManager* manager = gameObject()->GetComponentInParent<CGGameManager>();
  engine::Ref<CGGameManager> managerRef(manager);
  auto game = [&]() -> CGGameControl* { return managerRef ? managerRef->currentGame.get() : nullptr; };
  const float delay = ShowerDelay(game() ? game()->gameMode() : GAME_MODE::NONE);
  engine::Ref<WinDirection> me(this);
  auto done = [me](CGCardBase*) {
    if (me) me->OnCompleteDirection();
  };
  // Iterates over its own copy, because wholeCardList can be replaced by another Start call while
  // this routine is suspended.
  const CardList cards = wholeCardList;
  for (int rank = 13; rank >= 1; --rank) {
    for (const auto& ref : cards) {
      CGCardBase* card = ref.get();
      if (!card || card->cardNumber() != rank) continue;
      // The game is looked up again before each card, since it can go away during the wait.
      if (!game()) {
        *self = engine::RoutineHandle();
        co_return;
      }
      if (rain)
        card->StartRainShower(done);
      else
        card->StartJumpDisappear(done);
      co_await WaitFrames(delay);
    }
  }
  if (currentCount == 0) {
    *self = engine::RoutineHandle();
    co_return;
  }
  while (true) co_await engine::NextFrame();
}

engine::Routine WinDirection::ButterFlyProc() {
  currentCount = 0;
  butterFlyList.clear();
  descCount = (int(wholeCardList.size()) - 1) / 2;
  engine::Ref<CGGameManager> manager(gameObject()->GetComponentInParent<CGGameManager>());
  engine::Ref<WinDirection> me(this);
  const CardList cards = wholeCardList;
  const CButterFly::Area area = ButterFlyArea();
  int made = 0;
  for (int rank = 13; rank >= 1; --rank) {
    std::vector<CGCardBase*> same;
    for (const auto& ref : cards)
      if (ref && ref->cardNumber() == rank) same.push_back(ref.get());
    // Cards of one rank are paired in list order: four make two butterflies, and the odd one of
    // five gets none.
    for (size_t i = 0; i + 1 < same.size(); i += 2) {
      if (!manager || !manager->currentGame) {
        butterFlyProc = engine::RoutineHandle();
        co_return;
      }
      ObjectPoolManager* pools = ObjectPoolManager::Instance();
      CButterFly* fly = pools ? pools->GetObject<CButterFly>(&transform()) : nullptr;
      if (fly) {
        fly->gameObject()->SetActive(true);
        butterFlyList.emplace_back(fly);
        // The look number advances only when the pool delivered a butterfly, so a failed fetch
        // leaves no gap.
        fly->SetLook(made++);
        fly->SetFlightArea(area);
        const engine::Vector3 a = same[i]->position(), b = same[i + 1]->position();
        // The flight starts halfway between its two cards.
        fly->SetPosition((a + b) * 0.5f, same[i], same[i + 1], [me] {
          if (me) me->OnCompleteDirection();
        });
      }
      co_await WaitFrames(kButterFlyDelay);
    }
  }
  while (currentCount < descCount) co_await engine::NextFrame();
  butterFlyProc = engine::RoutineHandle();
}

engine::Routine WinDirection::FailDropProc(GAME_MODE mode) {
  const float delay = FailDropDelay(mode);
  engine::Ref<CGGameManager> manager(gameObject()->GetComponentInParent<CGGameManager>());
  engine::Ref<WinDirection> me(this);
  const CardList cards = wholeCardList;
  for (const auto& ref : cards) {
    // Repeated for each card, so the banner root goes off again if something switched it on
    // between two drops.
    if (_root) _root->SetActive(false);
    if (!manager || !manager->currentGame) break;
    if (CGCardBase* card = ref.get())
      card->StartFailDrop([me](CGCardBase*) {
        if (me) me->OnCompleteDirection();
      });
    co_await WaitFrames(delay);
  }
  failDropProc = engine::RoutineHandle();
}

CButterFly::Area WinDirection::ButterFlyArea() {
  CButterFly::Area area = CButterFly::ScreenArea(gameObject());
  // The HUD's top bar stays up over the show: the fans fly below it.
  UIGameControl* hud = gameObject()->GetComponentInParent<UIGameControl>();
  engine::UIWidget* bar = hud ? hud->_topBtnsWidget.get() : nullptr;
  if (bar && bar->gameObject()->activeInHierarchy()) {
    float bottom = area.top;
    // Starting from area.top means a bar above the screen area changes nothing. With a top of 5
    // and the bar's lowest corner at 4.2, the flight area ends at 4.2.
    for (const engine::Vector3& corner : bar->worldCorners()) bottom = std::min(bottom, corner.y);
    // Keeps the top from going below the bottom when the bar reaches past the area.
    area.top = std::max(bottom, area.bottom);
  }
  return area;
}

void WinDirection::StopDirection() {
  // Stopped before the list is emptied; a routine left running would go on taking butterflies from
  // the pool.
  if (butterFlyProc.running()) {
    StopRoutine(butterFlyProc);
    butterFlyProc = engine::RoutineHandle();
  }
  // Flights that already ended have gone back by themselves; each goes back once.
  for (auto& fly : butterFlyList)
    if (CButterFly* b = fly.get(); b && b->inFlight()) b->ObjectOff();
  butterFlyList.clear();
  // The cards run their own motions, so ending the routine only prevents further starts. Those
  // already moving are stopped through wholeCardList.
  if (jumpDisappearProc.running()) {
    StopRoutine(jumpDisappearProc);
    jumpDisappearProc = engine::RoutineHandle();
    for (auto& c : wholeCardList)
      if (c) c->StopJumpDisappear();
  }
  if (rainShowerProc.running()) {
    StopRoutine(rainShowerProc);
    rainShowerProc = engine::RoutineHandle();
    for (auto& c : wholeCardList)
      if (c) c->StopRainShower();
  }
}

CARDSTEAD_REGISTER(engine::Register<WinDirection>("WinDirection").Field("_controllers", &WinDirection::_controllers));

}  // namespace cardstead
