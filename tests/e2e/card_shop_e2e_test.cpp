/*
 * Drives the real program headless with scripts and checks the card shop and the card looks from
 * outside. Each test writes a prepared player into a temporary data folder, puts a script beside
 * it, runs the game to its end and then reads what the run left behind. That is a JSON dump of the
 * object tree at chosen moments and, in two of the tests, the saved player record. The script has
 * to be on disk before the run, and the exit code is asserted before anything is read. Shots and
 * dumps go to e2e-shots/cardshop under the current folder, outside the temporary one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::Dump;
using testing_support::Named;

// A missing node and a node without text both give an empty string, so a comparison with an
// expected label fails as an ordinary check.
std::string TextOf(const json& node, const std::string& name) {
  const json* n = Named(node, name);
  return n ? n->value("text", "") : "";
}

// Depth-first search that stops at the first match. Only string values count. For {"a":
// [{"mainFlow": "PlayGame"}]} the outer object lacks the key, so the search goes through the array
// into the inner object and matches there.
bool HasKeyValue(const json& node, const std::string& key, const std::string& value) {
  // contains comes before the lookup because operator[] on a const object must not be asked for a
  // missing key.
  if (node.is_object() && node.contains(key) && node[key].is_string() && node[key] == value) return true;
  if (node.is_object() || node.is_array())
    for (const auto& child : node)
      if (HasKeyValue(child, key, value)) return true;
  return false;
}

// How many active objects named `name` lie under `node` (itself included).
int ActiveNamed(const json& node, const std::string& name) {
  // A node without an active flag counts as inactive.
  int n = node.is_object() && node.value("name", "") == name && node.value("active", false) ? 1 : 0;
  // The children are walked whatever the start node's own flag says; that flag decides only
  // whether the start node itself is counted.
  if (const json* kids = testing_support::ChildrenOf(node))
    for (const auto& child : *kids)
      if (child.value("active", false)) n += ActiveNamed(child, name);
  return n;
}

// The card button opens the shop; the tabs, a table's detail with its preview, its purchase and
// bonus count-up, the collections, select-all, then a deal dealt in the chosen looks. Shots are
// kept for looking at.
TEST(CardShopE2E, BrowseBuyATableSelectAllAndDeal) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.tutorial._cards = true;
        player.userFarm.lastBuildID = 25;
        player.playData.nextReviewOpenQuest = 1000;
        // The balance the check after the run compares with. That check asks only for less than
        // 600, so it does not depend on the table's price.
        player.item.star = 600;
        // The delivery depot, open since quest 16, was shown already.
        player.farmDelivery.isAniShow = true;
        player.farmDelivery.isShowTutorial = true;
        // 30 looks: 18 fronts (table 28 asks for 18), 6 backs, 6 tables.
        for (int id = 1002; id <= 1018; ++id) player.item.AddCardDeckOwnID(id, false);
        // The loops add 17 fronts, 5 backs and 5 tables. With the one of each that a new record
        // holds, that makes the 18, 6 and 6 named above.
        for (int id = 2002; id <= 2006; ++id) player.item.AddCardDeckOwnID(id, false);
        // Starting from six tables is what makes 7 the right count after one purchase.
        for (int id = 2; id <= 6; ++id) player.item.AddTableOwnID(id);
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "cardshop";
  std::filesystem::create_directories(shots);
  // The script and the checks both build their paths here, so a dump is read from exactly where
  // the game was told to write it.
  const auto at = [&](const std::string& name) { return (shots / name).string(); };
  const std::string shop = "**/ui_popup_cardshop/";
  // The arrival announces the looks the player can now buy in one notice; the back key closes it.
  std::ofstream script(dir.path() / "run.script");
  // The steps depend on each other. until holds the script till the tabs exist, and the waits let
  // each page settle before its dump. Six upward drags of 1000 units bring the end of the front
  // list into view. After the purchase a shot is taken at 0.6 seconds and the dump 1.2 seconds
  // later, when the button has its new label. The script returns to the fronts tab before
  // select-all, because the record is checked for fronts.
  script << "wait 4\nkey back\nwait 5\ntap **/Bottom/MenuIcon/Card/back\nuntil " << shop << "ui_bg/ui_tabs/btn_table 5\nwait 2\nshot " << at("front.png") << "\ndump " << at("front.json")
         << "\ntap " << shop << "ui_bg/btn_sorting/arrow_right\nwait 0.5"
         << "\ndrag 540,1450 540,450 0.3\nwait 0.6\ndrag 540,1450 540,450 0.3\nwait 0.6\ndrag 540,1450 540,450 0.3\nwait 0.6"
         << "\ndrag 540,1450 540,450 0.3\nwait 0.6\ndrag 540,1450 540,450 0.3\nwait 0.6\ndrag 540,1450 540,450 0.3\nwait 1.2\nshot "
         << at("front_new.png") << "\ndump " << at("front_new.json")
         << "\ntap " << shop << "ui_bg/ui_tabs/btn_table\nwait 1.5\nshot " << at("table.png") << "\ndump " << at("table.json")
         << "\ntap " << shop << "**/ui_table/ui_scrollView/0/table\nwait 1\nshot " << at("detail.png")
         << "\ntap **/ui_popup_tabledetail/Back/Equip\nwait 0.6\nshot " << at("bought.png") << "\nwait 1.2\ndump "
         << at("bought.json") << "\ntap **/ui_popup_tabledetail/Back/Close\nwait 1\ntap " << shop
         << "ui_bg/ui_tabs/btn_collection\nwait 1.5\nshot " << at("collection.png") << "\ndump " << at("collection.json")
         << "\ntap " << shop << "ui_bg/ui_tabs/btn_front\nwait 1\ntap " << shop << "ui_bg/btn_select_all\nwait 0.5\nshot "
         << at("select_all.png") << "\ntap " << shop << "ui_bg/btn_close\nwait 1\ndeal KLONDIKE EASY 1\nwait 4\nshot "
         << at("deal.png") << "\ndump " << at("deal.json") << "\n";
  // Closing flushes the script. The game is a separate process and could otherwise read an empty
  // or cut-off file.
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  // Stops here on a failed run, since the dumps below might be missing or left from an earlier run
  // in the same folder.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json front = Dump(at("front.json"));
  ASSERT_NE(Named(front, "ui_popup_cardshop"), nullptr);
  // The search for the label starts at the tab and not at the root, because other objects, such as
  // the table detail's button, carry a Label too.
  const json* frontTab = Named(front, "btn_front");
  ASSERT_NE(frontTab, nullptr);
  EXPECT_EQ(TextOf(*frontTab, "Label"), "Fronts");
  // In the table's order the newest fronts come last, wearing their new-look markers.
  const json frontNew = Dump(at("front_new.json"));
  const json* frontPage = Named(frontNew, "ui_front");
  ASSERT_NE(frontPage, nullptr);
  // Counting active markers matters here: a marker that is in the tree but hidden must not pass.
  EXPECT_GT(ActiveNamed(*frontPage, "new"), 0) << "a new look's marker shows";
  const json table = Dump(at("table.json"));
  EXPECT_EQ(TextOf(*Named(table, "ui_popup_cardshop"), "subject").empty(), false);
  const json bought = Dump(at("bought.json"));
  const json* detail = Named(bought, "ui_popup_tabledetail");
  ASSERT_NE(detail, nullptr);
  // The popup is still open in this dump, so the label shows that the detail itself changed after
  // the purchase, before the saved record is looked at.
  EXPECT_EQ(TextOf(*detail, "Label"), "Use");

  // Read after the game has quit, so these values are what it saved and not only what it showed.
  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  const cardstead::UserItemData& items = player->item;
  EXPECT_EQ(items.tableOwn.size(), 7u) << "one table bought";
  EXPECT_LT(items.star, 600);
  EXPECT_EQ(items.frontUsedDeck.size(), items.frontOwnDeck.size()) << "select-all put every front in rotation";
  // With every front in rotation the deal may wear any of them, so the check asks only that the
  // current one is owned.
  EXPECT_NE(std::find(items.frontOwnDeck.begin(), items.frontOwnDeck.end(), items.currentFrontDeck), items.frontOwnDeck.end());
  const json deal = Dump(at("deal.json"));
  // Asks that the popup is gone from the tree, which is stricter than being hidden.
  EXPECT_EQ(Named(deal, "ui_popup_cardshop"), nullptr) << "the shop closed";
  EXPECT_TRUE(HasKeyValue(deal, "mainFlow", "PlayGame")) << "a deal on the table";
}

}  // namespace

namespace {

// The Table page's cells show each design's touch picture; a touch on a cell plays the current
// design's touch particle over the shop. In English and in German, shots kept for looking at.
TEST(CardShopE2E, TableCellsShowTheirTouchPicturesAndATouchPlaysTheParticle) {
  using cardstead::AppLanguage;
  // Each language is a complete run of its own. The tag goes into the file names, so the German
  // shots do not overwrite the English ones.
  for (const auto& [language, tag] : {std::pair{AppLanguage::ENG, "en"}, std::pair{AppLanguage::GER, "de"}}) {
    SCOPED_TRACE(tag);
    // A fresh folder for each pass keeps the record saved by the first language out of the second.
    testing_support::TempDir dir;
    std::string why;
    // The lambda takes language through an init-capture because C++17 does not let a lambda
    // capture a structured binding by name.
    ASSERT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(),
        [language = language](cardstead::UserInfoData& player) {
          testing_support::PastTheFirstTour(player);
          player.tutorial._backup = true;
          player.tutorial._cards = true;
          player.playData.nextReviewOpenQuest = 1000;
          player.option.language = language;
          // Table 3, whose touches give embers, is the one in rotation.
          player.item.tableOwn = {1, 2, 3};
          // With table 3 alone in rotation no other design can be chosen, so the particle to
          // expect is known beforehand.
          player.item.usedTableList = {3};
          player.item.currentTable = 3;
        },
        &why))
        << why;
    const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "cardshop";
    std::filesystem::create_directories(shots);
    const std::string shot = (shots / ("table_touch_" + std::string(tag) + ".png")).string();
    const std::string dump = (shots / ("table_touch_" + std::string(tag) + ".json")).string();
    const std::string shop = "**/ui_popup_cardshop/";
    // The temporary stream is destroyed at the end of this statement, which writes the script out
    // before the game starts. The tap lands on the cell's name and not on its table picture, which
    // the first test taps to open the detail. The dump follows after 8 frames, while the particle
    // is still playing.
    std::ofstream(dir.path() / "run.script") << "wait 4\ntap **/Bottom/MenuIcon/Card/back\nuntil " << shop
                                             << "ui_bg/ui_tabs/btn_table 5\nwait 1\ntap " << shop
                                             << "ui_bg/ui_tabs/btn_table\nwait 1.5\ntap **/ui_table/ui_scrollView/0/name\nframes 8\nshot "
                                             << shot << "\ndump " << dump << "\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const json touched = Dump(dump);
    // Counting starts at the page, so an object called touch elsewhere in the scene cannot satisfy
    // the check.
    const json* page = Named(touched, "ui_table");
    ASSERT_NE(page, nullptr);
    EXPECT_GT(ActiveNamed(*page, "touch"), 0) << "the cells show their touch pictures";
    const json* layer = Named(touched, "TouchEffectLayer");
    ASSERT_NE(layer, nullptr);
    // Looked up inside the effect layer, so the particle has to be in that layer and not merely
    // somewhere in the scene.
    const json* ember = Named(*layer, "TouchEffect_Ember");
    ASSERT_NE(ember, nullptr) << "table 3's particle";
    // Being in the tree is not enough; the particle must also be switched on.
    EXPECT_TRUE(ember->value("active", false));
    EXPECT_NE(Named(touched, "ui_popup_cardshop"), nullptr) << "the touch opened nothing";
  }
}

}  // namespace

namespace {

// Front 1010 is a layered design: its cards are put together from the face, the suit layer, the
// rank and, for 2 to 10, the extension. A deal in it, kept for looking at.
TEST(CardShopE2E, TheLayeredFrontDealsItsLayers) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.tutorial._cards = true;
        player.playData.nextReviewOpenQuest = 1000;
        player.item.AddCardDeckOwnID(1010, false);
        // Front 1010 is owned, alone in rotation and current, so the deal has no other front to
        // pick.
        player.item.frontUsedDeck = {1010};
        player.item.currentFrontDeck = 1010;
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "cardshop";
  std::filesystem::create_directories(shots);
  const std::string shot = (shots / "deal_1010.png").string(), dump = (shots / "deal_1010.json").string();
  std::ofstream(dir.path() / "run.script") << "wait 4\ndeal KLONDIKE EASY 1\nwait 4\nshot " << shot << "\ndump "
                                           << dump << "\n";
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(HasKeyValue(Dump(dump), "mainFlow", "PlayGame"));
  // Any output line naming Card1010 fails the test, which is how a part that could not be loaded
  // comes to light although the game still exits with 0.
  EXPECT_EQ(run.output.find("Card1010"), std::string::npos) << "no part of the design is missing: " << run.output;
  const auto player = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(player);
  // The saved record must still name 1010, so the run did not fall back to another front.
  EXPECT_EQ(player->item.currentFrontDeck, 1010);
}

}  // namespace
