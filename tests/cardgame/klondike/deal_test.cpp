/*
 * Checks how Klondike gets its cards onto the table and where the deal comes from: the layout
 * after dealing, what a retry keeps, the easy deals of a new player, challenge rows and stored
 * entries. Several tests deal through the scene and compare the cards with the entry that a
 * CGDealSource gives for the same deal. gameShuffleNumber ties the two together, with 0 for an
 * easy deal and a number above 10000 for a stored one. The last test brings its own resource
 * folder and clears the cache around its use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "cardgame/data/cg_deal_source.h"
#include "cardgame/rules/deal.h"
#include "cardgame/rules/deck_text.h"
#include "engine/core/resources.h"
#include "foundation/resource_helper.h"
#include "klondike_scene.h"

namespace cardstead::testing_klondike {
namespace {

// Names the cards by suit letter and number, so "S12" is the Queen of spades. The letter is picked
// by the suit's numeric value, so the text "CDHS" has to follow the order of that enum.
std::vector<std::string> Order(CGGameKlondike* g) {
  std::vector<std::string> out;
  for (auto& c : g->CardListAllforDirection()) out.push_back(std::string(1, "CDHS"[int(c->cardShape())]) + std::to_string(c->cardNumber()));
  return out;
}

TEST(KlondikeDeal, ColumnsStockAndFacesAfterADeal) {
  KlondikeScene s;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD);
  ASSERT_EQ(g->CardListAllforDirection().size(), 52u);
  for (int i = 0; i < 7; ++i) {
    const auto& col = g->tableauCards(i);
    ASSERT_EQ(col.size(), size_t(i + 1)) << "column " << i;
    for (size_t k = 0; k < col.size(); ++k) {
      // Just the last card of a column is face up, so column 0 shows its single card and column 6
      // hides six.
      EXPECT_EQ(col[k]->isCardFront(), k + 1 == col.size()) << "column " << i << " card " << k;
      EXPECT_EQ(col[k]->posKind(), POS::TABLEAU);
      EXPECT_EQ(col[k]->cardLine(), i);
    }
    EXPECT_EQ(g->tableauPanel(i)->GetChildFirst(), col.front().get());
  }
  // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 for the stock. Undrawn
  // cards are kept in wasteCards too, face down.
  ASSERT_EQ(g->wasteCards().size(), 24u);
  for (auto& c : g->wasteCards()) {
    EXPECT_FALSE(c->isCardFront());
    EXPECT_EQ(c->wasteIndex(), 0);
    EXPECT_EQ(c->parent(), g->wastePanel());
  }
  for (int f = 0; f < 4; ++f) EXPECT_TRUE(g->foundationCards(f).empty());
  // Deal card 1 is the first card of column 0; the last card of the order is drawn first.
  EXPECT_EQ(g->tableauCards(0).front()->cardId(), 1);
  EXPECT_EQ(g->wasteCards().front()->cardId(), 52);
  // Ids 1 to 28 went to the columns, so 29 is the lowest id left and is drawn last.
  EXPECT_EQ(g->wasteCards().back()->cardId(), 29);
  EXPECT_TRUE(g->isCanTouch());
  EXPECT_GT(g->playRecordData().gameShuffleNumber, 10000);
}

TEST(KlondikeDeal, RetryKeepsTheLayoutAndAShuffledRetryDealsAnew) {
  KlondikeScene s;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD);
  const auto first = Order(g);
  const std::string col6 = s.Column(6);
  g->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  s.Run(4);
  ASSERT_EQ(g->currentState(), CONTROL_STATE::READY);
  EXPECT_EQ(Order(g), first);
  EXPECT_EQ(s.Column(6), col6);
  // The challenge result's retry: the cards are taken anew and the deal source runs again.
  const CGCardBase* before = g->CardListAllforDirection().front().get();
  // CardShuffle raises isFailRetry; the next retry then deals anew instead of repeating the
  // layout, and lowers the flag again.
  g->CardShuffle();
  EXPECT_TRUE(g->isFailRetry());
  g->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  s.Run(4);
  ASSERT_EQ(g->currentState(), CONTROL_STATE::READY);
  EXPECT_FALSE(g->isFailRetry());
  ASSERT_EQ(g->CardListAllforDirection().size(), 52u);
  // Compares addresses, which shows that the first card is another object. The old pointer must
  // not be followed here, as its card may be gone.
  EXPECT_NE(g->CardListAllforDirection().front().get(), before);
}

TEST(KlondikeDeal, ANewPlayersFirstDealsOfEachDrawModeAreEasyDeals) {
  for (GAME_LEVEL level : {GAME_LEVEL::EASY, GAME_LEVEL::HARD}) {
    KlondikeScene s;
    auto& t = s.app().Usertutorial();
    // Both counters at 0 make this a new player. Each draw mode has its own counter.
    t._kDeckOne = t._kDeckThree = 0;
    // A separate source reads the list of easy deals without touching the game's own source.
    CGDealSource probe(GAME_MODE::KLONDIKE);
    const CARD_DRAW draw = level == GAME_LEVEL::EASY ? CARD_DRAW::ONE : CARD_DRAW::THREE;
    const auto& easy = probe.LoadParseEasyCardDeckList(draw);
    ASSERT_GE(easy.size(), 3u);
    CGGameKlondike* g = s.Deal(level);
    for (int n = 0; n < 4; ++n) {
      // The deal itself raises the counter, so after deal n, counted from 0, it reads n + 1. It
      // stops at 3, and the fourth deal comes from the stored entries.
      const int counter = draw == CARD_DRAW::ONE ? t._kDeckOne : t._kDeckThree;
      if (n < 3) {
        EXPECT_EQ(g->playRecordData().gameShuffleNumber, 0) << "deal " << n;
        EXPECT_EQ(counter, n + 1);
        EXPECT_EQ(g->CardListAllforDirection().front()->cardNumber(), easy[size_t(n)].cardList.front()._cardNum);
      } else {
        EXPECT_GT(g->playRecordData().gameShuffleNumber, 10000) << "the fourth is a stored deal";
        EXPECT_EQ(counter, 3);
      }
      g->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
      for (int f = 0; f < 600 && g->currentState() != CONTROL_STATE::READY; ++f) s.engine.Step(1);
    }
  }
}

TEST(KlondikeDeal, AChallengeRowReachesTheStoredEntryItNames) {
  KlondikeScene s;
  s.app().UserChallenge().isExistRewardFxTime = std::numeric_limits<int64_t>::max();
  s.Load(GAME_TYPE::CHALLENGE);
  // The number has to be on the manager before Deal starts the challenge.
  s.manager->_challengeGameNo = 40007;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD, GAME_TYPE::CHALLENGE);
  EXPECT_EQ(g->playRecordData().gameShuffleNumber, 40007);
  CGPlayRecord record;
  auto stored = g->dealSource().GetKlondikeDeckDataList(record, CARD_DRAW::THREE, 40007);
  ASSERT_TRUE(stored);
  // The number holds both indexes: 40007 / 10000 = 4 is the card index and the remainder 7 is the
  // deck index.
  EXPECT_EQ(stored->_cardIndex, 4);
  EXPECT_EQ(stored->_deckIndex, 7);
  const auto order = Order(g);
  for (size_t i = 0; i < 52; ++i) {
    const auto& c = stored->_dataList[i];
    EXPECT_EQ(order[i], std::string(1, "CDHS"[int(c._shape)]) + std::to_string(c._cardNum));
  }
}

TEST(KlondikeDeal, AFreePlayDealUsesAStoredEntryOfFilesOneToThree) {
  KlondikeScene s;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::EASY);
  const int number = g->playRecordData().gameShuffleNumber;
  // The part above the last four digits must be 1, 2 or 3; a number such as 20015 would mean entry
  // 15 of the second one.
  EXPECT_GE(number / 10000, 1);
  EXPECT_LE(number / 10000, 3);
  CGPlayRecord record;
  auto stored = g->dealSource().GetKlondikeDeckDataList(record, CARD_DRAW::ONE, number);
  ASSERT_TRUE(stored);
  EXPECT_EQ(g->_oneCardRandomIndex, stored->_cardIndex);
  EXPECT_EQ(Order(g).front(), std::string(1, "CDHS"[int(stored->_dataList[0]._shape)]) + std::to_string(stored->_dataList[0]._cardNum));
}

TEST(KlondikeDeal, ALayoutSwitchMovesTheDrawnCardsAtOnce) {
  KlondikeScene s;
  CGGameKlondike* g = s.Deal(GAME_LEVEL::HARD);
  g->PushWasteCard();
  s.Settle();
  // HARD draws three cards at a time, so one push turns up wasteCards 0 to 2, and the last of them
  // lies on slot 0.
  CGCardKlondike* top = g->wasteCards()[2].get();
  ASSERT_EQ(top->wasteIndex(), 0);
  const float before = top->position().x;
  g->SetTableLayout(TABLE_LAYOUT_POSITION::Left);
  g->OnChangeTableLayout();
  // Read without a step of the engine in between, so a card that slid to its new place would fail
  // here.
  EXPECT_NE(top->position().x, before);
  EXPECT_FLOAT_EQ(top->position().x, g->GetWasteChildWorldPos(0).x);
  EXPECT_LT(g->wastePanel()->localPosition().x, 0);
}

TEST(KlondikeDeal, ATemplateWithoutAListedPartNamesItAndDealsNothing) {
  KlondikeScene s;
  testing_support::LogCapture log;
  auto* go = engine::GameObject::Create("GameKlondike", s.root);
  auto* base = engine::GameObject::Create("BasePanel", go);
  // The template gets Foundation and Tableau but no Waste, and the logged error must name the path
  // of that part.
  engine::GameObject::Create("Foundation", base);
  engine::GameObject::Create("Tableau", base);
  auto* g = go->AddComponent<CGGameKlondike>();
  EXPECT_FALSE(g->tableReady());
  EXPECT_GE(log.Count(engine::LogLevel::Error, "BasePanel/Waste"), 1);
  // Entering PREVIEW on a table that is not ready must leave the card list empty.
  g->SetState(CONTROL_STATE::PREVIEW);
  EXPECT_TRUE(g->CardListAllforDirection().empty());
}

}  // namespace
}  // namespace cardstead::testing_klondike

namespace cardstead::testing_klondike {
namespace {

TEST(KlondikeDeal, AStoredEntryThatIsNotTheDeckOnceCountsAsMissing) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "KlondikeDeck");
  std::vector<cardrules::Card> twice = cardrules::NumberedDeal(9);
  // The entry still has 52 cards, but one stands in it twice and another is gone, so counting the
  // cards would not find it out.
  twice[5] = twice[6];
  std::ofstream(dir.path() / "KlondikeDeck" / "one_37.txt") << cardrules::FormatKlondikeDeckEntry(twice) + "@";
  std::ofstream(dir.path() / "KlondikeDeck" / "one_38.txt") << cardrules::FormatKlondikeDeckEntry(cardrules::NumberedDeal(9)) + "@";
  engine::Resources only(std::vector<std::filesystem::path>{dir.path()});
  // Drops lists read earlier, so that the source has to read from the temporary folder.
  ResourceHelper::ClearCache();
  CGDealSource source(GAME_MODE::KLONDIKE);
  CGPlayRecord record;
  // 370000 asks for entry 0 of number 37. That entry is refused, so the source goes on to number
  // 38 and records 380000, the number of the deal really used.
  auto deal = source.GetKlondikeDeckDataList(record, CARD_DRAW::ONE, 370000);
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->_cardIndex, 38);
  EXPECT_EQ(record.data().gameShuffleNumber, 380000);
  // Drops what was read from the temporary folder, so that later tests do not get these decks.
  ResourceHelper::ClearCache();
}

}  // namespace
}  // namespace cardstead::testing_klondike
