#include <gtest/gtest.h>

#include "app/hub/hub_fixture.h"
#include "net_fixture.h"
#include "online/network_manager.h"
#include "online/social_manager.h"

using cardstead::AppManager;
using cardstead::CError;
using cardstead::NetworkManager;
using cardstead::PLATFORM_KIND;
using testing_support::LoopbackPeer;

namespace {

constexpr const char* kAccount = "G-TEST-1";

// Shipped settings pointed at the peer, with the desktop test account signed in and a network
// that is always there.
struct SyncSettings : net_test::PeerSettings {
  SyncSettings() : PeerSettings({{"TestAccountId", kAccount}, {"NetworkAlwaysReachable", true}}) {}
};

struct Device : hub_test::HubFixture {
  std::optional<std::string> asked;
  Device() {
    app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
    app().UserSystem().syncID = kAccount;
    // As the splash does: the desktop games service signs the test account in.
    cardstead::SocialManager::Instance()->SignIn(nullptr, true);
  }
  // The player answers the cloud sync's question Ok on its box; everything else is the real wiring.
  std::optional<std::pair<CError, bool>> Sync() {
    std::optional<std::pair<CError, bool>> out;
    app().UserDataSyncExecute([&](CError e, bool changed) { out = std::make_pair(e, changed); });
    for (int boxes = 0; boxes < 2 && !out; ++boxes) {
      if (!testing_support::StepUntil(engine(), [&] { return out.has_value() || MessageBox(); }) || out) break;
      asked = MessageBox()->PopupText().value_or("");
      AnswerBox(true);
    }
    return out;
  }
};

}  // namespace

TEST(NetCloudSync, TwoDevicesOnOneAccountAdoptTheNewerRecord) {
  SyncSettings settings;
  {
    Device first;
    first.app().UserInfo().sid = 20;
    first.app().UserInfo().item.coins = 777;
    auto result = first.Sync();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->first.success) << result->first.code << " " << result->first.message.value_or("");
    EXPECT_FALSE(result->second);
    EXPECT_FALSE(first.asked);
    EXPECT_EQ(settings.peer->Save(kAccount).first, 20);
  }
  Device second;
  const std::string ownUid = second.app().UserInfo().uid.value_or("");
  second.app().UserInfo().sid = 3;
  auto result = second.Sync();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->first.success);
  EXPECT_TRUE(result->second) << "the cloud copy was adopted";
  ASSERT_TRUE(second.asked);
  EXPECT_NE(second.asked->find("20"), std::string::npos) << *second.asked;
  EXPECT_EQ(second.app().UserInfo().item.coins, 777);
  EXPECT_EQ(second.app().UserInfo().uid.value_or(""), ownUid);
  EXPECT_EQ(second.app().UserInfo().sid, 21);
}

TEST(NetCloudSync, OfflineRunAnswersNoNetwork) {
  SyncSettings settings;
  NetworkManager::SetOffline(true);
  Device device;
  device.app().UserSystem().syncPlatform = PLATFORM_KIND::GoogleGames;
  device.app().UserSystem().syncID = kAccount;
  auto result = device.Sync();
  NetworkManager::SetOffline(false);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->first.code, -1001);
  EXPECT_TRUE(settings.peer->Received().empty());
}
