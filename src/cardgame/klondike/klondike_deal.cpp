/*
 * Sets up a table from choosing the card order to the first playable state. CardSetting leads:
 * MakeDealOrder creates 52 cards in a new order, or is skipped for a replay, then LayOutCards
 * fills the lists and StartCardPrepare links and flies out the columns. The order of cardListAll
 * is the deal itself, so a replay that keeps that list gets the same table. Touch is off from the
 * start until the columns are laid.
 */
#include <memory>

#include "app/app_manager.h"
#include "online/firebase_analytics_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "cardgame/klondike/cg_game_klondike.h"
#include "cardgame/klondike/klondike_fx.h"
#include "cardgame/rules/klondike_rules.h"
#include "engine/core/game_object.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

using klondike_fx::Hud;
using klondike_fx::Sound;

// The order of the 52 cards of a new deal: the stored solvable deal of the number drawn, or a
// player's first easy deals.
void CGGameKlondike::MakeDealOrder() {
  // Using up the request here lets a later restart repeat this new deal.
  _isFailRetry = false;
  // A deal named from outside (the script driver) is dealt as named, never replaced by an easy deal.
  const bool named = CGDealSource::forcedDealNumber.has_value();
  std::vector<CGCardData> order;
  for (int s = 0; s < 4; ++s)
    for (int n = 1; n <= COUNT_OF_CARD_KIND; ++n) order.push_back({0, CGCARD_SHAPE(s), n});
  int number = 0;
  if (_gameType == GAME_TYPE::CHALLENGE) {
    CGGameManager* manager = CGGameManager::Instance();
    number = manager ? manager->_challengeGameNo : 0;
    if (IsGameLevelMaster()) {
      // Stands when there is no odds table, no row for this number, or a row with a value below 1.
      int division = 2;
      DataManager* data = DataManager::Instance();
      if (const ChallengeGameNoOdds* odds = data ? data->GetChallengeOdds(GAME_MODE::KLONDIKE) : nullptr)
        if (auto row = odds->GetGameMasterLevelData(number); row && row->division >= 1) division = row->division;
      _playRecord.SetCardFlipCountMax(division);
    }
  } else {
    // The shuffle works on a scratch copy because only the number it returns is wanted; order
    // stays sorted until one of the branches below fills or shuffles it.
    std::vector<CGCardData> scratch = order;
    number = CGDealSource::ShuffleCardList(scratch, _playRecord, GAME_MODE::KLONDIKE, _gameLevel);
  }
  if (auto stored = _dealSource.GetKlondikeDeckDataList(_playRecord, _cardDrawMode, number)) {
    (_cardDrawMode == CARD_DRAW::THREE ? _threeCardRandomIndex : _oneCardRandomIndex) = stored->_cardIndex;
    order.clear();
    for (const auto& c : stored->_dataList) order.push_back({0, c._shape, c._cardNum});
  } else {
    CGDealSource::ShuffleAsDealZero(order, _playRecord);
  }
  // Runs after the normal choice because an easy deck replaces the order made above.
  if (AppManager* app = AppManager::Instance(); app && !named) {
    UserTutorialInfo& tutorial = app->Usertutorial();
    if (_isTutorialPlay) {
      // The tutorial lifts the counter from 0 to 1 once; playing it again does not use up further
      // easy decks.
      if (_dealSource.EasyCardDeckSetting(order, _playRecord, CARD_DRAW::ONE, 0) && tutorial._kDeckOne == 0)
        tutorial._kDeckOne = 1;
    } else if (_cardDrawMode == CARD_DRAW::THREE) {
      // Works on a copy, so the player's saved counter changes only when an easy deck was really
      // used.
      int counter = tutorial._kDeckThree;
      if (_dealSource.EasyCardDeckSettingByCount(order, _playRecord, CARD_DRAW::THREE, counter))
        tutorial._kDeckThree = counter;
    } else {
      int counter = tutorial._kDeckOne;
      if (_dealSource.EasyCardDeckSettingByCount(order, _playRecord, CARD_DRAW::ONE, counter)) tutorial._kDeckOne = counter;
    }
  }
  UnloadCardObjectList(false);
  for (size_t i = 0; i < order.size(); ++i) {
    CGCardSprite* sprite = TakeCardObject(&transform());
    if (!sprite) return;
    auto* card = sprite->gameObject()->AddComponent<CGCardKlondike>();
    // Ids are the deal position plus one, so 1 to 52, and stay with the cards through a replay.
    card->SetCardId(int(i) + 1);
    card->SetCardInfo(order[i].shape, order[i].number, false, 0);
    // Suit letter and number make the name: shape 2 with number 10 gives "CardH10".
    sprite->gameObject()->SetName(std::string("Card") + "CDHS"[int(order[i].shape) & 3] + std::to_string(order[i].number));
    cardListAll.emplace_back(card);
  }
}

void CGGameKlondike::LayOutCards() {
  std::vector<CGCardKlondike*> cards;
  for (auto& ref : cardListAll) cards.push_back(static_cast<CGCardKlondike*>(ref.get()));
  if (cards.size() != size_t(WHOLE_CARD_COUNT)) return;
  size_t k = 0;
  // Deals row by row: row 0 takes positions 0 to 6 for all columns, row 1 takes 7 to 12 for
  // columns 1 to 6. Column c thus gets c + 1 cards.
  for (int row = 0; row < TABLEAU_HEIGHT_COUNT; ++row)
    for (int col = row; col < TABLEAU_WIDTH_COUNT; ++col) {
      CGCardKlondike* card = cards[k++];
      // Only a starting value; StartCardPrepare sets TABLEAU and the column when the card flies
      // out.
      card->SetPosData(POS::WASTE, CGCardKlondike::NONE, false);
      card->transform().SetParent(&_tableauPanelList[size_t(col)]->transform(), true);
      _tableauCardList[size_t(col)].emplace_back(card);
    }
  // Goes backwards, so position 51 enters the list first and position 28 last.
  for (int i = WHOLE_CARD_COUNT - 1; i >= FIRST_TABLEAU_CARD; --i) {
    CGCardKlondike* card = cards[size_t(i)];
    card->SetPosData(POS::WASTE, CGCardKlondike::NONE, false);
    _wastePanel->AddChild(card, false, false);
    card->SetOrderDepth(0, true);
    card->SetWasteIndex(0);
    _wasteCardList.emplace_back(card);
  }
  for (CGCardKlondike* card : cards) {
    card->SetLocalScale(Vector3::one());
    // Every card starts on the stock, so the column cards are seen to fly out from there.
    card->SetPosition(_wastePanel->position());
    card->SetCardAlpha(1);
    card->Reset();
  }
  std::vector<CGCardData> data;
  for (CGCardKlondike* c : cards) data.push_back({c->cardId(), c->cardShape(), c->cardNumber()});
  // The result holds card ids and not positions, hence the match on cardId below.
  const std::vector<int> marked = _playRecord.GameWinCardSetting(data);
  for (CGCardKlondike* c : cards)
    c->SetMissionCard(std::find(marked.begin(), marked.end(), c->cardId()) != marked.end());
}

engine::Routine CGGameKlondike::CardSetting() {
  _isCanTouch = false;
  RefreshValues();
  // A replay needs a complete set of 52 cards; with fewer, or after a shuffle request, a new order
  // is made.
  if (!_isGameRestart || _isFailRetry || cardListAll.size() != size_t(WHOLE_CARD_COUNT)) MakeDealOrder();
  LayOutCards();
  co_await StartCardPrepare();
}

engine::Routine CGGameKlondike::StartCardPrepare() {
  auto arrived = std::make_shared<int>(0);
  for (int row = 0; row < TABLEAU_HEIGHT_COUNT; ++row) {
    // Starts again for each row and falls by one per card, so in flight a card lies above those
    // dealt after it in its row. On landing, the depth of its parent plus one takes over.
    int depth = 500;
    for (int col = row; col < TABLEAU_WIDTH_COUNT; ++col) {
      auto& list = _tableauCardList[size_t(col)];
      if (size_t(row) >= list.size()) continue;
      CGCardKlondike* card = list[size_t(row)].get();
      // The first card of a column hangs on the panel and each later one on the card before it,
      // which lets a card carry all that lies on it.
      CGGameObject* parent = row == 0 ? static_cast<CGGameObject*>(_tableauPanelList[size_t(col)].get()) : list[size_t(row - 1)].get();
      card->SetParent(parent, false, false);
      card->SetPosData(POS::TABLEAU, col, false);
      card->SetOrderDepth(CARD_OVER_DEPTH + depth--, true);
      card->TransLocalMove(card->GetLocalDestPos(this), _firstMoveSpeed, [arrived](CGCardBase* c) {
        if (CGGameObject* p = c->parent()) c->SetOrderDepth(p->orderDepth() + 1, false);
        ++*arrived;
        Sound(EFFECT::CARD_MOVE);
      }, false, false);
      // Cards leave one after another: 28 starts at 0.04 seconds take about 1.1 seconds.
      co_await engine::Seconds(0.04f);
    }
  }
  while (*arrived <= 26) co_await engine::NextFrame();
  // Only the last card of each column is turned up. The last argument grows from 0.05 to 0.35,
  // which staggers the columns from left to right.
  for (int col = 0; col < TABLEAU_WIDTH_COUNT; ++col)
    if (!_tableauCardList[size_t(col)].empty())
      _tableauCardList[size_t(col)].back()->SetCardFrontTween(true, 0.2f, 0.05f * float(col + 1));
  co_await engine::Seconds(0.3f);
  _isCanTouch = true;
  if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendGameStart();
  EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& h) { h.ShowWinStreakHelp(); });
  // Cleared once the table is laid, so the next CardSetting makes a new deal unless a restart is
  // asked for again.
  _isGameRestart = false;
  SetState(CONTROL_STATE::READY);
}

}  // namespace cardstead
