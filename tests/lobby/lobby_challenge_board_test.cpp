/*
 * Drives the lobby's challenge card from tap to result against a loopback game server. BoardScene
 * points the game settings at the peer, freezes the clock and prepares the player's record; Score
 * plants server-side points, and Enter taps the card and steps the engine until the screen opens
 * or a message shows. The tests then compare the player's record, the popups and the data handed
 * to the challenge screen. Global settings, clock and log hook are replaced for the life of a
 * scene and put back by its destructor.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/ui_popup_progress.h"
#include "challenge/screen/ui_challenge.h"
#include "engine/core/log.h"
#include "farm/farm_manager.h"
#include "foundation/crypt_util.h"
#include "foundation/date_time.h"
#include "foundation/game_settings.h"
#include "foundation/test_settings.h"
#include "lobby/lobby_fixture.h"
#include "online/firebase_database_manager.h"
#include "online/network_manager.h"
#include "support/loopback_peer.h"

using namespace cardstead;
using lobby_test::LobbyScene;
using testing_support::LoopbackPeer;

namespace {

// The popups other than the network's progress overlay, bottom first.
std::vector<UIPopupBase*> Messages() {
  // The progress overlay is left out because it can show during any request, and Enter would
  // otherwise take it for an answer.
  std::vector<UIPopupBase*> out;
  for (int i = 0; i < UIPopupBase::PopupCount(); ++i)
    if (UIPopupBase* p = UIPopupBase::CurrentPopupIndex(i); p && !dynamic_cast<UIPopupProgress*>(p)) out.push_back(p);
  return out;
}
std::string TopMessage() { return Messages().empty() ? "" : Messages().back()->PopupText().value_or(""); }

// The lobby of a linked player with every game SILVER, story and help seen, on a Tuesday noon
// (UTC+9), against a loopback game server.
struct BoardScene : LobbyScene {
  // Copied before the constructor body replaces the current settings, so the destructor can put
  // them back.
  GameSettings saved = GameSettings::Current();
  std::unique_ptr<LoopbackPeer> peer;
  std::vector<std::string> warnings;

  BoardScene() {
    GameSettings s = ShippedSettings();
    // The peer is given the same keys as the client settings, so both ends can read each other's
    // messages. It has to exist before SetCurrent, since its certificate file and URL go into
    // those settings.
    peer = std::make_unique<LoopbackPeer>(
        LoopbackPeer::Keys{s.AppKey, CryptUtil::GetMD5HashString("Cloverdale").substr(0, 16), s.ApiDefaultKey,
                           s.ApiDefaultIV},
        dir.path());
    s.TrustedCaFile = peer->certificate().certFile.string();
    s.GameServerUrl = peer->url();
    s.NetworkAlwaysReachable = true;
    GameSettings::SetCurrent(s);
    // 3:00 UTC is noon at UTC+9. The clock stays frozen while the engine steps, so no test can
    // drift into another challenge round.
    Clock::FreezeUtcForTests(CivilToTicks(2026, 12, 29, 3));
    FirebaseDatabaseManager::Instance();
    app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    app().UserSystem().syncID = "player-1";
    UserGrade& g = app().UserGrade();
    g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
    record().isShowScenario = record().isShowHelpPopup = true;
    ui->isCanTouch = true;
    // The hook captures this and appends to warnings. The destructor body removes it first, while
    // that member still exists.
    engine::Log::SetHook([this](engine::LogLevel level, const std::string& m) {
      if (level == engine::LogLevel::Warning && m.find("no rank entry") != std::string::npos) warnings.push_back(m);
    });
  }
  ~BoardScene() {
    engine::Log::SetHook(nullptr);
    Clock::FreezeUtcForTests(std::nullopt);
    GameSettings::SetCurrent(saved);
  }
  UserChallenge& record() { return app().UserChallenge(); }
  UIChallenge& screen() { return *UIChallenge::Instance(); }
  void Score(const std::string& bid, int round, const std::string& user, int points) {
    ApiBoardScoreUpdateRequest req;
    req.BID = bid;
    req.Round = round;
    req.UserID = user;
    req.Point1 = points;
    bool done = false;
    NetworkManager::Instance()->ApiBoardScoreUpdate(req, [&](const ApiResult& r, const auto&) {
      EXPECT_TRUE(r.success) << r.ToString();
      done = true;
    });
    // The callback writes to locals by reference, so Score waits for the reply before it returns.
    // A failed ASSERT here leaves Score only; the calling test goes on.
    ASSERT_TRUE(testing_support::StepUntil(engine, [&] { return done; }));
  }
  // Taps the card and waits until the screen opened or a message shows.
  bool Enter() {
    // Compared with the count before the tap, so that a second entry in the same scene is also
    // noticed.
    const int opened = screen().openChallengeCount;
    ui->OnClickChallengeStart();
    const bool settled = testing_support::StepUntil(engine, [&] {
      // A popup that is already up ends the wait at once. A test that enters again after a popup
      // has to clear it first.
      return screen().openChallengeCount > opened || !Messages().empty();
    });
    engine.Step(2);
    return settled;
  }
  int OpenedCount() { return screen().openChallengeCount; }
};

}  // namespace

TEST(LobbyChallengeBoard, ANewPlayerJoinsABoardAndOpensTheScreen) {
  BoardScene s;
  ASSERT_TRUE(s.Enter());
  EXPECT_EQ(static_cast<int>(Messages().size()), 0);
  EXPECT_EQ(s.OpenedCount(), 1);
  EXPECT_FALSE(s.screen().rewardData);
  ASSERT_TRUE(s.record().myBoardId);
  // Which board a new player gets is left open; either one passes.
  EXPECT_TRUE(*s.record().myBoardId == NetworkManager::BOARD_ID1 || *s.record().myBoardId == NetworkManager::BOARD_ID2);
  EXPECT_EQ(s.record().userId.value_or(""), "player-1");
  bool askedBoth = false;
  for (const auto& seen : s.peer->Received()) askedBoth = askedBoth || seen.dataText.find(NetworkManager::BOARD_ID2) != std::string::npos;
  EXPECT_TRUE(askedBoth) << "the choice asks both boards";
}

TEST(LobbyChallengeBoard, TheSameRoundCopiesTheServersPointsAndRank) {
  BoardScene s;
  s.record().myBoardId = NetworkManager::BOARD_ID1;
  s.record().userId = "player-1";
  // A rival with 90 points against the player's 30 makes the expected rank 2 of 2.
  s.Score(NetworkManager::BOARD_ID1, 0, "someone", 90);
  s.Score(NetworkManager::BOARD_ID1, 0, "player-1", 30);
  ASSERT_TRUE(s.Enter());
  EXPECT_EQ(s.OpenedCount(), 1);
  const CChallengeData& round = *s.record().GetCurrentChallengeData();
  EXPECT_EQ(round.totalGetStagePoint, 30);
  EXPECT_EQ(round.myRank, 2);
  EXPECT_EQ(round.totalUserCount, 2);
  EXPECT_EQ(s.record().myBoardId.value_or(""), NetworkManager::BOARD_ID1) << "no new board";
}

TEST(LobbyChallengeBoard, ASameRoundReplyWithoutARankOpensOnTheStoredRoundAndLogsOnce) {
  BoardScene s;
  s.record().myBoardId = NetworkManager::BOARD_ID1;
  s.record().userId = "player-1";
  // No score is posted here, so the server has no entry for this player. The 77 is a marker: if
  // the reply were copied anyway, it would be overwritten.
  s.record().GetCurrentChallengeData()->totalGetStagePoint = 77;
  // Two taps with a single expected warning show that the missing rank is logged once, not once
  // per entry.
  for (int tap = 1; tap <= 2; ++tap) {
    ASSERT_TRUE(s.Enter());
    EXPECT_EQ(s.OpenedCount(), tap) << "the tap opens the screen";
  }
  EXPECT_EQ(s.record().GetCurrentChallengeData()->totalGetStagePoint, 77) << "nothing copied";
  EXPECT_EQ(s.warnings.size(), 1u);
}

TEST(LobbyChallengeBoard, LastRoundsResultIsHandedOnceWhenANewRoundStarts) {
  BoardScene s;
  s.record().myBoardId = NetworkManager::BOARD_ID1;
  s.record().userId = "player-1";
  // A stored round that differs from the server's running one is what makes the entry count as the
  // start of a new round.
  s.record().gameRound = 5;  // the peer numbers the running round 0 and the last one -1
  s.Score(NetworkManager::BOARD_ID1, -1, "champion", 400);
  s.Score(NetworkManager::BOARD_ID1, -1, "player-1", 120);
  ASSERT_TRUE(s.Enter());
  // The screen shows the result in its reward popup, the only popup on the way.
  ASSERT_EQ(static_cast<int>(Messages().size()), 1);
  EXPECT_EQ(Messages().back()->PopupTag(), "ui_popup_challenge_reward");
  ASSERT_EQ(s.OpenedCount(), 1);
  ASSERT_TRUE(s.screen().rewardData);
  const CChallengeRewardData& r = *s.screen().rewardData;
  EXPECT_EQ(r.rank, 2);
  EXPECT_EQ(r.totalUser, 2);
  EXPECT_EQ(r.challengeReward, 600);
  EXPECT_EQ(r.championPoint, 400);
  EXPECT_EQ(r.totalGetPoint, 120);
  EXPECT_EQ(r.boardId, NetworkManager::BOARD_ID1);
  // The result carries the number from the player's own record, 5, and not the -1 under which the
  // peer keeps that round.
  EXPECT_EQ(r.round, 5);
  EXPECT_EQ(s.record().gameRound, 0) << "the record moved to the new round";
  // The lobby's copy is empty once the screen has the result, which is why the second entry has
  // nothing to hand over.
  EXPECT_FALSE(s.ui->_challengeRewardInfo);

  UIPopupBase::Clear();
  ASSERT_TRUE(s.Enter());
  EXPECT_EQ(s.OpenedCount(), 2);
  EXPECT_FALSE(s.screen().rewardData) << "a second entry shows no result";
}

TEST(LobbyChallengeBoard, AFailingServerShowsTheCodeAndKeepsTheRound) {
  struct Case {
    bool knownBoard;
    LoopbackPeer::Mode mode;
  };
  for (const Case& c : {Case{false, LoopbackPeer::Mode::Status500}, Case{true, LoopbackPeer::Mode::Status500},
                        Case{true, LoopbackPeer::Mode::Garbage}}) {
    SCOPED_TRACE(std::to_string(c.knownBoard) + " " + std::to_string(static_cast<int>(c.mode)));
    BoardScene s;
    if (c.knownBoard) s.record().myBoardId = NetworkManager::BOARD_ID1;
    s.record().userId = "player-1";
    s.record().gameRound = 3;
    // Each case has its own scene, so a failure mode or changed record cannot leak into the next
    // one.
    s.peer->SetMode(c.mode);
    ASSERT_TRUE(s.Enter());
    EXPECT_EQ(s.OpenedCount(), 0);
    ASSERT_GE(static_cast<int>(Messages().size()), 1);
    const std::string text = TopMessage();
    // rfind with position 0 can only match at the start, so this tests for a prefix: the localized
    // failure text, a line break and an opening bracket.
    EXPECT_EQ(text.rfind(FoundationTables::GameText().TextOrKey("fail_connection") + "\n(", 0), 0u) << text;
    if (c.mode == LoopbackPeer::Mode::Status500) {
      EXPECT_NE(text.find("(500)"), std::string::npos) << text;
    }
    EXPECT_EQ(s.record().gameRound, 3);
    // A failed entry must not leave a board behind either: a player without one still has none.
    EXPECT_EQ(s.record().myBoardId.has_value(), c.knownBoard);
  }
}

TEST(LobbyChallengeBoard, TheStoryAndTheHelpComeBeforeTheEntry) {
  BoardScene s;
  // The fixture marks both as seen; clearing them brings back the first-time path.
  s.record().isShowScenario = s.record().isShowHelpPopup = false;
  ASSERT_TRUE(s.Enter());
  ASSERT_NE(FarmManager::Instance(), nullptr);
  ASSERT_NE(UIPopupBase::GetPopupTagName("ui_popup_scenario"), nullptr) << "the challenge's story first";
  // The story takes its answer once it has opened.
  testing_support::StepUntil(s.engine, [] { return !UIPopupBase::GetPopupTagName("ui_popup_scenario")->IsPopupTweening(); });
  UIPopupBase::GetPopupTagName("ui_popup_scenario")->OnMessageParam(UIPopupMsg::Ok, 0, {});
  testing_support::StepUntil(s.engine, [] { return !UIPopupBase::GetPopupTagName("ui_popup_scenario") && !Messages().empty(); });
  EXPECT_TRUE(s.record().isShowScenario);
  ASSERT_EQ(static_cast<int>(Messages().size()), 1) << "the help opens after the story";
  struct Case {
    UIPopupMsg msg;
    int param;
    const char* message;  // null: nothing shows
    bool enters;
  };
  // The help's join closes it with Cancel: the param alone decides.
  for (const Case& c : {Case{UIPopupMsg::Cancel, 1, nullptr, false}, Case{UIPopupMsg::Ok, 1, nullptr, false},
                        Case{UIPopupMsg::Cancel, -1, "challenge_need_connect", false},
                        Case{UIPopupMsg::Cancel, 0, nullptr, true}}) {
    SCOPED_TRACE(c.param);
    UIPopupBase::Clear();
    s.ui->OnClickChallengeStart();
    ASSERT_EQ(static_cast<int>(Messages().size()), 1);
    UIPopupBase* help = Messages().back();
    // The answer is written into the popup and its callback is called directly, so each message
    // and param pair can be tested without the buttons that would produce it.
    help->popupParam = UIPopupBase::PopupParameter(c.msg, c.param);
    const int opened = s.OpenedCount();
    help->onPopupMessage(help);
    if (c.message) {
      EXPECT_EQ(TopMessage(), FoundationTables::GameText().TextOrKey(c.message));
    }
    if (c.enters) {
      ASSERT_TRUE(testing_support::StepUntil(s.engine, [&] { return s.OpenedCount() > opened; }));
      EXPECT_TRUE(s.record().isShowHelpPopup);
    } else {
      EXPECT_FALSE(s.record().isShowHelpPopup);
      EXPECT_EQ(s.ui->challengeStarts, 0);
    }
  }
}
