/*
 * Drives the game's shop through the real program and checks what it leaves behind: tree dumps,
 * screenshots and the player's save. Each test writes a player into a temporary folder, builds a
 * text script of waits, taps, shots and dumps, runs the program on it, then reads the resulting
 * files. ShopRun ties these steps together: its one folder serves as data folder, script folder
 * and dump folder, so a second run on the same object continues from the save of the first. The
 * player must be written before the first run, and the exit code is checked before any dump is
 * read. The free helpers search the dumped trees for names and texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>

#include "dump_tree.h"
#include "engine/render/texture.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"

namespace {

using testing_support::Dump;
using testing_support::Named;

// Any object in the dump whose text is `text`.
bool HasText(const nlohmann::json& node, const std::string& text) {
  // The type check comes first because value() throws on JSON that is not an object. The match is
  // exact: "+600" is not found inside a longer label.
  if (node.is_object() && node.value("text", "") == text) return true;
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& child : *kids)
      if (HasText(child, text)) return true;
  return false;
}

// A missing object and an object without text both give an empty string, so a check against a
// non-empty text fails cleanly in either case. Use Named where the two must be told apart.
std::string TextOf(const nlohmann::json& dump, const std::string& name) {
  const nlohmann::json* node = Named(dump, name);
  return node ? node->value("text", "") : "";
}

// One player's folder and the runs made on it. Tests make a new one for each language or case so
// that no save carries over, and keep one for several runs when the carry-over is what they test.
struct ShopRun {
  testing_support::TempDir dir;
  // The method returns void because the ASSERT macros need it. A failed ASSERT leaves only this
  // method; the calling test goes on with its next line.
  void Player(int stars, cardstead::AppLanguage language = cardstead::AppLanguage::ENG, bool bank = false) {
    std::string why;
    ASSERT_TRUE(testing_support::WritePlayer(
        CARDSTEAD_EXE, dir.path(),
        [stars, language, bank](cardstead::UserInfoData& player) {
          // The tour state goes in first and the test's own values after it, so the values set
          // here are the ones that stand.
          testing_support::PastTheFirstTour(player);
          player.item.star = stars;
          player.option.language = language;
          // The remote switch, as a run that heard it left it.
          if (bank) player.starBank.isOn = true;
        },
        &why))
        << why;
  }
  std::string Out(const std::string& name) const { return (dir.path() / name).string(); }
  // Shots are kept for looking at.
  std::string Shot(const std::string& name) const {
    // The folder hangs on the working directory, not on the temporary one. A shot with the same
    // name is overwritten, which is why tests that loop over languages put the tag in the file
    // name.
    const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "shop";
    std::filesystem::create_directories(shots);
    return (shots / name).string();
  }
  // Writes the script, and the settings if there are some, then starts the program and returns its
  // exit code and output. Empty settings mean that the flag is not passed at all, so settings
  // given to one run are not handed to the next.
  testing_support::ProgramRun Run(const std::string& script, const std::string& settings = "") {
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely written before the program starts.
    std::ofstream(Out("run.script")) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", dir.path().string(), "--script", Out("run.script")};
    if (!settings.empty()) {
      std::ofstream(Out("settings.json")) << settings;
      args.push_back("--settings");
      args.push_back(Out("settings.json"));
    }
    return testing_support::RunGame(args);
  }
  // Reads the save from disk after a run. The -1 for an unreadable save cannot equal a star count
  // the tests expect, so the comparison fails instead of dereferencing nothing.
  int Stars() {
    const auto player = testing_support::ReadPlayer(dir.path());
    return player ? player->item.star : -1;
  }
};

// Checks that the file loads as an image of the full screen width. The ASSERT guards the width()
// call below it and leaves only this helper, so a loop over several shots still looks at the rest.
void LooksLikeAShot(const std::string& path) {
  auto shot = engine::Texture::FromFile(path);
  ASSERT_TRUE(shot) << path;
  EXPECT_EQ(shot->width(), 1080);
}

// Follows one purchase paid in money and one paid in stars through the same session. The resale
// popup comes up with the shop and is confirmed first, before the script touches the tabs.
TEST(ShopE2E, StarPackThroughTheSheetThenGoodsForStars) {
  ShopRun r;
  r.Player(40);
  // The waits are part of the test. The counters dump is taken 0.2 seconds after the purchase is
  // confirmed, because the "+600" text is looked for at that moment; the script then waits a full
  // second before it changes tabs.
  const auto run = r.Run(
      "wait 2\npopup ui_popup_shop\nwait 1.5\nshot " + r.Shot("resale.png") + "\ntap **/ui_popup_shop_resale/btn_ok\nwait 0.6\nshot " + r.Shot("package.png") +
      "\ntap **/ui_popup_shop/ui_tabs/btn_star\nwait 1\nshot " + r.Shot("stars.png") +
      "\ntap **/ui_stars/ui_grid/item1/btn_price\nwait 0.5\nshot " + r.Shot("sheet.png") + "\ndump " + r.Out("sheet.json") +
      "\ntap Billing Sheet/btn_buy\nwait 1\ndump " + r.Out("complete.json") +
      "\ntap **/ui_popup_common/btn_ok\nwait 0.2\nshot " + r.Shot("counters.png") + "\ndump " + r.Out("counters.json") +
      "\nwait 1\ntap **/ui_popup_shop/ui_tabs/btn_item\nwait 1\nshot " + r.Shot("goods.png") +
      "\ntap **/ui_goods_magic/ui_grid/item0/btn_price\nwait 1"
      "\ntap **/ui_popup_common/btn_ok\nwait 1\ndump " + r.Out("hints.json") +
      "\ntap **/ui_popup_shop/ui_tabs/btn_package\nwait 1\ntap **/ui_package/ui_grid/item0/ui_picture\nwait 1\nshot " +
      r.Shot("info.png") + "\ndump " + r.Out("info.json") + "\n");
  // Stops here on a failed run, since the shots and dumps below exist only if the script got that
  // far. The program's output goes into the failure message.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* shot : {"resale.png", "package.png", "stars.png", "sheet.png", "counters.png", "goods.png", "info.png"}) LooksLikeAShot(r.Shot(shot));
  const auto sheet = Dump(r.Out("sheet.json"));
  ASSERT_NE(Named(sheet, "Billing Sheet"), nullptr);
  EXPECT_EQ(TextOf(sheet, "price"), "$ 4.99");
  EXPECT_TRUE(HasText(Dump(r.Out("complete.json")), "Purchase complete!"));
  const auto counters = Dump(r.Out("counters.json"));
  EXPECT_TRUE(HasText(counters, "+600"));
  const auto info = Dump(r.Out("info.json"));
  ASSERT_NE(Named(info, "ui_popup_shop_package_info_preview"), nullptr) << "the first package has a table";
  EXPECT_NE(Named(info, "card14"), nullptr) << "mid-deal";
  // The program has ended by now, so these values come from the saved player and show that the
  // purchases were stored, not just displayed.
  const auto player = testing_support::ReadPlayer(r.dir.path());
  ASSERT_TRUE(player);
  // 40 + 600, less one magic for 30 stars.
  EXPECT_EQ(player->item.star, 610);
  EXPECT_EQ(player->item.magic, 6);
  // Two purchases were made, but only one went through the billing sheet. The one paid in stars
  // adds no entry here.
  EXPECT_EQ(player->item.grantedTransactions.size(), 1u);
}

// The package page scrolls down to the show-more bar; its tap unfolds the rest of the packages
// under it, with pictures drawn from their contents.
TEST(ShopE2E, ShowMoreUnfoldsTheRestOfThePackages) {
  using cardstead::AppLanguage;
  // The tag labels the failure trace and the shot files; the language value goes into the player's
  // save.
  for (const auto& [language, tag] : {std::pair{AppLanguage::ENG, "en"}, std::pair{AppLanguage::GER, "de"},
                                      std::pair{AppLanguage::THA, "th"}, std::pair{AppLanguage::JPN, "ja"}}) {
    SCOPED_TRACE(tag);
    ShopRun r;
    r.Player(40, language);
    const std::string lang = tag;
    std::string script = "wait 2\npopup ui_popup_shop\nwait 1.5\nshot " + r.Shot("resale_" + lang + ".png") +
                         "\ntap **/ui_popup_shop_resale/btn_ok\nwait 0.6\n";
    // Each step drags one picture to the place of the one before it, which scrolls the page by
    // about one package: item1 onto item0 first, item4 onto item3 last. The wait lets the
    // scrolling settle before the next drag looks for its start point.
    for (int k = 1; k <= 4; ++k)
      script += "drag **/ui_package/ui_grid/item" + std::to_string(k) + "/ui_picture **/ui_package/ui_grid/item" +
                std::to_string(k - 1) + "/ui_picture 0.4\nwait 0.8\n";
    script += "tap **/ui_package/ui_grid/showMore/btn_arrow\nwait 1\nshot " + r.Shot("more_" + lang + ".png") + "\ndump " +
              r.Out("more.json") + "\n";
    const auto run = r.Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    LooksLikeAShot(r.Shot("more_" + lang + ".png"));
    const auto more = Dump(r.Out("more.json"));
    const nlohmann::json* bar = Named(more, "showMore");
    ASSERT_NE(bar, nullptr);
    // Searched from the bar and not from the whole dump, so that a panel elsewhere in the scene
    // cannot stand in for it.
    const nlohmann::json* panel = Named(*bar, "panel");
    ASSERT_NE(panel, nullptr);
    // The dump lists inactive objects too, so finding the panel does not prove that it is open.
    EXPECT_TRUE(panel->value("active", false)) << "unfolded";
    // The page's own grid also has an item1. Starting at the panel makes sure the one found
    // belongs to the unfolded part.
    EXPECT_NE(Named(*panel, "item1"), nullptr) << "the rest built under the bar";
  }
}

// In the week's bank days the star page leads with the star bank's banner and its countdown.
TEST(ShopE2E, StarBankBannerOnTheStarPage) {
  ShopRun r;
  // The banner needs two things: the switch in the save, set here, and a bank day, which the
  // settings below provide by fixing the clock. Without the fixed clock the result would change
  // with the weekday of the run.
  r.Player(40, cardstead::AppLanguage::ENG, true);
  const auto run = r.Run("wait 2\npopup ui_popup_shop\nwait 1.5\ntap **/ui_popup_shop_resale/btn_ok\nwait 0.6"
                         "\ntap **/ui_popup_shop/ui_tabs/btn_star\nwait 1.5\nshot " + r.Shot("stars_bank.png") + "\ndump " +
                             r.Out("bank.json") + "\n",
                         R"({"FixedUtcNow": "2026-12-31T03:00:00"})");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  LooksLikeAShot(r.Shot("stars_bank.png"));
  const auto dump = Dump(r.Out("bank.json"));
  const nlohmann::json* banner = Named(dump, "ui_bankBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->value("active", false)) << "a Thursday: the bank runs";
  const nlohmann::json* box = Named(*banner, "Time");
  ASSERT_NE(box, nullptr);
  const nlohmann::json* kids = testing_support::ChildrenOf(*box);
  // Must hold before the first child is indexed below. Only the presence of a countdown text is
  // checked, not its value.
  ASSERT_TRUE(kids && !kids->empty());
  EXPECT_FALSE((*kids)[0].value("text", "").empty()) << "its countdown";
}

// Whether any active object named `name` under `node` is active all the way down from it.
bool ActiveUnder(const nlohmann::json& node, const std::string& name) {
  // An inactive node ends the search of its whole branch, so an active "touch_effect" under an
  // inactive parent gives false. A node without the flag counts as active.
  if (!node.value("active", true)) return false;
  if (node.value("name", "") == name) return true;
  if (const nlohmann::json* kids = testing_support::ChildrenOf(node))
    for (const auto& child : *kids)
      if (ActiveUnder(child, name)) return true;
  return false;
}

// A package holding a table glows with that table's touch picture; the season package popup lays
// out the designs it holds. In English and in German, shots kept for looking at.
TEST(ShopE2E, GlowingPackagesAndTheSeasonPackagePopup) {
  using cardstead::AppLanguage;
  for (const auto& [language, tag] : {std::pair{AppLanguage::ENG, "en"}, std::pair{AppLanguage::GER, "de"}}) {
    SCOPED_TRACE(tag);
    ShopRun r;
    r.Player(40, language);
    const std::string lang = tag;
    // The shop is closed by its cross before the season popup is opened by name, so the second
    // shot and dump show the popup without the shop behind it.
    const auto run = r.Run("wait 2\npopup ui_popup_shop\nwait 1.5\ntap **/ui_popup_shop_resale/btn_ok\nwait 0.6\nshot " +
                           r.Shot("glow_" + lang + ".png") + "\ndump " + r.Out("glow.json") +
                           "\ntap **/ui_popup_shop/ui_bg/btn_close\nwait 1\npopup ui_popup_shop_package_info_season\nwait 1\nshot " +
                           r.Shot("season_" + lang + ".png") + "\ndump " + r.Out("season.json") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    LooksLikeAShot(r.Shot("glow_" + lang + ".png"));
    LooksLikeAShot(r.Shot("season_" + lang + ".png"));
    const auto glow = Dump(r.Out("glow.json"));
    const nlohmann::json* grid = Named(glow, "ui_grid");
    ASSERT_NE(grid, nullptr);
    // One glowing package is enough, as the search stops at the first match that is active all the
    // way down.
    EXPECT_TRUE(ActiveUnder(*grid, "touch_effect")) << "a featured package holds a table and glows";
    const auto season = Dump(r.Out("season.json"));
    const nlohmann::json* popup = Named(season, "ui_popup_shop_package_info_season");
    ASSERT_NE(popup, nullptr);
    for (const char* design : {"ui_image_table", "ui_image_front"}) EXPECT_TRUE(ActiveUnder(*popup, design)) << design;
    EXPECT_FALSE(ActiveUnder(*popup, "ui_image_back")) << "the season package holds no back";
    // Also fails when the title object is missing, because TextOf gives an empty string for that.
    EXPECT_FALSE(TextOf(*popup, "ui_title").empty());
  }
}

// Three runs share one save. The first buys while verification is held and leaves 40 stars; the
// second starts without that setting and ends with 40 + 600 = 640; the third must stay at 640,
// where a repeated grant would give 1240.
TEST(ShopE2E, HeldVerificationGrantsOnceOnTheNextStart) {
  ShopRun r;
  r.Player(40);
  const auto buy = r.Run("wait 2\npopup ui_popup_shop\nwait 1.5\ntap **/ui_popup_shop_resale/btn_ok\nwait 0.6\ntap **/ui_popup_shop/ui_tabs/btn_star\nwait 1"
                         "\ntap **/ui_stars/ui_grid/item1/btn_price\nwait 0.5\ntap Billing Sheet/btn_buy\nwait 1\n",
                         R"({"BillingHoldsVerification": true})");
  ASSERT_EQ(buy.exitCode, 0) << buy.output;
  EXPECT_EQ(r.Stars(), 40) << "held: nothing granted yet";
  const auto next = r.Run("wait 3\ndump " + r.Out("next.json") + "\n");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(r.Stars(), 640);
  const auto third = r.Run("wait 3\n");
  ASSERT_EQ(third.exitCode, 0) << third.output;
  EXPECT_EQ(r.Stars(), 640);
}

}  // namespace

namespace {

// The shop leaves by its cross and by the back key, opened by name or from the lobby's icon.
TEST(ShopE2E, ClosesByCrossAndBackKey) {
  for (const std::string open : {"popup ui_popup_shop", "tap **/Bottom/MenuIcon/Shop/back"})
    for (const std::string close : {"tap **/ui_popup_shop/ui_bg/btn_close", "key back"}) {
      // A new folder for each of the four combinations, so each starts from the same player.
      ShopRun r;
      r.Player(40);
      // The resale popup is confirmed before the closing step, so that the cross or the back key
      // acts on the shop itself.
      const auto run = r.Run("wait 2\n" + open + "\nwait 1.5\ntap **/ui_popup_shop_resale/btn_ok\nwait 1\ndump " +
                             r.Out("open.json") + "\n" + close + "\nwait 1.5\ndump " + r.Out("closed.json") + "\n");
      ASSERT_EQ(run.exitCode, 0) << run.output;
      // Checked first because the next line passes on absence alone: a shop that had not opened
      // would look closed. The dump is a temporary, so the pointer is only compared within the
      // statement and not kept.
      EXPECT_NE(Named(Dump(r.Out("open.json")), "ui_popup_shop"), nullptr) << open;
      EXPECT_EQ(Named(Dump(r.Out("closed.json")), "ui_popup_shop"), nullptr) << open << ", " << close;
    }
}

}  // namespace
