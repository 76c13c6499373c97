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

std::string TextOf(const json& dump, const std::string& name) {
  const json* node = Named(dump, name);
  return node ? node->value("text", "") : "";
}

// The build popup in both modes and the finished-farm popup, opened through the driver as the
// build chain opens them: the completed step's star is saved as it opens and OK closes it; the
// next build shows its coins and closes on a tap outside; the finished farm closes on the back
// key. Shots in five languages are kept for looking at.
TEST(FarmBuildPopupE2E, BothModesAndTheFinishedFarmOpenAndClose) {
  testing_support::TempDir dir;
  std::string why;
  int starsBefore = 0;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 11;
        player.item.coins = 999;
        player.playData.nextReviewOpenQuest = 1000;  // no review question over the popups
        starsBefore = player.item.star;
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "farm_build_popup";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };

  std::ofstream script(dir.path() / "run.script");
  // Step 12 gives one star; step 13 costs 2,700.
  script << "farmbuild 12 complete ko\nwait 1\nshot " << at("complete_ko.png") << "\ndump " << at("complete.json")
         << "\ntap **/ui_popup_farmbuild/btn_ok\nwait 2\ndump " << at("after_ok.json")
         << "\nfarmbuild 13 next en\nwait 1\nshot " << at("next_en.png") << "\ndump " << at("next.json")
         << "\ntap 540,40\nwait 1\ndump " << at("after_outside.json") << "\n";
  for (const char* lang : {"en", "ja", "de", "th"})
    script << "farmbuild 12 complete " << lang << "\nwait 1\nshot " << at(std::string("complete_") + lang + ".png")
           << "\nkey back\nwait 1.5\n";
  for (const char* lang : {"ko", "ja", "de", "th"})
    script << "farmbuild 13 next " << lang << "\nwait 1\nshot " << at(std::string("next_") + lang + ".png")
           << "\nkey back\nwait 1\n";
  for (const char* lang : {"ko", "en", "ja", "th", "de"})
    script << "farmclear " << lang << "\nwait 1\nshot " << at(std::string("clear_") + lang + ".png") << "\ndump "
           << at("clear.json") << "\nkey back\nwait 1\n";
  script << "dump " << at("final.json") << "\n";
  script.close();

  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json complete = Dump(at("complete.json"));
  const json* popup = Named(complete, "ui_popup_farmbuild");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(*popup, "ui_title"), "건설 완료!");
  EXPECT_EQ(TextOf(*popup, "ui_index"), "- 12 -");
  EXPECT_EQ(TextOf(*popup, "count"), "1");
  EXPECT_TRUE(testing_support::Active(*popup, "ui_rewardBg"));
  EXPECT_TRUE(testing_support::Active(*popup, "fx_reward"));
  EXPECT_FALSE(testing_support::Active(*popup, "ProgressObj"));
  EXPECT_NE(Named(*popup, "ui_obj_002_2"), nullptr) << "the step's art under ui_icon";
  EXPECT_EQ(Named(Dump(at("after_ok.json")), "ui_popup_farmbuild"), nullptr) << "OK closed it";

  const json next = Dump(at("next.json"));
  const json* preview = Named(next, "ui_popup_farmbuild");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(TextOf(*preview, "ui_title"), "Quest");
  EXPECT_EQ(TextOf(*preview, "Price"), "[D86070]999[-][A5ADB1]/2,700[-]");
  EXPECT_EQ(TextOf(*Named(*preview, "ProgressObj"), "Label"), "37%");
  EXPECT_FALSE(testing_support::Active(*preview, "ui_rewardBg")) << "step 13 gives no stars";
  EXPECT_EQ(Named(Dump(at("after_outside.json")), "ui_popup_farmbuild"), nullptr) << "a tap outside closed it";

  const json clear = Dump(at("clear.json"));
  const json* thanks = Named(clear, "ui_popup_farmclear");
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(TextOf(*thanks, "ui_title"), "Hof fertig!");
  const json final = Dump(at("final.json"));
  EXPECT_EQ(Named(final, "ui_popup_farmbuild"), nullptr);
  EXPECT_EQ(Named(final, "ui_popup_farmclear"), nullptr) << "the back key closed it";

  // One star for the Korean opening and one for each of the four languages after it.
  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  EXPECT_EQ(player->item.star, starsBefore + 5);
  EXPECT_EQ(player->item.coins, 999) << "the popup spends nothing";
}

}  // namespace
