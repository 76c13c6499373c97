/*
 * Checks the farm tables through DataManager, first as shipped and then with a missing or damaged
 * step table in a temporary directory. Each test makes its own TestEngine and loads scene 0 before
 * it asks for DataManager::Instance(). The resource cache and the foundation tables are reached
 * through static calls, not through that engine, so the fixture empties both before and after each
 * test to keep rows from leaking into the next one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "foundation/data_manager.h"
#include "foundation/farm_gates.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

constexpr size_t kLanguages = 12;

void LoadMainScene(TestEngine& engine) {
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
}

class FarmTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
  }
  void TearDown() override {
    ResourceHelper::ClearCache();
    FoundationTables::Clear();
  }
};

TEST_F(FarmTables, TheShippedChainIsWhole) {
  TestEngine engine;
  LoadMainScene(engine);
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  const auto& steps = data->GetFarmStepListAll();
  ASSERT_FALSE(steps.empty());

  // The chain: ids 1.. without gaps, costs above 0 and never falling, the first deal pays quest 1.
  std::vector<const ExportFarmStep*> chain;
  // The chain holds pointers into steps, which stays alive and unchanged for the whole test.
  for (const auto& row : steps)
    if (row.IsChainStep()) chain.push_back(&row);
  // An exact count together with id == i + 1 below rules out gaps and repeats. It has to stop the
  // test on failure, because chain.front() is read later.
  ASSERT_EQ(chain.size(), static_cast<size_t>(kFarmLastChainQuest));
  for (size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(chain[i]->id, static_cast<int>(i) + 1);
    EXPECT_GT(chain[i]->cost, 0) << "quest " << chain[i]->id;
    // The first row has no predecessor to compare with. Equal neighbouring costs pass; only a drop
    // fails.
    if (i > 0) {
      EXPECT_GE(chain[i]->cost, chain[i - 1]->cost) << "quest " << chain[i]->id;
    }
  }
  EXPECT_LE(chain.front()->cost, 500);
  EXPECT_EQ(chain.front()->oid, 1);
  EXPECT_FALSE(chain.front()->IsProducing()) << "the garden's first form makes nothing";
  for (int quest : {1, 26, 47, 68, 69}) EXPECT_GE(data->GetFarmStepById(quest)->breward, 1) << quest;
  // The id just past the chain must be absent, so a lookup there answers null and does not fall
  // back to the last step.
  EXPECT_EQ(data->GetFarmStepById(kFarmLastChainQuest + 1), nullptr);

  // Each object's steps run 1, 2, ... in table order and in quest order; rows outside the chain
  // cost nothing. Every step has its three texts in every language.
  std::map<int, int> lastStep;
  std::set<int> ids;
  for (const auto& row : steps) {
    EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
    // A new oid starts at 0 in the map, so its first row must be step 1. Steps 1, 2, 4 would fail
    // at the third row, where 3 is expected.
    EXPECT_EQ(row.step, ++lastStep[row.oid]) << "object " << row.oid << " at id " << row.id;
    if (!row.IsChainStep()) {
      EXPECT_EQ(row.cost, 0) << row.id;
    }
    if (row.IsProducing()) {
      EXPECT_GE(row.cmax, row.cmin) << row.id;
    }
    for (const char* family : {"obj_", "title_", "desc_"}) {
      // The key is the family followed by the row id, such as "title_6" for row 6.
      const ExportFarmText* text = data->GetFarmTextData(family + std::to_string(row.id));
      ASSERT_NE(text, nullptr) << family << row.id;
      ASSERT_EQ(text->text.size(), kLanguages) << family << row.id;
      for (const auto& entry : text->text) EXPECT_FALSE(entry.empty()) << family << row.id;
    }
  }
  EXPECT_TRUE(data->GetFarmStep(20004, 2)) << "the lobby asks for the New-Year gate's second form";
  EXPECT_TRUE(data->GetFarmStep(30001, 2)) << "the animal farms' guide asks for the road's second form";

  // One object row per object, each with its steps attached.
  std::set<int> objectIds;
  for (const auto& object : data->GetFarmObjectList()) {
    EXPECT_TRUE(objectIds.insert(object.oid).second) << object.oid;
    EXPECT_GT(object.GetFarmStepCount(), 0) << object.oid;
    EXPECT_EQ(object.GetFarmStepCount(), static_cast<int>(data->GetFarmStepList(object.oid).size()));
  }
  // Each listed object was just shown to have steps, so its oid should be among the keys of
  // lastStep. Equal sizes then mean that no stepped object lacks a row.
  EXPECT_EQ(objectIds.size(), lastStep.size()) << "every stepped object has a row";
  EXPECT_TRUE(data->GetFarmRewardList(1).empty());
  // A row's own name accessors must agree with a direct text lookup: Name() with the default
  // language, NameEn() with language index 1.
  EXPECT_EQ(data->GetFarmStepById(6)->Name(), data->GetFarmText("obj_6"));
  EXPECT_EQ(data->GetFarmStepById(1)->NameEn(), data->GetFarmText("obj_1", 1));
}

// Every template and preview a row names: the art generator makes them with the build.
TEST_F(FarmTables, EveryNamedResourceIsPresent) {
  TestEngine engine;
  LoadMainScene(engine);
  DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);
  // Several steps may name the same resource, so the set counts each path once and loads it once.
  std::set<std::string> named;
  // The character name is tested before its prefix is added, since a bare "Farms/" is not empty
  // and would be looked up as a path.
  for (const auto& row : data->GetFarmStepListAll())
    for (const std::string& path : {"Farms/" + row.res, "FarmUI/" + row.res_ui, "Farms/" + row.res_plant,
                                    row.res_character.empty() ? std::string() : "Farms/" + row.res_character})
      if (!path.empty()) named.insert(path);
  std::vector<std::string> missing;
  for (const auto& path : named)
    if (!ResourceHelper::LoadAssetText(path)) missing.push_back(path);
  // The sum is 606 + 3 + 6 + 12 = 627 distinct paths, not rows, so it has to change whenever a row
  // brings in a new resource name.
  EXPECT_EQ(named.size(), 303u * 2 + 3 + 6 + 6 * 2);  // and the six pet houses, each with its picture
  // The message is built only when the check fails, which is exactly when missing has a front
  // element to read.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

// An output stream does not create directories, so the parent is made first. The temporary stream
// closes at the end of its statement, leaving the file complete before a table is read from it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Damaged farm tables read empty and are said once; the rest of the farm tables still load.
TEST_F(FarmTables, AMissingOrBrokenTableReadsEmpty) {
  // A null steps means that the file is not written at all, which is different from a file with
  // bad content.
  struct Case { const char* name; const char* steps; const char* logged; };
  for (const Case c : {Case{"missing", nullptr, "ExportFarmStep is missing"},
                       Case{"not JSON", R"([{"id": 1, "oid": 1)", "ExportFarmStep"},
                       Case{"wrong shape", R"([{"id": "one", "oid": 1, "step": 1}])", "ExportFarmStep"}}) {
    TestEngine engine;
    LoadMainScene(engine);
    TempDir dir;
    const auto json = dir.path() / "JsonData";
    if (c.steps) Write(json / "ExportFarmStep.json", c.steps);
    Write(json / "ExportFarmObject.json", R"([{"oid": 1, "skin": false}])");
    Write(json / "ExportFarmText.json", R"([{"id": "obj_1", "text": ["a", "b"]}])");
    // Set up after the files are written and before Instance(), so the tables are read from the
    // temporary directory.
    engine::Resources resources({dir.path()});
    // Capturing starts before Instance() so that an error logged while the tables load is counted.
    LogCapture log;
    DataManager* data = DataManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->GetFarmStepListAll().empty()) << c.name;
    EXPECT_EQ(data->GetFarmStepById(1), nullptr) << c.name;
    // Two step queries were made above, yet the error must appear once, not once per query.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.logged), 1) << c.name;
    ASSERT_NE(data->GetFarmObject(1), nullptr) << c.name;
    // The object row survives without its steps, so it reports a count of 0.
    EXPECT_EQ(data->GetFarmObject(1)->GetFarmStepCount(), 0) << c.name;
    // English is index 1 of the text array, hence "b".
    EXPECT_EQ(data->GetFarmTextEn("obj_1"), std::optional<std::string>("b")) << c.name;
    EXPECT_EQ(data->GetFarmText("obj_1", 5), std::nullopt) << "a short row has no such language";
  }
}

}  // namespace
