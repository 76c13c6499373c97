/*
 * Checks DataManager's rules for card and table looks: which are listed, what bonuses collecting
 * gives, how tables tint the UI and shift margins, and when a look is unlocked, announced or
 * affordable. Tests put rows straight into DataManager's tables and set fields on a player record.
 * DataManager finds that player through UserItemData::Services().rootRecord, which the fixture
 * redirects to its own object and later restores. The rules read rows and records at each call, so
 * a test can change them between two questions without reloading.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "foundation/data_manager.h"
#include "foundation/date_time.h"
#include "foundation/secure_int_prefs.h"
#include "foundation/user_info_data.h"
#include "support/test_engine.h"
#include "test_settings.h"

using namespace cardstead;
using testing_support::TestEngine;

namespace {

// Builds a usable row costing 100 stars with no unlock condition, so a test names only what it
// varies. use has to be set, because a row without it is left out of the ordinary lists.
ExportCardProperty Card(int id, CARD_PRICE_KIND pk = CARD_PRICE_KIND::STAR, CARD_UNLOCK_KIND uk = CARD_UNLOCK_KIND::NONE,
                        int v = 0, int price = 100) {
  ExportCardProperty r;
  r.id = id;
  r.pricekind = pk;
  r.unlockkind = uk;
  r.unlockvalue = v;
  r.price = price;
  r.use = true;
  return r;
}

ExportTableProperty Table(int id, int sort = 0) {
  ExportTableProperty r;
  r.id = id;
  r.sort = sort;
  r.use = true;
  return r;
}

// The tables in memory and the player the wallet's root answers, reset for each test.
class LookCatalogueTest : public ::testing::Test {
 protected:
  // The caches are cleared before Instance() is asked for, and the loaded tables are emptied after
  // it, so a test sees only the rows it adds.
  void SetUp() override {
    UseFixtureSettings();
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
    // Kept so that TearDown can put it back. The replacement captures this fixture and would
    // dangle once the test object is gone.
    keep = UserItemData::Services().rootRecord;
    UserItemData::Services().rootRecord = [this] { return &player; };
    data->exportCardProperty.clear();
    data->exportTableProperty.clear();
    data->exportCardCollectList.clear();
    data->exportAchieveMainList.clear();
    // The collection list is static on DataManager, so it is reached through the class and not
    // through data.
    DataManager::exportCardCollectionList().clear();
  }
  void TearDown() override {
    UserItemData::Services().rootRecord = keep;
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
    GameSettings::SetCurrent({});
  }
  // Reduces rows to their ids in list order. A missing result turns into an empty list here, so
  // the test of an unknown kind asks has_value() directly.
  std::vector<int> Ids(const std::optional<std::vector<ExportCardProperty>>& rows) {
    std::vector<int> out;
    for (const auto& r : rows.value_or(std::vector<ExportCardProperty>{})) out.push_back(r.id);
    return out;
  }

  // Declared first and therefore destroyed last, after the player. data is a borrowed pointer that
  // the fixture never deletes.
  TestEngine engine;
  DataManager* data = nullptr;
  UserInfoData player;
  std::function<UserInfoData*()> keep;
};

// FRONT is below 2000, BACK above it, ALL keeps owned looks that left; a future sdate hides a
// look until it comes, one that is not a date does not.
TEST_F(LookCatalogueTest, ListsSplitAt2000AndKeepOwnedLooksOnlyInAll) {
  auto hidden = Card(1002);
  hidden.use = false;
  auto future = Card(1003);
  future.sdate = "2999-01-01 00:00:00";
  auto garbled = Card(1004);
  garbled.sdate = "next spring";
  auto sorted = Card(1005);
  sorted.sort = 9;
  data->exportCardProperty = {Card(1001), hidden, future, garbled, sorted, Card(2000), Card(2001)};
  player.item.frontOwnDeck = {1002};
  player.item.backOwnDeck = {2000};

  // 1002 is switched off and 1003 lies in the future. Owning 1002 does not bring it back into this
  // list.
  EXPECT_EQ(Ids(data->GetCardPropertyData(CARD_DATA_KIND::FRONT, false)), (std::vector<int>{1001, 1004, 1005}));
  EXPECT_EQ(Ids(data->GetCardPropertyData(CARD_DATA_KIND::BACK, false)), (std::vector<int>{2001}));
  // The highest sort comes first, so 1005 with sort 9 leads; the rest tie at the same sort and run
  // from high id to low. 1002 is back because it is owned, while 1003 is still hidden.
  EXPECT_EQ(Ids(data->GetCardPropertyData(CARD_DATA_KIND::ALL, true)), (std::vector<int>{1005, 2001, 2000, 1004, 1002, 1001}));
  // An unknown kind gives no list at all, which callers can tell apart from an empty one.
  EXPECT_FALSE(data->GetCardPropertyData(static_cast<CARD_DATA_KIND>(7), false).has_value());
  // Six of the seven rows, as many as the ALL list above holds.
  EXPECT_EQ(data->GetAllCardCount(), 6);

  // Tables 2 and 3 tie at sort 5, so the higher id goes first, and table 1 with sort 1 comes last.
  data->exportTableProperty = {Table(1, 1), Table(2, 5), Table(3, 5)};
  std::vector<int> tables;
  for (const auto& r : data->GetTablePropertyData(true)) tables.push_back(r.id);
  EXPECT_EQ(tables, (std::vector<int>{3, 2, 1}));
}

TEST_F(LookCatalogueTest, CollectBonusStepsByOwnedCount) {
  struct Case {
    std::vector<int> counts;
    int owned, current, next;
  };
  // Row i needs counts[i] looks and pays (i + 1) * 10. With counts 1, 5, 10, owning 2 gives 10 now
  // and 20 next, since 5 is not reached. Owning 4, more than there are rows, expects the last
  // row's 30 for both.
  for (const Case& c : {Case{{1, 2, 3}, 0, 0, 10}, Case{{1, 2, 3}, 2, 20, 30}, Case{{1, 2, 3}, 3, 30, 30},
                        Case{{1, 5, 10}, 4, 30, 30}, Case{{1, 5, 10}, 2, 10, 20}}) {
    data->exportCardCollectList.clear();
    for (size_t i = 0; i < c.counts.size(); ++i)
      data->exportCardCollectList.push_back({static_cast<int>(i + 1), c.counts[i], static_cast<int>(i + 1) * 10});
    player.item.frontOwnDeck.clear();
    // No card rows exist in this test, so the ids are arbitrary and only their number matters.
    for (int i = 0; i < c.owned; ++i) player.item.frontOwnDeck.push_back(1100 + i);
    const CardCollectBonus b = data->GetCurrentCollectBonus();
    EXPECT_EQ(b.currentBonus, c.current) << c.owned;
    EXPECT_EQ(b.nextBonus, c.next) << c.owned;
  }
}

// A 0 member is stripped at load so {1001, 0, 2001} completes with two looks; a sole candidate is
// answered by both draws.
TEST_F(LookCatalogueTest, CollectionsStripZeroAndRecommendTheOnlyCandidate) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "JsonData");
  std::ofstream(dir.path() / "JsonData" / "ExportCardCollection.json")
      << R"([{"id": 1, "bonus": 50, "sort": 1, "card": [1001, 0, 2001]}, {"id": 2, "bonus": 70, "card": [1001, 5]}])";
  engine::Resources resources({dir.path()});
  // Text cached from the shipped tables has to go first, then UnloadData() drops the rows, and
  // only then does LoadData() read the temporary directory.
  ResourceHelper::ClearCache();
  data->UnloadData();
  data->LoadData();
  ASSERT_EQ(DataManager::exportCardCollectionList().size(), 2u);
  EXPECT_EQ(DataManager::exportCardCollectionList()[0].card, (std::vector<int>{1001, 2001}));

  player.item.AddCardDeckOwnID(1001, false);
  player.item.AddCardDeckOwnID(2001, false);
  EXPECT_TRUE(player.item.IsCardCollectionOwn(1));
  // Only collection 1 pays. Collection 2 needs looks 1001 and 5, and 5 is not owned.
  EXPECT_EQ(data->GetCardCollectionBonus(), 50);
  // The draw is random, so many seeds are tried to show that the completed collection 1 is never
  // picked.
  for (uint32_t seed = 1; seed < 30; ++seed) {
    engine::Random::InitState(seed);
    ExportCardCollection* rec = data->GetRecCardCollection();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->id, 2);
    // Asks for a collection containing look 5, which only collection 2 has.
    ExportCardCollection* by = data->GetRecCardCollection(5);
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->id, 2);
  }
  // One of its two members, 1001, is owned.
  EXPECT_EQ(DataManager::exportCardCollectionList()[1].getCount, 1);
  EXPECT_EQ(data->GetRecCardCollection(2001), nullptr) << "its only collection is complete";
}

TEST_F(LookCatalogueTest, TableColoursAndDecorationOffsets) {
  auto t = Table(5);
  t.color = "0.5,0.25,0.125,1";
  auto short_color = Table(6);
  short_color.color = "0.5,0.5";
  data->exportTableProperty = {t, short_color};
  player.item.currentTable = 5;
  const engine::Color passed{0.2f, 0.2f, 0.2f, 1};
  // The expected channels lie 0.078 above the current table's own: 0.5 becomes 0.578 and 0.125
  // becomes 0.203. Kind 60 below gives full red, and kind 3 hands the passed colour back.
  const engine::Color c17 = data->GetTableUIColor(passed, 17);
  EXPECT_NEAR(c17.r, 0.578f, 1e-5);
  EXPECT_NEAR(c17.b, 0.203f, 1e-5);
  EXPECT_EQ(data->GetTableUIColor(passed, 60).r, 1.0f);
  EXPECT_EQ(data->GetTableUIColor(passed, 3).r, 0.2f);
  EXPECT_EQ(data->GetTableColor(6).g, 1.0f) << "fewer than four numbers is white";
  // An effect id without a name of its own falls back to the default.
  EXPECT_EQ(data->GetEffectName(99), "TouchEffect");

  bool notch = true;
  // The callback refers to a local variable, so flipping notch changes later answers, and the
  // callback must be removed before the test returns.
  data->notchedScreen = [&notch] { return notch; };
  // Table 61 moves by -170 with a banner and a notch, by -70 once the banner is gone, and by 0
  // without either, so the banner accounts for -100 and the notch for -70. Table 60 gets only the
  // -100 in the same state.
  EXPECT_EQ(data->TableMarginOffsets(60, false).first, -100);
  EXPECT_EQ(data->TableMarginOffsets(61, false).first, -170);
  EXPECT_EQ(data->TableMarginOffsets(106, false), (std::pair<float, float>{70, -20}));
  player.item.hasNoBanner = true;
  EXPECT_EQ(data->TableMarginOffsets(61, false).first, -70);
  notch = false;
  EXPECT_EQ(data->TableMarginOffsets(61, false).first, 0);
  EXPECT_EQ(data->TableMarginOffsets(61, true), (std::pair<float, float>{0, 0}));
  data->notchedScreen = nullptr;
}

// Each row: a look, the records that decide it, and whether it is unlocked with which progress.
TEST_F(LookCatalogueTest, UnlockRulesReadTheRecordsAtEachCall) {
  using PK = CARD_PRICE_KIND;
  using UK = CARD_UNLOCK_KIND;
  data->exportCardProperty = {Card(1010, PK::STAR, UK::OWN_FRONT, 10), Card(1011, PK::SEASONEVENT, UK::NONE, 0, 0),
                              Card(1012, PK::SEASONEVENT, UK::OWN_FRONT, 99, 300), Card(1013, PK::MOON, UK::NONE),
                              Card(1014, PK::STAR, UK::CHALLENGE_TOP_RANK, 100), Card(1015, PK::STAR, UK::USE_HINT, 50),
                              Card(1016, PK::STAR, UK::WINSINAROW, 5), Card(1017, PK::PASS, UK::NONE, 0, 0),
                              Card(1018, PK::STAR, UK::STAGE_CHALLENGE_WIN, 3), Card(1019, static_cast<PK>(40), UK::NONE)};
  // Owns n fronts whose ids match no row above, so only the count can affect an unlock.
  auto own_fronts = [&](int n) {
    player.item.frontOwnDeck.clear();
    for (int i = 0; i < n; ++i) player.item.frontOwnDeck.push_back(1500 + i);
  };
  struct Case {
    int owned;
    bool unlocked;
    const char* progress;
  };
  // One below the target, exactly on it, and past it, where the shown progress is capped at 10.
  for (const Case& c : {Case{9, false, "(9/10)"}, Case{10, true, "(10/10)"}, Case{12, true, "(10/10)"}}) {
    own_fronts(c.owned);
    EXPECT_EQ(data->IsCardUnlock(1010), c.unlocked) << c.owned;
    EXPECT_EQ(data->CurrentCardUnlockCountText(1010), c.progress) << c.owned;
  }
  // For a season event look the price decides: 1011 costs 0 and stays locked, while 1012 costs 300
  // and is open although its 99 fronts are not owned.
  EXPECT_FALSE(data->IsCardUnlock(1011));
  EXPECT_TRUE(data->IsCardUnlock(1012));
  EXPECT_EQ(data->CurrentCardUnlockCountText(1012), "(0/1)");
  EXPECT_TRUE(data->IsCardUnlock(1013));
  EXPECT_EQ(data->CurrentCardUnlockCountText(1013), "-");
  EXPECT_FALSE(data->IsCardUnlock(1017)) << "a pass look without a price";
  EXPECT_TRUE(data->IsCardUnlock(1019)) << "an unknown price kind falls to the unlock kind";
  EXPECT_FALSE(data->IsCardUnlock(4242));
  EXPECT_EQ(data->CurrentCardUnlockCountText(4242), "-");

  // A lower rank is better, so 57 is inside the top 100 and 150 is not. Rank 0 must not count as
  // the best one.
  for (auto [rank, unlocked] : {std::pair{0, false}, {57, true}, {150, false}}) {
    player.userChallenge.topRanking = rank;
    EXPECT_EQ(data->IsCardUnlock(1014), unlocked) << rank;
  }
  // The record holds 3 of the 50 needed. Owning 1015 makes its progress text read full, but the
  // unlock check still answers from the record.
  player.achieve.completeData[18].val = 3;
  player.item.frontOwnDeck = {1015};
  EXPECT_EQ(data->CurrentCardUnlockCountText(1015), "(50/50)");
  EXPECT_FALSE(data->IsCardUnlock(1015));

  // The best of the three streaks counts. Only 7 reaches the target of 5, and the text caps it
  // there.
  player.playData.k_bestWinningStreak = 2;
  player.playData.s_bestWinningStreak = 7;
  player.playData.f_bestWinningStreak = 4;
  EXPECT_TRUE(data->IsCardUnlock(1016));
  EXPECT_EQ(data->CurrentCardUnlockCountText(1016), "(5/5)");

  EXPECT_FALSE(data->IsCardUnlock(1018)) << "no achievement row of that type";
  EXPECT_EQ(data->CurrentCardUnlockCountText(1018), "-");
  // The look finds its progress through the achievement row of this type, whose aid is the key
  // into completeData. Any aid works as long as both places use the same one.
  ExportAchieveMain week;
  week.aid = 77;
  week.atype = ACHIEVE_TYPE::WIN_CHALLENGE_WEEK;
  data->exportAchieveMainList = {week};
  player.achieve.completeData[77].val = 4;
  EXPECT_TRUE(data->IsCardUnlock(1018));
  EXPECT_EQ(data->CurrentCardUnlockCountText(1018), "(3/3)");
}

// The notice list skips event looks silently at the first tutorial's end; the purchase marks stay
// pending, and RefreshUnlockCard says so on every call, until confirmed.
TEST_F(LookCatalogueTest, NoticeListAndPurchaseMarks) {
  using PK = CARD_PRICE_KIND;
  data->exportCardProperty = {Card(1031, PK::SEASONEVENT, CARD_UNLOCK_KIND::NONE, 0, 300), Card(1032, PK::STAR)};
  // These marks are kept in prefs, which SetUp does not clear, so values left from an earlier run
  // could hide a notice.
  for (int id : {1031, 1032}) {
    SecureIntPrefs::DeleteKey("unlockcard" + std::to_string(id));
    SecureIntPrefs::DeleteKey("purchasecard" + std::to_string(id));
  }
  player.tutorial.startFlow = START_FLOW_STEP::FIRST_TUTORIAL_END;
  EXPECT_EQ(data->CanPurchaseUnlockItem(), (std::vector<UnlockItemInfo>{{true, 1032}}));
  // The event look was left out of the list but still marked, so it will not be announced later.
  // The default of -1 shows that a value was really stored.
  EXPECT_EQ(SecureIntPrefs::GetInt("unlockcard1031", -1), 1);
  data->ConfirmUnlockItem(1032);
  EXPECT_TRUE(data->CanPurchaseUnlockItem().empty());

  // Confirming the notice for 1032 above did not settle its purchase mark; the two are confirmed
  // separately.
  EXPECT_TRUE(data->RefreshUnlockCard(CARD_DATA_KIND::ALL));
  EXPECT_TRUE(data->RefreshUnlockCard(CARD_DATA_KIND::ALL));
  EXPECT_TRUE(DataManager::IsUnlockCard(1032));
  DataManager::ConfirmUnlockCard(1031);
  DataManager::ConfirmUnlockCard(1032);
  EXPECT_FALSE(data->RefreshUnlockCard(CARD_DATA_KIND::ALL));
  // 100 stars exactly cover the price of 1032, and 99 do not. The event look 1031 does not make
  // the answer true.
  player.item.star = 100;
  EXPECT_TRUE(data->CanPurchaseCard(CARD_DATA_KIND::FRONT));
  player.item.star = 99;
  EXPECT_FALSE(data->CanPurchaseCard(CARD_DATA_KIND::FRONT));
}

}  // namespace

// A special mission's look names its chain by title; a chain no table holds names nothing.
TEST_F(LookCatalogueTest, ASpecialMissionLookNamesItsChainsTitle) {
  data->exportCardProperty = {Card(1020, CARD_PRICE_KIND::EVENTMISSION, CARD_UNLOCK_KIND::EVENTMISSION, 3),
                              Card(1021, CARD_PRICE_KIND::EVENTMISSION, CARD_UNLOCK_KIND::EVENTMISSION, 99)};
  // id and gid differ on purpose: the look's unlock value 3 matches the id, while the title key
  // "title2" is built from the gid. The title is repeated 12 times so that any language finds it.
  ExportPetMissionMain chain;
  chain.id = 3;
  chain.gid = 2;
  data->exportPetMissionMainList = {chain};
  data->exportPetMissionTextDic["title2"] = {"title2", std::vector<std::string>(12, "The Lost Chick")};
  const std::string named = data->GetCardUnlockDesc(1020), unnamed = data->GetCardUnlockDesc(1021);
  EXPECT_NE(named.find("The Lost Chick"), std::string::npos) << named;
  EXPECT_EQ(named.find('3'), std::string::npos) << "not the row's number: " << named;
  // Without a chain the description must show neither the raw number nor an unfilled placeholder.
  EXPECT_EQ(unnamed.find("99"), std::string::npos) << unnamed;
  EXPECT_EQ(unnamed.find("{0}"), std::string::npos) << unnamed;
}
