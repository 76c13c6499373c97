#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/protocol/api_envelope.h"
#include "online/protocol/api_primitives.h"
#include "online/protocol/api_records.h"

namespace cardstead {

// The commands with one operation each, ApiNameRequest to ApiNameRequest::Notify.
#define CARDSTEAD_API_COMMANDS(X) X(UserAnalytics) X(DataPush) X(DataPull) X(UserDataUpload) \
  X(UserDataDownload) X(UserDataUpdate) X(UserDataDelete) X(CouponReward) X(SolitaireRecord) \
  X(SolitaireBatch) X(BoardMyRank) X(BoardMyRankPage) X(BoardScoreRankPage) X(BoardMyFriendRank) \
  X(BoardScoreUpdate) X(BoardSetUserInfo) X(BoardRankComplete) X(BoardRankTopList) X(BoardRankCount) \
  X(AccountCreate) X(AccountLogin) X(AccountDelete) X(AccountPlatformSync) X(AccountPlatformReset) \
  X(AccountPlatformDataList) X(AccountDataUpdate) X(AccountDataListUpdate) X(AccountPostBox) \
  X(AccountPostBoxReward) X(RankBoardInfo) X(RankBoardGroup) X(RankBoardSetUser) X(RankBoardSetPoint) \
  X(RankBoardSetPointList) X(RankBoardSetState) X(RankBoardSetLeave) X(AppNotice) X(AppBoard) X(GoodsOrder) \
  X(AppConfig) X(AppTokenGenerate) X(PushToken)

template <class Notify>
using ApiCallback = std::function<void(const ApiResult&, const std::optional<Notify>&)>;

// Small stored state of the client.
struct ApiHandlerData {
  int32_t MID = 0;
  static constexpr auto JsonFields() { return std::make_tuple(Field("MID", &ApiHandlerData::MID)); }
};

// The game-server client: keeps the device's identity, turns a request record into one HTTPS
// exchange and the reply into an ApiResult plus the reply record. Main thread only.
class ApiMessageHandler : public engine::Component {
 public:
  static constexpr int32_t API_VERSION = 241030;
  static constexpr const char* TagName = "[ApiMessage]";
  static constexpr const char* KEY_API_SESSION = "api_session";
  static constexpr const char* KEY_API_UUID = "api_uuid";
  static constexpr const char* KEY_API_HANDLER = "ApiHandlerData";
  static constexpr const char* Base62Table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr size_t kLogCutLength = 1024000;

  std::string ApiServerUrl;
  int HTTP_REQUEST_TIMEOUT = 30;
  std::string AppID;
  std::string AppKey;
  std::string AppIV;
  STORE_TYPE StoreType = STORE_TYPE::NONE;
  std::string AppVersion;
  int32_t Seed = 0;
  std::optional<std::string> Token;
  std::string GameID;
  std::string UUID;
  int32_t GMT = 0;
  bool is_debug = false;
  bool isInit = false;
  ApiHandlerData apiHandlerData;
  // Called after every completed request with the command, the outcome and the reply record (an
  // std::any holding the reply type, empty when there is none).
  std::function<void(const std::string&, const ApiResult&, const std::any&)> onApiResultNotify;
  int eventLogSendFailCount = 0;
  engine::RoutineHandle eventLogRoutine;
  std::vector<AccountEventLogData> accountEventLogStack;
  engine::RoutineHandle systemLogRoutine;
  std::vector<AppSystemLogData> systemLogStack;

  ApiMessageHandler();

  void SetAppKey(STORE_TYPE store_type, std::string app_id, std::string key);
  void SetAppVersion(std::string app_version) { AppVersion = std::move(app_version); }
  void SetServerUrl(std::string url) { ApiServerUrl = std::move(url); }
  void SetToken(std::string token) { Token = std::move(token); }
  void SetDebugMode(bool debug) { is_debug = debug; }
  void SetGameID(const std::string& game_id) { SetSessionID(game_id); }
  void SetSessionID(const std::string& session_id);
  void Init();

  // The request body of one command; increments Seed.
  std::string GetRequestData(const std::string& command, const std::string& cmd_data);
  template <class Req>
  std::string GetRequestData(const Req& req) {
    return GetRequestData(Req::kCommand, JsonSerialize(req));
  }
  // The exchange: POST of `postData` (GET without one) to `url` with a fresh "snr" value.
  engine::Routine HttpRequest(std::string url, std::string postData, std::function<void(ApiResult)> callback);
  // `url` with its "snr" query member.
  static std::string WithSnr(const std::string& url, const std::string& snr);

  // Decodes a reply body: the outcome and, on success with data, the reply record.
  template <class Notify>
  std::pair<ApiResult, std::optional<Notify>> GetNotifyResult(const std::string& text) const {
    std::optional<std::string> plain;
    ApiResult result = DecodeReply(text, plain);
    if (!plain || !result.success) return {result, std::nullopt};
    auto record = JsonHelper::DeserializeObject<Notify>(*plain);
    if (!record) return {ApiResult(-1, "NotifyResult " + record.error()), std::nullopt};
    return {result, std::move(record).value()};
  }
  static std::optional<MaintenanceData> GetMaintenanceData(const ApiResult& result);

  template <class T>
  static std::string JsonSerialize(const T& obj) {
    return JsonHelper::SerializeObject(obj);
  }
  template <class T>
  static Result<T> JsonDeserialize(const std::string& json) {
    return JsonHelper::DeserializeObject<T>(json);
  }

  // One request; the body (and so the seed) is made at once, the exchange runs as a routine.
  template <class Req>
  void ApiMessageRequest(const Req& req, ApiCallback<typename Req::Notify> onComplete) {
    ApiMessageRequest<typename Req::Notify>(Req::kCommand, JsonSerialize(req), std::move(onComplete));
  }
  template <class Notify>
  void ApiMessageRequest(const std::string& cmd, const std::string& request_data, ApiCallback<Notify> onComplete) {
    if (is_debug) LogDebug(std::string(TagName) + " " + cmd + " : " + request_data);
    std::string body = GetRequestData(cmd, request_data);
    StartRoutine(RequestRoutine<Notify>(cmd, std::move(body), std::move(onComplete)));
  }

  // One operation per command, defined out of line: each sends a request record and decodes its
  // reply in a coroutine, which every including file would otherwise instantiate again.
#define CARDSTEAD_API_DECLARE_OP(Name) \
  void Api##Name(const Api##Name##Request& req, ApiCallback<Api##Name##Request::Notify> onComplete);
  CARDSTEAD_API_COMMANDS(CARDSTEAD_API_DECLARE_OP)
#undef CARDSTEAD_API_DECLARE_OP
  void ApiMailBoxReward(const std::string& game_id, ApiCallback<ApiMailBoxRewardNotify> onComplete);
  // Keeps the larger MID of a successful reply before `onComplete` runs.
  void ApiUserMailBoxList(const std::string& user_id, ApiCallback<ApiUserMailBoxListNotify> onComplete);
  void ApiDateTime(ApiCallback<BaseNotify> onComplete);
  void ApiUserAnalyticsFlush(std::function<void(const ApiResult&)>) {}

  // Log queues, uploaded with a back-off while the network fails.
  void ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name, const std::string& action);
  void ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name, const std::string& key, int32_t value);
  void ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name, const std::string& key,
                             const std::string& value);
  void ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name, const std::string& action,
                             const std::string& key, int32_t value);
  void ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name, const std::string& action,
                             const std::string& key, const std::string& value);
  void ApiAccountEventLogAdd(AccountEventLogData log) { accountEventLogStack.push_back(std::move(log)); }
  void ApiAccountEventLogFlush();
  void ApiAppSystemLogAdd(AppSystemLogData log) { systemLogStack.push_back(std::move(log)); }
  void ApiAppSystemLogFlush();

  // The error-log file "error.log" in the data folder.
  void ApiLogMessageWrite(const std::string& log_type, const std::string& message, const std::string& stackTrace);
  void ApiLogMessageFlush(const std::string& str_info, std::function<void(const ApiResult&)> onComplete);
  static std::string ErrorLogPath();
  // The text of the error log as uploaded: cut after the first line break at or after 1,024,000
  // characters (or at exactly that many), with "===" and the kept length appended.
  static std::string CutLogText(std::string text);

  // Identifiers, drawn from the shared random source.
  static std::string GetRandomID(int length);
  static int64_t NewGuid();
  static int64_t NewGuid2();
  static std::string NewGuidHex();
  // A random GUID as 32 lower-case hex digits.
  static std::string NewDeviceId();
  // The whole hours of a local offset from universal time, in ticks (+5:30 gives 5, -3:30 gives -3).
  static int32_t GmtHours(int64_t offsetTicks);

  // Identity entries in the preferences store: key MD5(key text), value enciphered with the
  // library default key. A missing or damaged entry reads as none.
  static std::optional<std::string> ReadStored(const std::string& key);
  static void WriteStored(const std::string& key, const std::string& value);

 private:
  // Steps 1 to 6 of reply decoding; `plain` gets the reply record's JSON text when there is data.
  ApiResult DecodeReply(const std::string& text, std::optional<std::string>& plain) const;
  void LogDebug(const std::string& line) const;
  void FinishRequest(const std::string& cmd, ApiResult& result, const std::any& reply);
  // After a log upload: counts the failure; answers whether the sent entries go back in the queue.
  bool OnLogUploaded(const ApiResult& result);
  // One upload of a log queue: waits out the back-off, sends the whole queue and requeues it after
  // a network failure.
  template <class Req, class Entry>
  engine::Routine LogUploadRoutine(int delayCount, std::vector<Entry>& queue, std::optional<std::vector<Entry>> Req::*list,
                                   engine::RoutineHandle& handle, void (ApiMessageHandler::*flush)());

  template <class Notify>
  engine::Routine RequestRoutine(std::string cmd, std::string body, ApiCallback<Notify> onComplete) {
    ApiResult result;
    std::function<void(ApiResult)> keep = [&result](ApiResult r) { result = std::move(r); };
    engine::Routine exchange = HttpRequest(ApiServerUrl, std::move(body), std::move(keep));
    co_await exchange;
    std::optional<Notify> reply;
    if (result.success) std::tie(result, reply) = GetNotifyResult<Notify>(result.data.value_or(""));
    std::any erased;
    if (reply) erased = *reply;
    FinishRequest(cmd, result, erased);
    if (onComplete) onComplete(result, reply);
    if (onApiResultNotify) onApiResultNotify(cmd, result, erased);
  }
};

}  // namespace cardstead
