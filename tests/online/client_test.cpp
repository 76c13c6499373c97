#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "net_fixture.h"

using cardstead::ApiMessageHandler;
using cardstead::ApiResult;
using cardstead::Encryptor;
using testing_support::LoopbackPeer;
using Json = nlohmann::ordered_json;

namespace {

std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

}  // namespace

TEST(NetClient, BodiesCarryEveryMemberInOrderAndSeedsCountAcrossCommands) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  ApiMessageHandler* client = f.NewClient("");

  cardstead::ApiUserDataUpdateRequest upload;
  upload.sid = 12;
  upload.uid = "G1";
  upload.base64 = "QUJD";
  cardstead::ApiBoardMyRankRequest rank;
  rank.BID = "B";
  const std::vector<std::string> bodies = {client->GetRequestData(upload), client->GetRequestData(rank),
                                           client->GetRequestData(cardstead::ApiAppConfigRequest{})};
  for (size_t i = 0; i < bodies.size(); ++i) {
    LoopbackPeer::Seen seen;
    ASSERT_TRUE(peer.OpenRequest(bodies[i], seen)) << i;
    EXPECT_EQ(Keys(seen.outer), (std::vector<std::string>{"aid", "store", "uid", "uuid", "token", "sig", "data"}));
    EXPECT_EQ(seen.outer["aid"], "Cloverdale");
    EXPECT_EQ(seen.outer["store"], 1);
    EXPECT_EQ(seen.outer["uid"], client->GameID);
    EXPECT_EQ(seen.outer["uuid"], client->UUID);
    EXPECT_TRUE(seen.outer["token"].is_null());
    // The signature is the SHA-1 of the Base64 payload text.
    EXPECT_EQ(seen.outer["sig"], Encryptor::GetSHA1HashString(seen.outer["data"].get<std::string>()));
    EXPECT_EQ(Keys(seen.inner), (std::vector<std::string>{"ver", "cmd", "seed", "aver", "data"}));
    EXPECT_EQ(seen.inner["ver"], 241030);
    EXPECT_EQ(seen.inner["aver"], "2.9.1");
    EXPECT_EQ(seen.seed, static_cast<int>(i) + 1);
  }
  LoopbackPeer::Seen first, second, third;
  peer.OpenRequest(bodies[0], first);
  peer.OpenRequest(bodies[1], second);
  peer.OpenRequest(bodies[2], third);
  EXPECT_EQ(first.cmd, "UserDataUpdate");
  EXPECT_EQ(first.dataText, R"({"sid":12,"uid":"G1","fid":null,"base64":"QUJD"})");
  EXPECT_EQ(second.dataText, R"({"Round":0,"BID":"B","UserID":null,"TopCount":0})");
  EXPECT_EQ(third.cmd, "AppConfig");
  EXPECT_EQ(third.dataText, "{}");

  // A new client, as after a restart, counts from 1 again.
  ApiMessageHandler* again = f.NewClient("");
  LoopbackPeer::Seen restarted;
  ASSERT_TRUE(peer.OpenRequest(again->GetRequestData(rank), restarted));
  EXPECT_EQ(restarted.seed, 1);
}

TEST(NetClient, SnrIsAppendedAsTheFirstOrAFurtherQueryMember) {
  EXPECT_EQ(ApiMessageHandler::WithSnr("https://h/Protocol.aspx", "AbCd1234"), "https://h/Protocol.aspx?snr=AbCd1234");
  EXPECT_EQ(ApiMessageHandler::WithSnr("https://h/p?x=1", "AbCd1234"), "https://h/p?x=1&snr=AbCd1234");
  EXPECT_EQ(ApiMessageHandler::WithSnr("?x=1", "AbCd1234"), "?x=1?snr=AbCd1234");
  const std::string id = ApiMessageHandler::GetRandomID(8);
  EXPECT_EQ(id.size(), 8u);
  EXPECT_EQ(id.find_first_not_of(ApiMessageHandler::Base62Table), std::string::npos);
  EXPECT_EQ(ApiMessageHandler::GetRandomID(0).size(), 1u);
  EXPECT_EQ(ApiMessageHandler::GetRandomID(1000).size(), 256u);
}

TEST(NetClient, RepliesDecodeToAResultAndARecordOnlyWhenTheyShould) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  ApiMessageHandler* client = f.NewClient("");
  const std::string record = R"({"Now":"2026-12-26T12:00:00.0000000Z","TotalCount":7,"UserRank":null})";
  const std::string refusal = R"({"why":"used"})";
  struct Case {
    const char* what;
    std::string body;
    bool success;
    int code;
    bool hasRecord;
    std::optional<std::string> data;
  };
  const Case cases[] = {
      {"success with a record", peer.SealReply({{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}}, &record),
       true, 0, true, record},
      {"success without data", peer.SealReply({{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}}, nullptr),
       true, 0, false, std::nullopt},
      {"refusal with data", peer.SealReply({{"success", false}, {"code", 2003}, {"message", "used"}, {"data", nullptr}}, &refusal),
       false, 2003, false, refusal},
  };
  for (const Case& c : cases) {
    auto [result, reply] = client->GetNotifyResult<cardstead::ApiBoardScoreUpdateNotify>(c.body);
    EXPECT_EQ(result.success, c.success) << c.what;
    EXPECT_EQ(result.code, c.code) << c.what;
    EXPECT_EQ(reply.has_value(), c.hasRecord) << c.what;
    EXPECT_EQ(result.data, c.data) << c.what;
    if (reply) {
      EXPECT_EQ(reply->TotalCount, 7);
    }
  }
}

TEST(NetClient, DamagedRepliesAreCodeMinusOne) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  ApiMessageHandler* client = f.NewClient("");
  const std::string good = peer.SealReply({{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}}, nullptr);
  const std::string wrongShape = "[1,2]";
  std::vector<std::pair<std::string, std::string>> cases = {
      {"not base64", "@@@ not base64 @@@"},
      {"cut stream", good.substr(0, good.size() / 2 / 4 * 4)},
      {"not a stream", cardstead::CryptUtil::Base64Encoding("plain words")},
  };
  // A record of the wrong shape inside a successful reply.
  cases.emplace_back("wrong record shape",
                     peer.SealReply({{"success", true}, {"code", 0}, {"message", nullptr}, {"data", nullptr}}, &wrongShape));
  // The files of tests/fixtures/damaged with the net_reply_ prefix.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CARDSTEAD_TEST_FIXTURES) + "/damaged")) {
    if (entry.path().filename().string().rfind("net_reply_", 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    cases.emplace_back(entry.path().filename().string(), text.str());
  }
  for (const auto& [what, body] : cases) {
    auto [result, reply] = client->GetNotifyResult<cardstead::ApiBoardMyRankNotify>(body);
    EXPECT_FALSE(result.success) << what;
    EXPECT_EQ(result.code, -1) << what;
    EXPECT_EQ(result.message.value_or("").rfind("NotifyResult ", 0), 0u) << what;
    EXPECT_FALSE(reply) << what;
  }
}

TEST(NetClient, MaintenanceDataOnlyForCode900WithData) {
  ApiResult maintenance(900, "down");
  maintenance.data = "{}";
  EXPECT_TRUE(ApiMessageHandler::GetMaintenanceData(maintenance));
  maintenance.data.reset();
  EXPECT_FALSE(ApiMessageHandler::GetMaintenanceData(maintenance));
  ApiResult other(2003, "used");
  other.data = "{}";
  EXPECT_FALSE(ApiMessageHandler::GetMaintenanceData(other));
  EXPECT_TRUE(ApiResult(0, std::nullopt).success);
  EXPECT_FALSE(ApiResult(2005, "x").success);
  EXPECT_TRUE(ApiResult(599, "x").IsNetworkError());
  EXPECT_FALSE(ApiResult(600, "x").IsNetworkError());
  EXPECT_FALSE(ApiResult(-1, "x").IsNetworkError());
}

TEST(NetClient, IdentityIsKeptAndADamagedEntryIsReplaced) {
  net_test::NetFixture f;
  ApiMessageHandler* client = f.NewClient("");
  const std::string session = client->GameID;
  const std::string device = client->UUID;
  EXPECT_EQ(session.size(), 16u);
  EXPECT_EQ(device.size(), 32u);
  EXPECT_EQ(device.find_first_not_of("0123456789abcdef"), std::string::npos);
  client->Init();  // a second Init changes nothing
  EXPECT_EQ(client->GameID, session);
  // Stored under the MD5 of the key text, enciphered with the library default key.
  const std::string storeKey = Encryptor::GetMD5HashString("api_session");
  EXPECT_EQ(Encryptor::AesDecryptDefaultBase64(engine::Prefs::GetString(storeKey)).value(), session);
  EXPECT_EQ(ApiMessageHandler::ReadStored("ApiHandlerData"), R"({"MID":0})");

  ApiMessageHandler* same = f.NewClient("");
  EXPECT_EQ(same->GameID, session);
  EXPECT_EQ(same->UUID, device);

  engine::Prefs::SetString(storeKey, "%%% damaged %%%");
  engine::Prefs::SetString(Encryptor::GetMD5HashString("ApiHandlerData"),
                           Encryptor::AesEncryptDefaultBase64("not json").value());
  ApiMessageHandler* fresh = f.NewClient("");
  EXPECT_EQ(fresh->GameID.size(), 16u);
  EXPECT_NE(fresh->GameID, session);
  EXPECT_EQ(fresh->UUID, device);
  EXPECT_EQ(ApiMessageHandler::ReadStored("api_session"), fresh->GameID);
  EXPECT_EQ(ApiMessageHandler::ReadStored("ApiHandlerData"), R"({"MID":0})");
}

TEST(NetClient, ErrorLogIsCutAfterTheLineThatCrossesTheLimit) {
  const size_t limit = ApiMessageHandler::kLogCutLength;
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  std::string crossing = std::string(limit - 10, 'a') + "\n" + std::string(20, 'b') + "\nrest";
  const Case cases[] = {
      {"exactly the limit", std::string(limit, 'a'), std::string(limit, 'a')},
      {"one over, no break", std::string(limit + 1, 'a'), std::string(limit, 'a') + "===1024000"},
      {"a break after the limit", crossing,
       crossing.substr(0, limit + 12) + "===" + std::to_string(limit + 12)},
  };
  for (const Case& c : cases) EXPECT_EQ(ApiMessageHandler::CutLogText(c.text), c.expected) << c.what;
}

TEST(NetClient, ErrorLogUploadNeedsAFileAndRemovesItOnSuccess) {
  net_test::NetFixture f;
  LoopbackPeer peer(f.PeerKeys(), f.dir.path());
  f.Trust(peer);
  ApiMessageHandler* client = f.NewClient(peer.url());
  std::optional<ApiResult> outcome;
  client->ApiLogMessageFlush("info", [&](const ApiResult& r) { outcome = r; });
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->code, 2002);
  EXPECT_TRUE(peer.Received().empty());

  client->ApiLogMessageWrite("Error", "it broke", "at somewhere");
  outcome.reset();
  client->ApiLogMessageFlush("info", [&](const ApiResult& r) { outcome = r; });
  ASSERT_TRUE(f.Until([&] { return outcome.has_value(); }));
  ASSERT_EQ(peer.Received().size(), 1u);
  const Json sent = Json::parse(peer.Received()[0].dataText);
  const std::string message = sent["message"];
  EXPECT_EQ(message.rfind("info\n2.9.1 ", 0), 0u);
  EXPECT_NE(message.find(" Error " + client->GameID + "\nit broke\nat somewhere\n"), std::string::npos);
  // The peer does not serve log uploads: a refusal keeps the file.
  EXPECT_EQ(outcome->code, 1001);
  EXPECT_TRUE(std::filesystem::exists(ApiMessageHandler::ErrorLogPath()));
}
