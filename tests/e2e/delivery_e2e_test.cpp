/*
 * Plays the delivery popup end to end in the real program. Each test stores a player record,
 * writes a driver script, runs the game headless on that folder, and then judges it by the exit
 * code, the tree dumps the script asked for and the record read back from disk. The crop game test
 * runs twice with one seed, because the card names that share a design are known only from the
 * first run's dump. The record and the script must be on disk before the game starts, and dumps
 * are read only after the exit code has passed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "dump_tree.h"
#include "player_folder.h"
#include "support/run_program.h"
#include "support/test_engine.h"
#include "foundation/date_time.h"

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
        // The stock panel's first tab must later show this number as the text "40".
        player.farmDelivery.cropsInventory[cardstead::DELIVERY_REWARD_KIND::DELIVERY_TOMATO] = 40;
        player.farmDelivery.isShowTutorial = true;
      },
      &why))
      << why;
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "delivery";
  std::filesystem::create_directories(shots);
  // Gives full paths, so the game writes into the shots folder whatever its own working directory
  // is.
  const auto at = [&](const std::string& name) { return (shots / name).string(); };

  std::ofstream script(dir.path() / "run.script");
  // Both back presses come before the last dump, so that dump shows where the two together lead,
  // not what the first does alone.
  script << "delivery orders\nwait 1.5\nshot " << at("orders.png") << "\ndump " << at("orders.json")
         << "\ntap **/ui_popup_farmdelivery/Bot/btn_inven\nwait 1\nshot " << at("inventory.png") << "\ndump "
         << at("inventory.json") << "\nkey back\nwait 0.5\nkey back\nwait 1.5\ndump " << at("after_back.json") << "\n";
  // The stream is still in scope when the game runs, so it is closed by hand; otherwise buffered
  // lines might not have reached the file yet.
  script.close();
  const auto run = testing_support::RunGame(
      {"--headless", "--data-dir", dir.path().string(), "--script", (dir.path() / "run.script").string()});
  // The shots folder outlives the test and is not emptied, so a run that failed must stop here
  // rather than be judged by dumps an earlier run left.
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const json orders = Dump(at("orders.json"));
  const json* popup = Named(orders, "ui_popup_farmdelivery");
  // Also catches a dump that is missing or broken: Dump then gives a value that is not an object,
  // and Named finds nothing in it.
  ASSERT_NE(popup, nullptr);
  const json* time = Named(*popup, "timeValue");
  ASSERT_NE(time, nullptr);
  // rfind from position 0 that yields 0 means "starts with". The rest of the text is left open
  // because this run does not hold the clock.
  EXPECT_EQ(time->value("text", "").rfind("New orders in ", 0), 0u) << time->value("text", "");

  const json inventory = Dump(at("inventory.json"));
  const json* tomato = Named(inventory, "cropsTab0");
  ASSERT_NE(tomato, nullptr);
  const json* amount = Named(*tomato, "amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->value("text", ""), "40");
  EXPECT_TRUE(testing_support::Active(inventory, "InventoryBack"));

  // The dump is a temporary, so the pointer into it may only be compared within this statement,
  // not kept.
  EXPECT_EQ(Named(Dump(at("after_back.json")), "ui_popup_farmdelivery"), nullptr) << "the hub took its place";
  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->farmDelivery.versionCount, 3);
  EXPECT_EQ(saved->farmDelivery.rewardList.size(), 8u);
  EXPECT_TRUE(saved->farmDelivery.setReward) << "the day's orders were made on opening and saved";
  for (const auto& order : saved->farmDelivery.rewardList) EXPECT_TRUE(order.rewardData.has_value());
}

// A player at quest 30 owning the ten shipped designs, with 12 cards today, a 6-card tomato game
// and a full stock, on a held clock.
void CropGamePlayer(cardstead::UserInfoData& player) {
  testing_support::PastTheFirstTour(player);
  player.tutorial._backup = true;
  player.userFarm.lastBuildID = 30;
  player.playData.nextReviewOpenQuest = 1000;
  // The three lists are assigned, not added to, so the player owns exactly these ten designs (3 +
  // 4 + 3) whatever the stored record held.
  player.item.frontOwnDeck = {1001, 1002, 1003};
  player.item.backOwnDeck = {2001, 2002, 2003, 2004};
  player.item.tableOwn = {1, 2, 3};
  cardstead::UserFarmDelivery& d = player.farmDelivery;
  d.isShowTutorial = true;
  d.isAniShow = true;
  // The first game costs 6, so 12 cards leave the 6 that the test expects in the saved record.
  d.myCard = 12;
  d.refreshTime = cardstead::CivilToTicks(2026, 12, 30, 0);  // the next local midnight of the held day
  d.playCost = {6, 8, 12, 16};
  d.setPlayCost = true;
  for (auto kind : {cardstead::DELIVERY_REWARD_KIND::DELIVERY_TOMATO, cardstead::DELIVERY_REWARD_KIND::DELIVERY_POTATO,
                    cardstead::DELIVERY_REWARD_KIND::DELIVERY_CARROT, cardstead::DELIVERY_REWARD_KIND::DELIVERY_LETTUCE,
                    cardstead::DELIVERY_REWARD_KIND::FEED_HORSE, cardstead::DELIVERY_REWARD_KIND::FEED_CHICKEN})
    d.cropsInventory[kind] = 500;
}

// The crop game's opening: chosen, paid through the play dialog and dealt.
std::string GameOpening(const std::function<std::string(const char*)>& at) {
  // Both runs begin with this same text. With the same seed that keeps the deal equal, so the
  // names read in the first run still fit the cards in the second.
  return "delivery\nwait 1.5\nshot " + at("1_games.png") + "\ntap **/GameUI/btn_game_0\nwait 0.6\nshot " +
         at("2_play.png") + "\ntap **/ui_popup_delivery_play/ui_bg/btn_play\nwait 1.4\nshot " + at("3_deal.png") +
         "\ndump " + at("deal.json") + "\nwait 1.4\nshot " + at("3b_preview.png") + "\nwait 3.1\nshot " + at("3c_board.png") + "\ndump " + at("board.json") + "\n";
}

// Cards by the design the dump shows on them.
std::map<int, std::vector<std::string>> PairsOnBoard(const json& dump) {
  std::map<int, std::vector<std::string>> pairs;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const json&)> walk = [&](const json& node) {
    // Hidden nodes are left out, so only cards on show are paired. The walk still goes down
    // through nodes that carry no design.
    if (node.contains("design") && node.value("activeInHierarchy", false))
      pairs[node["design"].get<int>()].push_back(node["name"].get<std::string>());
    if (const auto it = node.find("children"); it != node.end())
      for (const auto& child : *it) walk(child);
  };
  for (const auto& root : dump["objects"]) walk(root);
  return pairs;
}

// The road: a 6-card crop game (mid-deal, the pairs tapped by the names the dump gives
// them, the result, the crops flying home); an order sent with Quinn (confirm, countdown); the
// clock 21 minutes on, the reward collected and flying; the stock unfolded. The same seed plays
// the same deal twice, once to read the board and once to play it.
TEST(DeliveryE2E, ACropGameAndAQuinnDeliveryEndSaved) {
  testing_support::TempDir dir;
  std::string why;
  ASSERT_TRUE(testing_support::WritePlayer(CARDSTEAD_EXE, dir.path() / "data", CropGamePlayer, &why)) << why;
  const std::string settings = (dir.path() / "settings.json").string();
  // The doubled braces make an object with one key. The temporary stream closes at the end of the
  // statement, so the file is complete before a run reads it.
  std::ofstream(settings) << json{{"FixedUtcNow", "2026-12-29T03:10:00Z"}}.dump();
  const std::filesystem::path shots = std::filesystem::current_path() / "e2e-shots" / "delivery_road";
  std::filesystem::create_directories(shots);
  const std::function<std::string(const char*)> at = [&](const char* name) { return (shots / name).string(); };
  const auto run = [&](const std::string& text, const std::filesystem::path& data) {
    std::ofstream(dir.path() / "run.script") << text;
    return testing_support::RunGame({"--headless", "--seed", "7", "--data-dir", data.string(), "--settings", settings,
                                     "--script", (dir.path() / "run.script").string()});
  };
  const std::filesystem::path look = dir.path() / "look";
  // The first run gets its own copy. Played in the real folder, it would pay 6 of the 12 cards,
  // and the second run would end with 0 instead of 6.
  std::filesystem::copy(dir.path() / "data", look, std::filesystem::copy_options::recursive);
  // The look run also opens the help on both tabs and the exit and fail dialogs over the board.
  auto first = run(GameOpening(at) + "popup ui_popup_deliveryhelp\nwait 1\nshot " + at("h1_help_collect.png") +
                       "\ntap **/ui_popup_deliveryhelp/ui_tabs/btn_delivery\nwait 1\nshot " +
                       at("h2_help_delivery.png") + "\nkey back\nwait 0.6\npopup ui_popup_delivery_exit\nwait 1\nshot " +
                       at("h3_exit.png") + "\nkey back\nwait 0.6\npopup ui_popup_delivery_fail\nwait 1\nshot " +
                       at("h4_fail.png") + "\n",
                   look);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  // Read before the second run, whose opening writes board.json again. The map holds its own
  // strings, so it does not depend on the file.
  const auto pairs = PairsOnBoard(Dump(at("board.json")));
  // Fatal, because the taps below are built from these pairs and would mean nothing on another
  // board.
  ASSERT_EQ(pairs.size(), 3u) << "a 6-card game deals three designs";
  for (const auto& [design, names] : pairs) EXPECT_EQ(names.size(), 2u) << design;

  std::string script = GameOpening(at);
  // Each pair takes 0.1 s between its cards and 0.8 s after them, so three pairs take 2.7 s of
  // waits.
  for (const auto& [design, names] : pairs)
    script += "tap **/Cards/" + names[0] + "\nwait 0.1\ntap **/Cards/" + names[1] + "\nwait 0.8\n";
  const std::string orders = "**/RewardUI/scroll/btn_reward_0/root/";
  // The order of steps matters: flying.json is taken 0.35 s after the OK tap, while the crops are
  // still in the air, and sent.json before the clock jumps, while the countdown still shows.
  script += "wait 2\nshot " + at("4_result.png") + "\ndump " + at("result.json") +
            "\ntap **/ui_popup_delivery_result/ui_bg/btn_ok\nwait 0.35\nshot " + at("5_crops_flying.png") + "\ndump " + at("flying.json") +
            "\nwait 2.5\ntap **/Bot/btn_reward\nwait 1\nshot " + at("6_orders.png") + "\ntap " + orders +
            "ui_normalBg/btn_materialBack\nwait 0.6\nshot " + at("7_confirm.png") +
            "\ntap **/ui_popup_delivery_confirm/ui_bg/btn_quinn\nwait 1.5\nshot " + at("8_countdown.png") +
            "\ndump " + at("sent.json") + "\nclock +21\nwait 1.5\nshot " + at("9_arrived.png") + "\ntap " + orders +
            "ui_finishBg/btn_getReward\nwait 0.3\nshot " + at("10_reward_flying.png") +
            "\nwait 2.5\ntap **/Bot/btn_inven\nwait 1\nshot " + at("11_inventory.png") + "\ndump " +
            at("final.json") + "\n";
  auto played = run(script, dir.path() / "data");
  ASSERT_EQ(played.exitCode, 0) << played.output;

  const json result = Dump(at("result.json"));
  const json* count = Named(result, "count");
  ASSERT_NE(count, nullptr) << "the result dialog opened";
  // Three pairs found out of the three that six cards make.
  EXPECT_EQ(count->value("text", ""), "3/3");
  EXPECT_GT(testing_support::CountNamed(Dump(at("flying.json")), "CFlyingCropsObject"), 0) << "the crops fly home";
  const json sent = Dump(at("sent.json"));
  const json* onWay = Named(*Named(sent, "btn_reward_0"), "ui_deliveryBg");
  ASSERT_NE(onWay, nullptr);
  // Finding the node is not enough, since a dump also lists hidden objects; the flag tells that it
  // is on show.
  EXPECT_TRUE(onWay->value("activeInHierarchy", false)) << "the card shows its countdown";

  const std::optional<cardstead::UserInfoData> saved = testing_support::ReadPlayer(dir.path() / "data");
  ASSERT_TRUE(saved);
  // A copy that can be changed, as the saved record itself is const.
  cardstead::UserFarmDelivery d = saved->farmDelivery;
  EXPECT_EQ(d.myCard, 6) << "the game's six cards were paid";
  EXPECT_EQ(d.quinnDeliveryIndex, -1) << "Quinn is home again";
  // Neither on its way nor waiting to be collected; whichever other state follows is accepted.
  EXPECT_NE(d.rewardList[0].curState, cardstead::DeliveryRewardState::IN_DELIVERY);
  EXPECT_NE(d.rewardList[0].curState, cardstead::DeliveryRewardState::GET_REWARD) << "the reward was collected";
  const json final = Dump(at("final.json"));
  const json* tomato = Named(*Named(final, "cropsTab0"), "amount");
  ASSERT_NE(tomato, nullptr);
  // Compared with the record rather than a fixed number, since the game and the order may both
  // move the stock from its starting 500.
  EXPECT_EQ(tomato->value("text", ""),
            std::to_string(d.GetCropsCount(cardstead::DELIVERY_REWARD_KIND::DELIVERY_TOMATO)))
      << "the stock panel and the record agree";
  EXPECT_TRUE(testing_support::Active(final, "InventoryBack"));
}

}  // namespace
