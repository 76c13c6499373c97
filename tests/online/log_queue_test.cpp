#include <gtest/gtest.h>

#include "net_fixture.h"

using cardstead::ApiMessageHandler;
using testing_support::LoopbackPeer;

namespace {
std::vector<std::string> Names(const std::vector<cardstead::AccountEventLogData>& logs) {
  std::vector<std::string> names;
  for (const auto& l : logs) names.push_back(l.eventName.value_or(""));
  return names;
}
}  // namespace

TEST(NetLogQueue, NetworkFailuresRequeueAheadOfNewEntriesAndOtherFailuresDrop) {
  struct Case {
    const char* what;
    LoopbackPeer::Mode mode;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"network failure", LoopbackPeer::Mode::Status500, {"a", "b", "c"}},
      // The peer does not serve the event log: a refusal (1001).
      {"refusal", LoopbackPeer::Mode::Normal, {"c"}},
  };
  for (const Case& c : cases) {
    net_test::NetFixture f;
    LoopbackPeer peer(f.PeerKeys(), f.dir.path());
    f.Trust(peer);
    peer.SetMode(c.mode);
    peer.SetDelay([](int) { return 150; });
    ApiMessageHandler* client = f.NewClient(peer.url());
    client->ApiAccountEventLogAdd("g", "a", "act");
    client->ApiAccountEventLogAdd("g", "b", "k", 3);
    client->ApiAccountEventLogFlush();
    ASSERT_TRUE(f.Until([&] { return peer.Received().size() == 1; })) << c.what;
    EXPECT_TRUE(client->accountEventLogStack.empty());
    client->ApiAccountEventLogAdd("g", "c", "k", std::string("v"));
    client->ApiAccountEventLogFlush();  // an upload is running: nothing more starts
    ASSERT_TRUE(f.Until([&] { return client->eventLogSendFailCount == 1; })) << c.what;
    EXPECT_EQ(Names(client->accountEventLogStack), c.left) << c.what;
    EXPECT_EQ(peer.Received().size(), 1u);
    // The next upload waits a second after one failure.
    f.engine->Step(30);
    EXPECT_EQ(peer.Received().size(), 1u) << c.what;
    ASSERT_TRUE(f.Until([&] { return peer.Received().size() == 2; })) << c.what;
    const auto sent = nlohmann::json::parse(peer.Received()[1].dataText)["LogList"];
    EXPECT_EQ(sent.size(), c.left.size()) << c.what;
  }
}

TEST(NetLogQueue, EntriesCarryTheirParameters) {
  cardstead::AccountEventLogData log("g1", "ev", "act");
  log.AddParam("n", 3).AddParam("t", std::string("x")).AddParam("n", 4);
  const std::string json = ApiMessageHandler::JsonSerialize(log);
  EXPECT_NE(json.find(R"("gameId":"g1","eventName":"ev","action":"act","param":{"n":4,"t":"x"})"), std::string::npos)
      << json;
  cardstead::AccountEventLogData bare;
  EXPECT_NE(ApiMessageHandler::JsonSerialize(bare).find(R"("param":null)"), std::string::npos);
}
