// The random box played through the real program: a new player's cart in the lobby, its gift
// popup, the rewarded placeholder watched to the end, and the gift granted, shown and taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace random_box_e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;
using testing_support::Path;
using testing_support::Shown;

// Passed to WritePlayer as the change to a freshly stored record, so that the cart is what the
// lobby offers and its first tap leads straight to the gift popup.
void NewCartPlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial.startFlow = cardstead::START_FLOW_STEP::FINISH;  // the side buttons show
  player.tutorial._kGamePlay = player.tutorial._sGamePlay = player.tutorial._pGamePlay = player.tutorial._fGamePlay = true;
  player.playData.IsLuckyBonusTutorial = true;
  // The reset comes before the flag below, which it would otherwise wipe.
  player.userRandomBox = {};
  player.userRandomBox._isShowScenario = true;  // the story scene seen before
  player.item.coins = 10;  // too few to build: no quest popup over the lobby
  // The test's last check compares against these 10 coins and 20 stars, so change them together.
  player.item.star = 20;
}

TEST(RandomBoxE2E, ANewPlayersCartGivesAGiftForAWatchedAd) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", NewCartPlayer, &why)) << why;
  const fs::path shots = fs::current_path() / "e2e-shots" / "random_box";
  fs::create_directories(shots);
  const auto at = [&](const char* name) { return (shots / name).string(); };
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game reads it. After the Ok tap the waits add up to 7 seconds, which lets the
  // placeholder ad finish before the reward is dumped.
  std::ofstream(dir.path() / "run.script")
      << "wait 8\ndump " << at("lobby.json") << "\ntap **/Top/Randombox\nwait 1.6\nshot " << at("1_cart.png")
      << "\ndump " << at("cart.json") << "\ntap **/ui_popup_randombox/Back/Ok\nwait 1\nshot " << at("2_ad.png")
      << "\nwait 6\nshot " << at("3_reward.png") << "\ndump " << at("reward.json")
      << "\ntap **/ui_popup_random_reward_item/btn_reward\nwait 3\ndump " << at("closed.json") << "\n";
  const auto run = testing_support::RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "6",
                                             "--script", (dir.path() / "run.script").string()});
  // Stops here on a failed run, because the dumps lie in a folder under the working directory
  // where an earlier run's files may still be.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json cart = Dump(at("cart.json"));
  const json* popup = Path(Named(cart, "ui_popup_randombox"), {"Back"});
  ASSERT_TRUE(Shown(popup));
  EXPECT_TRUE(Shown(Path(popup, {"Info"}))) << "shown after a second";
  EXPECT_FALSE(Path(popup, {"Bob", "textbg", "guide"})->value("text", "").empty());

  const json reward = Dump(at("reward.json"));
  // The cart's popup must be gone by the time the reward shows, not merely covered by it.
  EXPECT_EQ(Named(reward, "ui_popup_randombox"), nullptr);
  const json* shown = Named(reward, "ui_popup_random_reward_item");
  ASSERT_TRUE(Shown(shown));
  EXPECT_TRUE(Shown(Path(shown, {"ui_info"})));
  EXPECT_EQ(Named(Dump(at("closed.json")), "ui_popup_random_reward_item"), nullptr) << "taken and closed";

  // Reads the record back from prefs.json, which shows that the gift was stored and not only
  // displayed.
  auto player = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(player);
  EXPECT_GT(player->userRandomBox._nextOpenTick, 0) << "the next gift an hour on";
  EXPECT_EQ(player->userRandomBox._clearCount, 0);
  // Either amount above its starting value passes, so the check does not depend on which of the
  // two the gift raised.
  EXPECT_TRUE(player->item.coins > 10 || player->item.star > 20) << "the gift was saved";
}

}  // namespace
}  // namespace random_box_e2e
