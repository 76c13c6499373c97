/*
 * Plays one visit to the zoo popup in the real game and checks it twice, by what the screen showed
 * and by what was saved. One temporary directory carries the run: a prepared player record goes
 * in, the script is written beside it, a headless process plays that script, and the saved record
 * is read back. The screen is checked through json dumps the script asks for on its way, so they
 * are read only once the process has ended well.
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

// The horse farm at quest 70 with a baby at 250 of 300, 100 hay and one bay horse at home: the
// popup opens on Feeding, one feed tap grows the baby, the enclosure shows the new adult and
// reopens the herd page, the bay goes out to a slot and is then sold. Shots are kept.
TEST(ZooE2E, FeedGrowPlaceAndSell) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.playData.nextReviewOpenQuest = 1000;
        player.userFarm.lastBuildID = 70;
        player.userFarm.scenarioID = 99;
        player.farmDelivery.isAniShow = true;
        player.farmDelivery.isShowTutorial = true;
        player.farmDelivery.cropsInventory[cardstead::DELIVERY_REWARD_KIND::FEED_HORSE] = 100;
        player.userFarm.GetObjectData(30001, true)->step = 2;
        for (int oid : {30011, 30021, 30031}) player.userFarm.GetObjectData(oid, true)->step = 1;
        cardstead::ZooData horse(cardstead::AnimalType::HORSE);
        horse.babyType = 101;
        horse.babyExp = 250;
        horse.isFirstAdopt = false;
        horse.adultAnimalDic.Set(103, 1);
        // Replaces the whole list, so the record starts with the horse farm as its only entry; the
        // four entries expected after the run are counted from there.
        player.farmZoo.zooDataList = {horse};
        player.farmZoo.isPlayForceTutorial = true;
        player.item.coins = 1000;
      },
      &why))
      << why;
  // Lies under the working directory and not the temporary one, so pictures and dumps outlast the
  // test.
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "zoo";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };

  std::ofstream script(dir.path() / "run.script");
  // The order matters: feeding.json is dumped before the feed tap, while the gauge still reads
  // 250, and sold.json two seconds after the sale is confirmed. The out and sell buttons sit under
  // the animal's list item, and each is tapped only after a tap on the item itself.
  script << "wait 2\nzoo horse\nwait 2\nshot " << at("1_feeding.png") << "\ndump " << at("feeding.json")
         << "\ntap **/FeedingBack/btn_feeding_feed\nwait 1\nshot " << at("2_flight.png")
         << "\nuntil **/ui_popup_zoo_getanimal/btn_ok 30\nwait 1\nshot " << at("3_grown.png")
         << "\ntap **/ui_popup_zoo_getanimal/btn_ok\nuntil **/ManageBack/animalList 20\nwait 1.5\nshot "
         << at("4_manage.png") << "\ndump " << at("manage.json") << "\ndrag 540,1500 540,1000 0.4\nframes 1\nshot " << at("4b_scrolled.png") << "\nwait 1.5\ntap **/UIZooAnimalItem0\nwait 0.5\ntap **/UIZooAnimalItem0/btnParent/btn_out\nwait 0.3\nshot "
         << at("5_select.png") << "\ntap **/OutdoorSlot/outSlot/slot3\nwait 1\nshot " << at("6_out.png")
         << "\ntap **/UIZooAnimalItem0\nwait 0.5\ntap **/UIZooAnimalItem0/btnParent/btn_sell\nwait 0.8\nshot "
         << at("7_sell.png") << "\ntap **/ui_popup_zoo_sell/ui_bg/ui_content/btn_ok\nwait 2\nshot " << at("8_sold.png")
         << "\ndump " << at("sold.json") << "\n";
  // Flushes the buffered text; the game is another process and could otherwise find an empty or
  // partial script.
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--seed", "7", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json feeding = Dump(at("feeding.json"));
  const json* page = Named(feeding, "FeedingBack");
  ASSERT_NE(page, nullptr);
  const json* gauge = Named(*page, "ui_progress");
  ASSERT_NE(gauge, nullptr);
  const json* label = Named(*gauge, "label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->value("text", ""), "250 / 300");

  const json sold = Dump(at("sold.json"));
  EXPECT_TRUE(testing_support::Active(sold, "ManageBack"));
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->farmZoo.zooDataList.size(), 4u) << "each built enclosure opened its farm";
  const cardstead::ZooData* found = saved->farmZoo.GetZooData(cardstead::AnimalType::HORSE);
  ASSERT_NE(found, nullptr);
  const cardstead::ZooData& horse = *found;
  EXPECT_EQ(horse.babyType, -1) << "grown";
  EXPECT_EQ(horse.adoptCount, 1);
  // Get returns a pointer, and -1 replaces a missing entry so that the check fails instead of
  // dereferencing null. Feeding took 50 of the 100 hay, as much as the baby lacked from 250 to
  // 300.
  EXPECT_EQ(saved->farmDelivery.cropsInventory.Get(cardstead::DELIVERY_REWARD_KIND::FEED_HORSE)
                ? *saved->farmDelivery.cropsInventory.Get(cardstead::DELIVERY_REWARD_KIND::FEED_HORSE)
                : -1,
            50);
  // Holds whichever adult the baby became. If it is another 103, one of two is left and 1 + 0 = 1;
  // if not, none is left and 0 + 1 = 1.
  EXPECT_EQ(horse.GetAdultAnimalCount(103) + (horse.lastAdultID == 103 ? 0 : 1), 1) << "the bay was sold";
  EXPECT_EQ(saved->item.coins, 1300) << "the bay's price, saved";
  for (int id : horse.outSlot)
    if (id != -1) {
      EXPECT_GE(horse.GetAdultAnimalCount(id), 1) << "slots show owned adults";
    }
  // Dump and record agree on the herd page's counts.
  const json* entry = Named(sold, "UIZooAnimalItem0");
  ASSERT_NE(entry, nullptr);
  const json* count = Named(*entry, "count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->value("text", ""), std::to_string(horse.GetAdultAnimalCount(103)));
}

}  // namespace
