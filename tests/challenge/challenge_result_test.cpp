// The won challenge deal's popup against the loopback game server, on the frame-stepping driver.
#include <gtest/gtest.h>

#include "challenge/popups/challenge_score_grant.h"
#include "challenge/popups/ui_popup_challenge_result.h"
#include "challenge_result_kit.h"
#include "engine/core/animation.h"
#include "foundation/json_helper.h"
#include "foundation/user_info_data.h"

using namespace cardstead;
using challenge_test::PeerScreen;

namespace {

// Opens the result popup on a slot of the peer's round and records how it closes. The value -99
// stands for no answer yet, since the popup itself answers with 0 or -1.
struct ResultScene : PeerScreen {
  UIPopupChallengeResult* popup = nullptr;
  int answered = -99;
  // Returns the round's own game rather than a copy, so a test can watch isGetReward change on it.
  // The flag picks the kind, which decides whether the 6 points travel as Point1 or Point2.
  CChallengeGameData& Slot(bool stage = true) {
    CChallengeGameData& g = round().groupList[0].gameList[0];
    g.isStageGame = stage;
    g.rewardPoint = 6;
    return g;
  }
  // The handler is set after the screen has opened the popup and replaces whatever was there, so
  // closing only records the answer and pops it. A failed ASSERT leaves this helper but not the
  // calling test.
  void Open(const CChallengeGameData& game) {
    popup = dynamic_cast<UIPopupChallengeResult*>(screen->OpenChallengeResult(game, "Win 3 games"));
    ASSERT_NE(popup, nullptr);
    popup->onPopupMessage = [this](UIPopupBase* p) {
      answered = p->popupParam.param;
      UIPopupBase::Pop(p);
    };
  }
  using ScreenScene::Open;
  bool Answered() { return answered != -99; }
  int Sent() { return peer->Count("BoardScoreUpdate"); }
  // Later updates overwrite earlier ones, so the last one sent is what remains. The static keeps
  // the parsed data alive for the returned reference; call this once an update has arrived.
  const nlohmann::ordered_json& LastSent() {
    static nlohmann::ordered_json data;
    for (const auto& seen : peer->Received())
      if (seen.cmd == "BoardScoreUpdate") data = nlohmann::ordered_json::parse(seen.dataText);
    return data;
  }
  // The connection-failed box if it is on top, otherwise null, which is why tests wait on it with
  // Until before pressing its buttons.
  UIPopupBase* Box() {
    UIPopupBase* top = Top();
    return top && top->PopupTag() == "ui_popup_common" ? top : nullptr;
  }
  // A board answer with the player at rank 4 of 10. count1 and count2 are the games of either kind
  // the board has counted; comparing them with the local totals tells whether a lost update had
  // arrived.
  nlohmann::ordered_json Entry(int count1, int count2, int points) {
    return {{"Round", kRound}, {"TotalCount", 10},
            {"UserRank", {{"BID", "B1"}, {"No", 4}, {"UserID", "player-1"}, {"Score", points}, {"Point1", points},
                          {"Point2", 0}, {"Count1", count1}, {"Count2", count2}, {"State", 0}, {"Complete", false}}}};
  }
};

TEST(ChallengeResult, SendsThePointsByKindAndGrantsThemOnTheBoardsAnswer) {
  for (bool stage : {true, false}) {
    SCOPED_TRACE(stage);
    ResultScene s;
    CChallengeGameData& slot = s.Slot(stage);
    // Read before opening, because the clear is counted as the popup opens and not when the board
    // answers; the two checks right after Open run before any frame is stepped.
    const int wallet = s.record().challengePoint, weekClears = s.record().totalWeekClear,
              dailyClears = s.record().totalDailyClear;
    s.Open(slot);
    EXPECT_EQ(s.record().totalWeekClear, weekClears + (stage ? 1 : 0));
    EXPECT_EQ(s.record().totalDailyClear, dailyClears + (stage ? 0 : 1));
    // isGetReward is the sign that the board's answer was handled and the points granted, so the
    // checks after it need no fixed delay.
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    const auto& sent = s.LastSent();
    EXPECT_EQ(sent["Round"], PeerScreen::kRound);
    EXPECT_EQ(sent["BID"], "B1");
    EXPECT_EQ(sent["UserID"], "player-1");
    EXPECT_EQ(sent["Point1"], stage ? 6 : 0);
    EXPECT_EQ(sent["Point2"], stage ? 0 : 6);
    EXPECT_EQ(s.record().challengePoint, wallet + 6);
    // The board's totals replace the local ones; it counted one game of the kind.
    EXPECT_EQ(s.round().totalGetStageCount, stage ? 1 : 0);
    EXPECT_EQ(s.round().totalGetSpecialStageCount, stage ? 0 : 1);
    EXPECT_EQ(s.round().TotalGetPoint(), 6);
    EXPECT_EQ(s.round().myRank, 1);
    EXPECT_EQ(s.app().lastPetMission.type, stage ? PET_MISSION::CHALLENGE_CLASSIC1_WIN_COUNT : PET_MISSION::CHALLENGE_WIN_SPECIAL);
    EXPECT_FALSE(s.record().pendingScore);
  }
}

TEST(ChallengeResult, AnEmptyBoardOrAMissingEntryLeavesASafeRank) {
  for (bool entry : {true, false}) {
    SCOPED_TRACE(entry ? "no users" : "no entry");
    ResultScene s;
    CChallengeGameData& slot = s.Slot();
    // Rank 40 and count 3 differ from what the replies carry, so the test can tell replaced from
    // kept: with an entry the count becomes 1, without one it stays 3.
    s.round().myRank = 40;
    s.round().totalGetStageCount = 3;
    if (entry)
      s.peer->ScriptReply("BoardScoreUpdate", {{"TotalCount", 0},
                                               {"UserRank", {{"No", 0}, {"UserID", "player-1"}, {"Point1", 6}, {"Count1", 1}}}});
    else
      s.peer->ScriptReply("BoardScoreUpdate", {{"TotalCount", -5}});
    s.Open(slot);
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    // With nobody counted the rank is parked far down; a reply without the entry keeps the round's.
    EXPECT_EQ(s.round().myRank, entry ? 1000000 : 40);
    EXPECT_EQ(s.round().totalGetStageCount, entry ? 1 : 3);
    if (!entry) {
      EXPECT_FALSE(s.popup->upCompare.isUpdateExist);
    }
  }
}

TEST(ChallengeResult, ARoundOverOnTheBoardGrantsNothingAndClosesWithMinusOne) {
  ResultScene s;
  CChallengeGameData& slot = s.Slot();
  // The round ends on the board while the record still plays it, so the update sent on opening
  // meets a finished round.
  s.peer->RollOver(0, 0);
  const int wallet = s.record().challengePoint, clears = s.record().totalWeekClear;
  s.Open(slot);
  ASSERT_TRUE(s.Until([&] { return s.TopTag() == "ui_popup_challenge_timeover"; }));
  s.Run(0.6f);
  // Answering the time-over popup through its own handler is what lets the result popup close,
  // with -1 instead of the usual 0.
  s.Top()->onPopupMessage(s.Top());
  s.Run(0.6f);
  EXPECT_EQ(s.answered, -1);
  EXPECT_FALSE(slot.isGetReward);
  EXPECT_EQ(s.record().challengePoint, wallet);
  EXPECT_EQ(s.record().totalWeekClear, clears + 1) << "the clear stays counted";
}

// A refused update may still have reached the board, so a retry first asks for the player's entry.
// Count1 at 1 means it was counted and is granted without resending; at 0 it matches the local
// total, so the update goes out a second time.
TEST(ChallengeResult, AFailureRechecksTheBoardAndSendsOnlyWhatDidNotArrive) {
  struct Case {
    const char* name;
    int count1;          // the board's Count1 at the re-check
    bool recheckFails;   // the first re-check itself fails
    int sends;           // score updates at the end
  };
  for (const Case& c : {Case{"arrived: not resent", 1, false, 1}, Case{"same counts: resent once", 0, false, 2},
                        Case{"re-check fails: the box again", 1, true, 1}}) {
    SCOPED_TRACE(c.name);
    ResultScene s;
    CChallengeGameData& slot = s.Slot();
    const int wallet = s.record().challengePoint;
    s.peer->ScriptRefusal("BoardScoreUpdate", 1500, "busy");
    s.Open(slot);
    ASSERT_TRUE(s.Until([&] { return s.Box() != nullptr; }));
    s.Run(0.6f);
    EXPECT_EQ(*s.Box()->PopupText(), "Connection failed.\nPlease check your network connection.\n\nTap OK to try again.\n(1500)");
    EXPECT_FALSE(s.popup->isCanClose) << "only the board's answer or later lets it go";
    if (c.recheckFails) {
      s.peer->ScriptRefusal("BoardMyRank", 1600, "busy");
      s.Box()->OnPopupOk();
      // Waits for the new code in the text, since the first box with 1500 could still be on top
      // and would satisfy a plain check for a box.
      ASSERT_TRUE(s.Until([&] { return s.Box() && s.Box()->PopupText()->find("(1600)") != std::string::npos; }));
      s.Run(0.6f);
    }
    // The reply must be in place before OK is pressed, because that press starts the re-check.
    s.peer->ScriptReply("BoardMyRank", s.Entry(c.count1, 0, 6));
    s.Box()->OnPopupOk();
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    // Counts the refused update too, so 1 means nothing was resent.
    EXPECT_EQ(s.Sent(), c.sends);
    EXPECT_EQ(s.record().challengePoint, wallet + 6) << "granted once";
  }
}

// Choosing later closes with 0 and keeps the update in the record. The next opening of the screen
// asks the board whether it arrived, resends it if not, and grants the points a single time either
// way.
TEST(ChallengeResult, LaterKeepsTheUpdateAndTheNextOpeningSettlesItOnce) {
  for (int count1 : {0, 1}) {
    SCOPED_TRACE(count1 ? "arrived meanwhile" : "sent again");
    ResultScene s;
    CChallengeGameData& slot = s.Slot();
    const int wallet = s.record().challengePoint;
    s.peer->ScriptRefusal("BoardScoreUpdate", 1500, "busy");
    s.Open(slot);
    ASSERT_TRUE(s.Until([&] { return s.Box() != nullptr; }));
    s.Run(0.6f);
    s.Box()->OnPopupCancel();
    s.Run(0.6f);
    EXPECT_EQ(s.answered, 0);
    ASSERT_TRUE(s.record().pendingScore);
    EXPECT_EQ(s.record().pendingScore->points, 6);
    // The record keeps it through a save and a load, and its card cannot start meanwhile.
    auto saved = JsonHelper::DeserializeObject<UserInfoData>(JsonHelper::SerializeObject(s.app().UserInfo()));
    ASSERT_TRUE(saved);
    const auto& held = saved.value().userChallenge.pendingScore;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->game.gameNo, slot.gameNo);
    EXPECT_EQ(held->round, PeerScreen::kRound);
    EXPECT_TRUE(challenge_result::IsPendingGame(s.record(), slot));
    // Scripted before the screen opens, as opening it is what starts the re-check of the held
    // update.
    s.peer->ScriptReply("BoardMyRank", s.Entry(count1, 0, 6));
    s.Open();
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    // The refused first attempt is one of these, so 2 means one resend.
    EXPECT_EQ(s.Sent(), count1 ? 1 : 2);
    EXPECT_EQ(s.record().challengePoint, wallet + 6);
    EXPECT_FALSE(s.record().pendingScore);
    // A further opening sends nothing.
    const int asked = s.peer->Count("BoardMyRank");
    s.Open();
    s.Run(0.5f);
    EXPECT_EQ(s.peer->Count("BoardMyRank"), asked);
    EXPECT_EQ(s.record().challengePoint, wallet + 6);
  }
}

TEST(ChallengeResult, AHeldUpdateOfAnotherRoundIsDropped) {
  ResultScene s;
  CChallengeGameData& slot = s.Slot();
  // Held from round 4 while the record and the peer are in round 5. The points belong to a board
  // that is over, so the update is dropped without a request.
  s.record().pendingScore = ChallengePendingScore{PeerScreen::kRound - 1, "B1", slot, 6, 0, 0};
  const int wallet = s.record().challengePoint;
  s.Open();
  s.Run(0.5f);
  EXPECT_FALSE(s.record().pendingScore);
  EXPECT_EQ(s.peer->Count("BoardMyRank"), 0);
  EXPECT_EQ(s.record().challengePoint, wallet);
}

TEST(ChallengeResult, AGameOutsideTheRoundGrantsNothingAndCloses) {
  ResultScene s;
  CChallengeGameData stray = s.Slot();
  // The copy's changed gameNo matches no slot, so there is nothing to mark as rewarded: no clear
  // is counted, no update sent, and the popup closes with 0.
  stray.gameNo += 999;
  const int clears = s.record().totalWeekClear;
  s.Open(stray);
  s.Run(0.6f);
  EXPECT_EQ(s.answered, 0);
  EXPECT_EQ(s.Sent(), 0);
  EXPECT_EQ(s.record().totalWeekClear, clears);
}

// --- the sequence ---

TEST(ChallengeResultSequence, PointsCountInAtMostASecond) {
  // Both rows fit six points a second with a cap: 4 points take 4 / 6 = 0.67 s, while 12 would
  // take 2 s and are held to 1 s.
  for (auto [points, seconds] : {std::pair{4, 0.67f}, {12, 1.0f}}) {
    SCOPED_TRACE(points);
    ResultScene s;
    CChallengeGameData& slot = s.Slot();
    slot.rewardPoint = points;
    s.Open(slot);
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    engine::UILabel* label = s.popup->shown->pointLabel.get();
    ASSERT_NE(label, nullptr);
    // The point pop loops for as long as the count runs.
    auto* loop = s.popup->shown->point->GetComponent<engine::Animation>();
    ASSERT_NE(loop, nullptr);
    // The count is timed by the loop animation: the first frame it plays and the first later frame
    // it does not. The limit of 600 frames, ten seconds at 60 a second, ends the test if it never
    // starts or stops.
    int frames = 0, started = -1, ended = -1;
    while (ended < 0 && frames < 600) {
      s.engine.Step();
      ++frames;
      if (started < 0 && loop->isPlaying()) started = frames;
      if (started >= 0 && !loop->isPlaying()) ended = frames;
    }
    ASSERT_GT(ended, 0);
    EXPECT_EQ(label->text(), std::to_string(points));
    EXPECT_NEAR((ended - started) / 60.0f, seconds, 0.05f);
  }
}

// Ranks above 100 show as a share of the board and ranks up to 100 as a plain number, so going
// from 150 to 90 crosses from one form to the other on the way.
TEST(ChallengeResultSequence, TheRankCountsInTheFormOfEachShownRank) {
  ResultScene s;
  CChallengeGameData& slot = s.Slot();
  s.round().myRank = 150;
  s.round().totalUserCount = 1000;
  auto reply = s.Entry(1, 0, 6);
  reply["TotalCount"] = 1000;
  reply["UserRank"]["No"] = 90;
  s.peer->ScriptReply("BoardScoreUpdate", reply);
  s.Open(slot);
  ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
  ASSERT_TRUE(s.popup->upCompare.isUpdateExist);
  ASSERT_EQ(s.popup->shown, &s.popup->rankUp);
  engine::GameObject* rank = s.popup->rankUp.rank.get();
  std::vector<std::pair<std::string, std::string>> seen;
  for (int i = 0; i < 600 && !s.popup->isCanClose; ++i) {
    s.engine.Step();
    if (i == 200) challenge_test::KeepShot("result_counting.png");
    if (!rank->activeInHierarchy()) continue;
    std::pair<std::string, std::string> now{s.popup->rankUp.typeLabel->text(), s.popup->rankUp.rankLabel->text()};
    // Stores a pair of texts only when it differs from the last one, turning hundreds of frames
    // into the sequence of distinct labels a player sees.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  challenge_test::KeepShot("result_rankup.png");
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), (std::pair<std::string, std::string>{"Rank", "150"})) << "the form of the new rank";
  EXPECT_EQ(seen[1].first, "Top");
  EXPECT_EQ(seen.back(), (std::pair<std::string, std::string>{"Rank", "90"}));
  // The places gained, 150 - 90.
  EXPECT_EQ(s.popup->rankUp.upLabel->text(), "60");
  for (size_t i = 1; i < seen.size(); ++i)
    if (seen[i].first == "Top") {
      EXPECT_EQ(seen[i].second.back(), '%');
    }
}

TEST(ChallengeResultSequence, RankCountSpeedAndForms) {
  // The speed falls as the gap grows: a gap of 1 gives 10, a gap of 60 gives 4 - 3 x 0.6 = 2.2,
  // and a gap of 410 is down to 1.
  EXPECT_EQ(UIPopupChallengeResult::RankCountSpeed(3, 2), 10);
  EXPECT_FLOAT_EQ(UIPopupChallengeResult::RankCountSpeed(150, 90), 4 - 3 * 0.6f);
  EXPECT_FLOAT_EQ(UIPopupChallengeResult::RankCountSpeed(500, 90), 1);
  // The share is rounded up after a floating-point product, so a rank that is exactly 15% on paper
  // reads 16%. Rank 100 is still shown as a number.
  EXPECT_EQ(UIPopupChallengeResult::RankValueText(150, 1000), "16%") << "150 / 1000 x 100 lies just above 15";
  EXPECT_EQ(UIPopupChallengeResult::RankValueText(100, 1000), "100");
}

// Before closing is allowed a tap hurries the sequence; afterwards a tap closes the popup. The
// pause after a hurried sequence is longer, so a second quick tap does not close it at once.
TEST(ChallengeResultSequence, ATapShortensTheSequenceAndDelaysClosing) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap);
    ResultScene s;
    CChallengeGameData& slot = s.Slot();
    s.Open(slot);
    ASSERT_TRUE(s.Until([&] { return slot.isGetReward; }));
    EXPECT_TRUE(s.popup->OnKeyBack()) << "the back key is consumed";
    s.Run(0.1f);
    EXPECT_FALSE(s.Answered()) << "before closing is allowed it does nothing";
    if (tap) s.popup->OnClick();
    int frames = 0;
    while (!s.popup->buttonObj->activeSelf() && frames < 600) s.engine.Step(), ++frames;
    // Counted from the moment the button shows, so this measures only the wait before closing is
    // allowed: about 1.5 s after a tap, under 1 s without.
    int more = 0;
    while (!s.popup->isCanClose && more < 600) s.engine.Step(), ++more;
    if (tap) EXPECT_NEAR(more / 60.0f, 1.5f, 0.2f);
    else EXPECT_LT(more / 60.0f, 1.0f);
    s.popup->OnClick();
    s.Run(0.6f);
    EXPECT_EQ(s.answered, 0) << "the next tap closes";
  }
}

}  // namespace
