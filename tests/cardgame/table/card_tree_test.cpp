/*
 * Checks the tree that panels and cards form: how nodes attach and detach, how drawing depths
 * follow the links, how a column is spaced, and how cards are hit-tested and moved. Each scene
 * test builds its own CardScene, acts on it and then reads links, depths or positions. Timed moves
 * only progress while the engine is stepped, so those tests step it before they check where a card
 * ended or whether its callback ran.
 */
#include <gtest/gtest.h>

#include "card_scene.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/physics/colliders.h"
#include "foundation/event_broadcast.h"

namespace cardstead {
namespace {

using testing_cards::CardScene;

// Up to 14 cards the spacing stays at -50, then it tightens by 2 for every two cards more: 15 and
// 16 give -48, 17 and 18 give -46. The last steps differ, as 25 to 27 share -38, and from 28 on it
// stays at -36.
TEST(CardTree, FanSpacingFollowsTheColumnLength) {
  const std::pair<int, float> cases[] = {{0, -50},  {14, -50}, {15, -48}, {16, -48}, {17, -46}, {18, -46}, {19, -44},
                                         {20, -44}, {21, -42}, {22, -42}, {23, -40}, {24, -40}, {25, -38}, {27, -38},
                                         {28, -36}, {78, -36}};
  for (auto [n, y] : cases) EXPECT_EQ(CGGameObject::GetChildCountMargin(n).y, y) << n;
}

TEST(CardTree, AttachDetachKeepLinksAndDepths) {
  CardScene s;
  CGPanelBase* a = s.Panel(-1);
  CGPanelBase* b = s.Panel(-2);
  auto col = s.Column(a, 0, 3);
  // Depths count up along the chain from the panel: 1 for the panel, then 2, 3 and 4 for the three
  // cards.
  a->SetOrderDepth(1, true);
  EXPECT_EQ(col[2]->orderDepth(), 4);
  EXPECT_EQ(col[1]->root(), a);

  // Moving a card that lies on another pile detaches it there first.
  b->AddChild(col[1], true, true);
  // The card on top travels along: col[2] still hangs from col[1], so it ends two levels above b.
  // parentPrev keeps the node that was left, here col[0].
  EXPECT_EQ(col[1]->parent(), b);
  EXPECT_EQ(col[1]->parentPrev(), col[0]);
  EXPECT_EQ(col[0]->childCount(), 0);
  EXPECT_EQ(col[2]->orderDepth(), b->orderDepth() + 2);
  EXPECT_EQ(&col[1]->transform().parent()->gameObject()->transform(), &b->transform());

  // Index -5 inserts first, an index past the end appends.
  CGCardBase* x = s.Card(10, CGCARD_SHAPE::HEART, 1, true);
  CGCardBase* y = s.Card(11, CGCARD_SHAPE::HEART, 2, true);
  b->AddChildIndex(-5, x, false, false);
  b->AddChildIndex(99, y, false, false);
  EXPECT_EQ(b->GetChildFirst(), x);
  EXPECT_EQ(b->GetChildLast(), y);
  // Siblings are numbered in list order after the panel's own 10. y gets 13 although col[1]
  // carries col[2], so cards deeper in a chain do not use up a number here.
  b->SetOrderDepthChildList(10);
  EXPECT_EQ(b->orderDepth(), 10);
  EXPECT_EQ(x->orderDepth(), 11);
  EXPECT_EQ(col[1]->orderDepth(), 12);
  EXPECT_EQ(y->orderDepth(), 13);

  // Detaching changes only the links; the engine parent stays until the next attach.
  b->RemoveChild(y);
  EXPECT_EQ(y->parent(), nullptr);
  EXPECT_EQ(y->parentPrev(), b);
  EXPECT_EQ(y->transform().parent(), &b->transform());
  // With no parent there is no depth to count from, so the card starts again at 1.
  y->SetParent(nullptr, true, false);
  EXPECT_EQ(y->orderDepth(), 1);
}

TEST(CardTree, ChainWalksAndCardLookups) {
  CardScene s;
  CGPanelBase* p = s.Panel(-1);
  auto col = s.Column(p, 2, 3);
  EXPECT_EQ(p->GetChildTreeCount(), 5);
  EXPECT_EQ(p->GetChildTail(), col[4]);
  EXPECT_EQ(p->GetChildTreeListAll().size(), 5u);
  EXPECT_TRUE(s.Panel(-9)->GetChildTreeListAll().empty());
  // The column holds the numbers 13, 12, 11, 10 and 9, and the search runs from the tail towards
  // the panel. MAX matches whatever the shape, so 12 alone finds col[1]; no card is numbered 1, so
  // the last search finds nothing.
  EXPECT_EQ(col[4]->FindCardParent(CGCARD_SHAPE::MAX, col[1]->cardNumber()), col[1]);
  EXPECT_EQ(col[4]->FindCardParent(col[0]->cardShape(), col[0]->cardNumber()), col[0]);
  EXPECT_EQ(col[4]->FindCardParent(CGCARD_SHAPE::HEART, 1), nullptr);
}

struct Respace {
  bool autoMargin, backMargin;
  int down, up;
  float upOffset;  // offset of a card lying on a face-up card
};

// With both switches on, only face-up cards count towards the spacing: 6 down and 10 up is a
// column of 10, so -50. With the back margin off all 16 count, which gives -48 for every card.
// With the automatic margin off even 28 cards keep -50.
TEST(CardTree, RespacingPlacesTheChain) {
  const Respace cases[] = {
      {true, true, 6, 10, -50}, {true, true, 0, 15, -48}, {true, true, 0, 27, -38},
      {true, true, 0, 28, -36}, {false, true, 0, 28, -50}, {true, false, 6, 10, -48},
  };
  for (const Respace& c : cases) {
    CardScene s;
    CGGameControl::AUTO_CARD_MARGIN = c.autoMargin;
    CGGameControl::AUTO_CARDBACK_MARGIN = c.backMargin;
    auto col = s.Column(s.Panel(-1), c.down, c.up);
    int calls = 0;
    // A duration of 0 places the cards and calls back within the call, so no engine step is needed
    // before the checks.
    col.front()->parent()->GetComponent<CGPanelBase>()->SetChildReposition(0.0f, [&](CGPanelBase*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(col[0]->localPosition(), engine::Vector3{}) << c.up;
    for (size_t i = 1; i < col.size(); ++i) {
      // The offset is relative to the card underneath, so that card's face decides it. The first
      // face-up card on a face-down one therefore still sits at -15.
      const float want = c.backMargin && !col[i - 1]->isCardFront() ? -15 : c.upOffset;
      EXPECT_EQ(col[i]->localPosition().y, want) << c.down << "+" << c.up << " card " << i;
    }
    // The card's own margin agrees with the pile's spacing for its tail.
    if (c.backMargin) {
      EXPECT_EQ(col.back()->GetChildMargin().y, CGGameObject::GetChildCountMargin(c.autoMargin ? c.up : 0).y);
    }
  }
}

TEST(CardTree, CardMarginCountsFaceUpRunAroundIt) {
  CardScene s;
  auto col = s.Column(s.Panel(-1), 2, 6);
  EXPECT_EQ(col[0]->GetChildMargin(), CGGameObject::CARD_BACK_MARGIN);
  // Two face-up below and three above the fourth face-up card: a column of 6.
  EXPECT_EQ(col[4]->GetChildMargin(), CGGameObject::GetChildCountMargin(6));
  CGGameControl::AUTO_CARD_MARGIN = false;
  EXPECT_EQ(col[4]->GetChildMargin().y, -50);
}

TEST(CardTree, SecondRespacingKillsTheFirst) {
  CardScene s;
  CGPanelBase* p = s.Panel(-1);
  auto col = s.Column(p, 0, 4);
  // Starting at -10 leaves each card a distance to travel, so the first respacing is still under
  // way when the second begins.
  for (auto* c : col) c->SetLocalPosition({0, -10, 0});
  int first = 0, second = 0;
  p->SetChildReposition(0.5f, [&](CGPanelBase*) { ++first; });
  s.engine.Step(5);
  p->SetChildReposition(0.5f, [&](CGPanelBase* panel) {
    ++second;
    EXPECT_EQ(panel, p);
  });
  // The replaced respacing must not call back even after everything has run out, and the new one
  // reports once for the whole pile, not once per card.
  s.engine.RunUntilIdle(200);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(col[3]->localPosition().y, -50, 1e-3);
  // A pile without cards calls back at once.
  int empty = 0;
  s.Panel(-2)->SetChildReposition(0.5f, [&](CGPanelBase*) { ++empty; });
  EXPECT_EQ(empty, 1);
}

TEST(CardTree, HitTestFindsOtherNodesOnly) {
  CardScene s;
  CGCardBase* a = s.Card(1, CGCARD_SHAPE::SPADE, 1, true);
  CGCardBase* b = s.Card(2, CGCARD_SHAPE::SPADE, 2, true);
  CGCardBase* far = s.Card(3, CGCARD_SHAPE::SPADE, 3, true);
  // b is offset by 60 and 40, so its box still overlaps that of a, while 400 is too far away. a
  // itself must not appear among its own hits.
  a->SetPosition({0, 0, 0});
  b->SetPosition({60, 40, 0});
  far->SetPosition({400, 0, 0});
  const auto hits = CGGameObject::GetHitObject(a);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], b);

  // A node without a box tests its point alone: (0, 0) lies in a but not in b.
  CGPanelBase* pointer = s.Panel(-1);
  pointer->SetPosition({0, 0, 0});
  const auto atPoint = CGGameObject::GetHitObject(pointer);
  ASSERT_EQ(atPoint.size(), 1u);
  EXPECT_EQ(atPoint[0], a);
}

// Stands in for the HUD and records each position it is sent, so a test can check both the number
// of events and their content.
struct TreasureProbe : IGameUIEventHandler {
  std::vector<engine::Vector3> at;
  void OnCheckTreasureBox(engine::Vector3 pos) override { at.push_back(pos); }
};

TEST(CardTree, MovesTellTheHudAndCallBackWithTheCard) {
  CardScene s;
  TreasureProbe hud;
  EventBroadcast::RegisterEvent<IGameUIEventHandler>(&hud);
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::HEART, 7, true);
  card->SetPosition({5, 6, 0});
  CGCardBase* got = nullptr;
  card->TransLocalMove({100, 0, 0}, 0.2f, [&](CGCardBase* c) { got = c; }, true, false);
  s.engine.RunUntilIdle(100);
  // The broadcaster was given the address of a local object, so it has to be taken out before hud
  // goes out of scope.
  EventBroadcast::UnregisterEvent<IGameUIEventHandler>(&hud);
  ASSERT_EQ(hud.at.size(), 1u);
  // The event carries the place where the card stood when the move began, not its target at x =
  // 100.
  EXPECT_EQ(hud.at[0], (engine::Vector3{5, 6, 0}));
  EXPECT_EQ(got, card);
  EXPECT_NEAR(card->localPosition().x, 100, 1e-3);
  EXPECT_NEAR(card->localScale().x, 1, 1e-3);
}

}  // namespace
}  // namespace cardstead

namespace cardstead {
namespace {

TEST(CardTree, WorldMovePopsAndSettlesAndTheChanceFlightLands) {
  testing_cards::CardScene s;
  CGCardBase* card = s.Card(1, CGCARD_SHAPE::CLOVER, 8, true);
  int moved = 0;
  card->TransMove({50, 50, 0}, 0.3f, [&](CGCardBase*) { ++moved; }, true, true);
  // Two steps are enough to catch the card while it is enlarged; after the move its scale must be
  // back at 1.
  s.engine.Step(2);
  EXPECT_GT(card->localScale().x, 1.0f);
  s.engine.RunUntilIdle(200);
  EXPECT_EQ(moved, 1);
  EXPECT_NEAR(card->localScale().x, 1, 1e-3);
  EXPECT_NEAR(card->position().x, 50, 1e-3);

  int landed = 0;
  card->FlyingCard([&] { ++landed; });
  s.engine.Step(240);
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(card->position().y, 0.15f, 1e-3);
}

}  // namespace
}  // namespace cardstead
