/*
 * Drives the lobby's UIManager through the shared scene and checks what the player would see:
 * bound nodes, card sprites, recommendation marks, touch state and the challenge card. Most tests
 * write grades or tutorial flags into the app's records, call one UIManager method and look up the
 * affected objects by path, because the lobby does not follow the records until such a method
 * runs. The challenge tests also freeze the UTC clock and set the network state, and they release
 * the clock before they end. The two static helpers, the settlement window and the reward lookup,
 * are checked with plain numbers and no scene.
 */
#include <gtest/gtest.h>

#include "cardgame/cg_game_manager.h"
#include "engine/core/log.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/date_time.h"
#include "online/firebase_database_manager.h"
#include "lobby/lobby_fixture.h"
#include "support/network_reach.h"
#include "ui/ui_button_event.h"

using namespace cardstead;
using lobby_test::LobbyScene;

namespace {

// Gives null when the path or its sprite is missing. Callers dereference the result at once, so
// they pass only paths the prefab must contain.
engine::UISprite* Sprite(LobbyScene& s, const std::string& path) {
  engine::GameObject* go = s.Find(path);
  return go ? go->GetComponent<engine::UISprite>() : nullptr;
}

const std::string kGrid = "Bottom/Bg/LobbyIcon/GameIconGrid/";
// The order is part of the tests: index 0 to 3 is Klondike, Spider, Pyramid, Freecell, and the
// case tables below refer to cards by that index.
const char* kCards[] = {"GameStartKlondike", "GameStartSpider", "GameStartPyramid", "GameStartFreecell"};

}  // namespace

TEST(LobbyFrame, BindsTheWholeTreeAndShowsTheWallet) {
  // Declared before the scene so that errors logged while the lobby is being built and bound are
  // counted too.
  testing_support::LogCapture log;
  LobbyScene s;
  ASSERT_NE(s.ui, nullptr);
  EXPECT_TRUE(s.ui->IsBound());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(s.Text("Top/MoneyWidget/CoinObj/Label"), "1,234");
  // The remembered amount has to match the label from the start, without any wallet update being
  // called first.
  EXPECT_EQ(s.ui->_preCoin, 1234);
  EXPECT_EQ(s.ui->_coinIconTr.get(), s.Find("Top/MoneyWidget/CoinObj/icon"));
  // The event art is absent: its buttons stay unbound without failing the rest.
  EXPECT_EQ(s.ui->_newYearObj.get(), nullptr);
  EXPECT_EQ(s.ui->_holidayEventObj.get(), nullptr);
  EXPECT_FALSE(s.Find("Top/MoneyWidget/EventCoinObj")->activeSelf());
  EXPECT_EQ(s.ui->_topPanelControls.size(), 12u);
  EXPECT_EQ(s.ui->_startObjAni.size(), 4u);
}

// Binding has to go on past a gap: the missing node is logged with its full path and makes IsBound
// false, yet the other fields are still filled.
TEST(LobbyFrame, AMissingRequiredChildIsLoggedByItsPath) {
  testing_support::LogCapture log;
  // Only the engine, root and tables are set up here. The scene's own lobby pointer stays null, so
  // this test works on transforms directly instead of through s.Find.
  LobbyScene s(false);
  auto source = engine::Resources::current()->Load<engine::Template>("Lobby/UILobby");
  ASSERT_TRUE(source);
  engine::GameObject* lobby = engine::Instantiate(*source, s.root);
  // Rebinding a copy without its star counter: the service of that copy reports the gap.
  engine::GameObject* copy = engine::GameObject::Create("LobbyCopy", s.root);
  // Counts down because each SetParent takes a child away from the source; going upwards would
  // shift the remaining indexes and skip every second child.
  for (int i = lobby->transform().childCount() - 1; i >= 0; --i)
    lobby->transform().GetChild(i)->SetParent(&copy->transform(), false);
  engine::Destroy(copy->transform().Find("Top/MoneyWidget/StarObj")->gameObject());
  // The step lets the destruction take effect before the copy is bound, so the lookup can't still
  // find the star counter.
  s.engine.Step();
  engine::Destroy(lobby);
  s.engine.Step();
  // Adding the component binds it at once: the checks that follow run without a step in between.
  auto* ui = copy->AddComponent<UIManager>();
  EXPECT_FALSE(ui->IsBound());
  EXPECT_GE(log.Count(engine::LogLevel::Error, "Top/MoneyWidget/StarObj"), 1);
  EXPECT_NE(ui->_coinLabel.get(), nullptr) << "the rest is bound";
}

TEST(LobbyFrame, GameCardsFollowTheGrades) {
  LobbyScene s;
  // Level ids: 11 is GOLD, 26 KINGOFCARD, 35 ACE, 1 BRONZE.
  s.app().UserGrade()._klondikeLevelId = 26;
  s.app().UserGrade()._spiderLevelId = 11;
  s.app().UserGrade()._pyramidLevelId = 35;
  s.app().UserGrade()._freecellLevelId = 1;
  // The records were changed after the lobby was built, so the cards have to be refreshed
  // explicitly before their sprites are read.
  s.ui->CheckStartCardInfo();
  struct Case {
    int card;
    const char *bg, *level, *logo;
    bool effect;
  };
  // One grade number drives all three sprites of a card: level 26 gives grade 6, hence bg_6,
  // level_6 and k_6, where only the logo's prefix differs by game. The effect object is on for
  // grades 6 and 7 and off for 1 and 3.
  for (const Case& c : {Case{0, "bg_6", "level_6", "k_6", true}, Case{1, "bg_3", "level_3", "s_3", false},
                        Case{2, "bg_7", "level_7", "p_7", true}, Case{3, "bg_1", "level_1", "f_1", false}}) {
    SCOPED_TRACE(kCards[c.card]);
    const std::string card = kGrid + kCards[c.card] + "/CardParent/Card";
    EXPECT_EQ(Sprite(s, card)->spriteName(), c.bg);
    EXPECT_EQ(Sprite(s, card + "/LevelBg")->spriteName(), c.level);
    EXPECT_EQ(Sprite(s, card + "/Logo")->spriteName(), c.logo);
    EXPECT_EQ(s.Find(card + "/effObj")->activeSelf(), c.effect);
  }
}

TEST(LobbyFrame, OnlyTheFirstUnplayedGameIsRecommended) {
  LobbyScene s;
  struct Case {
    bool k, sp, p, f;
    int recommended;  // -1: none
  };
  // The flags are scanned in card order and the first false one wins. With true, true, false, true
  // the mark goes to card 2; in the last case Klondike alone is unplayed and gets it although the
  // three later games were played.
  for (const Case& c : {Case{false, false, false, false, 0}, Case{true, false, false, false, 1},
                        Case{true, true, false, true, 2}, Case{true, true, true, false, 3},
                        Case{true, true, true, true, -1}, Case{false, true, true, true, 0}}) {
    UserTutorialInfo& t = s.app().Usertutorial();
    t._kGamePlay = c.k, t._sGamePlay = c.sp, t._pGamePlay = c.p, t._fGamePlay = c.f;
    s.ui->CheckRecommendGame();
    // All four cards are checked in each case, so a mark left over from the previous case would
    // fail as well.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s.Find(kGrid + kCards[i] + "/Recommend")->activeSelf(), i == c.recommended)
          << "case " << c.recommended << ", card " << i;
  }
}

TEST(LobbyFrame, PetCollectionIconIsTintedAndUntouchableBeforeItsTutorial) {
  LobbyScene s;
  engine::UISprite* icon = Sprite(s, "Bottom/MenuIcon/Collection/back");
  // The icon becomes touchable when either the argument or the stored tutorial flag is true. Here
  // both are false, so it is tinted and loses its collider.
  s.ui->CheckPetCollectionState(false);
  EXPECT_FLOAT_EQ(icon->color.g, 0.7725491f);
  EXPECT_FLOAT_EQ(icon->color.r, 0.627451f);
  EXPECT_FALSE(icon->hasCollider);
  s.ui->CheckPetCollectionState(true);
  EXPECT_TRUE(icon->hasCollider);
  // With the flag stored, passing false no longer locks the icon: the tint goes back to full and
  // the collider stays.
  s.app().Usertutorial()._petCollection = true;
  s.ui->CheckPetCollectionState(false);
  EXPECT_FLOAT_EQ(icon->color.g, 1.f);
  EXPECT_TRUE(icon->hasCollider);
}

// Follows one start through its two guards. The tap sets _isClickGameStart and blocks touches; the
// finished switch gives touches back but leaves the start flag up, so that flag alone must stop a
// second tap. Showing the lobby again clears it.
TEST(LobbyFrame, AGameTapStartsOnceAndHidesTheLobbyAfterTheSwitch) {
  LobbyScene s;
  s.app().Usertutorial()._pGamePlay = true;  // past the first-deal question
  s.ui->isCanTouch = true;
  s.ui->OnClickGameStartPyramid();
  CGGameManager* games = CGGameManager::Instance();
  ASSERT_NE(games, nullptr);
  ASSERT_TRUE(games->currentGame);
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::PYRAMID);
  EXPECT_TRUE(s.ui->_isClickGameStart);
  EXPECT_FALSE(s.ui->isCanTouch) << "touches wait for the switch";
  // The game exists already, but the lobby bars stay until the switch has run its time.
  EXPECT_TRUE(s.Find("Top")->activeSelf());

  s.Run(0.4f);
  EXPECT_FALSE(s.Find("Top")->activeSelf());
  EXPECT_FALSE(s.Find("Bottom/MenuIcon")->activeSelf());
  EXPECT_TRUE(s.ui->isCanTouch);
  // Taken after the first switch is over, so an equal count later proves that the second tap
  // started no further switch.
  const int switches = s.ui->switchUICount;
  s.ui->OnClickGameStartKlondike();
  EXPECT_EQ(CGGameManager::gameMode, GAME_MODE::PYRAMID) << "a second tap while a start holds does nothing";
  EXPECT_EQ(s.ui->switchUICount, switches);

  s.ui->SwitchUI(true, false, UIManager::kSwitchDuration);
  EXPECT_FALSE(s.ui->_isClickGameStart);
  EXPECT_TRUE(s.Find("Top")->activeSelf());
  EXPECT_FALSE(s.Find("Bottom/MenuIcon/Achieve/noti")->activeSelf());
}

TEST(LobbyFrame, GameTapsAreIgnoredWhileTouchesAreBlocked) {
  LobbyScene s;
  // Each pass leaves just one obstacle. The first has touches blocked and no lobby flow; the
  // second has touches allowed while the flow plays. Either one is enough to ignore the tap.
  for (bool lobbyFlow : {false, true}) {
    s.ui->isCanTouch = lobbyFlow;  // blocked touches, or the arrival chain's last steps
    s.ui->IsPlayLobbyFlow = lobbyFlow;
    s.ui->OnClickGameStartSpider();
    EXPECT_FALSE(s.ui->_isClickGameStart) << lobbyFlow;
    // Searches the scene instead of asking Instance(), so the check itself does not depend on the
    // singleton accessor.
    EXPECT_EQ(engine::FindObjectOfType<CGGameManager>(), nullptr);
  }
}

// The card has three states: hidden while every game is at BRONZE, shown with the "_d" sprite once
// one game reaches SILVER, and shown with the normal sprite when all four have. The grid moves 60
// units left while the card is shown and sits at 0 otherwise.
TEST(LobbyFrame, TheChallengeCardShowsFromTheFirstSilver) {
  LobbyScene s;
  engine::GameObject* card = s.Find(kGrid + "GameStartChallenge");
  s.ui->SwitchChallenge();
  EXPECT_FALSE(card->activeSelf()) << "every game at BRONZE";
  EXPECT_FLOAT_EQ(s.Find("Bottom/Bg/LobbyIcon/GameIconGrid")->transform().localPosition().x, 0);
  s.app().UserGrade()._klondikeLevelId = 6;  // SILVER
  s.ui->SwitchChallenge();
  EXPECT_TRUE(card->activeSelf());
  EXPECT_FLOAT_EQ(s.Find("Bottom/Bg/LobbyIcon/GameIconGrid")->transform().localPosition().x, -60);
  EXPECT_EQ(Sprite(s, kGrid + "GameStartChallenge/Card")->spriteName(), "grade_challenge_d");
  s.app().UserGrade()._spiderLevelId = s.app().UserGrade()._pyramidLevelId = s.app().UserGrade()._freecellLevelId = 6;
  s.ui->SwitchChallenge();
  EXPECT_EQ(Sprite(s, kGrid + "GameStartChallenge/Card")->spriteName(), "grade_challenge");
}

// The window is half open: it includes Monday 00:00 and ends just before 06:00. One tick before
// six is inside and six itself is outside. Tuesday 01:00 is outside too, so the weekday counts as
// well as the hour.
TEST(LobbyChallenge, TheSettlementWindowIsMondayMorningOnTheUtc9Clock) {
  const CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  // 2026-12-28 is a Monday.
  const int64_t monday = CivilToTicks(2026, 12, 28);
  struct Case {
    int64_t at;
    bool inside;
  };
  for (const Case& c : {Case{monday, true}, Case{monday + 3 * kTicksPerHour, true},
                        Case{monday + 6 * kTicksPerHour - 1, true}, Case{monday + 6 * kTicksPerHour, false},
                        Case{monday - 1, false}, Case{monday + kTicksPerDay + kTicksPerHour, false}})
    EXPECT_EQ(UIManager::IsCalcTime(tuning, c.at), c.inside) << (c.at - monday) / kTicksPerMinute << " min";
}

TEST(LobbyChallenge, AtThreeOnMondayTheCardIsClosedAndATapOnlyPopsTheBubble) {
  LobbyScene s;
  // The clock is frozen in UTC, so nine hours come off the local time: Monday 03:00 at UTC+9 is
  // Sunday 18:00 UTC.
  Clock::FreezeUtcForTests(CivilToTicks(2026, 12, 28, 3) - 9 * kTicksPerHour);
  FirebaseDatabaseManager::Instance();
  testing_support::NetworkReach reach;
  UserGrade& g = s.app().UserGrade();
  // All four games are at SILVER, which would otherwise give the normal sprite. The "_d" sprite
  // expected below therefore comes from the settlement window alone.
  g._klondikeLevelId = g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
  s.ui->isCanTouch = true;
  s.ui->SwitchChallenge();
  s.engine.Step();
  EXPECT_EQ(Sprite(s, kGrid + "GameStartChallenge/Card")->spriteName(), "grade_challenge_d");
  // Three hours remain from 03:00 to 06:00, and the expected text is 02h 59m, not 03h 00m.
  EXPECT_EQ(s.Text(kGrid + "GameStartChallenge/Bubble/Time"), "02h 59m");
  EXPECT_TRUE(s.Find(kGrid + "GameStartChallenge/Calculate")->activeSelf());
  const int starts = s.ui->challengeStarts;
  s.ui->OnClickChallengeStart();
  EXPECT_TRUE(s.Find(kGrid + "GameStartChallenge/Bubble")->activeSelf());
  EXPECT_EQ(UIPopupBase::PopupCount(), 0);
  // The bubble is timed by engine steps, not by the frozen clock, so it still runs out: 2.6 s of
  // frames is just past its 2.5 s.
  s.Run(2.6f);
  EXPECT_FALSE(s.Find(kGrid + "GameStartChallenge/Bubble")->activeSelf()) << "the bubble shows for 2.5 s";
  EXPECT_EQ(s.ui->challengeStarts, starts);
  // The frozen time is static and would carry over into later tests.
  Clock::FreezeUtcForTests(std::nullopt);
}

TEST(LobbyChallenge, EachStartGateShowsItsMessage) {
  struct Case {
    bool online, linked, allSilver;
    const char* message;  // null: the entry goes on
  };
  // Each of the first three cases fails exactly one condition, so the message names the gate that
  // stopped the entry. The last one meets all three and has to raise the start counter.
  for (const Case& c : {Case{false, true, true, "checknetworkconnect"}, Case{true, false, true, "challenge_need_connect"},
                        Case{true, true, false, "require_all_silver"}, Case{true, true, true, nullptr}}) {
    SCOPED_TRACE(c.message ? c.message : "entry");
    LobbyScene s;
    // 03:00 UTC is 12:00 at UTC+9, and Tuesday lies outside the settlement window, so that window
    // can't be what stops the entry.
    Clock::FreezeUtcForTests(CivilToTicks(2026, 12, 29, 3));  // a Tuesday noon, UTC+9
    FirebaseDatabaseManager::Instance();
    testing_support::NetworkReach reach(c.online);
    if (c.linked) s.app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    UserGrade& g = s.app().UserGrade();
    g._klondikeLevelId = 6;
    if (c.allSilver) g._spiderLevelId = g._pyramidLevelId = g._freecellLevelId = 6;
    // Scenario and help count as already shown in every case, which leaves the three gates as the
    // only difference.
    s.app().UserChallenge().isShowScenario = s.app().UserChallenge().isShowHelpPopup = true;
    s.ui->isCanTouch = true;
    s.ui->OnClickChallengeStart();
    if (c.message) {
      ASSERT_EQ(UIPopupBase::PopupCount(), 1);
      // Compares with the text table's entry for the key, so a change of wording in the table
      // doesn't break the test.
      EXPECT_EQ(UIPopupBase::CurrentPopup()->PopupText(), FoundationTables::GameText().GetGameText(c.message).value());
      EXPECT_EQ(s.ui->challengeStarts, 0);
    } else {
      EXPECT_EQ(s.ui->challengeStarts, 1);
    }
    s.ui->isCanTouch = false;
    s.ui->OnClickChallengeStart();
    // In the message cases the first popup is still open, so the second tap is checked for not
    // adding another rather than for leaving none.
    EXPECT_LE(UIPopupBase::PopupCount(), 1) << "nothing while touches are blocked";
    Clock::FreezeUtcForTests(std::nullopt);
  }
}

// Rank rewards are tried first and the share of all players second. Rank 7 earns 600 by rank; rank
// 300 of 1000 is the 30 % point and earns 25 by share. Rank 10 of 10 still earns 600, although its
// share is 100 %. A rank of zero or below earns nothing. With a total of 0 there is no share to
// compute, so rank 5 keeps its 600 and rank 300 gets 0.
TEST(LobbyChallenge, LastRoundsRewardByRankThenByShare) {
  CChallengeBaseData tuning = CChallengeBaseData::Defaults();
  struct Case {
    int rank, total, reward;
  };
  for (const Case& c : {Case{7, 1000, 600}, Case{150, 1000, 150}, Case{300, 1000, 25}, Case{0, 1000, 0},
                        Case{-3, 1000, 0}, Case{5, 0, 600}, Case{300, 0, 0}, Case{10, 10, 600}, Case{999, 1000, 10}})
    EXPECT_EQ(UIManager::GetChallengeReward(tuning, c.rank, c.total), c.reward) << c.rank << " of " << c.total;
  // Lists of unequal length are read up to the shorter one.
  tuning.rankTypeReward = {600};
  // Only the first rank bound and the first two share bounds now have a reward. Rank 40 of 1000
  // misses the rank reward and gets 100 at 4 %, while rank 300 at 30 % lies past both paired share
  // bounds and gets 0.
  tuning.percentTypeReward = {100, 50};
  EXPECT_EQ(UIManager::GetChallengeReward(tuning, 7, 1000), 600);
  EXPECT_EQ(UIManager::GetChallengeReward(tuning, 40, 1000), 100) << "rank bounds past the first are unpaired";
  EXPECT_EQ(UIManager::GetChallengeReward(tuning, 300, 1000), 0);
}
