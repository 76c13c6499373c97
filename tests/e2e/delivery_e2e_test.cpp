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

// The delivery popup opened through the driver at quest 30 with the shipped designs owned: the
// orders are made and saved on opening, the stock panel unfolds, and the back key hands over to
// the farm hub. Shots are kept for looking at.
TEST(DeliveryE2E, TheOrdersOpenSaveAndLeaveForTheHub) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(
      CARDSTEAD_EXE, dir.path(),
      [&](cardstead::UserInfoData& player) {
        testing_support::PastTheFirstTour(player);
        player.tutorial._backup = true;
        player.userFarm.lastBuildID = 30;
        player.playData.nextReviewOpenQuest = 1000;
        for (int id : {1002, 1003, 2002, 2003, 2004}) player.item.AddCardDeckOwnID(id, false);
        for (int id : {2, 3}) player.item.AddTableOwnID(id);
        player.farmDelivery.cropsInventory[cardstead::DELIVERY_REWARD_KIND::DELIVERY_TOMATO] = 40;
        player.farmDelivery.isShowTutorial = true;
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "delivery";
  std::filesystem::create_directories(shots);
  const auto at = [&](const std::string& name) { return (shots / name).string(); };

  std::ofstream script(dir.path() / "run.script");
  script << "delivery orders\nwait 1.5\nshot " << at("orders.png") << "\ndump " << at("orders.json")
         << "\ntap **/ui_popup_farmdelivery/Bot/btn_inven\nwait 1\nshot " << at("inventory.png") << "\ndump "
         << at("inventory.json") << "\nkey back\nwait 0.5\nkey back\nwait 1.5\ndump " << at("after_back.json") << "\n";
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json orders = Dump(at("orders.json"));
  const json* popup = Named(orders, "ui_popup_farmdelivery");
  ASSERT_NE(popup, nullptr);
  const json* time = Named(*popup, "timeValue");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->value("text", "").rfind("New orders in ", 0), 0u) << time->value("text", "");

  const json inventory = Dump(at("inventory.json"));
  const json* tomato = Named(inventory, "cropsTab0");
  ASSERT_NE(tomato, nullptr);
  const json* amount = Named(*tomato, "amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->value("text", ""), "40");
  EXPECT_TRUE(testing_support::Active(inventory, "InventoryBack"));

  EXPECT_EQ(Named(Dump(at("after_back.json")), "ui_popup_farmdelivery"), nullptr) << "the hub took its place";
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->farmDelivery.versionCount, 3);
  EXPECT_EQ(saved->farmDelivery.rewardList.size(), 8u);
  EXPECT_TRUE(saved->farmDelivery.setReward) << "the day's orders were made on opening and saved";
  for (const auto& order : saved->farmDelivery.rewardList) EXPECT_TRUE(order.rewardData.has_value());
}

}  // namespace
