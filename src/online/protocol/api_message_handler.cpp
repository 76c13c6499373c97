/*
 * Seals, sends and opens the game server's commands, and keeps the ids and log queues that go with
 * them. SetAppKey and Init come before the first command: one supplies the key and initialisation
 * vector, the other the session id, device id and time zone. GetRequestData wraps a command in two
 * encrypted layers, HttpRequest carries the text as a coroutine, and DecodeReply opens an answer.
 * Event and system logs wait in separate queues that upload in batches and share one failure
 * count, while error messages collect in a file until they are uploaded.
 */
#include "online/protocol/api_message_handler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/net/http.h"
#include "foundation/game_settings.h"

namespace cardstead {

ApiMessageHandler::ApiMessageHandler() {
  accountEventLogStack.reserve(3);
  systemLogStack.reserve(3);
}

// Both GetRequestData and DecodeReply use AppKey and AppIV, so this has to run before either.
void ApiMessageHandler::SetAppKey(STORE_TYPE store_type, std::string app_id, std::string key) {
  StoreType = store_type;
  AppID = std::move(app_id);
  AppKey = std::move(key);
  // Reads the member because app_id has just been moved from. The vector is the first 16
  // characters of the hash text and depends on the app id alone, so a new key under the same id
  // keeps it.
  AppIV = Encryptor::GetMD5HashString(AppID).substr(0, 16);
}

// An unchanged id returns early and saves a write to the preferences. Init also comes through here
// to store a newly made id.
void ApiMessageHandler::SetSessionID(const std::string& session_id) {
  if (session_id == GameID) return;
  GameID = session_id;
  WriteStored(KEY_API_SESSION, GameID);
}

// A missing entry, one that does not decrypt and an empty one all give nullopt, so Init treats
// them alike and makes a new value. The preference name is the hash of the key and must be formed
// as in WriteStored.
std::optional<std::string> ApiMessageHandler::ReadStored(const std::string& key) {
  const std::string storeKey = Encryptor::GetMD5HashString(key);
  if (!engine::Prefs::HasKey(storeKey)) return std::nullopt;
  auto plain = Encryptor::AesDecryptDefaultBase64(engine::Prefs::GetString(storeKey));
  if (!plain || plain.value().empty()) return std::nullopt;
  return plain.value();
}

// If encryption fails nothing is written, and a value stored earlier stays in place.
void ApiMessageHandler::WriteStored(const std::string& key, const std::string& value) {
  auto cipher = Encryptor::AesEncryptDefaultBase64(value);
  if (cipher) engine::Prefs::SetString(Encryptor::GetMD5HashString(key), cipher.value());
}

// Runs once; later calls return at the flag. Ids that were set beforehand are kept, otherwise the
// stored ones are used, otherwise new ones are made and stored. GMT is worked out here and not
// refreshed by a later call.
void ApiMessageHandler::Init() {
  if (isInit) return;
  const int64_t utc = Clock::UtcNowTicks();
  GMT = GmtHours(Clock::LocalOffsetTicks(utc));
  if (GameID.empty()) {
    if (auto stored = ReadStored(KEY_API_SESSION)) GameID = *stored;
    // Tested again rather than joined by an else, because the stored value may have been absent.
    if (GameID.empty()) SetSessionID(GetRandomID(16));
  }
  if (UUID.empty()) {
    if (auto stored = ReadStored(KEY_API_UUID)) UUID = *stored;
    if (UUID.empty()) {
      UUID = NewDeviceId();
      WriteStored(KEY_API_UUID, UUID);
    }
  }
  std::optional<ApiHandlerData> data;
  if (auto stored = ReadStored(KEY_API_HANDLER)) {
    auto read = JsonDeserialize<ApiHandlerData>(*stored);
    if (read) data = read.value();
  }
  // Stored data that is missing or does not parse is replaced with defaults and written back, so
  // the next start finds a readable record.
  if (!data) {
    data = ApiHandlerData{};
    WriteStored(KEY_API_HANDLER, JsonSerialize(*data));
  }
  apiHandlerData = *data;
  isInit = true;
}

// Ticks are 100 ns, so an hour is 36,000,000,000 of them. Division truncates toward zero: an
// offset of +5:30 gives 5 and -3:30 gives -3.
int32_t ApiMessageHandler::GmtHours(int64_t offsetTicks) {
  return static_cast<int32_t>(offsetTicks / (int64_t{3600} * 10'000'000));
}

// Returns the finished request text, or an empty string when either encryption fails. Seed goes up
// even then, so a number is not used again for the next command.
std::string ApiMessageHandler::GetRequestData(const std::string& command, const std::string& cmd_data) {
  ++Seed;
  ApiCommand inner;
  inner.ver = API_VERSION;
  inner.cmd = command;
  inner.seed = Seed;
  inner.aver = AppVersion;
  inner.data = cmd_data;
  // Compression comes before encryption because encrypted bytes hardly shrink.
  auto sealed = Encryptor::AesEncrypt(Compressor::DeflateCompress(ToBytes(JsonSerialize(inner))), AppKey, AppIV);
  if (!sealed) {
    engine::Log::Error(std::string(TagName) + " request not sealed: " + sealed.error());
    return {};
  }
  ApiSignature outer;
  outer.aid = AppID;
  outer.store = StoreType;
  outer.uid = GameID;
  outer.uuid = UUID;
  outer.token = Token;
  outer.data = CryptUtil::Base64Encode(sealed.value());
  outer.sig = Encryptor::GetSHA1HashString(*outer.data);
  // The outer layer uses the default key rather than AppKey, so the app id inside can be read
  // before the app's own key is chosen.
  auto body = Encryptor::AesEncryptDefault(ToBytes(JsonSerialize(outer)));
  if (!body) {
    engine::Log::Error(std::string(TagName) + " request not sealed: " + body.error());
    return {};
  }
  return CryptUtil::Base64Encode(body.value());
}

// Appends the value with the separator the address needs: "/p" becomes "/p?snr=x" and "/p?a=1"
// becomes "/p?a=1&snr=x".
std::string ApiMessageHandler::WithSnr(const std::string& url, const std::string& snr) {
  const size_t q = url.find('?');
  const bool fresh = q == std::string::npos || q == 0;
  return url + (fresh ? "?snr=" : "&snr=") + snr;
}

engine::Routine ApiMessageHandler::HttpRequest(std::string url, std::string postData,
                                               std::function<void(ApiResult)> callback) {
  // The strings and the callback are taken by value because the coroutine goes on after the
  // caller's own copies may be gone. The callback, if set, runs once at the end whether or not a
  // transfer took place.
  ApiResult result;
  if (url.empty()) {
    // No game server is configured: nothing leaves the device.
    result.SetError(ErrorType::NetworkError, "no game server address is set");
  } else {
    engine::HttpRequest request;
    request.url = WithSnr(url, GetRandomID(8));
    if (!postData.empty()) {
      request.method = "POST";
      request.body = std::move(postData);
      request.headers.emplace_back("Content-Type", "text/plain");
    }
    request.timeoutSeconds = HTTP_REQUEST_TIMEOUT;
    request.caFile = GameSettings::Current().TrustedCaFile;
    auto transfer = engine::Http::Send(std::move(request));
    // A named awaitable, which keeps clear of the GCC 12 problem described in LogUploadRoutine.
    engine::Until arrived = transfer->Wait();
    co_await arrived;
    const engine::HttpResponse& response = transfer->response();
    if (response.ok()) {
      result.data = response.body;
    } else {
      // A status of 404 becomes code 404, while 0, meaning no HTTP answer, becomes 1. Passing 0 on
      // would make SetError record a success.
      result.SetError(response.status > 1 ? static_cast<int32_t>(response.status) : 1, response.error);
    }
  }
  if (callback) callback(std::move(result));
}

// Undoes the layers from the outside in: Base64, deflate, default-key AES, JSON, then the payload
// under AppKey. The order differs from requests, where compression sits inside the encryption. A
// failing step gives code -1 with its reason, and plain is set only if a payload was opened.
ApiResult ApiMessageHandler::DecodeReply(const std::string& text, std::optional<std::string>& plain) const {
  auto fail = [](const std::string& why) { return ApiResult(-1, "NotifyResult " + why); };
  auto raw = CryptUtil::Base64Decode(text);
  if (!raw) return fail(raw.error());
  auto inflated = Compressor::DeflateDecompress(raw.value());
  if (!inflated) return fail(inflated.error());
  auto opened = Encryptor::AesDecryptDefault(inflated.value());
  if (!opened) return fail(opened.error());
  auto result = JsonDeserialize<ApiResult>(FromBytes(opened.value()));
  if (!result) return fail(result.error());
  ApiResult r = std::move(result).value();
  // A reply without a payload is valid; the server's code and message are returned as they came
  // and plain is left untouched.
  if (!r.data || r.data->empty()) return r;
  auto inner = Encryptor::AesDecryptBase64(*r.data, AppKey, AppIV);
  if (!inner) return fail(inner.error());
  r.data = inner.value();
  plain = inner.value();
  return r;
}

// Gives a value only for code 900 with a payload that parses; otherwise the caller gets nullopt
// and handles the result as an ordinary error.
std::optional<MaintenanceData> ApiMessageHandler::GetMaintenanceData(const ApiResult& result) {
  if (result.code != static_cast<int32_t>(ErrorType::Maintenance) || !result.data || result.data->empty())
    return std::nullopt;
  auto read = JsonDeserialize<MaintenanceData>(*result.data);
  if (!read) return std::nullopt;
  return read.value();
}

void ApiMessageHandler::LogDebug(const std::string& line) const { engine::Log::Info(line); }

// Writes the outcome to the log when is_debug is set and leaves the result as it was received.
void ApiMessageHandler::FinishRequest(const std::string&, ApiResult& result, const std::any&) {
  if (!is_debug) return;
  if (result.success)
    LogDebug(std::string(TagName) + " Success : " + result.data.value_or(""));
  else
    LogDebug(std::string(TagName) + " Error : " + std::to_string(result.code) + " - " + result.message.value_or(""));
}

// Defines one forwarding method for each name in CARDSTEAD_API_COMMANDS. An entry Foo needs a type
// ApiFooRequest with a Notify alias, which selects the reply type handed to the callback.
#define CARDSTEAD_API_DEFINE_OP(Name)                                                                    \
  void ApiMessageHandler::Api##Name(const Api##Name##Request& req,                                       \
                                    ApiCallback<Api##Name##Request::Notify> onComplete) {                \
    ApiMessageRequest(req, std::move(onComplete));                                                      \
  }
CARDSTEAD_API_COMMANDS(CARDSTEAD_API_DEFINE_OP)
#undef CARDSTEAD_API_DEFINE_OP

void ApiMessageHandler::ApiMailBoxReward(const std::string& game_id, ApiCallback<ApiMailBoxRewardNotify> onComplete) {
  ApiMailBoxRewardRequest req;
  req.StoreType = StoreType;
  req.GameID = game_id;
  // GMT comes from Init, so Init has to run before this request is built.
  req.GMT = GMT;
  ApiMessageRequest(req, std::move(onComplete));
}

void ApiMessageHandler::ApiUserMailBoxList(const std::string& user_id,
                                           ApiCallback<ApiUserMailBoxListNotify> onComplete) {
  ApiUserMailBoxListRequest req;
  req.StoreType = StoreType;
  req.UserId = user_id;
  // Sends the highest MID seen so far, which the reply handler below advances.
  req.MID = apiHandlerData.MID;
  req.GMT = GMT;
  ApiMessageRequest(req, ApiCallback<ApiUserMailBoxListNotify>(
                             [this, onComplete](const ApiResult& result, const std::optional<ApiUserMailBoxListNotify>& reply) {
                               // MID moves upward only. With 40 stored, a reply carrying 42 is
                               // saved, and a second 42 or a late 41 changes nothing. This happens
                               // before the caller's callback, so a request sent from there
                               // already uses the new value.
                               if (result.success && reply && reply->MID > apiHandlerData.MID) {
                                 apiHandlerData.MID = reply->MID;
                                 WriteStored(KEY_API_HANDLER, JsonSerialize(apiHandlerData));
                               }
                               if (onComplete) onComplete(result, reply);
                             }));
}

void ApiMessageHandler::ApiDateTime(ApiCallback<BaseNotify> onComplete) {
  // The command name is passed explicitly because the plain BaseRequest is used here instead of a
  // request type of its own.
  ApiMessageRequest<BaseNotify>(kGameDateTimeCommand, JsonSerialize(BaseRequest{}), std::move(onComplete));
}

// --- log queues ---

void ApiMessageHandler::ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name,
                                              const std::string& action) {
  ApiAccountEventLogAdd(AccountEventLogData(game_id, event_name, action));
}
void ApiMessageHandler::ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name,
                                              const std::string& key, int32_t value) {
  // The temporary entry lives until the end of the full expression, so moving out of what AddParam
  // returns is valid. The overloads without an action pass an empty one.
  ApiAccountEventLogAdd(std::move(AccountEventLogData(game_id, event_name, "").AddParam(key, value)));
}
void ApiMessageHandler::ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name,
                                              const std::string& key, const std::string& value) {
  ApiAccountEventLogAdd(std::move(AccountEventLogData(game_id, event_name, "").AddParam(key, value)));
}
void ApiMessageHandler::ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name,
                                              const std::string& action, const std::string& key, int32_t value) {
  ApiAccountEventLogAdd(std::move(AccountEventLogData(game_id, event_name, action).AddParam(key, value)));
}
void ApiMessageHandler::ApiAccountEventLogAdd(const std::string& game_id, const std::string& event_name,
                                              const std::string& action, const std::string& key,
                                              const std::string& value) {
  ApiAccountEventLogAdd(std::move(AccountEventLogData(game_id, event_name, action).AddParam(key, value)));
}

namespace {
// Waits before an upload: to the end of this frame, or as many seconds as uploads failed (at most 5).
engine::Routine LogDelay(int failCount) {
  // No failures waits for the end of the frame, 3 failures wait 3 seconds, and 8 wait 5.
  if (failCount < 1)
    co_await engine::EndOfFrame();
  else
    co_await engine::RealSeconds(static_cast<float>(std::min(5, failCount)));
}

// Puts entries that failed on the network back ahead of the ones queued meanwhile.
template <class T>
void Requeue(std::vector<T>& queue, std::vector<T> sent) {
  // With a and b sent and c queued since, the queue becomes a, b, c, so entries keep their order
  // across a failed upload.
  sent.insert(sent.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
  queue = std::move(sent);
}
}  // namespace

// Serves both log queues; list selects the request field that carries the entries, and flush is
// the method that starts the next round. queue and handle refer to the handler's members, so the
// handler must outlive the routine.
template <class Req, class Entry>
engine::Routine ApiMessageHandler::LogUploadRoutine(int delayCount, std::vector<Entry>& queue,
                                                    std::optional<std::vector<Entry>> Req::*list,
                                                    engine::RoutineHandle& handle, void (ApiMessageHandler::*flush)()) {
  engine::Routine delay = LogDelay(delayCount);
  co_await delay;
  Req req;
  // Taken after the delay, so entries added while waiting join this batch. The queue is left empty
  // and collects entries for the next batch while this one is in flight.
  req.*list = std::exchange(queue, {});
  // A separate copy for the callback, which needs the entries if they have to be queued again.
  std::vector<Entry> sent = *(req.*list);
  ApiCallback<BaseNotify> done = [this, sent, &queue, &handle, flush](const ApiResult& result,
                                                                    const std::optional<BaseNotify>&) {
    // Cleared before the flush call, which would otherwise see a running upload and return.
    // Requeue also comes first, so that the flush finds the returned entries and sends them after
    // the delay.
    handle = {};
    if (OnLogUploaded(result)) Requeue(queue, sent);
    (this->*flush)();
  };
  // Named, not a temporary inside the co_await: GCC 12 destroys such temporaries twice.
  engine::Routine request = RequestRoutine<BaseNotify>(Req::kCommand, GetRequestData(req), std::move(done));
  co_await request;
}

void ApiMessageHandler::ApiAccountEventLogFlush() {
  // One upload at a time per queue. A call during an upload can be dropped, because the completion
  // callback flushes again; an empty queue ends that cycle.
  if (eventLogRoutine.running() || accountEventLogStack.empty()) return;
  eventLogRoutine = StartRoutine(LogUploadRoutine(eventLogSendFailCount, accountEventLogStack,
                                                  &ApiAccountEventLogRequest::LogList, eventLogRoutine,
                                                  &ApiMessageHandler::ApiAccountEventLogFlush));
}

void ApiMessageHandler::ApiAppSystemLogFlush() {
  if (systemLogRoutine.running() || systemLogStack.empty()) return;
  // Uses the same failure count as the event log, so a failed upload of either kind lengthens the
  // wait for both.
  systemLogRoutine = StartRoutine(LogUploadRoutine(eventLogSendFailCount, systemLogStack,
                                                   &ApiAppSystemLogRequest::logList, systemLogRoutine,
                                                   &ApiMessageHandler::ApiAppSystemLogFlush));
}

// Returns true when the entries should be queued again. Status 503 keeps them for another try,
// while code 1100 or -1 drops them, since the failure was not on the network. The count rises in
// both cases and a success resets it.
bool ApiMessageHandler::OnLogUploaded(const ApiResult& result) {
  if (result.success) {
    eventLogSendFailCount = 0;
    return false;
  }
  ++eventLogSendFailCount;
  return result.IsNetworkError();
}

// --- error log ---

std::string ApiMessageHandler::ErrorLogPath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / "error.log").string();
}

// Appends one entry and returns quietly if the file cannot be opened. The heading line is followed
// by the message and the stack trace, each left out when empty.
void ApiMessageHandler::ApiLogMessageWrite(const std::string& log_type, const std::string& message,
                                           const std::string& stackTrace) {
  std::ofstream out(ErrorLogPath(), std::ios::app | std::ios::binary);
  if (!out) return;
  const DateTime now = DateTime::UtcNow();
  std::string stamp = now.ToIso();  // yyyy-MM-ddTHH:mm:ss.fffffffZ
  // Turns a time part of 07:08:09.1234567 into 07:08:09,123. The length test makes sure three
  // fraction digits exist before they are cut out; a shorter stamp gets 000.
  std::string when = stamp.substr(0, 10) + " " + stamp.substr(11, 8) + "," +
                     (stamp.size() > 22 ? stamp.substr(20, 3) : std::string("000"));
  out << AppVersion << ' ' << when << ' ' << log_type << ' ' << GameID << '\n';
  if (!message.empty()) out << message << '\n';
  if (!stackTrace.empty()) out << stackTrace << '\n';
  out.flush();
}

// Cuts at the first line end at or after the limit, so the last line stays whole and the result
// can exceed the limit. If the limit were 10 and the line break sat at index 14, 15 bytes would
// remain, followed by ===15. Without a later line break the cut falls exactly on the limit.
std::string ApiMessageHandler::CutLogText(std::string text) {
  if (text.size() <= kLogCutLength) return text;
  const size_t lineEnd = text.find('\n', kLogCutLength);
  const size_t keep = lineEnd == std::string::npos ? kLogCutLength : lineEnd + 1;
  text.resize(keep);
  return text + "===" + std::to_string(keep);
}

void ApiMessageHandler::ApiLogMessageFlush(const std::string& str_info, std::function<void(const ApiResult&)> onComplete) {
  const std::string path = ErrorLogPath();
  std::error_code ec;
  // ec is tested last so that it also reflects a failure of file_size. In these cases the callback
  // runs before this method returns.
  if (!std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec) {
    if (onComplete) onComplete(ApiResult(ErrorType::NotExistsData, "no error log"));
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ApiLogMessageRequest req;
  req.message = str_info + "\n" + CutLogText(text.str());
  ApiMessageRequest(req, ApiCallback<BaseNotify>([path, onComplete](const ApiResult& result, const std::optional<BaseNotify>&) {
    // The file is removed only after the server accepted it, so a failed upload leaves the log for
    // a later flush.
    if (result.success) {
      std::error_code removeError;
      std::filesystem::remove(path, removeError);
    }
    if (onComplete) onComplete(result);
  }));
}

// --- identifiers ---

std::string ApiMessageHandler::GetRandomID(int length) {
  // A length of 0 or less gives one character, and 1000 gives 256.
  length = std::clamp(length, 1, 256);
  std::string id;
  id.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) id += Base62Table[engine::Random::Below(62)];
  return id;
}

std::string ApiMessageHandler::NewDeviceId() {
  uint8_t bytes[16];
  for (int i = 0; i < 16; i += 4) {
    const uint32_t word = engine::Random::NextUInt();
    // Takes the low byte of each word first by shifting, so the result does not depend on the
    // machine's byte order.
    for (int b = 0; b < 4; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  // Replaces the upper four bits and keeps the lower: 0xAB becomes 0x4B. The next step sets the
  // top two bits in the same way, turning 0xFF into 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
  return CryptUtil::BytesToHex(bytes, sizeof bytes);
}

namespace {
// Shared by NewGuid and NewGuid2; -1 means not started, and whichever runs first picks the
// starting value.
int64_t guidCounter = -1;
int64_t MillisecondTicks() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Packs Unix seconds into the upper 32 bits, a random number into the next 16 and the counter's
// low 16 bits at the bottom. Seconds 1, random 2 and counter 3 give 0x0000000100020003. The
// counter separates ids made within the same second.
int64_t ApiMessageHandler::NewGuid() {
  if (guidCounter < 0)
    guidCounter = MillisecondTicks();
  else
    ++guidCounter;
  const int64_t seconds = (Clock::UtcNowTicks() - kUnixEpochTicks) / 10'000'000;
  const uint64_t middle = engine::Random::Below(65535);
  return static_cast<int64_t>((static_cast<uint64_t>(seconds) << 32) | (middle << 16) |
                              (static_cast<uint64_t>(guidCounter) & 0xFFFF));
}

int64_t ApiMessageHandler::NewGuid2() {
  if (guidCounter < 0)
    guidCounter = engine::Random::Below(255);
  else
    guidCounter = (guidCounter + 1) % 256;
  // 2016-02-15T00:00:00Z in ticks.
  constexpr int64_t kEpoch2016 = 635911488000000000;
  // One unit is 4096 ticks, or 409.6 microseconds.
  const int64_t since = (Clock::UtcNowTicks() - kEpoch2016) / 4096;
  const int64_t random = engine::Random::Below(255);
  // Time starts at bit 22, the random part at bit 8 and the counter at bit 0. Time 1, random 2 and
  // counter 3 give 4194304 + 512 + 3 = 4194819.
  return (since << 22) | (random << 8) | guidCounter;
}

std::string ApiMessageHandler::NewGuidHex() {
  // Sixteen hex digits plus the terminator; zero padding keeps the text the same length for small
  // values.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(NewGuid()));
  return buf;
}

CARDSTEAD_REGISTER(engine::Register<ApiMessageHandler>("ApiMessageHandler"));

}  // namespace cardstead
