/*
 * Tests the popup shown after a won Klondike deal, from paying out to closing. Each test builds a
 * ResultScene, which resets the farm, the level table and the stored notices, and then opens the
 * popup with a deal record. Opening pays coins and stars at once; stepping the engine then plays
 * the tallies and any tier ceremony until resultProcDone, after which the exit buttons can be
 * pressed. The managers are shared by the whole test program, so the scene's constructor sets the
 * state that the expected sums rest on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popup/popup_fixture.h"
#include "cardgame/cg_game_manager.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/secure_int_prefs.h"
#include "ingame/result/ui_popup_result.h"
#include "ingame/result/ui_popup_resultcoindouble.h"
#include "online/firebase_analytics_manager.h"
#include "platform/analytics.h"

using namespace cardstead;

namespace {

// The result popup on its shipped template over a fresh player: Klondike EASY, a farm whose next
// quest is 15 (3,100 coins in the shipped steps), and a level table where ids 1 to 5 are levels 1 to 5 of bronze and id 6 starts silver.
struct ResultScene : popup_test::AppPopupScene {
  ResultScene() {
    CGGameManager::gameMode = GAME_MODE::KLONDIKE;
    FarmManager::Instance()->SetLastBuildID(14);
    FarmManager::Instance()->LoadFarmMap();
    // The tallies below are worked out without the shipped collect steps.
    DataManager::Instance()->exportCardCollectList.clear();
    auto& rows = DataManager::Instance()->exportUserLevelList;
    rows.clear();
    const int lv[] = {1, 2, 3, 4, 5, 1, 2};
    // Row 1 carries 0 experience and each later row 100. Ids 6 and 7 start again at levels 1 and
    // 2, so the step from id 5 to id 6 goes from level 5 back to level 1, the tier change that
    // LevelUpNotices needs.
    for (int id = 1; id <= 7; ++id) rows.push_back({id, lv[id - 1], id == 1 ? 0 : 100});
    app().UserGrade()._klondikeLevelId = 1;
    app().UserGrade()._klondikeExp = 0;
    for (const char* k : {UIPopupResult::GRADE, UIPopupResult::GRADE_LEVEL, UIPopupResult::WINSINAROW})
      SecureIntPrefs::DeleteKey(k);
  }
  // A cleared deal whose payout can be added up by hand: 1,000 for the score, 521 on the time row
  // and 100 on the streak row make 1,621 coins. The three stars are paid separately.
  static CGRecordData Won(int score = 1000) {
    CGRecordData r;
    r.score = score;
    r.star = 3;
    r.playTime = 45.0f;
    r.isGameClear = true;
    r.getGoldCardCount = 1;
    return r;
  }
  // Init pays the deal before it returns, so callers can compare balances without stepping a
  // frame. Returns null when the push yields no popup.
  UIPopupResult* Open(const CGRecordData& r, bool tutorial = false) {
    auto* popup = Push<UIPopupResult>(UIPopupResult::kTemplate);
    if (!popup) return nullptr;
    popup->SetIsKeyBackUsed(false);
    popup->Init(r, false, tutorial);
    return popup;
  }
  // Steps until the flag holds or the frames run out.
  template <class F>
  bool StepUntil(F done, int frames = 2000) {
    // The flag is tested before each step and once more after the last, so a flag that already
    // holds costs no frame and one that turns true on the final frame still counts.
    for (int i = 0; i < frames && !done(); ++i) engine().Step(1);
    return done();
  }
  // A null reference counts as inactive, so a check for false also passes when the object is
  // absent.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};

TEST(UIPopupResult, SettlesAndSavesBeforeTheCountUp) {
  ResultScene s;
  const int coins = s.app().UserItem().coins, stars = s.app().UserItem().star;
  UIPopupResult* p = s.Open(ResultScene::Won());
  ASSERT_NE(p, nullptr);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(p->missingPaths.empty()) << p->missingPaths.front();
  EXPECT_EQ(p->savedCount, 1);
  EXPECT_FALSE(p->resultProcDone);
  EXPECT_EQ(s.app().UserItem().coins, coins + 1621);
  EXPECT_EQ(s.app().UserItem().star, stars + 3);
  // The scene deleted this key and the fallback is -1, so reading 0 proves that the popup wrote
  // it.
  EXPECT_EQ(SecureIntPrefs::GetInt(UIPopupResult::WINSINAROW, -1), 0);
  EXPECT_EQ(s.app().UserInfo().userRandomBox._clearCount, 1);
  // The first frame shows the first row and nothing counted yet.
  EXPECT_TRUE(p->RowObject("GetCoin")->activeSelf());
  EXPECT_EQ(p->RowLabel("GetCoin")->text(), "0");
  ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
  EXPECT_EQ(p->RowLabel("Time")->text(), "521");
  EXPECT_EQ(p->_mainCoin->text(), "1,621");
  EXPECT_EQ(p->_mainStar->text(), "3");
  EXPECT_TRUE(ResultScene::Active(p->next01));
}

// The card-collect and collection rows come from the table store and the player's looks.
TEST(UIPopupResult, CollectBonusesFromTheDesignTables) {
  ResultScene s;
  DataManager::Instance()->exportCardCollectList = {{1, 1, 40, ITEM_TYPE::COIN}};
  DataManager::exportCardCollectionList() = {{7, 25, 0, {}}};
  s.app().UserItem().ownCollection = {7};
  s.app().UserItem().frontOwnDeck = {1001};  // one look reaches the one step
  const int coins = s.app().UserItem().coins;
  UIPopupResult* p = s.Open(ResultScene::Won());
  // The tables outlive the test, so they are emptied before ASSERT_NE, which leaves the function
  // on failure. The checks below read values that the popup has already stored.
  DataManager::Instance()->exportCardCollectList.clear();
  DataManager::exportCardCollectionList().clear();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->s._deckBonusValue, 40);
  EXPECT_EQ(p->s._collectionBonusValue, 25);
  EXPECT_TRUE(p->s._deckBestEnable && p->s._collectionBestEnable);
  // Both bonuses come on top of the usual payout: 40 + 25 = 65.
  EXPECT_EQ(s.app().UserItem().coins, coins + 1621 + 65);
}

TEST(UIPopupResult, SkipShortensTalliesButNotTheFirstAppear) {
  ResultScene s;
  UIPopupResult* p = s.Open(ResultScene::Won());
  ASSERT_NE(p, nullptr);
  p->OnClick();
  s.engine().Step(1);
  EXPECT_EQ(p->RowLabel("GetCoin")->text(), "0") << "the first row still plays its appear";
  ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
  EXPECT_EQ(p->RowLabel("Streak")->text(), "100");
  EXPECT_EQ(p->_mainCoin->text(), "1,621");
}

TEST(UIPopupResult, SkippedCountUpIsQuickerThanAFullOne) {
  // Each run gets a fresh scene, so both counts start from the same state. The cap of 5,000 frames
  // ends the loop if the popup never finishes.
  auto framesTo = [](bool skip) {
    ResultScene s;
    UIPopupResult* p = s.Open(ResultScene::Won());
    if (skip) p->OnClick();
    int n = 0;
    while (!p->resultProcDone && n < 5000) s.engine().Step(1), ++n;
    return n;
  };
  EXPECT_LT(framesTo(true) * 3, framesTo(false));
}

TEST(UIPopupResult, LevelUpNotices) {
  struct Case {
    int startId;
    const char* key;       // the notice left, or null
    const char* absent;    // a notice that must not be left
    bool ceremony;
  };
  // Each win climbs exactly one row. From 3 to 4 stays in bronze and leaves GRADE_LEVEL, from 4 to
  // 5 must leave no GRADE_LEVEL, and from 5 to 6 enters silver, leaves GRADE and plays the
  // ceremony.
  for (const Case& c : {Case{3, UIPopupResult::GRADE_LEVEL, UIPopupResult::GRADE, false},
                        Case{4, nullptr, UIPopupResult::GRADE_LEVEL, false},
                        Case{5, UIPopupResult::GRADE, UIPopupResult::GRADE_LEVEL, true}}) {
    SCOPED_TRACE(c.startId);
    ResultScene s;
    s.app().UserGrade()._klondikeLevelId = c.startId;
    s.app().UserGrade()._klondikeExp = 50;
    UIPopupResult* p = s.Open(ResultScene::Won());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->existRemainderExp, 50);
    // Read before any frame has run, so these are the resting depths against which the ceremony's
    // shift of 20 and the later return are measured.
    const int plateDepth = p->expBg ? p->expBg->depth : 0, labelDepth = p->expLabel ? p->expLabel->depth : 0;
    if (c.ceremony) {
      EXPECT_FALSE(s.StepUntil([&] { return p->levelupDone; }, 900)) << "the ceremony waits for its OK";
      EXPECT_TRUE(ResultScene::Active(p->_tierUpTitleObj));
      // The experience plate lies under the ceremony's background while it is up.
      ASSERT_TRUE(p->expBg && p->expLabel);
      EXPECT_EQ(p->expBg->depth, plateDepth - 20);
      EXPECT_EQ(p->expLabel->depth, labelDepth - 20);
      p->OnClickTierupOk();
    }
    ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
    ASSERT_TRUE(p->expBg && p->expLabel);
    EXPECT_EQ(p->expBg->depth, plateDepth);
    EXPECT_EQ(p->expLabel->depth, labelDepth);
    if (c.key) {
      EXPECT_EQ(SecureIntPrefs::GetInt(c.key, -1), 0);
    }
    EXPECT_FALSE(SecureIntPrefs::HasKey(c.absent));
    EXPECT_EQ(p->currSaveGradeId, c.startId + 1);
  }
}

TEST(UIPopupResult, FinishedFarmClosesFromTheFirstExit) {
  ResultScene s;
  FarmManager::Instance()->SetLastBuildID(kFarmLastChainQuest);
  FarmManager::Instance()->LoadFarmMap();
  const int coins = s.app().UserItem().coins;
  UIPopupResult* p = s.Open(ResultScene::Won());
  ASSERT_NE(p, nullptr);
  // With the last quest of the chain built, the win pays no coins and the coin counter stays
  // hidden.
  EXPECT_EQ(s.app().UserItem().coins, coins);
  EXPECT_FALSE(ResultScene::Active(p->_mainCoinTr));
  ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
  s.engine().Step(30);  // the button's appear
  p->OnClickNext01();
  s.engine().Step(30);
  EXPECT_TRUE(s.answers.empty()) << "the close waits a second";
  s.engine().Step(40);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Ok"});
}

TEST(UIPopupResult, ConstructionPanelAndStarDoubling) {
  ResultScene s;
  auto reports = std::make_shared<platform::FakeAnalytics>();
  FirebaseAnalyticsManager::Instance()->SetAnalytics(reports);
  // Starting from zero makes the payout the whole balance, so the doubled amount can be checked
  // exactly and quest 15 stays uncovered.
  s.app().UserItem().coins = 0;
  UIPopupResult* p = s.Open(ResultScene::Won());
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
  s.engine().Step(30);
  p->OnClickNext01();
  ASSERT_TRUE(s.StepUntil([&] { return p->missionProcDone; }));
  EXPECT_TRUE(ResultScene::Active(p->_missionObj));
  EXPECT_NEAR(p->_missionObj->transform().localPosition().x, 0.0f, 0.01f);
  EXPECT_FALSE(ResultScene::Active(p->missionCheck)) << "1,621 of 3,100 does not cover it";
  ASSERT_TRUE(p->missionTitle);
  EXPECT_EQ(p->missionTitle->text(), DataManager::Instance()->GetFarmText("title_15").value_or("?"));
  EXPECT_GE(p->coinFlights, 8) << "a coin flies every 0.067 s of the second for a total of 1,000 or more";
  EXPECT_TRUE(ResultScene::Active(p->coinDouble));
  s.engine().Step(30);
  EXPECT_TRUE(ResultScene::Active(p->next02));

  // Exactly the price in stars doubles and leaves none.
  s.app().UserItem().star = UIPopupResultCoinDouble::Price();
  p->OnClickDouble();
  s.engine().Step(2);
  auto* box = dynamic_cast<UIPopupResultCoinDouble*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr);
  box->OnClickStar();
  s.engine().Step(2);
  EXPECT_EQ(s.app().UserItem().star, 0);
  EXPECT_EQ(s.app().UserItem().coins, 2 * 1621);
  EXPECT_TRUE(p->isDoubleCoin);
  EXPECT_FALSE(p->isAdDoubleCoin);
  // One save came from settling the deal, the second from the doubling.
  EXPECT_EQ(p->savedCount, 2);
  EXPECT_FALSE(ResultScene::Active(p->coinDouble));
  ASSERT_TRUE(s.StepUntil([&] { return ResultScene::Active(p->next02); }));
  s.engine().Step(30);
  p->OnClickNext02();
  // "game_end" reports the doubled coins, the stars, and no ad.
  const platform::FakeAnalytics::Event* end = nullptr;
  // There is no break, so the last "game_end" is the one examined.
  for (const auto& e : reports->events)
    if (e.name == "game_end") end = &e;
  ASSERT_NE(end, nullptr);
  auto param = [&](const char* key) {
    for (const auto& [k, v] : end->params)
      if (k == key) return v.dump();
    return std::string("missing");
  };
  EXPECT_EQ(param("get_coin"), "3242");
  // This is the deal's three stars, not the balance, which the doubling has just brought to 0.
  EXPECT_EQ(param("get_star"), "3");
  EXPECT_EQ(param("Ad_pointdouble"), "0");
  EXPECT_TRUE(p->isPopupClose);
}

TEST(UIPopupResult, OneStarShortOffersTheShop) {
  ResultScene s;
  UIPopupResult* p = s.Open(ResultScene::Won());
  ASSERT_NE(p, nullptr);
  // Set after Open, because settling adds the deal's three stars to the balance.
  s.app().UserItem().star = UIPopupResultCoinDouble::Price() - 1;
  const int coins = s.app().UserItem().coins;
  p->OnClickDouble();
  s.engine().Step(2);
  auto* box = dynamic_cast<UIPopupResultCoinDouble*>(UIPopupBase::CurrentPopup());
  ASSERT_NE(box, nullptr);
  const int before = UIPopupBase::PopupCount();
  box->OnClickStar();
  s.engine().Step(2);
  EXPECT_EQ(UIPopupBase::PopupCount(), before + 1) << "the lack-of-stars box opens over the doubling";
  EXPECT_EQ(s.app().UserItem().coins, coins);
  EXPECT_FALSE(p->isDoubleCoin);
}

TEST(UIPopupResult, TutorialPaysTheScoreWithoutGaugeOrDoubling) {
  ResultScene s;
  // An ordinary win on a finished farm pays nothing. The tutorial flag still pays the score of
  // 500, with no time or streak bonus on top.
  FarmManager::Instance()->SetLastBuildID(kFarmLastChainQuest);
  FarmManager::Instance()->LoadFarmMap();
  const int coins = s.app().UserItem().coins;
  UIPopupResult* p = s.Open(ResultScene::Won(500), true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(s.app().UserItem().coins, coins + 500);
  EXPECT_EQ(p->getExp, 0);
  EXPECT_EQ(s.app().UserInfo().userRandomBox._clearCount, 1);
  ASSERT_TRUE(s.StepUntil([&] { return p->resultProcDone; }));
  EXPECT_FALSE(ResultScene::Active(p->_gaugePoint) && p->_gaugePoint->transform().Find("pointBg")->gameObject()->activeSelf());
  EXPECT_FALSE(ResultScene::Active(p->coinDouble));
  EXPECT_FALSE(ResultScene::Active(p->eventCoinDouble));
}

TEST(UIPopupResult, ABrokenTemplateStillSettlesAndEndsTheDeal) {
  ResultScene s;
  const int coins = s.app().UserItem().coins;
  // A bare object with none of the template's children, so the popup's lookups fail. It bypasses
  // the scene's Open, so the callback that records the answer is set by hand.
  auto* go = engine::GameObject::Create("ui_popup_result");
  auto* p = go->AddComponent<UIPopupResult>();
  UIPopupBase::Push(go);
  p->onPopupMessage = [&](UIPopupBase* closed) {
    s.answers.push_back("Ok");
    UIPopupBase::Pop(closed);
  };
  p->Init(ResultScene::Won(), false, false);
  EXPECT_FALSE(p->missingPaths.empty());
  EXPECT_EQ(p->savedCount, 1);
  // No button is pressed here: the popup has to answer by itself within these frames.
  s.engine().Step(30);
  EXPECT_EQ(s.app().UserItem().coins, coins + 1621);
  EXPECT_EQ(s.answers, std::vector<std::string>{"Ok"});
}

}  // namespace
