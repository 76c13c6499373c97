/*
 * Feeds a changed "StarBank" node through the remote database and checks which values reach the
 * player's bank. The answer arrives on a worker thread and is applied while the engine steps, so
 * Apply returns the bank only after both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/app_manager.h"
#include "online/firebase_database_manager.h"
#include "platform/realtime_database.h"
#include "support/test_engine.h"

using cardstead::AppManager;
using cardstead::Json;

namespace {

Json ShippedConfig() {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/remote_config/Config.json");
  std::stringstream s;
  s << in.rdbuf();
  return Json::parse(s.str());
}

// The remote configuration's "StarBank" node as the hub applies it, answered from a worker thread.
struct BankRemote {
  // Declared before engine because members are built in this order and the engine needs the
  // directory's path.
  testing_support::TempDir dir;
  testing_support::TestEngine engine{dir.path()};
  std::shared_ptr<platform::FakeRealtimeDatabase> db = std::make_shared<platform::FakeRealtimeDatabase>();
  BankRemote() {
    AppManager::Instance();
    cardstead::FirebaseDatabaseManager::Instance()->SetDatabase(db);
  }
  cardstead::UserStarBank& Apply(const Json& bank) {
    // Starts from the shipped configuration and replaces one node, so the rest of the tree stays
    // realistic.
    Json tree = ShippedConfig();
    tree["StarBank"] = bank;
    cardstead::FirebaseDatabaseManager::Instance()->FirebaseDataInit();
    // The join ends the thread before the captured locals go out of scope and before the engine is
    // stepped.
    std::thread([&] { EXPECT_TRUE(db->AnswerRead({false, "", tree})); }).join();
    engine.Step(3);
    return AppManager::Instance()->UserStarBank();
  }
};

}  // namespace

TEST(StarBankRemote, IsOnTakesOnlyBooleanTextAndHoursOutsideTheDayKeepTheOnesBefore) {
  {
    BankRemote f;
    EXPECT_FALSE(f.Apply({{"isOn", "1"}, {"buyableDay", 5}}).isOn) << "\"1\" is not a boolean text: off";
  }
  {
    // A fresh fixture, so values from the block above can't be mistaken for kept defaults.
    BankRemote f;
    cardstead::UserStarBank& bank = f.Apply({{"isOn", "TRUE"}, {"buyableDay", 3}, {"progressDay", "x"},
                                             {"startDay", 3}, {"hotTimeStart", 25}, {"hotTimeEnd", 22}});
    EXPECT_TRUE(bank.isOn);
    EXPECT_EQ(bank.buyableDay, 3);
    EXPECT_EQ(bank.progressDay, 0) << "a remote non-integer reads 0";
    EXPECT_EQ(bank.hotTimeStart, 18) << "25 o'clock cannot start a window";
    EXPECT_EQ(bank.hotTimeEnd, 22);
  }
}
