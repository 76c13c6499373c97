/*
 * Checks the mission and achievement tables the game loads: row totals, links between ids, the
 * order of levels, and what the rewards pay. Each test starts its own engine, loads a scene
 * through a shared helper and reads the tables from the DataManager that comes up with it. The
 * rows are walked while sets and counters collect what was seen, and the totals are compared
 * afterwards, so adding or dropping table rows means changing the fixed numbers here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/data_manager.h"
#include "support/test_engine.h"

using namespace cardstead;
using testing_support::TestEngine;

namespace {

constexpr size_t kLanguages = 12;

// The manager is asked for only after the scene has loaded; the tests assert the result before
// reading from it.
DataManager* LoadTables(TestEngine& engine) {
  engine->scenes().RegisterScene(0, "Main", [](engine::Scene&) {});
  engine->scenes().LoadNow(0);
  return DataManager::Instance();
}

TEST(MissionTables, DailyMissionsDrawTenKindsAfterEveryExclusionAndEveryTextIsThere) {
  TestEngine engine;
  DataManager* data = LoadTables(engine);
  ASSERT_NE(data, nullptr);
  const auto& rows = data->exportDailyMissionList;
  EXPECT_EQ(rows.size(), 32u);
  std::set<DAILYMISSION_TYPE> kinds, always;
  std::set<int> textIds;
  for (const auto& t : data->exportDailyMissionTextList) {
    textIds.insert(t.id);
    EXPECT_EQ(t.text.size(), kLanguages) << "text " << t.id;
    for (const auto& s : t.text) EXPECT_FALSE(s.empty()) << "text " << t.id;
  }
  for (const auto& row : rows) {
    kinds.insert(row.mid);
    EXPECT_NE(row.mid, DAILYMISSION_TYPE::WIN_ALL_GAME);
    // Stops the test here on a wrong size, since the next lines index three levels. Equal
    // neighbours are allowed, as in 1, 1, 2, but the first must be above 0.
    ASSERT_EQ(row.level.size(), 3u);
    EXPECT_GT(row.level[0], 0);
    EXPECT_LE(row.level[0], row.level[1]);
    EXPECT_LE(row.level[1], row.level[2]);
    EXPECT_TRUE(textIds.count(row.tid)) << "title " << row.tid;
    EXPECT_TRUE(textIds.count(row.cid)) << "description " << row.cid;
    // These three kinds can be missing from a day's draw. With 20 kinds in the table at least 17
    // stay, well above the ten needed; sets are used because several rows share a kind.
    if (row.mid != DAILYMISSION_TYPE::WATCH_REWARD && row.mid != DAILYMISSION_TYPE::EXPERT_MODE &&
        row.mid != DAILYMISSION_TYPE::VISIT_SHOP)
      always.insert(row.mid);
  }
  EXPECT_EQ(kinds.size(), 20u);
  EXPECT_GE(always.size(), 10u) << "offline, all BRONZE and after a shop visit ten kinds remain";

  ASSERT_EQ(data->exportDailyMissionPropertyList.size(), 1u);
  const auto& p = data->exportDailyMissionPropertyList[0];
  EXPECT_EQ(p.mpercent, 30);
  EXPECT_EQ(p.hpercent, 15);
  EXPECT_GE(p.mterms, 10) << "no medium roll below quest 10";
  EXPECT_GE(p.hterms, 15) << "no high roll below quest 15";
  EXPECT_EQ(std::vector<int>({p.lcoin, p.mcoin, p.hcoin}), std::vector<int>({100, 200, 400}));
  const std::vector<std::vector<int>> bands = {{p.lmagic, p.mmagic, p.hmagic}, {p.lhint, p.mhint, p.hhint}, {p.lundo, p.mundo, p.hundo}};
  for (const auto& band : bands)
    EXPECT_EQ(band, std::vector<int>({1, 2, 3}));
}

TEST(MissionTables, AchievementsHoldTheirRulesAndLevels) {
  TestEngine engine;
  DataManager* data = LoadTables(engine);
  ASSERT_NE(data, nullptr);
  const auto& main = data->GetAchieveMainListAll();
  EXPECT_EQ(main.size(), 117u);
  std::set<int> aids;
  std::map<ACHIEVE_TYPE, int> perKind;
  size_t levelRows = 0;
  for (const auto& row : main) {
    EXPECT_TRUE(aids.insert(row.aid).second) << "aid " << row.aid << " twice";
    ++perKind[row.atype];
    const bool card = row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_FRONT || row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_BACK;
    if (card) {
      EXPECT_GE(row.aid, 100000);
      EXPECT_TRUE(data->GetCardName(row.target).has_value()) << "card " << row.target;
      // Compares two yes/no answers, so it holds both ways: a target of 2000 or more must be a
      // back, a lower one must be a front.
      EXPECT_EQ(row.target >= 2000, row.atype == ACHIEVE_TYPE::PLAYGAME_CARD_BACK);
    } else {
      EXPECT_EQ(row.aid, static_cast<int>(row.atype));
      EXPECT_EQ(row.target, 0);
      EXPECT_EQ(row.category, UserAchievementData::GetAchieveCategory(row.aid)) << "aid " << row.aid;
    }
    ASSERT_EQ(row.AchieveLevelCount(), card ? 3 : 5) << "aid " << row.aid;
    for (int lv = 0; lv < row.AchieveLevelCount(); ++lv) {
      const ExportAchieveLevel* level = row.GetAchieveLevel(lv);
      ASSERT_NE(level, nullptr) << "aid " << row.aid << " has a gap at " << lv;
      EXPECT_GT(level->reward, 0);
      if (lv > 0) {
        EXPECT_GT(level->val, row.GetAchieveLevel(lv - 1)->val);
      }
    }
    levelRows += static_cast<size_t>(row.AchieveLevelCount());
    const auto text = data->GetAchievementText(row.tid, static_cast<int>(AppLanguage::ENG));
    ASSERT_TRUE(text.has_value()) << "title " << row.tid;
    if (card) {
      EXPECT_NE(text->find("{1}"), std::string::npos);
    }
  }
  EXPECT_EQ(perKind.size(), 39u) << "every kind but NONE";
  // Cards have three levels and the others five, so 117 achievements reach 425 with 80 cards and
  // 37 others: 80 x 3 + 37 x 5. Those 37 kinds and the two card kinds make the 39 above.
  EXPECT_EQ(levelRows, 425u);
  // Same total as counted through the achievements, so no level row is left without one.
  EXPECT_EQ(data->exportAchieveLevelList.size(), 425u);
  for (const auto& [id, text] : data->exportAchieveTextDic) EXPECT_EQ(text.text.size(), kLanguages) << id;

  const auto& rewards = data->GetAchieveRewardListAll();
  ASSERT_EQ(rewards.size(), 60u);
  std::set<ITEM_TYPE> kindsPaid;
  for (size_t i = 0; i < rewards.size(); ++i) {
    EXPECT_EQ(rewards[i].rid, static_cast<int>(i) + 1);
    EXPECT_GT(rewards[i].exp, 0);
    EXPECT_GT(rewards[i].amount, 0);
    kindsPaid.insert(rewards[i].rtype);
    // For card rewards the amount is a card id, not a quantity, so it has to resolve to a name.
    if (rewards[i].rtype == ITEM_TYPE::FRONT_CARD || rewards[i].rtype == ITEM_TYPE::BACK_CARD) {
      EXPECT_TRUE(data->GetCardName(rewards[i].amount).has_value()) << rewards[i].amount;
    }
    if (rewards[i].rtype == ITEM_TYPE::FARM_CONSTRUCT) {
      EXPECT_GE(rewards[i].amount, 40001);
      EXPECT_LE(rewards[i].amount, 40006);
    }
  }
  for (ITEM_TYPE t : {ITEM_TYPE::STAR, ITEM_TYPE::ITEM_SET, ITEM_TYPE::SUPERLUCKYTICKET, ITEM_TYPE::CHALLENGE_POINT,
                      ITEM_TYPE::FRONT_CARD, ITEM_TYPE::BACK_CARD, ITEM_TYPE::TABLE, ITEM_TYPE::FARM_CONSTRUCT, ITEM_TYPE::PET})
    EXPECT_TRUE(kindsPaid.count(t)) << static_cast<int>(t);
}

}  // namespace
