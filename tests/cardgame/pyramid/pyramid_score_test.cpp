/*
 * Plays prepared Pyramid tables through taps and checks the scores, combo steps, win states and
 * pop effect that follow. A test starts a scene, deals a known order, and where needed takes cards
 * off directly to reach its position before tapping the cards under test. Score values are set
 * after the deal, so the expected sums do not depend on the template. Where the order of scores
 * matters, a HudRecorder is made just before the taps, since it hears only what is broadcast
 * during its lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/date_time.h"
#include "engine/render/particles.h"
#include "pyramid_scene.h"

namespace cardstead::testing_pyramid {
namespace {

// Row 7 from left to right: S13 clears alone, while H12 and D1 add up to 13 and clear as a pair.
const std::vector<std::string> kScoreBottom{"S13", "H12", "D1", "C7", "S6", "H6", "C6"};

void Scores(CGGamePyramid* g) {
  g->pyramidTable.clearNumberScore = 10;
  g->pyramidTable.getElementScore = 30;
  g->pyramidTable.remainCardScore = 1;
  // Indexed by row - 1, so the apex row pays 700, row 6 pays 200 and row 7 pays 100.
  g->pyramidTable.clearLineScore = {700, 600, 500, 400, 300, 200, 100};
  g->pyramidTable.comboCountMax = 100;
}

TEST(PyramidScore, AComboCardThenThePairThenTheRowItEmptiedEachScoreInThatOrder) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kScoreBottom), {}));
  Scores(s.game);
  s.game->SetState(CONTROL_STATE::PLAY);
  for (const char* f : {"S13", "C7", "S6", "H6", "C6"}) s.Clear(f);
  // As a combo card H12 adds 30 ahead of the pair's 10. H12 and D1 are the last of row 7, so 100
  // follows, and the three scores go with three combo steps.
  s.game->AddComboCard(s.Card("H12"));
  ASSERT_TRUE(s.Card("H12")->isCardCombo());
  HudRecorder hud;
  s.Tap("H12");
  s.Tap("D1");
  EXPECT_EQ(hud.scores, (std::vector<int>{30, 10, 100})) << "the row counts once";
  EXPECT_EQ(s.game->playRecordData().combo, 3);
  EXPECT_FALSE(s.Card("H12")->isCardCombo());
}

TEST(PyramidScore, APairEmptyingTwoRowsScoresBothRowsAndMarksItsCardsAtTheFirst) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kScoreBottom), {}));
  Scores(s.game);
  s.game->SetState(CONTROL_STATE::PLAY);
  // Row 7 keeps only H12 (slot 1); row 6 keeps only its slot 5, uncovered by row 7's slots 5 and 6.
  for (const char* f : {"S13", "D1", "C7", "S6", "H6", "C6"}) s.Clear(f);
  CGCardBase* upper = s.Row(6)->GetCardChild(5);
  // GetCardChild goes by slot, not by the cards still there, so a rising k reaches slots 0 to 4
  // even while the row empties.
  for (int k = 0; k < 5; ++k) s.game->CardMoveToPanelNow(s.game->clearCardPanel.get(), s.Row(6)->GetCardChild(k));
  // Make the two a pair: swap faces so the row-6 card is an Ace.
  CGCardBase* ace = s.Card("C1");
  // The row-6 face is saved before it is overwritten, because the old Ace takes it over. The deck
  // keeps one card of each face, which lookups by face rely on.
  const CGCARD_SHAPE shape = upper->cardShape();
  const int number = upper->cardNumber();
  upper->SetCardShape(CGCARD_SHAPE::CLOVER);
  upper->SetCardNumber(1);
  ace->SetCardShape(shape);
  ace->SetCardNumber(number);
  HudRecorder hud;
  // A weekend, so that the pair has its gold-card roll.
  Clock::FreezeUtcForTests(CivilToTicks(2026, 12, 26, 12));
  s.app().UserInfo().weekendEvent.CurrentData().endTicks = INT64_MAX / 2;
  s.game->_isWeekendEventValidate = true;
  s.Tap(upper);
  s.Tap("H12");
  Clock::FreezeUtcForTests(std::nullopt);
  // 10 for the pair, then the rows from the top down: 200 for row 6 and 100 for row 7.
  EXPECT_EQ(hud.scores, (std::vector<int>{10, 200, 100}));
  EXPECT_TRUE(upper->IsGoldCardGin() && s.Card("H12")->IsGoldCardGin());
  EXPECT_TRUE(s.Row(6)->IsClearCardAll() && s.Row(7)->IsClearCardAll());
}

TEST(PyramidScore, TheComboCardComesAtTheMaximumAndTheSurplusStays) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kScoreBottom), {}));
  Scores(s.game);
  s.game->pyramidTable.comboCountMax = 2;
  for (const char* f : {"C7", "S6", "H6", "C6"}) s.Clear(f);
  s.Tap("S13");
  EXPECT_EQ(s.game->playRecordData().combo, 1);
  s.Tap("H12");
  s.Tap("D1");  // the pair steps to 2 (a combo card, back to 0), the emptied row to 1
  EXPECT_EQ(s.game->playRecordData().combo, 1);
  int combos = 0;
  for (CGCardBase* c : s.game->GetUnlockCardPyramidList()) combos += c->isCardCombo() ? 1 : 0;
  EXPECT_EQ(combos, 1);
  EXPECT_EQ(s.game->comboCardList.size(), 1u);
}

TEST(PyramidWin, ClearingTheApexWinsAndTheCardsLeftScoreBeforeTheEnd) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  std::vector<std::string> slots(28);
  slots[0] = "S13";
  s.Deal(OrderFor(slots, {}));
  Scores(s.game);
  // Taking the 27 lower cards off directly earns no score and uncovers the apex for the tap.
  for (int r = 2; r <= 7; ++r)
    for (int k = 0; k < r; ++k) s.game->CardMoveToPanelNow(s.game->clearCardPanel.get(), s.Row(r)->GetCardChild(k));
  // One stock card scored in an earlier pass of the deal: it earns nothing now.
  dynamic_cast<CGCardBase*>(s.game->waitCardPanel->GetChild(0))->SetScoreGainCount(1);
  s.Tap("S13");
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::COMPLETE);
  // The win's result reports pet missions of its own later, so the table's report is read when made.
  for (int i = 0; i < 120 && s.app().lastPetMission.type != PET_MISSION::CLEAR_CARD_COUNT; ++i) s.Settle(0.1f);
  EXPECT_EQ(s.app().lastPetMission.type, PET_MISSION::CLEAR_CARD_COUNT);
  EXPECT_EQ(s.app().lastPetMission.value, 28);
  s.Settle(12);
  EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
  // 10 for the King, 700 for the apex row, and 1 for each of the 24 stock cards except the one
  // marked as scored: 733.
  EXPECT_EQ(s.Score(), 10 + 700 + 23);
  EXPECT_TRUE(s.game->playRecordData().isGameClear);
  EXPECT_EQ(s.game->clearCardPanel->childCount(), 52);
}

TEST(PyramidWin, ChallengeTargetsFadeTheCardsAndScoreNoCardsLeft) {
  struct Case {
    GAME_WIN type;
    int winVal;
    int kingsToWin;
  };
  // At 10 a King, the second one passes the target of 15; the card target names MAX as its suit,
  // so it takes the Kings of all four suits. S6, H6 and C6 stay in row 7, so no row score joins
  // the sum.
  for (const Case& c : {Case{GAME_WIN::SCORE, 15, 2}, Case{GAME_WIN::CARD_CLEAR, 0, 4}}) {
    PyramidScene s;
    s.Start(GAME_LEVEL::HARD);
    s.Deal(OrderFor(BottomRow({"S13", "H13", "D13", "C13", "S6", "H6", "C6"}), {}));
    Scores(s.game);
    CGGameWinInfo info{c.type, c.winVal, {}};
    if (c.type == GAME_WIN::CARD_CLEAR) info.cardList.push_back({0, CGCARD_SHAPE::MAX, 13});
    s.game->playRecord().SetGameWinInfo(info);
    const char* kings[] = {"S13", "H13", "D13", "C13"};
    for (int k = 0; k < c.kingsToWin; ++k) {
      EXPECT_NE(s.game->currentState(), CONTROL_STATE::COMPLETE) << k;
      s.Tap(kings[k]);
    }
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::COMPLETE);
    EXPECT_TRUE(s.game->playRecordData().missionComplete);
    s.Settle(2);
    EXPECT_EQ(s.game->currentState(), CONTROL_STATE::FINISH);
    EXPECT_EQ(s.Score(), 10 * c.kingsToWin) << "no card left scores";
    EXPECT_FLOAT_EQ(s.Card("S6")->cardAlpha(), 0);
  }
}

}  // namespace
}  // namespace cardstead::testing_pyramid

namespace cardstead::testing_pyramid {
namespace {

TEST(PyramidScore, ThePoppedCardsEffectGoesBackToItsPoolWhenItsParticlesEnd) {
  PyramidScene s;
  s.Start(GAME_LEVEL::HARD);
  s.Deal(OrderFor(BottomRow(kScoreBottom), {}));
  s.game->SetState(CONTROL_STATE::PLAY);
  s.Tap("S13");
  engine::ParticleSystem* pop = nullptr;
  for (engine::ParticleSystem* ps : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    engine::Transform* up = ps->transform().parent();
    const bool popCard = up && up->gameObject()->name().starts_with("fx_popcard");
    // The parent's name tells the pop effect from other particle systems, and isPlaying leaves out
    // idle ones.
    if (popCard && ps->isPlaying()) pop = ps;
  }
  ASSERT_NE(pop, nullptr);
  pop->loop = true;  // particles that outlive the usual second
  s.Run(1.5f);
  EXPECT_TRUE(pop->gameObject()->activeInHierarchy()) << "still showing while its particles live";
  pop->Stop(true);
  s.Run(1.5f);
  EXPECT_FALSE(pop->gameObject()->activeInHierarchy()) << "given back once they are over";
}

}  // namespace
}  // namespace cardstead::testing_pyramid
