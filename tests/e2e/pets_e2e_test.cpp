/*
 * Checks how pets reach the player on arrival in the lobby, once from a queue left by an earlier
 * session and once by building a quest step. Both tests write a save, play a script in the
 * headless game and compare the unlock notice in the dumps with the saved player. The game's own
 * JSON tables supply the pet names, the farm's steps and the build cost, so expectations follow
 * the data instead of repeating it. A pet counts as handed over when it is in petList and the
 * completed queue is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// Creates the folder when needed and reuses it otherwise, so a new run writes over the shots of
// the last one.
std::filesystem::path Shots(const std::string& road) {
  const std::filesystem::path at = std::filesystem::current_path() / "e2e-shots" / "pets" / road;
  std::filesystem::create_directories(at);
  return at;
}

// The pet's English name from the farm texts.
std::string PetName(int id) {
  // Ids are matched as text, so 42 looks for "petname_42", and entry 1 of its text list is the
  // English one. An id without a row gives an empty string.
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmText.json");
  for (const json& r : json::parse(in))
    if (r["id"] == "petname_" + std::to_string(id)) return r["text"][1].get<std::string>();
  return "";
}

// Gives an empty string both for a missing node and for a node without text.
std::string TextOf(const json& dump, const std::string& name) {
  const json* node = Named(dump, name);
  return node ? node->value("text", "") : "";
}

// Two pets completed before the app closed: the arrival owns both, shows one notice, the drag
// brings the second pet to the centre, and closing lets them go home.
TEST(PetsE2E, TwoQueuedPetsShareOneNoticeOnArrival) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.playData.nextReviewOpenQuest = 1000;
        // The order matters: the notice has to show pet 1 first, and petList has to end up as 1,
        // 42.
        for (int id : {1, 42}) {
          // Taken by reference, so the flag lands in the player's own collection. Each pet needs
          // both the completed flag and its place in the queue to look like one finished before
          // the app closed.
          cardstead::UserPetCollectionDetail& d = player.petCollection.GetDetail(id);
          d.isComplete = true;
          player.petCollection.latestCompletedPets.push_back(id);
        }
      },
      &why))
      << why;
  const std::filesystem::path shots = Shots("two_queued");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // The drag goes 400 to the left, from x 740 to x 340, and the wait of 1.5 lets the second pet
  // settle in the centre before it is dumped.
  std::ofstream(dir.path() / "run.script")
      << "until **/ui_popup_petunlocknoti/ui_bg/btn_close 60\nwait 1.5\nshot " << at("notice.png") << "\ndump "
      << at("notice.json") << "\ndrag 740,900 340,900 0.4\nwait 1.5\nshot " << at("second.png") << "\ndump "
      << at("second.json") << "\ntap **/ui_popup_petunlocknoti/ui_bg/btn_close\nwait 2\ndump " << at("final.json") << "\n";
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // Kept in a variable because Named returns a pointer into the dump; with a temporary, `popup`
  // would dangle after the statement.
  const json notice = Dump(at("notice.json"));
  const json* popup = Named(notice, "ui_popup_petunlocknoti");
  ASSERT_NE(popup, nullptr);
  // Searches below the popup and not the whole dump, so a label of the same name elsewhere cannot
  // be picked up.
  EXPECT_EQ(TextOf(*popup, "lbl_name"), PetName(1)) << "the first completed pet first";
  const json secondDump = Dump(at("second.json"));
  const json* second = Named(secondDump, "ui_popup_petunlocknoti");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TextOf(*second, "lbl_name"), PetName(42)) << "the drag centred the other pet";
  EXPECT_EQ(Named(Dump(at("final.json")), "ui_popup_petunlocknoti"), nullptr);

  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userFarm.petList, (std::vector<int32_t>{1, 42}));
  EXPECT_TRUE(player->petCollection.latestCompletedPets.empty());
}

// The farm at quest 44 with the coins for quest 45, whose pet waits for it: the arrival builds
// it, the build popup's OK leads to the unlock notice, and the pet is owned and saved.
TEST(PetsE2E, BuildingAQuestStepUnlocksItsPet) {
  testing_support::TempDir dir;
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  const json table = json::parse(in);
  int cost = 0;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        player.tutorial._start = true;
        player.tutorial._backup = true;
        player.playData.nextReviewOpenQuest = 1000;
        player.userFarm.lastBuildID = 44;
        // Rebuilds the farm as it stands after quest 44 by applying the rows up to that id,
        // leaving out category 9. Where several rows name the same object, the later one
        // overwrites the step of the earlier.
        for (const json& r : table) {
          if (r["id"].get<int>() > 44 || r["cate"].get<int>() == 9) continue;
          player.userFarm.GetObjectData(r["oid"].get<int>(), true)->step = r["step"].get<int>();
        }
        for (const json& r : table)
          if (r["id"].get<int>() == 45) cost = r["cost"].get<int>();
        // Covers quest 45 with 50 coins to spare. The cost is looked up just above, so a changed
        // price in the table does not break the test.
        player.item.coins = cost + 50;
      },
      &why))
      << why;
  const std::filesystem::path shots = Shots("quest_pet");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // Two popups come one after the other: the build popup has to be confirmed with OK before the
  // script waits for the unlock notice.
  std::ofstream(dir.path() / "run.script")
      << "until **/ui_popup_farmbuild/btn_ok 40\nwait 0.6\nshot " << at("built.png") << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 2\nshot " << at("after_ok.png") << "\ndump " << at("after_ok.json") << "\n"
      << "until **/ui_popup_petunlocknoti/ui_bg/btn_close 30\nwait 0.3\nshot " << at("notice.png") << "\ndump "
      << at("notice.json") << "\ntap **/ui_popup_petunlocknoti/ui_bg/btn_close\nwait 3\nshot " << at("after.png")
      << "\ndump " << at("final.json") << "\n";
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json noticeDump = Dump(at("notice.json"));
  const json* popup = Named(noticeDump, "ui_popup_petunlocknoti");
  ASSERT_NE(popup, nullptr);
  // Asks just for some text, as the condition's wording belongs to the game's data.
  EXPECT_FALSE(TextOf(*popup, "lbl_desc").empty()) << "the unlock condition";
  EXPECT_EQ(Named(Dump(at("final.json")), "ui_popup_petunlocknoti"), nullptr);
  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userFarm.lastBuildID, 45);
  // Quest 12's pet was owned by the load repair, without a notice; quest 45's came with it.
  EXPECT_EQ(player->userFarm.petList, (std::vector<int32_t>{5, 10}));
  EXPECT_TRUE(player->petCollection.latestCompletedPets.empty());
  // The entry is tested first, so isComplete is read only when pet 10 has one.
  EXPECT_TRUE(player->petCollection.detailData.Get(10) && player->petCollection.detailData.Get(10)->isComplete);
}

}  // namespace
