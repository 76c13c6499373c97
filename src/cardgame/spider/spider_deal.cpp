/*
 * Builds and lays the Spider deal and animates it onto the table. PrepareGameCard picks the suit
 * mode and starts CardSetting, which makes or reuses the cards, orders them, puts them in the pile
 * lists and then starts StartCardPrepare. That second routine links the column cards one on
 * another, flies them out and turns the top ones. The order of cardListAll is the deal itself,
 * stock first and then the columns row by row, so all sorting must be done before LayDealOnPiles.
 * Touch is closed at the start and opened near the end.
 */
#include <algorithm>
#include <memory>

#include "app/app_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/rules/spider_rules.h"
#include "cardgame/spider/cg_game_spider.h"
#include "cardgame/table/cg_hint_card.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/ui_panel.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {

void CGGameSpider::RefreshValues() {
  // False here, not true, because a deal counts as movement until StartCardPrepare has finished.
  cardMoveComplete = false;
  _isUseUndoItem = true;
  _isMagicItemUsing = false;
  _cardMoveInfo.clear();
  SetCardFocusDisable();
}

CGCardSpider* CGGameSpider::MakeCard(int id, CGCARD_SHAPE shape, int number) {
  engine::GameObject* base = _basePanelTr.get();
  CGCardSprite* sprite = TakeCardObject(base ? &base->transform() : &gameObject()->transform());
  // With no card object to take, nothing is added to cardListAll, so the deal goes on with fewer
  // cards.
  if (!sprite) return nullptr;
  auto* card = sprite->gameObject()->AddComponent<CGCardSpider>();
  card->SetCardId(id);
  card->SetCardInfo(shape, number, false, 0);
  // -1 marks a card that is not lifted; drag and release ignore a card with this value.
  card->_preOderDepth = -1;
  cardListAll.emplace_back(card);
  return card;
}

void CGGameSpider::CreateSuitSets() {
  const std::vector<CGCARD_SHAPE> sets =
      cardrules::spider::SetShapes(_spiderGameMode == SPIDER_DRAW_MODE::Two, shapes[0], shapes[1]);
  int id = 1;
  // Ids run on across the sets from 1, so the three of the second set gets 13 + 3 = 16. Ids are
  // unique although faces repeat, which is why OrderDeal matches by id.
  for (CGCARD_SHAPE shape : sets)
    for (int n = 1; n <= COUNT_OF_CARD_KIND; ++n) MakeCard(id++, shape, n);
}

// Orders plain card data first, then puts the card objects in the same order. An easy deck is
// tried first; the shuffle is used when none is given or there is no AppManager.
void CGGameSpider::OrderDeal() {
  std::vector<CGCardData> cards;
  for (auto& ref : cardListAll)
    if (CGCardBase* c = ref.get()) cards.push_back({c->cardId(), c->cardShape(), c->cardNumber()});
  AppManager* app = AppManager::Instance();
  bool easy = false;
  if (app) {
    UserTutorialInfo& tutorial = app->Usertutorial();
    if (_isTutorialPlay) {
      easy = dealSource_->EasyCardDeckSetting(cards, _playRecord, CARD_DRAW::ONE, 0);
      if (easy && tutorial._sDeckOne == 0) tutorial._sDeckOne = 1;
    } else {
      // Each draw mode has its own counter in the tutorial data; the reference lets both cases
      // share one call.
      int& counter = _cardDrawMode == CARD_DRAW::ONE ? tutorial._sDeckOne : tutorial._sDeckThree;
      easy = dealSource_->EasyCardDeckSettingByCount(cards, _playRecord, _cardDrawMode, counter);
    }
  }
  if (!easy) {
    CGGameManager* manager = CGGameManager::Instance();
    if (_gameType == GAME_TYPE::CHALLENGE)
      CGDealSource::ShuffleCardList(cards, _playRecord, manager ? manager->_challengeGameNo : 0);
    else
      CGDealSource::ShuffleCardList(cards, _playRecord, _gameMode, _gameLevel);
  }
  // The card objects follow the order the deal gave their ids.
  std::vector<engine::Ref<CGCardBase>> ordered;
  for (const CGCardData& d : cards)
    for (auto& ref : cardListAll)
      if (ref && ref->cardId() == d.id) {
        ordered.push_back(ref);
        break;
      }
  // The new order is taken only if every card was found by id. Otherwise the old order stays, so
  // no card is lost from the list.
  if (ordered.size() == cardListAll.size()) cardListAll = std::move(ordered);
}

// Lets the rule rearrange bare faces, then finds a card object for each face. Faces repeat across
// the sets, so used makes sure that each object is handed out once.
void CGGameSpider::SortEasyModeCard() {
  std::vector<cardrules::Card> faces;
  for (auto& ref : cardListAll) faces.push_back({ref->cardShape(), ref->cardNumber()});
  const std::vector<cardrules::Card> before = faces;
  cardrules::spider::SortEasyModeCard(faces);
  // The rule swaps faces; the card objects swap places the same way.
  std::vector<engine::Ref<CGCardBase>> list = cardListAll;
  std::vector<bool> used(list.size(), false);
  for (size_t i = 0; i < faces.size(); ++i) {
    // A card whose face did not change stays put, unless an earlier slot took it. With 9, 5, 5
    // becoming 5, 5, 9, slot 0 takes the card from slot 1, so slot 1 must take the one from slot
    // 2.
    if (faces[i] == before[i] && !used[i]) {
      used[i] = true;
      continue;
    }
    for (size_t j = 0; j < list.size(); ++j) {
      if (used[j] || !(before[j] == faces[i])) continue;
      // Reads from the copy, because cardListAll is being overwritten slot by slot.
      cardListAll[i] = list[j];
      used[j] = true;
      break;
    }
  }
}

void CGGameSpider::PrepareGameCard() {
  _spiderGameMode = IsGameLevelMaster() ? SPIDER_DRAW_MODE::Two : SPIDER_DRAW_MODE::One;
  if (!tableFound_) {
    engine::Log::Error("CardGame/GameSpider is incomplete; no Spider deal is laid");
    return;
  }
  StartRoutine(CardSetting());
}

// Deals cardListAll from the front: stock piles first, then the columns in rows. The cast to
// CGCardSpider holds because MakeCard adds only that type.
void CGGameSpider::LayDealOnPiles() {
  const bool easy = IsGameLevelEasy();
  size_t k = 0;
  // The easy deal skips the first stock pile. Its eight cards lengthen the first column instead,
  // from five to thirteen.
  for (int pile = easy ? 1 : 0; pile < WASTE_COUNT; ++pile) {
    CGSpiderPanel* panel = WastePanel(pile);
    for (int i = 0; i < WASTE_ONELINE_COUNT && k < cardListAll.size(); ++i) {
      auto* card = static_cast<CGCardSpider*>(cardListAll[k++].get());
      card->SetPosData(SPIDER_CARD_POSITION::WASTE, LineOf(pile), false);
      panel->AddChild(card, false, false);
      card->SetOrderDepth(5 - pile, true);
      _wasteCardList[size_t(pile)].emplace_back(card);
      card->SetLocalPosition({});
      card->SetScoreGainCount(0);
    }
  }
  const int rows = easy ? 13 : TABLEAU_HEIGHT_COUNT;
  for (int r = 0; r < rows; ++r) {
    // Last column of this row: eight cards in rows 0 to 3, six in row 4, and only the first column
    // in the later rows of the easy deal.
    const int last = r < 4 ? 7 : (r == 4 ? 5 : 0);
    for (int c = 0; c <= last && k < cardListAll.size(); ++c) {
      auto* card = static_cast<CGCardSpider*>(cardListAll[k++].get());
      // Still marked as stock and without a line; StartCardPrepare gives the real column when the
      // card flies out.
      card->SetPosData(SPIDER_CARD_POSITION::WASTE, SPIDER_CARD_LINE::NONE, false);
      TableauPanel(c)->AddChild(card, false, false);
      card->SetScoreGainCount(0);
      _tableauCardList[size_t(c)].emplace_back(card);
    }
  }
  // All column cards start on the first stock pile, so the deal is seen to come from there.
  const Vector3 from = WastePanel(0)->position();
  for (auto& column : _tableauCardList)
    for (auto& ref : column) ref->SetPosition(from);
}

engine::Routine CGGameSpider::CardSetting() {
  _isCanTouch = false;
  // The instance is fetched again each frame, so the wait also ends if the ads manager goes away.
  while (AdsManager* ads = AdsManager::Instance()) {
    if (!ads->_isFullBannerShow()) break;
    co_await engine::NextFrame();
  }
  RefreshValues();
  // A restart skips this block and so replays the same cards and suits.
  if (!_isGameRestart) {
    UnloadCardObjectList(false);
    _weekendEvent.Reset();
    shapes[0] = static_cast<CGCARD_SHAPE>(engine::Random::Range(0, 4));
    const bool red = cardrules::IsRed(shapes[0]);
    const bool first = engine::Random::Range(0, 2) == 0;
    // The second suit is always of the other colour: a red first suit gets spade or clover, a
    // black one heart or diamond.
    shapes[1] = red ? (first ? CGCARD_SHAPE::SPADE : CGCARD_SHAPE::CLOVER)
                    : (first ? CGCARD_SHAPE::HEART : CGCARD_SHAPE::DIAMOND);
    CreateSuitSets();
    OrderDeal();
  }
  engine::GameObject* base = _basePanelTr.get();
  for (auto& ref : cardListAll) {
    auto* card = static_cast<CGCardSpider*>(ref.get());
    // On a restart the cards still hang on each other from the last game, so each is detached
    // before it is reset and laid again.
    if (CGGameObject* p = card->parent()) p->RemoveChild(card);
    card->Reset();
    card->SetCardFront(false);
    card->SetCardCombo(false, 0);
    card->SetLocalScale(Vector3::one());
    if (base) card->transform().SetParent(&base->transform(), true);
  }
  if (IsGameLevelEasy()) SortEasyModeCard();
  LayDealOnPiles();
  if (_playRecord.data().winInfo) {
    std::vector<CGCardData> cards;
    // Taken after all sorting, so the cards are passed on in the order in which they were dealt.
    for (auto& ref : cardListAll) cards.push_back({ref->cardId(), ref->cardShape(), ref->cardNumber()});
    for (int id : _playRecord.GameWinCardSetting(cards))
      if (CGCardSpider* c = CardById(id)) c->SetMissionCard(true);
  }
  StartRoutine(StartCardPrepare());
}

engine::Routine CGGameSpider::StartCardPrepare() {
  const bool easy = IsGameLevelEasy();
  // Shared between this routine and the landing callbacks, which count the cards that have
  // arrived.
  auto landed = std::make_shared<int>(0);
  const int rows = easy ? 13 : TABLEAU_HEIGHT_COUNT;
  int dealt = 0;
  for (int r = 0; r < rows; ++r) {
    int depth = 500;
    const int last = r < 4 ? 7 : (r == 4 ? 5 : 0);
    for (int c = 0; c <= last; ++c) {
      CardList& column = _tableauCardList[size_t(c)];
      // A column may be shorter than planned. Only cards really sent are counted in dealt, so the
      // wait below can end.
      if (size_t(r) >= column.size()) continue;
      CGCardSpider* card = column[size_t(r)].get();
      // The card becomes a child of the one before it in its column, which is what makes a run
      // move as one.
      CGGameObject* below = r == 0 ? static_cast<CGGameObject*>(TableauPanel(c)) : column[size_t(r - 1)].get();
      below->AddChild(card, false, false);
      const bool faceUp = easy && c == 0;
      card->SetPosData(SPIDER_CARD_POSITION::TABLEAU, LineOf(c), false);
      PlaySound(EFFECT::CARD_MOVE);
      // Depth restarts in each row and falls by column, 500 to 493 across eight columns, so the
      // cards of one row don't share a depth.
      card->SetOrderDepth(CARD_OVER_DEPTH + depth--, true);
      if (faceUp) card->SetCardFrontTween(true, 0.2f, 0);
      ++dealt;
      card->TransLocalMove(
          card->GetLocalDestPos(), _firstMoveSpeed,
          [this, landed](CGCardBase* cb) {
            if (CGGameObject* p = cb->parent()) cb->SetOrderDepth(p->orderDepth() + 1, false);
            ++*landed;
            PlaySound(EFFECT::CARD_DEAL);
          },
          false, false);
      co_await engine::Seconds(0.04f);
    }
  }
  while (*landed < dealt) co_await engine::NextFrame();
  float delay = 0.05f;
  for (int c = 0; c < TABLEAU_WIDTH_COUNT; ++c) {
    if (easy && c == 0) continue;
    if (CGCardSpider* top = TopCard(c)) {
      top->SetCardFrontTween(true, 0.2f, delay);
      // Flips follow each other at steps of 0.05: in a full normal deal the first column waits
      // 0.05 and the eighth 0.40.
      delay += 0.05f;
    }
  }
  co_await engine::Seconds(0.3f);
  if (engine::GameObject* base = _basePanelTr.get()) engine::UIPanel::ParentChanged(base);
  _isCanTouch = true;
  cardMoveComplete = true;
  // The first column of an easy deal is thirteen cards, all face up, so it is checked for a
  // finished run at once.
  if (easy && !_tableauCardList[0].empty())
    CheckCompleteCardDeck(_tableauCardList[0].front().get(), SPIDER_CARD_POSITION::TABLEAU, SPIDER_CARD_LINE::ONE, false);
  _isGameRestart = false;
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendGameStart();
  EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.ShowWinStreakHelp(); });
  SetState(_isTutorialPlay ? CONTROL_STATE::PLAY : CONTROL_STATE::READY);
}

}  // namespace cardstead
