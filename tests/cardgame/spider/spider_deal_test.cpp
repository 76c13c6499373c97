/*
 * Deals Spider in a full scene and checks where the cards lie, which way they face, their suits,
 * and the state the game ends in. The deal is compared both with fixed pile sizes and with the
 * rule layout worked out from the same card list. EASY differs most, since a finished run goes to
 * the foundation before the player can move. The last test builds a bare game without its piles to
 * see that it reports them and deals nothing.
 */
#include "spider_scene.h"

#include "cardgame/rules/spider_rules.h"

namespace cardstead::testing_spider {
namespace {

int FaceUp(const CGGameSpider::CardList& list) {
  int n = 0;
  for (const auto& ref : list) n += ref->isCardFront() ? 1 : 0;
  return n;
}

TEST(SpiderDeal, ANormalDealLaysFortyInTheStockAndThirtyEightInTheColumnsWithOnlyTheTopsFaceUp) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::HARD);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  const std::vector<size_t> heights{5, 5, 5, 5, 5, 5, 4, 4};
  for (int c = 0; c < 8; ++c) {
    ASSERT_EQ(s.game->tableauCardList()[size_t(c)].size(), heights[size_t(c)]) << c;
    EXPECT_EQ(FaceUp(s.game->tableauCardList()[size_t(c)]), 1) << c;
    // Index -1 is the column's last card, the one on top. With exactly one card face up, this also
    // shows that the cards under it are face down.
    EXPECT_TRUE(s.Card(c, -1)->isCardFront());
    EXPECT_EQ(s.Card(c, 0)->parent(), s.game->TableauPanel(c));
  }
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(s.game->wasteCardList()[size_t(p)].size(), 8u);
    EXPECT_EQ(FaceUp(s.game->wasteCardList()[size_t(p)]), 0);
  }
  // Dealing leaves no move on record, so there is nothing to undo at the start.
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
  // HARD deals six sets of one suit.
  for (const auto& ref : s.game->cardListAll) EXPECT_EQ(ref->cardShape(), s.game->Shapes()[0]);
}

TEST(SpiderDeal, TheDealFollowsTheRuleLayoutOfItsCardList) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::HARD);
  std::vector<cardrules::Card> list;
  for (const auto& ref : s.game->cardListAll) list.push_back({ref->cardShape(), ref->cardNumber()});
  // The rule needs the cards in the order the game dealt them from, which cardListAll still holds
  // after the deal.
  const cardrules::spider::Layout layout = cardrules::spider::LayOut(list, GAME_LEVEL::HARD);
  for (int c = 0; c < 8; ++c)
    for (size_t i = 0; i < layout.columns[size_t(c)].size(); ++i) {
      const CGCardSpider* card = s.game->tableauCardList()[size_t(c)][i].get();
      EXPECT_EQ(card->cardNumber(), layout.columns[size_t(c)][i].number) << c << "/" << i;
    }
}

TEST(SpiderDeal, MasterDealsTwoSuitsOfDifferentColoursAlternatingBySet) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::MASTER);
  const auto shapes = s.game->Shapes();
  EXPECT_NE(cardrules::IsRed(shapes[0]), cardrules::IsRed(shapes[1]));
  EXPECT_EQ(s.game->spiderGameMode(), SPIDER_DRAW_MODE::Two);
  // Ids follow creation order: sets 1, 3, 5 of the main suit, 2, 4, 6 of the second.
  for (const auto& ref : s.game->cardListAll) {
    // Ids start at 1, so 1 to 13 are set 0 and 14 to 26 set 1; even sets take shapes[0] and odd
    // ones shapes[1].
    const int set = (ref->cardId() - 1) / 13;
    EXPECT_EQ(ref->cardShape(), shapes[size_t(set % 2)]) << ref->cardId();
  }
}

TEST(SpiderDeal, EasyArrangesColumnZeroAndSendsItHomeBeforePlayWithoutAnUndoRecord) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::EASY);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::READY);
  EXPECT_TRUE(s.game->wasteCardList()[0].empty()) << "stock pile 0 is empty at EASY";
  for (int p = 1; p < 5; ++p) EXPECT_EQ(s.game->wasteCardList()[size_t(p)].size(), 8u);
  // The run lay King to Ace in column 0 and goes over from its top card, the Ace, so the order is
  // reversed.
  ASSERT_EQ(s.game->foundationCardList()[0].size(), 13u);
  EXPECT_EQ(s.game->foundationCardList()[0].front()->cardNumber(), 1) << "Ace at the bottom";
  EXPECT_EQ(s.game->foundationCardList()[0].back()->cardNumber(), 13);
  EXPECT_TRUE(s.game->tableauCardList()[0].empty());
  for (int c = 1; c < 8; ++c) EXPECT_EQ(s.game->tableauCardList()[size_t(c)].size(), c < 6 ? 5u : 4u);
  EXPECT_TRUE(s.game->cardMoveInfo().empty());
  // The run scores like one the player completed, though it adds no move and no combo step.
  EXPECT_EQ(s.game->playRecordData().score, s.game->scoreTable.completeCardDeck);
  EXPECT_EQ(s.game->playRecordData().combo, 0) << "the arranged run makes no combo step";
}

TEST(SpiderDeal, RetryKeepsLayoutAndSuitsAndNewGameDrawsAgain) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::MASTER);
  auto snapshot = [&s] {
    std::vector<std::string> all;
    for (int c = 0; c < 8; ++c)
      for (const std::string& n : s.Column(c)) all.push_back(n);
    return all;
  };
  const auto first = snapshot();
  const auto shapes = s.game->Shapes();
  s.game->OnClickNewGamePopup(PAUSE_KIND::RETRY);
  s.RunUntilDealt();
  EXPECT_EQ(snapshot(), first);
  EXPECT_EQ(s.game->Shapes(), shapes);
  bool differs = false;
  // A new draw may repeat the old deal by chance, so up to four are tried and one difference is
  // enough.
  for (int round = 0; round < 4 && !differs; ++round) {
    s.game->OnClickNewGamePopup(PAUSE_KIND::NEWGAME);
    s.RunUntilDealt();
    differs = s.game->Shapes() != shapes || snapshot() != first;
  }
  EXPECT_TRUE(differs);
}

TEST(SpiderDeal, ATutorialDealEndsInPlay) {
  SpiderScene s;
  s.Deal(GAME_LEVEL::EASY, true);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::PLAY);
}

}  // namespace
}  // namespace cardstead::testing_spider

namespace cardstead::testing_spider {
namespace {

TEST(SpiderTable, AGameWithoutItsPilesNamesWhatIsMissingAndDealsNothing) {
  SpiderScene s;
  // The capture starts before the component is added, because the missing piles are reported while
  // it is being set up.
  testing_support::LogCapture log;
  auto* game = engine::GameObject::Create("GameSpider")->AddComponent<CGGameSpider>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "BasePanel/Tableau/t8"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "BasePanel/Waste/w1"), 1);
  EXPECT_EQ(game->scoreTable.completeCardDeck, 0) << "a score the template does not set reads 0";
  game->SetGameLevel(GAME_LEVEL::HARD);
  // Asking for the deal must log one error and create no cards, even as the engine steps on.
  game->SetState(CONTROL_STATE::PREVIEW);
  s.engine.Step(10);
  EXPECT_TRUE(game->cardListAll.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "no Spider deal"), 1);
}

}  // namespace
}  // namespace cardstead::testing_spider
