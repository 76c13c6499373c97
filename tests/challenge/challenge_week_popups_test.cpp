// Last week's reward, the ranking and the statistics popups on the frame-stepping driver.
#include <gtest/gtest.h>

#include "challenge/popups/ui_popup_challenge_ranking.h"
#include "challenge/popups/ui_popup_challenge_reward.h"
#include "challenge/popups/ui_popup_challenge_share.h"
#include "challenge/popups/ui_popup_challenge_statistics.h"
#include "challenge_result_kit.h"

using namespace cardstead;
using challenge_test::PeerScreen;
using challenge_test::ScreenScene;

namespace {

// Opens a popup by its template name and gives it a callback that pops it on closing. Returns null
// when the popup is not a T, and then no time is run. Pass a run of 0 where Init must be called
// before the first frames; a test may replace the callback, but then has to pop the popup itself.
template <class T>
T* Push(ScreenScene& s, const char* name, float run = 0.6f) {
  auto* popup = dynamic_cast<T*>(UIPopupBase::Push(std::string(name)));
  if (popup) {
    popup->onPopupMessage = [](UIPopupBase* closed) { UIPopupBase::Pop(closed); };
    s.Run(run);
  }
  return popup;
}

// Last week's result, as its round is one before the peer's. Mind the order: this helper takes
// rank, total, reward, while the constructor takes rank, reward, total.
CChallengeRewardData Week(int rank, int total, int reward = 100) {
  return CChallengeRewardData(3, 1, 42, rank, reward, total, 500, "B1", PeerScreen::kRound - 1);
}

TEST(ChallengeReward, TierAndRankForms) {
  struct Case {
    int rank, total, tier;
    const char* marker;
  };
  // Up to rank 200 the text is the rank itself, even where 150 of 300 is half the field. From 201
  // on it is the share rounded up: 201 of 2000 is 10.05 percent and gives 11. Zero and negative
  // ranks read as a dash and share tier 7 with the lowest placings.
  for (const Case& c : {Case{10, 1000, 0, "Rank 10"}, {11, 1000, 1, "Rank 11"}, {200, 1000, 3, "Rank 200"},
                        {201, 2000, 5, "Top 11%"}, {150, 300, 3, "Rank 150"}, {250, 1000, 5, "Top 25%"},
                        {0, 1000, 7, "-"}, {-3, 1000, 7, "-"}, {900, 1000, 7, "Top 90%"}}) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(UIPopupChallengeReward::TierIndex(c.rank, c.total), c.tier);
    EXPECT_EQ(UIPopupChallengeReward::MarkerText(c.rank, c.total), c.marker);
  }
}

TEST(ChallengeReward, PaysAndSavesAtOnceAndOnlyOnceForAWeek) {
  PeerScreen s;
  s.Open();
  const int wallet = s.record().challengePoint;
  const int saves = s.Saves();
  auto* popup = Push<UIPopupChallengeReward>(s, "ui_popup_challenge_reward", 0);
  ASSERT_NE(popup, nullptr);
  // The payment is made inside Init, with one save, and does not wait for the button. A player who
  // leaves before claiming has the points already.
  popup->Init(Week(250, 1000, 50));
  EXPECT_EQ(s.record().challengePoint, wallet + 50) << "before any claim";
  EXPECT_EQ(s.Saves(), saves + 1);
  ASSERT_TRUE(s.record().weekResult);
  EXPECT_TRUE(s.record().weekResult->paid);
  EXPECT_FALSE(s.record().weekResult->claimed);
  EXPECT_EQ(s.record().lastMyRank, 250);
  EXPECT_EQ(s.record().topRanking, 250);
  EXPECT_EQ(popup->myRanking->text(), "25%");
  EXPECT_EQ(popup->myRankingCaption->text(), "Top");
  // Paying is local. The server hears of it when the player claims on the last page.
  EXPECT_EQ(s.peer->Count("BoardRankComplete"), 0);
  // The same week again (a stop after the lobby's save): shown, not paid.
  UIPopupBase::Clear();
  // Clear has removed the first popup, so its pointer must not be used from here on. The record
  // still holds this week as paid, and that is what keeps Init from adding the 50 again.
  auto* again = Push<UIPopupChallengeReward>(s, "ui_popup_challenge_reward", 0);
  again->Init(Week(250, 1000, 50));
  EXPECT_EQ(s.record().challengePoint, wallet + 50);
  EXPECT_FALSE(again->paidNow);
}

TEST(ChallengeReward, TheButtonWalksThePagesCountsOnceAndClaims) {
  PeerScreen s;
  s.Open();
  auto* popup = Push<UIPopupChallengeReward>(s, "ui_popup_challenge_reward", 0);
  ASSERT_NE(popup, nullptr);
  popup->Init(Week(7, 1200, 60));
  s.Run(0.6f);
  EXPECT_TRUE(popup->isCanClickNext);
  popup->OnClickReward();
  EXPECT_EQ(popup->currentPage, 1);
  // OnClickReward drops this flag while the page moves, so a second click at once is ignored. The
  // flag comes back when the pager has settled.
  EXPECT_FALSE(popup->isCanClickNext) << "settling";
  popup->OnClickReward();
  EXPECT_EQ(popup->currentPage, 1) << "the button does nothing while the pager settles";
  s.Run(1.0f);
  // A swipe back to page 1 does not count it again.
  popup->OnCenterChildStart(popup->pages[0].get());
  // Page 1 is reached a second time here, as a swipe would do it. _proc2 shows that its count has
  // already been started.
  popup->OnCenterChildStart(popup->pages[1].get());
  popup->OnFinished();
  EXPECT_TRUE(popup->_proc2);
  popup->OnClickReward();
  EXPECT_EQ(popup->currentPage, 2);
  EXPECT_EQ(popup->btnLabel->text(), "Get reward");
  // Long enough for the last page to finish its count, after which both flags allow the claim.
  s.Run(5.0f);
  ASSERT_TRUE(popup->canRewardBtnClick);
  ASSERT_TRUE(popup->isCanClickNext);
  bool closed = false;
  // Replaces the callback set by Push, so it has to pop the popup as well as note the closing.
  popup->onPopupMessage = [&closed](UIPopupBase* p) {
    closed = true;
    UIPopupBase::Pop(p);
  };
  // On the last page the back key does what the button does, claim included.
  popup->OnKeyBack();
  // The claim is answered by the peer some frames later, so the test steps until the popup closes
  // and not for a fixed time.
  ASSERT_TRUE(s.Until([&] { return closed; }));
  EXPECT_EQ(s.peer->Count("BoardRankComplete"), 1);
  EXPECT_TRUE(s.record().weekResult->claimed);
  s.Run(2.0f);
  EXPECT_EQ(s.screen->prePoint, s.record().challengePoint) << "the counter reached the wallet";
}

TEST(ChallengeReward, AFailedClaimIsResentAtTheNextOpeningOnly) {
  PeerScreen s;
  s.Open();
  auto* popup = Push<UIPopupChallengeReward>(s, "ui_popup_challenge_reward", 0);
  popup->Init(Week(30, 100, 0));
  // The peer refuses the claim with code 1500. The refusal is used up by one request, as the
  // resend further down succeeds.
  s.peer->ScriptRefusal("BoardRankComplete", 1500, "busy");
  // Jumps to the last page by setting the state directly. Both flags are needed for the click to
  // claim.
  popup->currentPage = 2;
  popup->canRewardBtnClick = popup->isCanClickNext = true;
  bool closed = false;
  popup->onPopupMessage = [&closed](UIPopupBase* p) {
    closed = true;
    UIPopupBase::Pop(p);
  };
  popup->OnClickReward();
  ASSERT_TRUE(s.Until([&] { return closed; })) << "the points fly and it closes as after a success";
  // The claimed flag stays false after the refusal, and that is what makes the next opening send
  // the claim again.
  EXPECT_FALSE(s.record().weekResult->claimed);
  s.screen->CloseChallenge(false, true);
  s.Open();
  ASSERT_TRUE(s.Until([&] { return s.record().weekResult->claimed; }));
  // The refused claim and the one resent at the reopening.
  EXPECT_EQ(s.peer->Count("BoardRankComplete"), 2);
  s.screen->CloseChallenge(false, true);
  s.Open();
  // Gives a wrongly repeated claim time to reach the peer before the count is checked.
  s.Run(0.5f);
  EXPECT_EQ(s.peer->Count("BoardRankComplete"), 2) << "not after success";
}

TEST(ChallengeReward, AnUnpaidWeekInTheRecordOpensTheRewardAtTheScreen) {
  PeerScreen s;
  // A result that is neither paid nor claimed, as left when the game stopped before the popup
  // could pay it.
  s.record().weekResult = ChallengeWeekResult{Week(12, 100), false, false};
  s.screen->OpenChallenge(true, false, std::nullopt);
  s.Run(0.5f);
  ASSERT_EQ(PeerScreen::TopTag(), "ui_popup_challenge_reward");
  EXPECT_TRUE(s.record().weekResult->paid);
}

// --- ranking ---

struct RankingCase {
  // One row sets this week's and last week's standing and gives the texts and the highlighted
  // reward row expected from them.
  const char* name;
  int rank, users, points, lastRank, lastUsers, lastPoints;
  const char* rankText;
  const char* percentText;
  const char* lastRankText;
  int row;  // -1: no highlight
};

TEST(ChallengeRanking, CountsIntoTheFinalTextsAndHighlightsTheTier) {
  // Shares are rounded up: 7 of 1200 is 0.58 percent and gives 1. 250 of 1000 gives 25, but 300 of
  // 1000 gives 31 and 150 of 1000 gives 16, since a binary fraction that is not exact can round
  // one higher. This week's rank is written out even at 300, while last week's 150 reads as a
  // share.
  for (const RankingCase& c : {RankingCase{"rank 7 of 1200", 7, 1200, 90, 250, 1000, 40, "Rank 7", "(Top 1%)", "Top 25%", 0},
                               {"last 150 of 1000; 300 of 1000 is just above 30%", 300, 1000, 10, 150, 1000, 5, "Rank 300", "(Top 31%)", "Top 16%", 6},
                               {"no rank", 0, 1000, 0, 0, 0, 0, "-", "", "-", -1}}) {
    SCOPED_TRACE(c.name);
    ScreenScene s;
    // The standing is set before the popup is pushed, so that its counts start from these numbers.
    s.round().myRank = c.rank;
    s.round().totalUserCount = c.users;
    s.round().totalGetStagePoint = c.points;
    s.record().lastMyRank = c.lastRank;
    s.record().lastTotalUser = c.lastUsers;
    s.record().lastMyGetPoint = c.lastPoints;
    auto* popup = Push<UIPopupChallengeRanking>(s, "ui_popup_challenge_ranking", 0);
    ASSERT_NE(popup, nullptr);
    // One short step, so that the counting is still under way when the scroll state is checked. A
    // list with a highlighted row unlocks only after the count.
    s.Run(0.05f);
    EXPECT_EQ(popup->scrollable, c.row < 0) << "a list without a rank scrolls at once";
    s.Run(6.0f);
    EXPECT_EQ(popup->weekRank->text(), c.rankText);
    EXPECT_EQ(popup->weekPercent->text(), c.percentText);
    EXPECT_EQ(popup->lastRank->text(), c.lastRankText);
    EXPECT_EQ(popup->weekPoint->text(), std::to_string(c.points));
    EXPECT_TRUE(popup->scrollable);
    EXPECT_EQ(popup->selectObj->activeSelf(), c.row >= 0);
    // The guard matters, as a row of -1 cast to size_t would index far past the end.
    if (c.row >= 0) {
      EXPECT_NEAR(popup->selectObj->transform().position().y, popup->rewardRows[size_t(c.row)]->transform().position().y, 0.01f);
    }
    EXPECT_EQ(popup->pointPopPlayed, c.points > 0);
  }
}

// --- statistics ---

TEST(ChallengeStatistics, WinRatesAndStarts) {
  // The rate is rounded up and capped: 1 of 3 gives 34 and 9 of 3 gives 100. No plays gives 0 with
  // no division by zero.
  for (auto [wins, plays, rate] : {std::tuple{1, 3, 34}, {0, 5, 0}, {0, 0, 0}, {7, 7, 100}, {9, 3, 100}})
    EXPECT_EQ(UIPopupChallengeStatistics::WinRate(wins, plays), rate) << wins << "/" << plays;
  UserChallenge c;
  c.topRanking = 40;
  c.k_totalWinCount = 1, c.k_totalPlayCount = 3;
  c.s_totalPlayCount = 5;
  const auto rows = UIPopupChallengeStatistics::MakeRows(c, 10);
  // The best rank counts down to its value, so with a final of 40 the start must be 220 or more.
  EXPECT_GE(rows[0].start - rows[0].final, 180);
  EXPECT_FALSE(rows[0].dash);
  EXPECT_TRUE(rows[1].dash) << "never scored in a week";
  // Row 5 has 1 win in 3 plays. Row 6 has 5 plays and no win, which is a true 0%, while row 7 has
  // no plays and so shows a dash instead of a rate.
  EXPECT_EQ(UIPopupChallengeStatistics::Text(rows[5], 34), "34%");
  EXPECT_EQ(UIPopupChallengeStatistics::Text(rows[6], 0), "0%");
  EXPECT_EQ(UIPopupChallengeStatistics::Text(rows[7], 0), "-") << "no plays, no wins";
  EXPECT_EQ(UIPopupChallengeStatistics::Text(rows[0], 40), "Rank 40");
}

TEST(ChallengeStatistics, ClosingStopsTheTicks) {
  ScreenScene s;
  s.record().topRanking = 3;
  s.record().totalPoints = 5000;
  // Half a second leaves the numbers still counting, so that Close is tried in the middle of the
  // count.
  auto* popup = Push<UIPopupChallengeStatistics>(s, "ui_popup_challenge_statistics", 0.5f);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_numberProc.running());
  popup->Close();
  const int ticks = popup->ticks;
  // The count must stop in Close itself, before the closing animation has run and the popup is
  // popped.
  EXPECT_FALSE(popup->_numberProc.running());
  s.Run(0.3f);
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  (void)ticks;

  // The second popup is left alone for four seconds, so its labels hold the final texts. Total
  // points are grouped as "5,000", and the best week shows a dash as it was not set.
  auto* full = Push<UIPopupChallengeStatistics>(s, "ui_popup_challenge_statistics", 4.0f);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->labels[0]->text(), "Rank 3");
  EXPECT_EQ(full->labels[2]->text(), "5,000");
  EXPECT_EQ(full->labels[1]->text(), "-");
}

}  // namespace

// --- sharing ---

namespace {

TEST(ChallengeShare, TheCardDrawsPlainDigitsAndAMissingAppShowsTheBox) {
  EXPECT_EQ(UIPopupChallengeShare::ShareText("Card stead Farm"), "#CardsteadFarm");
  PeerScreen s;
  s.Open();
  auto* popup = Push<UIPopupChallengeReward>(s, "ui_popup_challenge_reward", 0);
  ASSERT_NE(popup, nullptr);
  // Both numbers have four digits or more, so a thousands separator, which the statistics do use,
  // would show in the card's texts.
  CChallengeRewardData week = Week(1234, 5000);
  week.totalGetPoint = 12345;
  popup->Init(week);
  popup->isCanClickNext = false;
  popup->OnClickTwitter();
  EXPECT_EQ(popup->shareCards, 0) << "no card while the pager settles";
  popup->isCanClickNext = true;
  popup->OnClickTwitter();
  ASSERT_EQ(popup->shareCards, 1);
  auto* card = engine::FindObjectOfType<UIPopupChallengeShare>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->rankLabel->text(), "1234");
  EXPECT_EQ(card->pointLabel->text(), "12345");
  // The share fails within these frames. The message box is then on top and the card object must
  // be gone.
  s.Run(0.2f);
  EXPECT_EQ(UIPopupChallengeShare::lastShareCode, -1) << "the desktop has no such app";
  EXPECT_EQ(*PeerScreen::Top()->PopupText(), FoundationTables::GameText().TextOrKey("share_error_not_installed"));
  EXPECT_EQ(engine::FindObjectOfType<UIPopupChallengeShare>(), nullptr) << "the card went with its share";
}

}  // namespace
