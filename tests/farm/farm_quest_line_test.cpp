/*
 * Pins down where the chain of farm constructions stops. The end check is asked first by quest
 * number alone, then through a live manager whose saved quest number is overwritten and whose map
 * is loaded again before the next step is read.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "engine/core/engine.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;

namespace {

TEST(FarmQuestLine, TheChainEndsFromItsLastQuest) {
  // Both edges are probed: 238 and 1000 count as ended, while 237 and 1001, one outside on either
  // side, do not.
  for (auto [quest, end] : {std::pair{237, false}, {238, true}, {1000, true}, {1001, false}})
    EXPECT_EQ(FarmManager::FarmEndCheck(quest), end) << quest;
}

// The next construction is the step row after the quest number, read from the shipped table.
TEST(FarmQuestLine, TheNextBuildIsTheRowAfterTheQuestNumber) {
  testing_support::TestEngine engine;
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  FarmManager* farm = FarmManager::Instance();
  ASSERT_NE(farm, nullptr);
  const DataManager* data = DataManager::Instance();
  ASSERT_NE(data, nullptr);

  for (int quest : {0, 15, 237}) {
    // The number is written before the map loads, so quest 15 must yield row 16.
    AppManager::Instance()->UserFarm().lastBuildID = quest;
    farm->LoadFarmMap();
    const std::optional<ExportFarmStep> next = farm->NextBuildStep();
    ASSERT_TRUE(next.has_value()) << quest;
    EXPECT_EQ(next->id, quest + 1);
    EXPECT_EQ(next->GetCostCoin(), data->GetFarmStepById(quest + 1)->cost);
    EXPECT_FALSE(farm->FarmEndCheck());
  }
  AppManager::Instance()->UserFarm().lastBuildID = 238;
  farm->LoadFarmMap();
  EXPECT_FALSE(farm->NextBuildStep().has_value());
  EXPECT_FALSE(farm->nextBuildObject);
  EXPECT_TRUE(farm->FarmEndCheck());
  EXPECT_FLOAT_EQ(farm->GetBuildProgress(), 0.0f) << "nothing left to fill";
}

}  // namespace
