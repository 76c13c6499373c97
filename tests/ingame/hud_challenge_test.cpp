// The challenge top group, the mission panel that presses the level button for the player and
// the special group's spotlight on the mission line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "foundation/data_manager.h"
#include "hud_tree.h"

using namespace cardstead;
using testing_hud::HudScene;

namespace {

// A key without a text stands for itself, so a failed comparison still names the key.
std::string Text(const std::string& key) { return DataManager::Instance()->GetGameText(key).value_or(key); }

// Puts one challenge deal where the HUD looks for it: in the player's group record, in the manager
// and in the game's play record. Init comes last because it fills the labels from all of these; a
// change made afterwards needs another Init, as the test without a group does.
struct ChallengeScene : HudScene {
  explicit ChallengeScene(CHALLENGE_GROUP kind, int idx = 0, GAME_MODE mode = GAME_MODE::KLONDIKE) {
    DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    CChallengeGameData deal;
    deal.gameMode = mode;
    deal.index = 3;
    deal.gameNo = 77;
    deal.winRate = 42;
    deal.rewardPoint = 15;
    deal.draw_mode = GAME_LEVEL::HARD;
    CChallengeGroup group;
    group.idx = idx;
    group.group = kind;
    group.gameList = {deal};
    // The group is found in the player's current challenge record, as the challenge screen leaves it.
    s.app().UserChallenge().firstData.groupList = {group};
    // The same deal goes into the group list above and in here, so that the HUD can match the deal
    // to its group.
    s.manager->_challengeData = deal;
    s.game->SetGameMode(mode);
    s.game->SetGameType(GAME_TYPE::CHALLENGE);
    CGGameWinInfo win;
    win.winType = GAME_WIN::CARD_SET;
    // Number 1 is an ace and 12 a queen, which the mission line shows as a club A and a diamond Q.
    win.cardList = {{0, CGCARD_SHAPE::CLOVER, 1}, {0, CGCARD_SHAPE::DIAMOND, 12}};
    s.game->playRecordData().winInfo = win;
    hud->Init();
  }
  engine::UILabel* Mission() const { return hud->_clgTitleMissionLabel.get(); }
};

TEST(HudChallenge, TopGroupTextsByGroup) {
  struct Case {
    CHALLENGE_GROUP kind;
    int idx;
    GAME_MODE mode;
    std::vector<const char*> titleKeys;  // joined by a blank
    bool master;
  };
  // CLASSIC with idx 1 uses the key ending in 2, ROTATION puts the game's name before the title,
  // and MASTER has no title but sets both master flags.
  const Case cases[] = {
      {CHALLENGE_GROUP::CLASSIC, 1, GAME_MODE::KLONDIKE, {"challenge2"}, false},
      {CHALLENGE_GROUP::ROTATION, 0, GAME_MODE::SPIDER, {"spider", "challenge"}, false},
      {CHALLENGE_GROUP::SPECIAL, 0, GAME_MODE::KLONDIKE, {"infinity_challenge"}, false},
      {CHALLENGE_GROUP::MASTER, 0, GAME_MODE::KLONDIKE, {}, true},
  };
  for (const Case& c : cases) {
    ChallengeScene h(c.kind, c.idx, c.mode);
    const std::string at = "group " + std::to_string(static_cast<int>(c.kind));
    std::string title;
    for (const char* key : c.titleKeys) title += (title.empty() ? "" : " ") + Text(key);
    EXPECT_TRUE(h.hud->_challengeObj->activeSelf()) << at;
    EXPECT_FALSE(h.hud->_normalObj->activeSelf()) << at;
    EXPECT_EQ(h.hud->_clgTitleLabel->text(), title) << at;
    EXPECT_EQ(h.hud->_isMasterChallenge, c.master) << at;
    EXPECT_EQ(h.hud->masterMode, c.master) << at;
    EXPECT_EQ(h.hud->_clgWinrateLabel->text(), "42%") << at;
    EXPECT_EQ(h.hud->_clgRewardLabel->text(), "15") << at;
    EXPECT_EQ(h.hud->_clgMissionLabel->text(), h.Mission()->text()) << at;
  }
  ChallengeScene k(CHALLENGE_GROUP::CLASSIC);
  EXPECT_NE(k.Mission()->text().find("\u2663A, \u25c6Q"), std::string::npos) << k.Mission()->text();
  EXPECT_EQ(k.hud->_clgDrawLabel->text(), Text("three_draw"));
  EXPECT_FALSE(k.hud->_clgBotWinrateObj->activeSelf());
  // Init has already filled this label, so it is emptied first; otherwise the check would pass
  // even if SetNewGameData wrote nothing.
  k.hud->_clgBotWinrateLabel->SetText("");
  k.hud->SetNewGameData();
  EXPECT_EQ(k.hud->_clgBotWinrateLabel->text(), "42%");
}

TEST(HudChallenge, AStageInNoGroupHasNoTitleAndNoSpotlight) {
  ChallengeScene h(CHALLENGE_GROUP::SPECIAL);
  // The manager still holds the deal, but no group lists it any more. The second Init drops the
  // title found by the constructor.
  h.s.app().UserChallenge().firstData.groupList.clear();
  h.hud->Init();
  EXPECT_EQ(h.hud->_clgTitleLabel->text(), "");
  // Taken before the call, so the test holds whether the line was visible or hidden.
  const bool shown = h.Mission()->gameObject()->activeSelf();
  h.hud->SetChallengePlayStart();
  EXPECT_FALSE(h.hud->_playMissionAni);
  EXPECT_EQ(h.Mission()->gameObject()->activeSelf(), shown) << "keeps its visibility";
}

TEST(HudChallenge, MissionTextsOfTheHudRules) {
  HudScene scene;  // the text table, in English
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  auto win = [](std::vector<CGCardData> cards, int val = 0) {
    CGGameWinInfo w;
    w.winType = GAME_WIN::CARD_SET;
    w.winVal = val;
    w.cardList = std::move(cards);
    return std::optional<CGGameWinInfo>(w);
  };
  const auto pyramid = UIGameControl::MissionText(
      GAME_MODE::PYRAMID, GAME_LEVEL::EASY,
      win({{0, CGCARD_SHAPE::MAX, 13}, {0, CGCARD_SHAPE::MAX, 1}, {0, CGCARD_SHAPE::MAX, 11}}));
  EXPECT_NE(pyramid.find("A, J, K"), std::string::npos) << pyramid;
  EXPECT_EQ(UIGameControl::GetCardName({{0, CGCARD_SHAPE::MAX, 12}}), "Q");
  EXPECT_EQ(UIGameControl::GetCardName({}), "");
  for (auto [draw, left] : {std::pair{GAME_LEVEL::EASY, "3"}, std::pair{GAME_LEVEL::HARD, "4"}}) {
    // The same winVal of 2 reads as 3 at EASY and 4 at HARD, so the level goes into the number
    // shown.
    const auto spider = UIGameControl::MissionText(GAME_MODE::SPIDER, draw, win({}, 2));
    EXPECT_EQ(spider, FillArgs(Text("clg_spider_mission_detail"), {left}));
  }
  EXPECT_EQ(UIGameControl::CardToString({0, CGCARD_SHAPE::MAX, 10}), "10") << "no mark for another suit";
  EXPECT_EQ(UIGameControl::CardToString({0, CGCARD_SHAPE::SPADE, 13}), "\u2660K");
  // The master text is shared: pyramid shows the klondike one, while a mode that is no game gives
  // an empty text.
  EXPECT_EQ(UIGameControl::DrawText(GAME_MODE::PYRAMID, GAME_LEVEL::MASTER), Text("klondike_master"));
  EXPECT_EQ(UIGameControl::DrawText(GAME_MODE::NONE, GAME_LEVEL::EASY), "");
}

TEST(HudChallenge, PanelPressesTheMatchingLevelAfterItsHold) {
  struct Case {
    GAME_LEVEL level;
    GAME_LEVEL pressed;
  };
  // The test game draws one card at EASY and three otherwise.
  for (const Case& c : {Case{GAME_LEVEL::MASTER, GAME_LEVEL::MASTER}, Case{GAME_LEVEL::EASY, GAME_LEVEL::EASY},
                        Case{GAME_LEVEL::HARD, GAME_LEVEL::HARD}}) {
    ChallengeScene h(CHALLENGE_GROUP::CLASSIC);
    h.s.game->SetGameLevel(c.level);
    h.s.game->stateChanges.clear();
    // The press counts as done once the state leaves TAPTOPLAY, so the test has to start from it.
    h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
    h.hud->OnPlayChallengeMode();
    h.s.Run(2.4f);
    EXPECT_TRUE(h.hud->_clgMissionAni->gameObject()->activeSelf()) << "the panel holds";
    EXPECT_EQ(h.s.game->currentState(), CONTROL_STATE::TAPTOPLAY) << "not pressed before 2.5 s";
    // 2.4 s and 0.3 s make 2.7 s, just past the hold of 2.5 s.
    h.s.Run(0.3f);
    EXPECT_NE(h.s.game->currentState(), CONTROL_STATE::TAPTOPLAY);
    EXPECT_EQ(h.s.game->gameLevel(), c.pressed);
    EXPECT_FALSE(h.hud->_clgMissionAni->gameObject()->activeSelf());
  }
}

TEST(HudChallenge, SpecialGroupHoldsTheMissionLineForItsSpotlight) {
  {
    ChallengeScene classic(CHALLENGE_GROUP::CLASSIC);
    classic.hud->SetChallengePlayStart();
    EXPECT_FALSE(classic.hud->_playMissionAni);
    EXPECT_TRUE(classic.Mission()->gameObject()->activeSelf());
  }
  ChallengeScene h(CHALLENGE_GROUP::SPECIAL);
  engine::UILabel* line = h.Mission();
  // An unusual colour, so that the end of the spotlight can be seen to bring back this one and not
  // plain white.
  line->color = engine::Color{0.2f, 0.4f, 0.6f, 1};
  h.hud->SetChallengePlayStart();
  EXPECT_TRUE(h.hud->_playMissionAni);
  EXPECT_FALSE(line->gameObject()->activeSelf());
  h.hud->Init();  // a reset during the slide keeps it back
  EXPECT_FALSE(line->gameObject()->activeSelf());
  h.s.game->SetState(CONTROL_STATE::TAPTOPLAY);
  h.hud->OnPlayChallengeMode();
  // Just past the 2.5 s hold: the line is active again but fully transparent, and the flag stays
  // on while the spotlight runs.
  h.s.Run(2.6f);
  EXPECT_TRUE(line->gameObject()->activeSelf()) << "shown white and clear for the spotlight";
  EXPECT_FLOAT_EQ(line->color.a, 0);
  EXPECT_TRUE(h.hud->_playMissionAni);
  // At 4.3 s in all the spotlight is over: the blue part is back at 0.6, the line is opaque and
  // the flag is off.
  h.s.Run(1.7f);
  EXPECT_FLOAT_EQ(line->color.b, 0.6f);
  EXPECT_FLOAT_EQ(line->color.a, 1);
  EXPECT_FALSE(h.hud->_playMissionAni);
}

}  // namespace
