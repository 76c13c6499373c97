/*
 * Plays the lobby's collection book in the real program and checks both what it shows and what it
 * saves. A prepared player is written to a temporary folder, one script applies a season's look
 * and buys a building, and the game runs to its end. The dumps taken along the way show when the
 * book and the purchase notice are open, and the saved record then proves the spent stars, the
 * farmhouse's look and the new building.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// A player at quest 70 with 1,000 stars, the book's tutorial behind them and the farmhouse's
// spring look owned.
void BookPlayer(cardstead::UserInfoData& player) {
  testing_support::FarmAtQuest(player, 70);
  // Owning look 22 beforehand lets apply dress the farmhouse without a purchase, so the stars
  // change only through the arch.
  player.userFarm.hasSkinList = {22};
  player.item.star = 1000;
}

// The lobby's book: the spring menu's apply dresses the farmhouse; reopened, the Valentine menu
// sells its heart arch for stars, the notice's OK closes the book and the farm builds the arch.
TEST(CollectionBookE2E, ApplyASeasonAndBuyABuilding) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path(), BookPlayer, &why)) << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "collection_book";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  const std::string book = "**/ui_popup_collection/ui_anchor/ui_contents/ui_building/ui_scrollview/";
  std::ofstream script(dir.path() / "run.script");
  script << "wait 3\ntap **/Bottom/MenuIcon/Collection/back\nwait 1.5\nshot " << at("1_book.png") << "\ndump "
         << at("book.json") << "\ntap " << book << "ui_menu1/ui_header/btn_apply\nwait 3\nshot " << at("2_applied.png")
         << "\ndump " << at("applied.json") << "\ntap **/Bottom/MenuIcon/Collection/back\nwait 1.5\ntap " << book
         << "ui_menu0/ui_header\nwait 1.5\nshot " << at("3_menu.png") << "\ntap " << book
         << "ui_menu0/ui_grid/item_0/btn_buy\nwait 1.5\nshot " << at("4_bought.png") << "\ndump " << at("bought.json")
         << "\ntap **/ui_popup_collection_buyitem/ui_bg/btn_ok\nwait 6\nshot " << at("5_built.png") << "\ndump "
         << at("built.json") << "\n";
  // The script must be flushed to disk before the game, a separate process, opens it.
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json opened = Dump(at("book.json"));
  EXPECT_TRUE(testing_support::Active(opened, "ui_menu7")) << "one menu per collection";
  EXPECT_FALSE(testing_support::Active(opened, "ui_event_coin")) << "no season runs";
  // Named returns a pointer into the dump. The temporary lives until the end of this statement,
  // long enough for a null check; nodes that are used further on need a dump kept in a variable.
  EXPECT_EQ(Named(Dump(at("applied.json")), "ui_popup_collection"), nullptr) << "apply closes the book";
  const json bought = Dump(at("bought.json"));
  const json* notice = Named(bought, "ui_popup_collection_buyitem");
  ASSERT_NE(notice, nullptr);
  const json* name = Named(*notice, "ui_name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->value("text", ""), "Heart Arch");
  EXPECT_EQ(Named(Dump(at("built.json")), "ui_popup_collection"), nullptr) << "the purchase closed the book";

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  // The arch costs 500 of the 1,000 stars. Any charge for applying the spring look would show here
  // as well.
  EXPECT_EQ(saved->item.star, 500);
  const auto& skins = saved->userFarm.objSkinList;
  // The farmhouse is the farm object with oid 2; its look is stored in a list of its own, apart
  // from the built objects searched below.
  const auto farmhouse = std::find_if(skins.begin(), skins.end(), [](const auto& s) { return s.oid == 2; });
  ASSERT_NE(farmhouse, skins.end());
  EXPECT_EQ(farmhouse->skinId, 22) << "the spring collection's owned look";
  const auto& objects = saved->userFarm.objInfoList;
  const auto arch = std::find_if(objects.begin(), objects.end(), [](const auto& o) { return o.oid == 50001; });
  ASSERT_NE(arch, objects.end()) << "the farm built the bought arch";
  // Step 1 or later is accepted, so the check does not depend on how far the building got before
  // the run ended.
  EXPECT_GE(arch->step, 1);
}

}  // namespace
