/*
 * Drives the data manager from its first access, which loads settings and tables, through lookups,
 * unloading and reloading. One test reads the shipped tables; the others write small JSON tables
 * into a temporary folder and put a resource root over it before they load. Resource caches,
 * tables and settings are static, so the fixture clears them around each test. The later tests
 * follow table rows into derived values: event names, new-card markers, step counts and collection
 * bonuses.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "foundation/data_manager.h"
#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"
#include "support/test_engine.h"
#include "test_settings.h"

using namespace cardstead;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Creates the folders first because an ofstream does not make them. Binary mode keeps the bytes as
// given on every platform.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    engine->scenes().LoadNow(0);
  }
  // Clears what SetUp clears and also drops the settings, so that a crypt key set by one test does
  // not reach the next.
  void TearDown() override {
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
    GameSettings::SetCurrent({});
  }
  TestEngine engine;
};

TEST_F(DataManagerTest, FirstAccessLoadsTheShippedTablesOnceInOrder) {
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsLoadedData);
  // The loaders run in their fixed order; the deal-odds tables come with loader 13.
  const std::vector<std::string> shipped = {
      "ExportIAB", "ExportShopItem", "ExportShopPackage", "ExportShopText", "ExportUserLevel", "ExportGameText",
      "ExportBgmList", "ExportFarmText", "ExportNpcChat", "ExportFarmObject", "ExportFarmStep", "ExportFarmSkin",
      "ExportFarmReward", "ExportFarmPets", "ExportCollectFarm", "ExportCollectObject",
      "ExportScenarioName", "ExportScenarioScript", "ExportAchieveMain", "ExportAchieveReward", "ExportAchieveLevel",
      "ExportAchieveText", "ExportPetMissionMain", "ExportPetMissionData", "ExportPetMissionText",
      "ExportChallengeMission", "ExportChallengeMissionText", "ExportDailyMission", "ExportDailyMissionText",
      "ExportDailyMissionProperty", "ExportZooMissionData", "ExportZooAnimal", "ExportZooMissionText", "ExportLuckyBonus",
      "ExportCardProperty", "ExportCardText", "ExportCardSet", "ExportCardCollect", "ExportCardCollection",
      "ExportCardCollectionText", "ExportTableProperty", "ExportTableText", "ExportTableCollect",
      "ExportChallengeShopItemProperty", "ExportChallengeShopItemText", "ExportGameOddsKlondikeMaster",
      "ExportGameOddsKlondikeHard", "ExportGameOddsKlondikeEasy",
      "ExportGameOddsSpider5SetHard", "ExportGameOddsSpider5SetEasy", "ExportGameOddsSpider6SetHard",
      "ExportGameOddsSpider6SetEasy", "ExportGameOddsPyramidMaster", "ExportGameOddsPyramidHard",
      "ExportGameOddsPyramidEasy", "ExportGameOddsFreecellHard", "ExportGameOddsFreecellEasy",
      "ExportDeliveryReward", "ExportWinBox"};
  EXPECT_EQ(data->ReadTableNames(), shipped);

  data->LoadData();  // loaded already: reads nothing
  // A second read would have added its names to the list, so an unchanged size shows that nothing
  // was loaded.
  EXPECT_EQ(data->ReadTableNames().size(), shipped.size());

  // Lookups over the shipped common tables, and texts in two languages.
  const ExportShopItem* starter = data->GetShopItemById(101);
  ASSERT_NE(starter, nullptr);
  ASSERT_NE(data->GetIABById(starter->iabid), nullptr);
  // The link is followed both ways: from the shop item to its IAB row by iabid, and from that
  // iabid back to the same item.
  EXPECT_EQ(data->GetShopItemByIabId(starter->iabid), starter);
  EXPECT_EQ(data->GetShopPackageList(101).size(), 4u);
  EXPECT_TRUE(data->GetShopPackageList(999).empty());
  EXPECT_EQ(data->GetShopText("title_101", static_cast<int>(AppLanguage::ENG)), std::optional<std::string>("Starter Pack"));
  EXPECT_EQ(data->GetShopText("title_101", static_cast<int>(AppLanguage::GER)), std::optional<std::string>("Starterpaket"));
  EXPECT_EQ(data->GetShopText("no_such_text"), std::nullopt);
  ASSERT_FALSE(data->exportUserLevelList.empty());
  EXPECT_EQ(data->exportUserLevelList.front().id, 1);

  // GetGameText without a language number uses the one set on the shared text dictionary, so the
  // same id gives other text after each switch. The language is set back to English after the
  // Korean check.
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  EXPECT_EQ(data->GetGameText("klondike"), std::optional<std::string>("Klondike"));
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::KOR));
  EXPECT_EQ(data->GetGameText("klondike"), std::optional<std::string>("클론다이크"));
  EXPECT_EQ(data->GetGameText("no_such_text"), std::nullopt);
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  EXPECT_FALSE(data->GetBgmList().empty());

  // Unloading empties the tables and lowers the loaded flag. Without that the LoadData call below
  // would return without reading.
  data->UnloadData();
  EXPECT_FALSE(data->IsLoadedData);
  EXPECT_TRUE(data->exportShopItemList.empty());
  EXPECT_EQ(data->GetGameText("klondike"), std::nullopt);
  data->LoadData();
  EXPECT_TRUE(data->IsLoadedData);
  EXPECT_NE(data->GetShopItemById(101), nullptr);
}

// A resource root of its own: present odds tables, a broken table, a two-language text table.
TEST_F(DataManagerTest, OddsRowsBrokenTablesAndSettingsFromTheResources) {
  TempDir dir;
  const auto json = dir.path() / "JsonData";
  // The second row leaves out dv on purpose, to show the default of 2 further down.
  Write(json / "ExportGameOddsKlondikeEasy.json", R"([{"no": 17, "wr": 80, "dv": 3}, {"no": 18, "wr": 55}])");
  Write(json / "ExportGameOddsPyramidMaster.json", R"([{"no": 5, "wr": 10, "dv": 1}])");
  Write(json / "ExportGameOddsSpider5SetHard.json", "");  // empty: no table
  Write(json / "ExportBgmList.json", R"([{"id": 1, "title": "x"}, )");  // not JSON
  Write(json / "ExportShopItem.json", R"([{"id": "not a number"}])");     // JSON of the wrong shape
  Write(json / "ExportGameText.json", R"([{"id": "hello", "text": ["안녕", "Hello"]}])");
  // One table of some feature loaders, to see the loaders' order.
  for (const char* name : {"ExportAlbumConfig", "ExportFarmText", "ExportWinBox", "ExportZooAnimal", "ExportDeliveryReward",
                           "ExportCardSet", "ExportPassStep", "ExportAttendReward"})
    Write(json / (std::string(name) + ".json"), "[]");
  Write(dir.path() / "Settings" / "GameSettings.json",
        R"({"CryptDataKey": "0123456789abcdef", "IntPrefsCheckKeys": ["k"]})");
  // The root has to stand before the first Instance call, since that call does the loading.
  // Declared after dir, it is also destroyed before the folder is.
  engine::Resources resources({dir.path()});

  // The capture starts ahead of the first access because the errors for the broken tables are
  // logged during that load.
  LogCapture log;
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(GameSettings::Current().CryptDataKey, "0123456789abcdef");

  // The common, text and music loaders, then each feature loader in turn.
  const std::vector<std::string> read = {
      "ExportShopItem", "ExportGameText", "ExportBgmList", "ExportFarmText", "ExportZooAnimal", "ExportAttendReward",
      "ExportCardSet", "ExportGameOddsKlondikeEasy", "ExportGameOddsSpider5SetHard", "ExportGameOddsPyramidMaster",
      "ExportDeliveryReward", "ExportPassStep", "ExportWinBox", "ExportAlbumConfig"};
  // A name is listed once its file is found, whether or not its content can be used: the broken
  // shop and music tables and the empty Spider table are here, while tables without a file are
  // not.
  EXPECT_EQ(data->ReadTableNames(), read);

  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ExportBgmList"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ExportShopItem"), 1);
  EXPECT_TRUE(data->GetBgmList().empty());
  EXPECT_TRUE(data->exportShopItemList.empty());
  EXPECT_TRUE(data->exportIABList.empty()) << "a missing table reads as empty";

  EXPECT_EQ(data->GetGameText("hello", 0), std::optional<std::string>("안녕"));
  EXPECT_EQ(data->GetGameText("hello", 1), std::optional<std::string>("Hello"));
  // The row has two texts, at 0 and 1, so language 2 gives no value instead of reading past the
  // end.
  EXPECT_EQ(data->GetGameText("hello", 2), std::nullopt) << "a row shorter than the language number";

  const auto& easy = data->klondikeNoOdds.easyGameOddsList;
  ASSERT_TRUE(easy);
  ASSERT_EQ(easy->size(), 2u);
  EXPECT_EQ((*easy)[0].gameNo, 17);
  EXPECT_EQ((*easy)[0].winRate, 80);
  EXPECT_EQ((*easy)[0].division, 3);
  EXPECT_EQ((*easy)[1].division, 2) << "a missing key keeps the default";
  // Odds lists are optional, so a table with no file and one with an empty file both give no list.
  // Ordinary tables such as exportIABList become an empty list instead.
  EXPECT_FALSE(data->klondikeNoOdds.hardGameOddsList);
  EXPECT_FALSE(data->spider5SetNoOdds.hardGameOddsList);
  ASSERT_TRUE(data->pyramidNoOdds.masterGameOddsList);
  EXPECT_EQ(data->pyramidNoOdds.masterGameOddsList->front().gameNo, 5);
  EXPECT_EQ(data->pyramidNoOdds.gameMode, GAME_MODE::PYRAMID);

  EXPECT_FALSE(DataManager::LoadJsonDataList<ExportGameOdds>("ExportGameOddsFreecellHard"));
  // Calling the loader directly reads the table again, independent of the loaded flag that stops
  // LoadData.
  auto again = DataManager::LoadJsonDataList<ExportGameOdds>("ExportGameOddsKlondikeEasy");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->size(), 2u);
}

TEST_F(DataManagerTest, DesignTablesFeedTheEventNamesAndTheNewMarkers) {
  TempDir dir;
  const auto json = dir.path() / "JsonData";
  Write(json / "ExportGameText.json", R"([{"id": "unlock_autumn_leaves", "text": ["{0} 단풍", "{0} leaves"]}])");
  Write(json / "ExportCardProperty.json", R"([{"id": 1500, "newcard": 1, "use": true}, {"id": 1501}])");
  Write(json / "ExportCardText.json", R"([{"id": 1500, "name": ["가을", "Autumn"], "info": ["", ""]}])");
  Write(json / "ExportTableText.json", R"([{"id": 5, "name": ["숲", "Forest"], "info": ["", ""]}])");
  Write(json / "ExportCardCollection.json", R"([{"id": 1, "card": [1500, 0, 3]}])");
  Write(json / "ExportPassConfig.json", R"([{"id": 3, "gid": 2, "start_date": "2024-03-01T00:00:00", "mission_max": 4}])");
  Write(json / "ExportPassStep.json", R"([{"gid": 2, "step": 1, "point": 50, "reward": [21, 9], "reward_val": [3, 1007]}])");
  Write(json / "ExportFarmObject.json", R"([{"oid": 4, "skin": true}])");
  Write(json / "ExportFarmStep.json", R"([{"id": 1, "oid": 4, "step": 1}, {"id": 2, "oid": 9}, {"id": 3, "oid": 4, "step": 2}])");
  Write(json / "ExportCollectObject.json", R"([{"cid": 1, "cate": 1, "tid": 41}, {"cid": 1, "cate": 1, "tid": 42}, {"cid": 2, "cate": 2, "tid": 90}])");
  Write(json / "ExportAchieveMain.json", R"([{"aid": 5, "tid": 1, "atype": 15, "category": 2}])");
  Write(json / "ExportAchieveLevel.json", R"([{"aid": 5, "lv": 0, "val": 3}, {"aid": 6, "lv": 0}, {"aid": 5, "lv": 1, "val": 9}])");
  Write(json / "ExportAchieveText.json", R"([{"id": 1, "text": ["a"]}, {"id": 1, "text": ["b"]}])");
  engine::Resources resources({dir.path()});
  // This root has no settings file, and a failed settings load keeps the current ones, so the
  // fixture settings stay in force when the manager loads. They are set before the first marker is
  // written.
  UseFixtureSettings();  // the markers carry a tamper check
  engine::Prefs::SetInt("newcard1500", 7);  // an existing marker keeps its value
  // Removed beforehand so that the HasKey check below can prove the load wrote no marker for this
  // card, whose row has no newcard value.
  engine::Prefs::DeleteKey("newcard1501");

  DataManager* data = DataManager::Instance();
  DataManager::exportTextDic().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
  // The event type picks the text table and the id picks the row: type 9 finds card 1500, and its
  // English name Autumn replaces {0} in the leaves text. Type 11 looks among the table texts, and
  // type 12 gives an empty string even though table text 5 exists.
  EXPECT_EQ(data->GetStringEventName("9", 1500), "Autumn leaves");
  EXPECT_EQ(data->GetStringEventName("11", 5), "Forest leaves");
  EXPECT_EQ(data->GetStringEventName("12", 5), "");
  // The 0 in [1500, 0, 3] is dropped on load, and the other ids keep their order.
  EXPECT_EQ(DataManager::exportCardCollectionList().front().card, (std::vector<int32_t>{1500, 3}));
  EXPECT_EQ(engine::Prefs::GetInt("newcard1500", -1), 7);
  EXPECT_FALSE(engine::Prefs::HasKey("newcard1501"));

  ASSERT_EQ(data->exportFarmObjectList.size(), 1u);
  // Steps are matched by oid: rows 1 and 3 belong to object 4, while row 2 belongs to object 9 and
  // is not counted.
  EXPECT_EQ(data->exportFarmObjectList[0].GetFarmStepCount(), 2);
  EXPECT_EQ(data->seasonSkinObjectList, std::vector<int32_t>{4}) << "season entries name their object once";

  ASSERT_EQ(data->exportAchieveMainList.size(), 1u);
  const auto& achieve = data->exportAchieveMainList[0];
  // Of the three level rows two carry aid 5, so the row of aid 6 between them is left out.
  EXPECT_EQ(achieve.AchieveLevelCount(), 2) << "its own levels, in table order";
  ASSERT_NE(achieve.GetAchieveLevel(1), nullptr);
  EXPECT_EQ(achieve.GetAchieveLevel(1)->val, 9);
  EXPECT_EQ(data->exportAchieveTextDic.at(1).text, std::vector<std::string>{"b"}) << "a later text row replaces";

  ASSERT_EQ(data->exportPassConfigList.size(), 1u);
  EXPECT_EQ(data->exportPassConfigList[0].mission_max, 4);
  EXPECT_NE(data->exportPassConfigList[0].start_date.ticks, 0);
  ASSERT_EQ(data->exportPassStepList.size(), 1u);
  // The IAP getters take the second entry of the row's arrays, so the value is 1007 out of [3,
  // 1007].
  EXPECT_EQ(data->exportPassStepList[0].GetRewardTypeIAP(), ITEM_TYPE::FRONT_CARD);
  EXPECT_EQ(data->exportPassStepList[0].GetRewardValueIAP(), 1007);

  // With the marker gone, a reload creates it with 0. The fallback of -1 tells a stored 0 from a
  // missing key, and the unload is needed because LoadData does nothing while the tables are
  // loaded.
  engine::Prefs::DeleteKey("newcard1500");
  data->UnloadData();
  data->LoadData();
  EXPECT_EQ(engine::Prefs::GetInt("newcard1500", -1), 0);
}

// The collect bonus walks its steps by the owned looks; the catalogue counts looks in use and
// owned ones left out of it; completed collections add their bonus, an unknown one nothing.
TEST_F(DataManagerTest, CollectBonusStepsCatalogueAndCollections) {
  TempDir dir;
  const auto json = dir.path() / "JsonData";
  // The counts are spaced by two so that a lookup by count and one by row number give different
  // rows: four looks reach count 4 with bonus 20, yet the expected bonus is 40 from the last of
  // four rows.
  Write(json / "ExportCardCollect.json",
        R"([{"id": 1, "count": 2, "bonus": 10}, {"id": 2, "count": 4, "bonus": 20}, {"id": 3, "count": 6, "bonus": 30},
            {"id": 4, "count": 8, "bonus": 40}])");
  Write(json / "ExportCardProperty.json",
        R"([{"id": 1001, "use": true}, {"id": 1002, "use": false}, {"id": 1003, "use": false},
            {"id": 2001, "use": true, "sdate": "2999-01-01T00:00:00"}, {"id": 2002, "use": true, "sdate": "soon"}])");
  Write(json / "ExportTableProperty.json", R"([{"id": 1, "use": true}, {"id": 2, "use": true}])");
  Write(json / "ExportCardCollection.json", R"([{"id": 1, "bonus": 50, "card": [1001, 1]}, {"id": 2, "bonus": 70}])");
  engine::Resources resources({dir.path()});
  DataManager* data = DataManager::Instance();

  struct Case {
    int owned;  // fronts owned beyond the first, from 1100 on
    int current, bonus, next;
  };
  // 0 to 3 owned looks walk the steps by count; from 4 looks (the number of rows) the last step
  // is read whatever its count.
  for (const Case& c : {Case{-1, 0, 0, 10}, Case{0, 1, 0, 10}, Case{1, 2, 10, 20}, Case{2, 3, 10, 20}, Case{3, 4, 40, 40},
                        Case{5, 6, 40, 40}}) {
    UserItemData items;
    // The bound is inclusive, so owned = -1 adds no look and owned = 3 adds four, 1100 to 1103.
    for (int i = 0; i <= c.owned; ++i) items.frontOwnDeck.push_back(1100 + i);
    const CardCollectBonus b = data->GetCurrentCollectBonus(items);
    EXPECT_EQ(b.current, c.current) << c.owned;
    EXPECT_EQ(b.currentBonus, c.bonus) << c.owned;
    EXPECT_EQ(b.nextBonus, c.next) << c.owned;
  }
  UserItemData items;
  items.frontOwnDeck = {1002};  // out of the catalogue but owned
  // Table 1 is both in use and owned but counts once, so the tables add two to the total.
  items.tableOwn = {1};
  // 1001, 1002 (owned), 2002 (a date that does not read) and two tables; 1003 and 2001 (not yet) out.
  EXPECT_EQ(data->GetCurrentCollectBonus(items).total, 5);

  LogCapture log;
  items.ownCollection = {1, 9, 2};
  // Collections 1 and 2 add 50 + 70 = 120, and the unknown 9 between them does not stop the sum.
  // The call is repeated to show that its warning is not.
  EXPECT_EQ(data->GetCardCollectionBonus(items), 120);
  EXPECT_EQ(data->GetCardCollectionBonus(items), 120);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no collection 9"), 1) << "said once";

  // Without a wallet the player's is read; without a player nothing is owned.
  auto& root = UserItemData::Services().rootRecord;
  // The root service is static, so the old one is kept and put back below. The lambda set in its
  // place refers to the local player and must not remain after this test.
  const auto keep = root;
  UserInfoData player;
  player.item.frontOwnDeck = {1001, 1100, 1101};
  player.item.ownCollection = {2};
  root = [&player] { return &player; };
  // Three owned fronts reach the step of count 2 but not that of 4, hence a bonus of 10.
  EXPECT_EQ(data->GetCurrentCollectBonus().currentBonus, 10);
  EXPECT_EQ(data->GetCardCollectionBonus(), 70);
  root = nullptr;
  EXPECT_EQ(data->GetCurrentCollectBonus().current, 0);
  root = keep;

  // With no rows, the three owned looks already exceed the row count, but there is no last row to
  // read. The answer is then a bonus of 0 and a warning.
  data->exportCardCollectList.clear();
  EXPECT_EQ(data->GetCurrentCollectBonus(player.item).currentBonus, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ExportCardCollect has no rows"), 1);
}

TEST_F(DataManagerTest, MissingOrUnusableSettingsChangeNothingAndSayWhy) {
  UseFixtureSettings();
  // Kept as the value before the failed loads; it must still be in force after each case.
  const std::string key = GameSettings::Current().CryptDataKey;
  const struct {
    const char* text;  // null: no settings file
    const char* why;
  } cases[] = {
      {nullptr, "is missing"},
      {R"({"CryptDataKey": )", "not valid JSON"},
      {R"({"CryptDataKey": "short", "IntPrefsCheckKeys": ["k"]})", "CryptDataKey"},
  };
  for (const auto& c : cases) {
    // Every case uses the same resource path, so a cached result from the case before could hide
    // the new file.
    ResourceHelper::ClearCache();
    TempDir dir;
    if (c.text) Write(dir.path() / "Settings" / "GameSettings.json", c.text);
    engine::Resources resources({dir.path()});
    std::string why;
    EXPECT_FALSE(DataManager::LoadGameSettings(&why));
    EXPECT_NE(why.find("\"Settings/GameSettings\""), std::string::npos) << why;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    // The reason may name the setting but not repeat its value. The third case uses the key text
    // short, which would show up here if it leaked into the message.
    EXPECT_EQ(why.find("short"), std::string::npos) << "no value is named";
    EXPECT_EQ(GameSettings::Current().CryptDataKey, key);
  }
}

}  // namespace
