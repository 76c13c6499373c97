// The game-server envelope: request bodies and reply decoding on the main thread.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"
#include "online/protocol/api_message_handler.h"

using namespace cardstead;

namespace {

// Makes the settings file current for the whole process. It has to run before anything reads
// GameSettings::Current(), as Client() does for AppKey and the upload benchmark does for
// CryptDataKey.
void UseShippedSettings() {
  std::ifstream in(std::string(CARDSTEAD_TEST_RESOURCES) + "/Settings/GameSettings.json");
  std::stringstream text;
  text << in.rdbuf();
  GameSettings::SetCurrent(GameSettings::LoadFromText(text.str()).value());
}

ApiMessageHandler& Client() {
  // The lambda runs on the first call only, so the settings are loaded just once, before AppKey is
  // read from them. Each later call returns the same client, which is how Seal() and the decoding
  // benchmarks come to share one AppKey and AppIV.
  static ApiMessageHandler* client = [] {
    UseShippedSettings();
    auto* c = new ApiMessageHandler;  // lives for the whole run
    c->SetAppKey(STORE_TYPE::GOOGLE, "Cloverdale", GameSettings::Current().AppKey);
    c->SetAppVersion("2.9.1");
    c->GameID = "AbCdEfGhIjKlMnOp";
    c->UUID = "0123456789abcdef0123456789abcdef";
    return c;
  }();
  return *client;
}

// A reply as the server seals it.
std::string Seal(const std::string& recordJson) {
  ApiMessageHandler& c = Client();
  ApiResult top;
  // The inner layer: the record is encrypted with the client's own key and IV, then turned into
  // Base64 so that it can sit in a JSON string field. The outer layer below encrypts the whole
  // result with the default key, then compresses it and encodes it again. A reader has to undo
  // these steps in reverse order.
  top.data = CryptUtil::Base64Encode(Encryptor::AesEncrypt(ToBytes(recordJson), c.AppKey, c.AppIV).value());
  const Bytes sealed = Encryptor::AesEncryptDefault(ToBytes(JsonHelper::SerializeObject(top))).value();
  return CryptUtil::Base64Encode(Compressor::DeflateCompress(sealed));
}

void BM_RequestBodySmallCommand(benchmark::State& state) {
  ApiMessageHandler& c = Client();
  ApiBoardRankCompleteRequest req;
  req.BID = "GSUVAHGJ";
  req.UserID = "G123456789";
  req.Complete = true;
  // The request is filled once above, so the loop times only the building of the body.
  for (auto _ : state) benchmark::DoNotOptimize(c.GetRequestData(req));
}
BENCHMARK(BM_RequestBodySmallCommand)->Unit(benchmark::kMicrosecond);

void BM_ReplySmallCommand(benchmark::State& state) {
  // Sealing before the loop keeps encryption out of the timing, and it also makes the first
  // Client() call here, so loading the settings is not measured either.
  const std::string reply = Seal(R"({"Now":"2026-12-26T12:00:00.0000000Z"})");
  for (auto _ : state) benchmark::DoNotOptimize(Client().GetNotifyResult<BaseNotify>(reply));
}
BENCHMARK(BM_ReplySmallCommand)->Unit(benchmark::kMicrosecond);

void BM_UploadBody50KB(benchmark::State& state) {
  ApiMessageHandler& c = Client();
  UserInfoData info = UserInfoData::NewPlayer({"2.9.1", "bench-device", "Linux", AppLanguage::ENG});
  info.VersionCheck();
  // Pad the record to about 50 KB of JSON.
  const size_t base = JsonHelper::SerializeObject(info).size();
  // With a base of 12000 bytes this gives 38000 letters. The test matters because size_t is
  // unsigned: a base of 60000 would otherwise wrap round to an enormous length instead of giving
  // an empty string.
  info.model = std::string(base < 50000 ? 50000 - base : 0, 'm');
  size_t bodyBytes = 0;
  for (auto _ : state) {
    ApiUserDataUpdateRequest req;
    req.sid = info.sid;
    req.uid = "G123456789";
    // Serialising and encrypting the record are inside the loop on purpose of the measurement: the
    // time covers the whole path from record to finished body.
    req.base64 = CryptUtil::AesEncryptBase64(JsonHelper::SerializeObject(info), GameSettings::Current().CryptDataKey);
    const std::string body = c.GetRequestData(req);
    bodyBytes = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.counters["record_json_bytes"] = static_cast<double>(JsonHelper::SerializeObject(info).size());
  state.counters["body_bytes"] = static_cast<double>(bodyBytes);
}
BENCHMARK(BM_UploadBody50KB)->Unit(benchmark::kMillisecond);

void BM_BoardMyRankReply100(benchmark::State& state) {
  ApiBoardMyRankNotify board;
  board.TotalCount = 100;
  // TopList holds no list until emplace() creates an empty one; the push_back calls below need it.
  board.TopList.emplace();
  for (int i = 0; i < 100; ++i) {
    UserRankBoard e;
    e.BID = "GSUVAHGJ";
    e.No = i + 1;
    e.UserID = "G" + std::to_string(100000 + i);
    e.PID = "P" + std::to_string(i);
    e.NickName = "Player " + std::to_string(i);
    // Scores fall as ranks rise: i = 0 gives No 1 with 10000, and i = 99 gives No 100 with 9901.
    e.Score = 10000 - i;
    board.TopList->push_back(e);
  }
  // Taken after the loop, since front() needs at least one entry. The player's own rank is
  // therefore the entry with No 1.
  board.UserRank = board.TopList->front();
  const std::string reply = Seal(JsonHelper::SerializeObject(board));
  for (auto _ : state) benchmark::DoNotOptimize(Client().GetNotifyResult<ApiBoardMyRankNotify>(reply));
  state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_BoardMyRankReply100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
