#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dump_tree.h"
#include "foundation/date_time.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// Shots and dumps are kept beside the tests for looking at.
std::filesystem::path Shots(const std::string& road) {
  const std::filesystem::path at = std::filesystem::current_path() / "e2e-shots" / "farm_arrival" / road;
  std::filesystem::create_directories(at);
  return at;
}

json ArrivalStepTable() {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportFarmStep.json");
  return json::parse(in);
}
const json& Row(const json& table, int id) {
  for (const json& r : table)
    if (r["id"] == id) return r;
  throw std::runtime_error("no step " + std::to_string(id));
}

// The player's farm as the chain leaves it at `quest`: each object at its latest form so far.
void BuildUpTo(cardstead::UserInfoData& player, int quest) {
  const json table = ArrivalStepTable();
  player.userFarm.lastBuildID = quest;
  for (const json& r : table) {
    if (r["id"].get<int>() > quest || r["cate"].get<int>() == 9) continue;
    cardstead::UserObjectInfo* info = player.userFarm.GetObjectData(r["oid"].get<int>(), true);
    info->step = r["step"].get<int>();
  }
}

void Returning(cardstead::UserInfoData& player) {
  player.tutorial._start = true;
  player.tutorial._backup = true;
  player.tutorial._petCollection = true;  // quest 12's pet is owned: its book's tour is done
  player.playData.nextReviewOpenQuest = 1000;  // no review question over the farm
}

// Script lines that read a story to its end: each line typed out, then a tap moves on; the tap
// after the last line closes it. Its lines are short enough for one page each.
std::string ReadThrough(int sid) {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/JsonData/ExportScenarioScript.json");
  const json rows = json::parse(in);
  std::string lines;
  for (const json& r : rows)
    if (r["sid"] == sid) lines += "wait 4\ntap **/ui_popup_scenario/ui_box/btn_ok\n";
  return lines;
}

std::string Text(const json& dump, const std::string& name) {
  const json* node = Named(dump, name);
  return node ? node->value("text", std::string()) : std::string();
}

// A new player's first minute: the flight over the farm, the guides at the first site, Bob's
// story typing, its skip, the site rising and quest 1's preview.
TEST(FarmArrivalE2E, ANewPlayerFliesInMeetsTheGuidesSkipsBobsStoryAndSeesQuestOne) {
  testing_support::TempDir dir;
  const std::filesystem::path shots = Shots("new_player");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  std::ofstream(dir.path() / "run.script")
      << "until **/BG_intro 30\nwait 1.6\nshot " << at("flight_mid.png") << "\ndump " << at("flight_mid.json")
      << "\nuntil **/ui_popup_scenario/ui_box/btn_ok 30\nwait 0.6\nshot " << at("story.png") << "\ndump "
      << at("story.json") << "\ntap **/ui_popup_scenario/ui_box/SkipWidget/btn_skip\n"
      << "until **/ui_popup_farmbuild/btn_ok 30\nwait 0.6\nshot " << at("preview.png") << "\ndump " << at("preview.json")
      << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 4\nshot " << at("after.png") << "\ndump " << at("after.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(),
                                             "--script-from-launch", "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json mid = Dump(at("flight_mid.json"));
  ASSERT_TRUE(mid.is_object());
  EXPECT_NE(Named(mid, "BG_intro"), nullptr) << "the flight is under way";
  const json story = Dump(at("story.json"));
  EXPECT_EQ(Named(story, "BG_intro"), nullptr) << "the flight is over and gone";
  ASSERT_NE(Named(story, "chara_tutorial"), nullptr);
  EXPECT_NE(Named(*Named(story, "chara_tutorial"), "chara_quinn"), nullptr);
  EXPECT_NE(Named(*Named(story, "chara_tutorial"), "chara_bob"), nullptr);
  EXPECT_TRUE(testing_support::Active(story, "talkbox")) << "Bob speaks";
  const json* box = Named(story, "ui_popup_scenario");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Text(*box, "ui_name"), "Bob");
  const std::string typed = Text(*box, "ui_text");
  EXPECT_FALSE(typed.empty()) << "typing has begun";
  EXPECT_LT(typed.size(), 40u) << "and has not finished the line: " << typed;

  const json preview = Dump(at("preview.json"));
  EXPECT_EQ(Named(preview, "ui_popup_scenario"), nullptr) << "skipped";
  EXPECT_EQ(Text(preview, "ui_index"), "- 1 -");
  EXPECT_TRUE(testing_support::Active(preview, "AgProgress")) << "the site rose with its bar";

  const json after = Dump(at("after.json"));
  EXPECT_EQ(Named(after, "chara_tutorial"), nullptr) << "the guides have left";
  EXPECT_EQ(Named(after, "ui_popup_farmbuild"), nullptr);
  const auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userFarm.lastBuildID, 0) << "nothing is built by the tutorial";
}

// Coins for two quests: the arrival builds both, each with its show; the first gives a star and
// the second's next site brings its story; quest 17's preview ends the road.
TEST(FarmArrivalE2E, CoinsForTwoQuestsBuildBothOnArrival) {
  testing_support::TempDir dir;
  const json table = ArrivalStepTable();
  const int cost = Row(table, 15)["cost"].get<int>() + Row(table, 16)["cost"].get<int>();
  std::string why;
  int stars = 0;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        Returning(player);
        BuildUpTo(player, 14);
        player.item.coins = cost + 50;
        stars = player.item.star;
      },
      &why))
      << why;
  const std::filesystem::path shots = Shots("two_builds");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  std::ofstream(dir.path() / "run.script")
      << "until **/ui_popup_farmbuild/btn_ok 40\nwait 0.6\nshot " << at("stars.png") << "\ndump " << at("stars.json")
      << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 1.5\nuntil **/ui_popup_farmbuild/btn_ok 40\nwait 0.6\ndump "
      << at("preview16.json") << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 1.5\nuntil **/ui_popup_scenario/ui_box/btn_ok 40\nwait 1\nshot "
      << at("story.png") << "\n" << ReadThrough(3) << "wait 1.5\n"
      << "until **/ui_popup_farmbuild/btn_ok 40\nwait 0.6\nshot " << at("preview.png") << "\ndump " << at("preview.json")
      << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 2\ndump " << at("final.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", dir.path().string(), "--script",
                                             (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json starsDump = Dump(at("stars.json"));
  EXPECT_EQ(Text(starsDump, "ui_index"), "- 15 -");
  EXPECT_TRUE(testing_support::Active(starsDump, "ui_rewardBg")) << "quest 15 gives a star";
  EXPECT_EQ(Text(Dump(at("preview16.json")), "ui_index"), "- 16 -") << "the first build's next step";
  const json preview = Dump(at("preview.json"));
  EXPECT_EQ(Text(preview, "ui_index"), "- 17 -");
  const json final = Dump(at("final.json"));
  EXPECT_TRUE(testing_support::Active(final, "AgProgress")) << "quest 17's site stands with its bar";
  EXPECT_EQ(Text(final, "Label"), "50") << "the counter shows what is left";

  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->userFarm.lastBuildID, 16);
  EXPECT_EQ(player->item.coins, 50);
  EXPECT_EQ(player->item.star, stars + 1);
}

// Products due after two hours: the clock moves on, a coin icon rises over an object, a tap by
// name pays its coins into the counter and the record.
TEST(FarmArrivalE2E, ARipeProductPaysItsCoinsWhenTapped) {
  testing_support::TempDir dir;
  const json table = ArrivalStepTable();
  const int64_t start = cardstead::CivilToTicks(2026, 12, 29, 3);
  // An object standing at quest 40 in its latest form, one that produces.
  std::map<int, int> latest;  // oid -> step id
  for (const json& r : table)
    if (r["id"].get<int>() <= 40 && r["cate"].get<int>() != 9) latest[r["oid"].get<int>()] = r["id"].get<int>();
  int productStep = 0, productOid = 0;
  for (const auto& [oid, id] : latest)
    if (id > 1 && Row(table, id)["cmin"].get<int>() > 0) {
      productStep = id, productOid = oid;
      break;
    }
  ASSERT_GT(productStep, 0);
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path() / "data",
      [&](cardstead::UserInfoData& player) {
        Returning(player);
        BuildUpTo(player, 40);
        player.userFarm.scenarioID = 6;  // quest 41's story has been shown
        // The depot and the horse farm have had their first showings.
        player.farmDelivery.isAniShow = true;
        player.userFarm.GetObjectData(30001, true)->step = 2;
        player.item.coins = 1000;
        player.userFarm.GetObjectData(productOid, true)->SetProductInfo(start, 60, 350);
      },
      &why))
      << why;
  const std::string settings = (dir.path() / "settings.json").string();
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T03:10:00Z"}}.dump();
  const std::filesystem::path shots = Shots("product");
  const auto at = [&](const char* name) { return (shots / name).string(); };
  const std::string icon = "AgProduct_" + std::to_string(productStep);
  std::ofstream(dir.path() / "run.script")
      << "wait 1\ndump " << at("growing.json") << "\nclock +120\nwait 1.5\nshot " << at("ripe.png") << "\ndump "
      << at("ripe.json") << "\ntap **/" << icon << "/ui_icon\nwait 3\nshot " << at("paid.png") << "\ndump " << at("paid.json")
      << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--settings",
                                             settings, "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  EXPECT_EQ(Named(Dump(at("growing.json")), icon), nullptr) << "still growing";
  const json ripe = Dump(at("ripe.json"));
  EXPECT_TRUE(testing_support::Active(ripe, icon)) << "ripe after two hours";
  const json paid = Dump(at("paid.json"));
  const json* counter = Named(paid, "CoinObj");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(Text(*counter, "Label"), "1,350") << "the coin flew into the counter";
  const json* overlays = Named(paid, "FarmUIRoot");
  ASSERT_NE(overlays, nullptr);
  EXPECT_EQ(Named(*overlays, icon), nullptr) << "the icon went back to its pool";
  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.coins, 1350);
  const cardstead::UserObjectInfo* info = player->userFarm.GetObjectData(productOid, false);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->HasProduct() && info->btime == start) << "the paid product is gone";
}

}  // namespace
