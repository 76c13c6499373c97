/*
 * Checks the collection book's tables and its rules for names, pictures and ownership, first on
 * the shipped data and then on small JSON tables and hand-made entries. The tables are read when
 * DataManager::Instance() is called, so a test with its own files writes them and opens a
 * Resources over their folder before that call. The collection list and the resource cache outlast
 * a single engine, so the fixture empties them around every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "foundation/collect_book.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

namespace cardstead {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

void LoadMainScene(TestEngine& engine) {
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
}

// The folder is made first because an ofstream does not create one. The stream is a temporary,
// closed at the end of its statement, so the whole text is on disk before a table is read.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class CollectBook : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Clears what would otherwise leak from one set of tables into the next. It is static and
  // separate from SetUp because a test that loads several tables in a loop must call it for each
  // round.
  static void Reset() {
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
    collect_book::exportCollectFarmList().clear();
  }
};

// The shipped book: six season collections of 8 skins and 4 buildings, the challenge's 26 and
// four New-Year entries, every entry with a name and a picture.
TEST_F(CollectBook, TheShippedTablesAreWhole) {
  TestEngine engine;
  LoadMainScene(engine);
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  const auto& farms = collect_book::exportCollectFarmList();
  ASSERT_EQ(farms.size(), 8u);
  // The eight collections account for every entry: 6 x 12 + 26 + 4 = 102, so none names a
  // collection that is not in the list.
  EXPECT_EQ(data->exportCollectObjectList.size(), 102u);
  std::map<int, int> perCollection;
  for (const ExportCollectFarm& f : farms) {
    perCollection[f.id] = static_cast<int>(collect_book::GetCollectObjectList(*data, f.id).size());
    EXPECT_FALSE(f.Title().empty()) << f.id;
  }
  // Indexing the map with an id that had no collection gives 0, so the comparison fails instead of
  // throwing.
  for (int season = 1; season <= 6; ++season) EXPECT_EQ(perCollection[season], 12) << season;
  EXPECT_EQ(perCollection[91], 26);
  EXPECT_EQ(perCollection[99], 4);
  EXPECT_EQ(farms.back().group, COLLECT_GROUP::ETC);
  for (const ExportCollectObject& e : data->exportCollectObjectList) {
    EXPECT_FALSE(collect_book::Name(e).empty()) << e.tid;
    EXPECT_FALSE(collect_book::ResUI(e).empty()) << e.tid;
    // A season building's tenth names no object, so the revert of skins never touches one.
    if (e.cate == COLLECT_CATE::SEASON_EVENT && e.type == COLLECT_TYPE::OBJECT) {
      // Integer division drops the last digit: 50001 gives 5000, which must not be an object id.
      EXPECT_EQ(data->GetFarmObject(e.tid / 10), nullptr) << e.tid;
      ASSERT_NE(data->GetFarmStepById(e.tid), nullptr) << e.tid;
      EXPECT_EQ(data->GetFarmStepById(e.tid)->cate, FARM_CATE::EVENT) << e.tid;
    }
    // A season skin dresses the object its tenth names, in its collection's season.
    if (e.type == COLLECT_TYPE::SKIN) {
      const ExportFarmSkin* skin = data->GetFarmSkinData(e.tid);
      ASSERT_NE(skin, nullptr) << e.tid;
      EXPECT_EQ(skin->oid, e.tid / 10);
      // Collections count from 1 and event types from 0, so a skin in collection 1 has event type
      // 0.
      EXPECT_EQ(static_cast<int>(skin->eventType), e.cid - 1);
    }
  }
  // The two ends of collection 1 show both picture forms: a FarmUI/ path for the building and a
  // bare name for the skin.
  EXPECT_EQ(collect_book::ResUI(*collect_book::GetCollectObjectList(*data, 1).front()), "FarmUI/ui_obj_50001_1");
  EXPECT_EQ(collect_book::ResUI(*collect_book::GetCollectObjectList(*data, 1).back()), "ui_obj_058_skin1");
  EXPECT_EQ(collect_book::ResUI(*collect_book::GetCollectObjectList(*data, 91).front()), "FarmUI/ui_obj_11001_1");
  // An id without a collection gives an empty list, not an error.
  EXPECT_TRUE(collect_book::GetCollectObjectList(*data, 7).empty());
}

// The season-skin list takes each entry's tenth once, in first-seen order; other origins add none.
TEST_F(CollectBook, SeasonEntriesNameTheirObjectsOnce) {
  TestEngine engine;
  LoadMainScene(engine);
  TempDir dir;
  const auto json = dir.path() / "JsonData";
  Write(json / "ExportCollectFarm.json", R"([{"id": 1, "group": 0, "res_icon": "i", "res_img": "b"}])");
  // 1231 and 1232 both give 123, which is kept once; 50001 gives 5000, although it is a building.
  // The last entry has another origin, so its 1100 must not appear.
  Write(json / "ExportCollectObject.json", R"([
    {"cid": 1, "cate": 1, "type": 2, "tid": 1231, "star": 3},
    {"cid": 1, "cate": 1, "type": 2, "tid": 1232, "star": 3},
    {"cid": 1, "cate": 1, "type": 1, "tid": 50001, "star": 3},
    {"cid": 91, "cate": 3, "type": 1, "tid": 11001, "star": 0}])");
  engine::Resources resources({dir.path()});
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->seasonSkinObjectList, (std::vector<int32_t>{123, 5000}));
  ASSERT_EQ(collect_book::exportCollectFarmList().size(), 1u);
  EXPECT_EQ(collect_book::exportCollectFarmList()[0].group, COLLECT_GROUP::VALENTINES);
}

// A missing or broken collection table leaves the book without collections, and says so.
TEST_F(CollectBook, ABrokenTableLeavesNoCollections) {
  // No file at all, valid JSON with text where the id should be a number, and JSON that breaks
  // off. The cast gives all three the same type, which the braced list needs.
  for (const char* text : {static_cast<const char*>(nullptr), R"([{"id": "one"}])", "[{"}) {
    Reset();
    TestEngine engine;
    LoadMainScene(engine);
    TempDir dir;
    if (text) Write(dir.path() / "JsonData" / "ExportCollectFarm.json", text);
    // The object table is valid and empty, so an error can only come from the collection table.
    Write(dir.path() / "JsonData" / "ExportCollectObject.json", "[]");
    engine::Resources resources({dir.path()});
    // The capture has to exist before Instance(), since the errors are logged during that call.
    LogCapture log;
    ASSERT_NE(DataManager::Instance(), nullptr);
    EXPECT_TRUE(collect_book::exportCollectFarmList().empty());
    // A message is required only when a file was there to be read; the round without one checks
    // just the empty list.
    if (text) {
      EXPECT_GE(log.Count(engine::LogLevel::Error, "ExportCollectFarm"), 1) << text;
    }
  }
}

// The owned rule by kind, its run-long cache and the ETC collection's New-Year exception.
TEST_F(CollectBook, OwnedRule) {
  TestEngine engine;
  LoadMainScene(engine);
  UserFarmData farm;
  ExportCollectObject building{1, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::OBJECT, 50001, 500};
  // Passing true gets a record even though the farm is still empty; the later call with false
  // finds that same record.
  farm.GetObjectData(50001, true)->step = 0;
  EXPECT_FALSE(collect_book::IsOwn(building, farm)) << "step 0 is not built";
  farm.GetObjectData(50001, false)->step = 1;
  EXPECT_TRUE(collect_book::IsOwn(building, farm));
  // With the records gone, only the flag cached in the entry by the previous call can still answer
  // yes.
  farm.objInfoList.clear();
  EXPECT_TRUE(collect_book::IsOwn(building, farm)) << "owned for the rest of the run";

  ExportCollectObject skin{1, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 21, 300};
  EXPECT_FALSE(collect_book::IsOwn(skin, farm));
  farm.AddSkinItem(21);
  EXPECT_TRUE(collect_book::IsOwn(skin, farm));

  // The two entries name the same object and differ only in their collection, so any difference in
  // the answers comes from collection 99.
  ExportCollectObject etcNewYear{99, COLLECT_CATE::NONE, COLLECT_TYPE::OBJECT, 20001, 0};
  ExportCollectObject otherNewYear{5, COLLECT_CATE::NONE, COLLECT_TYPE::OBJECT, 20001, 0};
  farm.hasNewYearObjList = {20001};
  EXPECT_TRUE(collect_book::IsOwn(etcNewYear, farm));
  // This call is also what fills the second entry's cache; without it the check after the list is
  // cleared would fail.
  EXPECT_TRUE(collect_book::IsOwn(otherNewYear, farm));
  farm.hasNewYearObjList.clear();
  EXPECT_FALSE(collect_book::IsOwn(etcNewYear, farm)) << "the ETC collection reads the list afresh";
  // The flag stayed false even though the entry was reported as owned above, so nothing was cached
  // for it.
  EXPECT_FALSE(etcNewYear.isOwn);
  EXPECT_TRUE(collect_book::IsOwn(otherNewYear, farm)) << "elsewhere the cache holds";

  // The id matches a skin the farm owns, yet an entry of type NONE is never owned: the type
  // decides where to look.
  ExportCollectObject none{1, COLLECT_CATE::NONE, COLLECT_TYPE::NONE, 21, 0};
  farm.AddSkinItem(21);
  EXPECT_FALSE(collect_book::IsOwn(none, farm));
  EXPECT_FALSE(none.isOwn);
}

// An entry naming a step or skin without a row has no name or picture and is said once.
TEST_F(CollectBook, AnEntryWithoutItsRowHasNoName) {
  TestEngine engine;
  LoadMainScene(engine);
  LogCapture log;
  ExportCollectObject skin{1, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::SKIN, 9999, 300};
  ExportCollectObject step{1, COLLECT_CATE::SEASON_EVENT, COLLECT_TYPE::OBJECT, 99999, 300};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(collect_book::Name(skin), "");
    EXPECT_EQ(collect_book::Name(step), "");
    EXPECT_FALSE(collect_book::HasRow(skin));
  }
  EXPECT_EQ(collect_book::ResUI(skin), "");
  // Name alone was asked three times for each entry, so a single warning shows that repeats are
  // held back.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry 9999 names no farm skin"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry 99999 names no farm step"), 1);
}

}  // namespace
}  // namespace cardstead
