/*
 * Drives the network manager through whole exchanges with a loopback peer and checks both the
 * callback's result and what the peer received. Each test builds a ManagerFixture, which puts the
 * peer's address and certificate in the current settings before the manager is first used. A
 * request returns at once and its callback runs while Until steps the engine, so tests wait on a
 * flag, a counter or an optional that the callback fills. The callbacks capture locals by
 * reference, so those locals have to live until the wait ends.
 */
#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "foundation/crypt_util.h"
#include "net_fixture.h"
#include "online/network_manager.h"

using cardstead::ApiResult;
using cardstead::NetworkManager;
using testing_support::LoopbackPeer;
using Json = nlohmann::ordered_json;

namespace {

// The network manager against a peer (or no server), with the shipped settings.
struct ManagerFixture : net_test::NetFixture {
  // A member of the derived struct, so it is destroyed before the engine in the base.
  std::unique_ptr<LoopbackPeer> peer;
  explicit ManagerFixture(bool withPeer = true) {
    if (withPeer) {
      // The base constructor has already installed the shipped settings, so PeerKeys reads the
      // same keys the manager's client will use.
      peer = std::make_unique<LoopbackPeer>(PeerKeys(), dir.path());
      Trust(*peer);
      // Read after Trust, so this copy carries the certificate file as well; an earlier copy would
      // wipe it when set.
      cardstead::GameSettings s = cardstead::GameSettings::Current();
      s.GameServerUrl = peer->url();
      cardstead::GameSettings::SetCurrent(s);
    }
  }
  NetworkManager& net() { return *NetworkManager::Instance(); }
  // Posts one score and waits for the reply, so scores reach the peer one after another. A timeout
  // ends only this helper, not the test that called it.
  void Score(const std::string& bid, const std::string& user, int points) {
    cardstead::ApiBoardScoreUpdateRequest req;
    req.BID = bid;
    req.UserID = user;
    req.Point1 = points;
    bool done = false;
    net().ApiBoardScoreUpdate(req, [&](const ApiResult& r, const auto&) {
      EXPECT_TRUE(r.success) << r.ToString();
      done = true;
    });
    ASSERT_TRUE(Until([&] { return done; }));
  }
};

}  // namespace

TEST(NetManager, InitConfiguresTheClient) {
  ManagerFixture f;
  cardstead::ApiMessageHandler* client = f.net().GetApiHandler();
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->ApiServerUrl, f.peer->url() + "/Protocol.aspx");
  EXPECT_EQ(client->HTTP_REQUEST_TIMEOUT, 45);
  EXPECT_EQ(client->AppID, "Cloverdale");
  EXPECT_EQ(client->StoreType, cardstead::STORE_TYPE::GOOGLE);
  EXPECT_TRUE(client->isInit);
  EXPECT_EQ(NetworkManager::EndpointFor(""), "");
  // The trailing slash of the server address is not doubled, and the empty address above yields no
  // endpoint at all.
  EXPECT_EQ(NetworkManager::EndpointFor("https://h/"), "https://h/Protocol.aspx");
}

// With 10 players on the first board and 9 on the second, the second is chosen and its count of 9
// comes back; the other case swaps the numbers, so a fixed choice cannot pass both.
TEST(NetManager, BoardChoiceJoinsTheEmptierBoard) {
  struct Case {
    int first, second;
    const char* chosen;
  };
  // The fixture is made inside the loop, so the scores of the first case are not counted in the
  // second.
  for (const Case& c : {Case{10, 9, NetworkManager::BOARD_ID2}, Case{9, 10, NetworkManager::BOARD_ID1}}) {
    ManagerFixture f;
    for (int i = 0; i < c.first; ++i) f.Score(NetworkManager::BOARD_ID1, "u" + std::to_string(i), i);
    for (int i = 0; i < c.second; ++i) f.Score(NetworkManager::BOARD_ID2, "v" + std::to_string(i), i);
    int calls = 0;
    std::string chosen;
    std::optional<cardstead::ApiBoardMyRankNotify> reply;
    f.net().GetMyBoardId4Init([&](const ApiResult& r, const auto& n, const std::string& id) {
      ++calls;
      EXPECT_TRUE(r.success);
      chosen = id;
      reply = n;
    });
    ASSERT_TRUE(f.Until([&] { return calls > 0; }));
    EXPECT_EQ(chosen, c.chosen);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->TotalCount, std::min(c.first, c.second));
    // The manager keeps the chosen board's reply as well as passing it to the callback.
    EXPECT_EQ(f.net().myBoardRankNotify->TotalCount, reply->TotalCount);
  }
}

TEST(NetManager, BoardChoiceThatFailsFirstCallsBackOnceAndStops) {
  ManagerFixture f;
  f.peer->SetMode(LoopbackPeer::Mode::Status500);
  int calls = 0;
  // Starts as a value the manager would not send, so the check for "" below proves that the
  // callback delivered an empty id.
  std::string chosen = "unset";
  f.net().GetMyBoardId4Init([&](const ApiResult& r, const auto& n, const std::string& id) {
    ++calls;
    EXPECT_EQ(r.code, 500);
    EXPECT_FALSE(n);
    chosen = id;
  });
  ASSERT_TRUE(f.Until([&] { return calls > 0; }));
  // Ten further frames give a second callback or a follow-up request the chance to show up before
  // the counts are checked.
  f.engine->Step(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(f.peer->Received().size(), 1u);
}

// Sends three requests without waiting in between, then reads the JSON the peer decoded. The flag
// picks the round: false sends Round -1 whatever else is asked, true sends the given round, here
// 4. The last argument moves with it, arriving as TopCount 3 in the first request and as Round 4
// with TopCount 0 in the second.
TEST(NetManager, BoardRequestsAskForTheRightRounds) {
  ManagerFixture f;
  int done = 0;
  f.net().GetMyBoardId([&](const ApiResult&, const auto&) { ++done; }, false, 3);
  f.net().GetMyEventBoardID("EV1", [&](const ApiResult&, const auto&) { ++done; }, true, 4);
  std::optional<cardstead::ApiBoardRankCountNotify> counts;
  f.net().GetMyEventBoardRound("EV1", [&](const ApiResult& r, const auto& n) {
    EXPECT_TRUE(r.success);
    counts = n;
    ++done;
  });
  ASSERT_TRUE(f.Until([&] { return done == 3; }));
  // In flight together, they may arrive in any order: take them in the order they were sent.
  auto seen = f.peer->Received();
  std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.seed < b.seed; });
  ASSERT_EQ(seen.size(), 3u);
  const Json mine = Json::parse(seen[0].dataText);
  EXPECT_EQ(mine["Round"], -1);
  EXPECT_EQ(mine["TopCount"], 3);
  const Json event = Json::parse(seen[1].dataText);
  EXPECT_EQ(event["BID"], "EV1");
  EXPECT_EQ(event["Round"], 4);
  EXPECT_EQ(event["TopCount"], 0);
  // The rounds call asks for one board 15 times in a single request, with rounds 0 to 14 in order.
  const Json rounds = Json::parse(seen[2].dataText)["boardList"];
  ASSERT_EQ(rounds.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(rounds[i]["BID"], "EV1");
    EXPECT_EQ(rounds[i]["Round"], i);
  }
  ASSERT_TRUE(counts && counts->boardList);
  EXPECT_EQ((*counts->boardList)[14].Round, 14);
}

TEST(NetManager, AnEmptyBoardIdIsAnsweredHereWith2005) {
  ManagerFixture f;
  std::vector<ApiResult> results;
  f.net().GetMyEventBoardRound("", [&](const ApiResult& r, const auto& n) {
    EXPECT_FALSE(n);
    results.push_back(r);
  });
  f.net().GetMyEventBoardID("", [&](const ApiResult& r, const auto& n) {
    EXPECT_FALSE(n);
    results.push_back(r);
  }, true, 0);
  // No engine step lies between the calls and this check, so both callbacks ran inside the calls
  // themselves.
  ASSERT_EQ(results.size(), 2u);
  for (const ApiResult& r : results) {
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.code, 2005);
  }
  EXPECT_TRUE(f.peer->Received().empty());
}

TEST(NetManager, CouponsAreGrantedOnceAndUnknownOnesRefused) {
  // One fixture serves all cases, because the peer has to remember the first WELCOME: it grants 2
  // items, the second try gets 2003, and the unknown code gets 2002.
  ManagerFixture f;
  struct Case {
    const char* code;
    int expected;
    size_t items;
  };
  for (const Case& c : {Case{"WELCOME", 0, 2}, Case{"WELCOME", 2003, 0}, Case{"NOPE", 2002, 0}}) {
    cardstead::ApiCouponRewardRequest req;
    req.uid = "P1";
    req.cpno = c.code;
    req.key = "playtime";
    // Optional, because a code of 0 is a valid answer and could not mark "no reply yet".
    std::optional<ApiResult> result;
    size_t items = 0;
    f.net().ApiCouponReward(req, [&](const ApiResult& r, const std::optional<cardstead::ApiCouponRewardNotify>& n) {
      result = r;
      if (n && n->reward) items = n->reward->size();
    });
    ASSERT_TRUE(f.Until([&] { return result.has_value(); }));
    EXPECT_EQ(result->code, c.expected) << c.code;
    EXPECT_EQ(items, c.items) << c.code;
  }
}

// Three deals added in a row are not gathered into one upload: the peer sees three requests with a
// recordList of one entry each.
TEST(NetManager, EveryFinishedDealIsOneRequest) {
  ManagerFixture f;
  for (int i = 0; i < 3; ++i) {
    cardstead::SolitaireRecordData deal;
    deal.Mode = "F2_KLONDIKE_EASY";
    deal.GameNo = i;
    f.net().SolitaireRecordAdd(deal);
  }
  ASSERT_TRUE(f.Until([&] { return f.peer->Received().size() == 3; }));
  for (const auto& seen : f.peer->Received()) {
    EXPECT_EQ(seen.cmd, "SolitaireRecord");
    EXPECT_EQ(Json::parse(seen.dataText)["recordList"].size(), 1u);
  }
}

TEST(NetManager, MailboxTurnsIntoOneBundleAndKeepsTheLargerMid) {
  ManagerFixture f;
  cardstead::UserMailBoxData gift;
  gift.MailType = cardstead::MAILBOX_TYPE::GIFT;
  // The first number of a reward selects its kind and the third is the amount or id. Kind 99
  // matches none of the fields checked below and must not disturb the others.
  gift.RewardList = std::vector<cardstead::UserMailBoxReward>{{0, 0, 100}, {3, 0, 2}, {6, 0, 7}, {99, 0, 5}};
  cardstead::UserMailBoxData error;
  error.MailType = cardstead::MAILBOX_TYPE::ERROR;
  error.RewardList = std::vector<cardstead::UserMailBoxReward>{{0, 0, 50}, {500, 0, 9}, {5, 0, 1234}};
  f.net().userMailBoxList = {gift, error};
  auto item = f.net().GetMailBoxRecieveItem();
  ASSERT_TRUE(item);
  // A gift and an error mail taken together are labelled as compensation.
  EXPECT_EQ(item->rewardKind, cardstead::REWARD_KIND::COMPENSATION);
  // Coins add up over both mails, 100 + 50, while kinds 6 and 5 carry an id, so 7 and 1234 arrive
  // unchanged.
  EXPECT_EQ(item->_coin, 150);
  EXPECT_EQ(item->_hint, 2);
  EXPECT_EQ(item->_eventCoin, 9);
  EXPECT_EQ(item->_tableId, 7);
  EXPECT_EQ(item->_cardId, 1234);
  EXPECT_TRUE(f.net().userMailBoxList.empty());
  // Taking the bundle emptied the list, so a second call has nothing to give.
  EXPECT_FALSE(f.net().GetMailBoxRecieveItem());

  // The peer does not serve the mailbox: a refusal leaves the stored MID as it was.
  cardstead::ApiMessageHandler* client = f.net().GetApiHandler();
  client->apiHandlerData.MID = 4;
  std::optional<bool> ok;
  f.net().ApiUserMailBoxList([&](bool success) { ok = success; });
  ASSERT_TRUE(f.Until([&] { return ok.has_value(); }));
  EXPECT_FALSE(*ok);
  EXPECT_EQ(client->apiHandlerData.MID, 4);
  // The stored MID travels with the request, which is how the peer would know where to go on from.
  EXPECT_EQ(Json::parse(f.peer->Received().back().dataText)["MID"], 4);
}

// Uploads to one account three times: a counter the peer accepts, one it has already passed, and
// one that meets a transport error. ToNetReply keeps two answers apart: error.success says whether
// the exchange worked, update whether the upload was taken.
TEST(NetManager, UploadRepliesMapOntoTheHubsTerms) {
  ManagerFixture f;
  cardstead::UserInfoData record;
  record.sid = 10;
  record.uid = "LOCAL";
  std::optional<cardstead::NetReply> reply;
  auto upload = [&](int64_t sid) {
    record.sid = sid;
    // Cleared before each upload, or the wait below would end at once on the previous reply.
    reply.reset();
    f.net().UserInfoUpdate("G1", record, [&](const ApiResult& r, const auto& n) { reply = NetworkManager::ToNetReply(r, n); });
    ASSERT_TRUE(f.Until([&] { return reply.has_value(); }));
  };
  upload(10);
  EXPECT_TRUE(reply->error.success);
  EXPECT_TRUE(reply->update);
  EXPECT_EQ(f.peer->Save("G1").first, 10);
  // The held copy comes back for a counter that is not above it.
  upload(4);
  // Counter 4 is below the held 10, yet the exchange itself worked, so this is a success with
  // update false and the held copy attached.
  EXPECT_TRUE(reply->error.success);
  EXPECT_FALSE(reply->update);
  EXPECT_EQ(reply->sid, 10);
  ASSERT_TRUE(reply->base64);
  auto copy = cardstead::CryptUtil::AesDecryptBase64(reply->base64, cardstead::GameSettings::Current().CryptDataKey);
  // Two layers to pass: the decryption may fail, and its value may be empty.
  ASSERT_TRUE(copy && copy.value());
  EXPECT_NE(copy.value()->find("\"LOCAL\""), std::string::npos);
  // A failed exchange is a failed reply with the transport's code.
  f.peer->SetMode(LoopbackPeer::Mode::Status404);
  upload(11);
  EXPECT_FALSE(reply->error.success);
  EXPECT_EQ(reply->error.code, 404);
  EXPECT_FALSE(reply->update);
  EXPECT_FALSE(reply->base64);
}
