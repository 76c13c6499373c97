/*
 * Covers the farm's saved record, the quest numbers that open farm features, and the lookups over
 * the farm's data tables. The record tests work on a plain UserFarmData, following objects from an
 * older map into the current list and checking that repeated grants and repairs change nothing
 * twice. The lookup tests need a running engine with a scene, from which they get the shared
 * DataManager and fill its tables by hand. Some record methods report through shared services,
 * which the test using them sets and clears again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "foundation/records_farm.h"
#include "foundation/secure_int_prefs.h"
#include "support/test_engine.h"
#include "test_prefs.h"

using namespace cardstead;

namespace {

TEST(FarmRecord, AnObjectHeldOnlyInTheOlderMapMovesIntoTheListOnce) {
  // As an older save stores it: the map is keyed by the object id as text.
  auto loaded = JsonHelper::DeserializeObject<UserFarmData>(
      R"({"UF0": 12, "UF1": {"7": {"UFS0": 7, "UFS1": 2, "UFS3": 30, "UFS4": 150}}, "UF2": [{"UFS0": 3, "UFS1": 1}]})");
  ASSERT_TRUE(loaded.ok());
  UserFarmData farm = loaded.value();

  // The false means that no new record is made, yet the lookup still changes the farm: object 7
  // leaves the map and joins object 3 in the list.
  UserObjectInfo* moved = farm.GetObjectData(7, false);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->step, 2);
  EXPECT_EQ(moved->ccount, 150);
  EXPECT_FALSE(farm.objInfoData.Contains(7)) << "the map no longer holds it";
  ASSERT_EQ(farm.objInfoList.size(), 2u);

  // The pointer leads to the record in the list, not to a copy, so a write through it shows in the
  // next lookup.
  moved->step = 3;
  EXPECT_EQ(farm.GetObjectData(7, false)->step, 3) << "the second ask finds the list's record";
  EXPECT_EQ(farm.objInfoList.size(), 2u);
  // An object counts as complete for its current step and those below it: at step 3, asking for 3
  // succeeds and 4 fails.
  EXPECT_TRUE(farm.IsBuildComplete(7, 3));
  EXPECT_FALSE(farm.IsBuildComplete(7, 4));
  EXPECT_FALSE(farm.IsBuildComplete(99, 0)) << "no record is never complete";

  EXPECT_EQ(farm.GetObjectData(99, false), nullptr);
  UserObjectInfo* made = farm.GetObjectData(99, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(*made, (UserObjectInfo{99, 0, 0, 0, 0}));

  // Saved, the record lives in "UF2" only.
  const Json saved = JsonHelper::ToJson(farm);
  EXPECT_TRUE(saved["UF1"].empty());
  // Objects 3, 7 and 99: the one loaded in the list, the one moved and the one just made.
  EXPECT_EQ(saved["UF2"].size(), 3u);
}

TEST(FarmRecord, AGrantedRecordOnlyEverRaisesTheStep) {
  UserFarmData farm;
  // Step 3 with non-zero values in the other fields, so that a grant overwriting the whole record
  // would be noticed.
  farm.objInfoList.push_back({5, 3, 111, 60, 200});
  farm.AddObjectData(UserObjectInfo{5, 2, 0, 0, 0});
  EXPECT_EQ(farm.objInfoList[0], (UserObjectInfo{5, 3, 111, 60, 200})) << "a lower step is ignored";
  farm.AddObjectData(UserObjectInfo{5, 4, 0, 0, 0});
  EXPECT_EQ(farm.objInfoList[0], (UserObjectInfo{5, 4, 111, 60, 200})) << "only the step is raised";
  // An unknown id is appended as it is, while an absent record adds nothing, which leaves two
  // entries.
  farm.AddObjectData(UserObjectInfo{6, 1, 0, 0, 0});
  farm.AddObjectData(std::nullopt);
  ASSERT_EQ(farm.objInfoList.size(), 2u);
  EXPECT_EQ(farm.objInfoList[1].oid, 6);
}

TEST(FarmRecord, ProductRollsStayOnTheirGrid) {
  // A fixed seed makes the rolls the same in each run, so the sets below can't fail by chance now
  // and then.
  engine::Random::InitState(7);
  ExportFarmStep step;
  step.cmin = 120;
  step.cmax = 260;
  std::set<int> coins, minutes;
  for (int i = 0; i < 2000; ++i) {
    coins.insert(step.GetProductRandomCoin());
    minutes.insert(ExportFarmStep::GetProductRandomTime());
  }
  // Coins come in steps of 50 with both bounds rounded down: 120 starts at 100 and 260 ends at
  // 250. The 2000 rolls are plenty for each value to turn up.
  EXPECT_EQ(coins, (std::set<int>{100, 150, 200, 250}));
  EXPECT_EQ(minutes, (std::set<int>{15, 30, 60, 120}));
}

TEST(FarmRecord, AProductNeedsALengthAndCoins) {
  struct Case { int ctime, ccount; bool has; };
  // Length and coins must both be above zero; each of the first three cases breaks one of the two.
  for (const Case c : {Case{0, 100, false}, Case{-5, 100, false}, Case{1, 0, false}, Case{1, 50, true}}) {
    UserObjectInfo info;
    info.SetProductInfo(1000, c.ctime, c.ccount);
    EXPECT_EQ(info.HasProduct(), c.has) << c.ctime << " min, " << c.ccount << " coins";
  }
}

TEST(FarmRecord, NewYearIdsAndTheirRepair) {
  // The range includes both ends, 20001 and 21000, so the ids just outside are tested with them.
  for (auto [id, yes] : {std::pair{20000, false}, {20001, true}, {21000, true}, {21001, false}})
    EXPECT_EQ(UserFarmData::IsNewYearObject(id), yes) << id;

  UserFarmData farm;
  farm.objInfoList = {{20001, 1, 0, 0, 0}, {20002, 2, 0, 0, 0}};
  farm.VersionCheck();
  EXPECT_EQ(farm.hasNewYearObjList, std::vector<int32_t>{20001}) << "only a first-form record counts";
  // The repair and the direct add must both notice that 20001 is already listed, since a repair
  // may run on a record that was repaired before.
  farm.VersionCheck();
  farm.AddNewYearObject(20001);
  EXPECT_EQ(farm.hasNewYearObjList, std::vector<int32_t>{20001});
}

TEST(FarmRecord, PetsAndSkinsReportTheirAchievementsOnce) {
  ScopedMemoryPrefs prefs;
  // The first-pet flag is kept in the checked integer preferences, so a check key is set before it
  // is used and cleared at the end.
  SecureIntPrefs::SetCheckKeys({"key-one"});
  std::vector<std::pair<ACHIEVE_TYPE, int>> reports;
  UserFarmData::Services().achievementUpdate = [&](ACHIEVE_TYPE t, int add) { reports.emplace_back(t, add); };
  UserFarmData farm;
  EXPECT_FALSE(UserFarmData::IsFirstAddPet());
  // Id 0 is no pet: it is refused, leaves the flag alone and sends no report.
  EXPECT_FALSE(farm.AddPetsItem(0));
  EXPECT_TRUE(farm.AddPetsItem(4));
  EXPECT_TRUE(UserFarmData::IsFirstAddPet());
  UserFarmData::SetFirstAddPet(false);  // the pet tutorial clears it
  EXPECT_FALSE(farm.AddPetsItem(4));
  EXPECT_TRUE(farm.AddPetsItem(5));
  EXPECT_FALSE(UserFarmData::IsFirstAddPet()) << "only the first pet sets it";
  EXPECT_TRUE(farm.AddSkinItem(9));
  EXPECT_FALSE(farm.AddSkinItem(9));
  // The callback refers to the local list of reports, and the services outlive this test, so it
  // has to be removed before the list goes away.
  UserFarmData::Services().achievementUpdate = nullptr;
  SecureIntPrefs::SetCheckKeys({});
  // Pets 4 and 5 and skin 9 give one report each; the refused id and the two repeats give none.
  EXPECT_EQ(reports, (std::vector<std::pair<ACHIEVE_TYPE, int>>{
                         {ACHIEVE_TYPE::COLLECT_PET, 1}, {ACHIEVE_TYPE::COLLECT_PET, 1}, {ACHIEVE_TYPE::COLLECT_SKIN, 1}}));

  EXPECT_EQ(farm.GetSkinObject(3, false), nullptr);
  farm.SetSkinObject(3, 8);
  EXPECT_TRUE(farm.objSkinList.empty()) << "no choice, nothing set";
  // Asking with true creates the entry for object 3, and only then does setting a skin have
  // something to change.
  farm.GetSkinObject(3, true);
  farm.SetSkinObject(3, 8);
  EXPECT_EQ(farm.GetSkinObject(3, false)->skinId, 8);
}

TEST(FarmGates, OpenAtTheirEdges) {
  struct Case { FarmGate gate; int quest; bool next; bool open; };
  // Gates are tested on both sides of their edge. REVIEW_HELD is open at quest 16 alone and closed
  // again at 17, and DAILY_HARVEST needs a next step besides quest 20.
  const Case cases[] = {
      {FarmGate::DELIVERY_DEPOT, 15, true, false},    {FarmGate::DELIVERY_DEPOT, 16, true, true},
      {FarmGate::SEASON_GIFT_KIND1, 15, true, false}, {FarmGate::SEASON_GIFT_KIND1, 16, true, true},
      {FarmGate::REVIEW_HELD, 15, true, false},       {FarmGate::REVIEW_HELD, 16, true, true},
      {FarmGate::REVIEW_HELD, 17, true, false},       {FarmGate::DAILY_HARVEST, 19, true, false},
      {FarmGate::DAILY_HARVEST, 20, true, true},      {FarmGate::DAILY_HARVEST, 20, false, false},
      {FarmGate::HORSE_FARM, 25, true, false},        {FarmGate::HORSE_FARM, 26, true, true},
      {FarmGate::DELIVERY_THREE_TIERS, 25, true, false}, {FarmGate::DELIVERY_THREE_TIERS, 26, true, true},
      {FarmGate::HORSE_FEED_SHOP, 25, true, false},   {FarmGate::HORSE_FEED_SHOP, 26, true, true},
      {FarmGate::CHICKEN_FARM, 46, true, false},      {FarmGate::CHICKEN_FARM, 47, true, true},
      {FarmGate::CHICKEN_FEED_SHOP, 46, true, false}, {FarmGate::CHICKEN_FEED_SHOP, 47, true, true},
      {FarmGate::MIXED_FEED, 67, true, false},        {FarmGate::MIXED_FEED, 68, true, true},
      {FarmGate::SHEEP_FARM, 67, true, false},        {FarmGate::SHEEP_FARM, 68, true, true},
      {FarmGate::SHEEP_FARM, 69, true, true},         {FarmGate::COW_FARM, 68, true, false},
      {FarmGate::COW_FARM, 69, true, true},           {FarmGate::AD_TURN_COUNTED, 0, true, false},
      {FarmGate::AD_TURN_COUNTED, 1, true, true},     {FarmGate::FULLSCREEN_ADS, 1, true, false},
      {FarmGate::FULLSCREEN_ADS, 2, true, true},      {FarmGate::FIRST_PLAY_SHOWN, 2, true, false},
      {FarmGate::FIRST_PLAY_SHOWN, 3, true, true},    {FarmGate::BACKUP_TUTORIAL, 4, true, false},
      {FarmGate::BACKUP_TUTORIAL, 5, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FarmGateOpen(c.gate, c.quest, c.next), c.open)
        << "gate " << static_cast<int>(c.gate) << " at " << c.quest << (c.next ? "" : " without a next step");
  // The count rises at the quests that open the single farms: horses at 26, chickens at 47, sheep
  // at 68 and cows at 69.
  const int farms[][2] = {{25, 0}, {26, 1}, {46, 1}, {47, 2}, {67, 2}, {68, 3}, {69, 4}};
  for (auto [quest, count] : farms) EXPECT_EQ(OpenAnimalFarmCount(quest), count) << quest;
}

// The lookups over tables laid down by the test.
class FarmLookups : public ::testing::Test {
 protected:
  testing_support::TestEngine engine;
  DataManager* data = nullptr;
  void SetUp() override {
    engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
    // A scene is loaded before the manager is asked for, so that the instance is obtained with the
    // engine ready.
    engine->scenes().LoadNow(0);
    data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
  }
};

TEST_F(FarmLookups, ChatRowsMatchBySubstringInTableOrder) {
  data->exportNpcChatList = {{1, "farmer", {"a"}}, {2, "cow", {"b"}}, {3, "npc_", {"c"}}, {4, "sheep", {"d"}}};
  std::vector<int> ids;
  // The row's text is looked for inside the name asked about, not the other way round:
  // "npc_farmer_01" contains both "farmer" and "npc_".
  for (const auto& row : data->GetNpcChatList("npc_farmer_01")) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  EXPECT_TRUE(data->GetNpcChatList("tree").empty());
}

TEST_F(FarmLookups, TheSavedRecordReachesTheObjectRows) {
  ExportFarmStep s1, s2;
  s1.id = 40, s1.oid = 8, s1.step = 1;
  s2.id = 41, s2.oid = 8, s2.step = 2;
  ExportFarmObject object;
  object.oid = 8;
  object.farmStepList = {s1, s2};
  data->exportFarmObjectList = {object, ExportFarmObject{9}};
  UserFarmData farm;
  // Stored in the older map on purpose, so that applying the record must also go through the move
  // into the list.
  farm.objInfoData[8] = {8, 1, 0, 0, 0};
  data->UserFarmDataApply(nullptr);
  EXPECT_EQ(data->GetFarmObject(8)->currentStep, 0) << "no record, nothing applied";
  data->UserFarmDataApply(&farm);
  const ExportFarmObject* row = data->GetFarmObject(8);
  ASSERT_TRUE(row->objectInfo.has_value());
  EXPECT_EQ(row->currentStep, 1);
  // The saved step is 1 and the object has rows for steps 1 and 2, so 2 can follow.
  EXPECT_TRUE(row->IsCanNextStep(2));
  EXPECT_FALSE(row->IsCanNextStep(3)) << "no row of step 3";
  EXPECT_FALSE(data->GetFarmObject(9)->objectInfo.has_value());
  EXPECT_TRUE(farm.objInfoData.empty()) << "the lookup moved the older record";
  // Empties the object table, so the row pointer taken above must not be used from here on.
  data->UnloadFarmData();
  EXPECT_TRUE(data->GetFarmObjectList().empty());
}

TEST_F(FarmLookups, SeasonSkinsCountOwnedRowsOfThatSeason) {
  using S = SEASON_EVENT_TYPE;
  data->exportFarmSkinList = {{1, 6, S::HALLOWEEN, "a", "", ""}, {2, 6, S::SPRING, "b", "", ""}, {3, 7, S::HALLOWEEN, "c", "", ""}};
  UserFarmData farm;
  farm.hasSkinList = {1, 3, 99};  // 99 has no row
  // Owned skins 1 and 3 have Halloween rows. Row 2 isn't owned and 99 has no row, so neither adds
  // to the count.
  EXPECT_EQ(farm.GetEventSkinCount(static_cast<int>(S::HALLOWEEN)), 2);
  // The text form is read as the season's number; text that isn't a number counts nothing instead
  // of failing.
  EXPECT_EQ(farm.GetEventSkinCount(std::optional<std::string>("4")), 2);
  EXPECT_EQ(farm.GetEventSkinCount(std::optional<std::string>("1")), 0);
  EXPECT_EQ(farm.GetEventSkinCount(std::optional<std::string>("x")), 0);
  std::vector<int> sorted;
  // Row 3 belongs to another object and is left out; the sorted result puts 2 before 1, unlike the
  // table.
  for (const auto& row : data->GetFarmSkinList(6, true)) sorted.push_back(row.id);
  EXPECT_EQ(sorted, (std::vector<int>{2, 1}));
}

}  // namespace
