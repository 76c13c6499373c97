/*
 * Runs the remote configuration over real connections to a local config peer, from the first read
 * to the stream of later changes. PeerFixture starts the hub first and then writes the peer's
 * address and certificate over the settings, so FirebaseDataInit has to come after it. A good read
 * applies the tree and opens streams; a failed or late one leaves the defaults and opens none.
 * Network work runs alongside the engine, so each check waits with Until for a visible sign before
 * it looks at values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_manager.h"
#include "foundation/cg_record_data.h"
#include "net_fixture.h"
#include "online/firebase_database_manager.h"
#include "online/network_manager.h"
#include "platform/realtime_database.h"
#include "support/config_peer.h"

using cardstead::AppManager;
using cardstead::FirebaseDatabaseManager;
using testing_support::ConfigPeer;
using Json = nlohmann::ordered_json;

namespace {

Json FixtureTree() {
  std::ifstream in(std::string(CARDSTEAD_TEST_FIXTURES) + "/remote_config/Config.json");
  std::stringstream s;
  s << in.rdbuf();
  return Json::parse(s.str());
}

// The hub and the remote configuration on the desktop layer, pointed at a config peer.
struct PeerFixture : net_test::NetFixture {
  // The fixture holds only the content of Config, so it is wrapped under that key to match the
  // paths used below.
  std::unique_ptr<ConfigPeer> peer = std::make_unique<ConfigPeer>(dir.path(), Json{{"Config", FixtureTree()}});
  int completions = 0;
  PeerFixture() {
    AppManager::Instance();  // the hub reads the shipped settings; the peer's address goes over them
    cardstead::GameSettings s = cardstead::GameSettings::Current();
    s.RealtimeDatabaseUrl = peer->url();
    s.TrustedCaFile = peer->certificate().certFile.string();
    cardstead::GameSettings::SetCurrent(s);
    remote().onCompleteConfigData = [this] { ++completions; };
  }
  FirebaseDatabaseManager& remote() { return *FirebaseDatabaseManager::Instance(); }
};

TEST(RemoteConfigPeer, ReadAppliesAndChangesReachTheirListeners) {
  PeerFixture f;
  f.remote().FirebaseDataInit();
  ASSERT_TRUE(f.Until([&] { return f.remote()._getConfigData; }));
  FirebaseDatabaseManager& r = f.remote();
  EXPECT_TRUE(r._successGetFirebaseData);
  EXPECT_EQ(r.TreasureStarPrice(), 7);
  EXPECT_EQ(r.RewardEventCoin(), 3);
  EXPECT_EQ(r._challengeBaseData.specialStage3cardbonus, 3);
  EXPECT_TRUE(r._starBankOn);
  // A change is delivered as an event only on an open stream, so the test waits for one before it
  // puts anything.
  ASSERT_TRUE(f.Until([&] { return f.peer->StreamOpens() > 0; }));

  f.peer->Put("/Config/AOS/WinExp", 1);  // not followed
  f.peer->Send("put", "{not json");      // ignored
  // Sent after the two entries that must have no effect: once 9 has arrived, the WinExp check
  // below looks at a change that was passed over, not one still on its way.
  f.peer->Put("/Config/AOS/TreasureStarPrice", 9);
  ASSERT_TRUE(f.Until([&] { return r.TreasureStarPrice() == 9; }));
  EXPECT_EQ(r.WinExp(), 110);
  f.peer->Put("/Config/COMMON", Json{{"RESULTCOINDOUBLEADSCOUNT", 6}, {"FreeLuckyCount", 1}});
  ASSERT_TRUE(f.Until([&] { return r.ResultCoinDoubleAdsCount == 6; }));
  // The same put carried FreeLuckyCount 1, but that key is not followed, so the 5 from the first
  // read stays.
  EXPECT_EQ(r.FreeLuckyCount, 5);
}

// An error status, a body that is not JSON and an oversized body end alike: completion is still
// reported, and TreasureStarPrice is the default 5 instead of the fixture's 7.
TEST(RemoteConfigPeer, BadAnswersKeepTheDefaults) {
  struct Case {
    const char* name;
    ConfigPeer::Mode mode;
  };
  for (const Case& c : {Case{"error status", ConfigPeer::Mode::Status500}, Case{"not JSON", ConfigPeer::Mode::Garbage},
                        Case{"over 4 MiB", ConfigPeer::Mode::Huge}}) {
    SCOPED_TRACE(c.name);
    PeerFixture f;
    f.peer->SetMode(c.mode);
    f.remote().FirebaseDataInit();
    ASSERT_TRUE(f.Until([&] { return f.completions > 0; }));
    EXPECT_FALSE(f.remote()._successGetFirebaseData);
    EXPECT_EQ(f.remote().TreasureStarPrice(), 5);
    EXPECT_EQ(f.peer->StreamOpens(), 0) << "no listener after a faulted read";
  }
}

TEST(RemoteConfigPeer, AnAnswerAfterTheLimitIsDropped) {
  PeerFixture f;
  f.peer->SetMode(ConfigPeer::Mode::Hold);
  f.remote().FirebaseDataInit();
  // Makes sure that the request is with the peer, which holds its answer, before game time moves
  // on.
  ASSERT_TRUE(f.Until([&] { return f.peer->Reads() > 0; }));
  // At 60 frames a second the limit falls at frame 900; five more carry the clock past it.
  f.engine->Step(15 * 60 + 5);  // 15 s of game time
  // Set by the time limit here, since no answer has arrived; _successGetFirebaseData tells the two
  // endings apart.
  EXPECT_TRUE(f.remote()._getConfigData);
  f.peer->Release();
  ASSERT_TRUE(f.Until([&] { return f.completions > 0; }));
  EXPECT_FALSE(f.remote()._successGetFirebaseData);
  EXPECT_FALSE(f.remote().AppVersion());
  EXPECT_EQ(f.peer->StreamOpens(), 0);
}

// Uses a database object of its own, without the manager, to see each child that is reported. A
// reopened stream starts with a full snapshot, and only children that differ from what was already
// heard may be reported again.
TEST(RemoteConfigPeer, StreamReopensAfterItCloses) {
  PeerFixture f;
  platform::DesktopRealtimeDatabase::Options options;
  options.url = f.peer->url();
  options.caFile = f.peer->certificate().certFile.string();
  // Keeps the wait for the reopened stream short.
  options.firstReopenDelayMillis = 20;
  platform::DesktopRealtimeDatabase db(options);
  // The listener can run on a thread of the database, so heard is read and written only under this
  // lock.
  std::mutex mutex;
  std::vector<std::pair<std::string, Json>> heard;
  db.ListenChildren("Config/AOS", [&](const std::string& key, const platform::DatabaseJson& v) {
    std::lock_guard lock(mutex);
    heard.emplace_back(key, v);
  });
  auto count = [&] {
    std::lock_guard lock(mutex);
    return heard.size();
  };
  ASSERT_TRUE(f.Until([&] { return count() > 0; })) << "without a read, the snapshot's children are new";
  const size_t snapshot = count();
  f.peer->CloseStreams();
  // The first open counts as one, so two means that the stream came back after the close.
  ASSERT_TRUE(f.Until([&] { return db.StreamOpens() >= 2; }));
  EXPECT_EQ(count(), snapshot) << "the reopened stream's unchanged snapshot is silent";
  f.peer->Put("/Config/AOS/WinExp", 3);
  ASSERT_TRUE(f.Until([&] { return count() > snapshot; }));
  // Held to the end of the test, so count() must not be called below: it would lock the same mutex
  // again.
  std::lock_guard lock(mutex);
  EXPECT_EQ(heard.back().first, "WinExp");
  EXPECT_EQ(heard.back().second, 3);
}

TEST(RemoteConfigPeer, SetDeckDataSendsOneRecord) {
  net_test::NetFixture f;
  AppManager::Instance();
  testing_support::LoopbackPeer server(net_test::NetFixture::PeerKeys(), f.dir.path());
  f.Trust(server);
  // Read after Trust, so that setting the copy keeps the certificate file.
  cardstead::GameSettings s = cardstead::GameSettings::Current();
  s.GameServerUrl = server.url();
  cardstead::GameSettings::SetCurrent(s);
  cardstead::CGRecordData record;
  // Number 0 goes first: if it were sent, it would be in the list next to deal 42.
  record.gameShuffleNumber = 0;
  FirebaseDatabaseManager::Instance()->SetDeckData(cardstead::GAME_MODE::KLONDIKE, cardstead::GAME_LEVEL::EASY, record);
  record.gameShuffleNumber = 42;
  record.isGameClear = true;
  record.score = 1200;
  record.moveCount = 88;
  record.playTime = 65.9f;
  record.flipCount = 2;
  record.retryCount = 1;
  FirebaseDatabaseManager::Instance()->SetDeckData(cardstead::GAME_MODE::KLONDIKE, cardstead::GAME_LEVEL::EASY, record);
  // Filters by command, because the hub may send other requests to the same server.
  auto records = [&] {
    std::vector<Json> out;
    for (const auto& seen : server.Received())
      if (seen.cmd == "SolitaireRecord") out.push_back(Json::parse(seen.dataText));
    return out;
  };
  ASSERT_TRUE(f.Until([&] { return !records().empty(); }));
  // A condition that is never true makes this a plain wait of 300 ms, time enough for an unwanted
  // second record to appear. Its result is false by design and is not checked.
  f.Until([] { return false; }, 300);
  const auto sent = records();
  ASSERT_EQ(sent.size(), 1u) << "deal number 0 sends nothing";
  ASSERT_EQ(sent[0]["recordList"].size(), 1u);
  const Json& r = sent[0]["recordList"][0];
  EXPECT_EQ(r["Mode"], "F2_KLONDIKE_EASY");
  EXPECT_EQ(r["GameNo"], 42);
  EXPECT_EQ(r["Win"], true);
  EXPECT_EQ(r["Retry"], 1);
  EXPECT_EQ(r["Score"], 1200);
  EXPECT_EQ(r["Move"], 88);
  // The play time of 65.9 seconds is cut to whole seconds, not rounded.
  EXPECT_EQ(r["Time"], 65);
  // flipCount travels as Ext.
  EXPECT_EQ(r["Ext"], 2);
}

}  // namespace
