#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_helper.h"
#include "online/protocol/api_envelope.h"

namespace cardstead {

// Records carried inside the envelope. Texts and lists are null until set. Every request record
// names its command (`kCommand`, sent as `cmd`) and its reply record (`Notify`).
template <class T>
using Opt = std::optional<T>;

struct BaseRequest {
  static constexpr auto JsonFields() { return std::make_tuple(); }
};

struct BaseNotify {
  DateTime Now;
  static constexpr auto JsonFields() { return std::make_tuple(Field("Now", &BaseNotify::Now)); }
};

enum class MAILBOX_TYPE : int32_t { REWARD = 0, GIFT = 1, ERROR = 2 };
enum class MAILBOX_ITEM : int32_t { COIN = 0, STAR = 1, UNDO = 2, HINT = 3, MAGIC = 4, CARD = 5, TABLE = 6, EVENTCOIN = 500 };
enum class LOG_TYPE : int32_t { INFO = 0, WARNING = 1, ERROR = 2, EXCEPTION = 3 };

struct UserRankBoard {
  Opt<std::string> BID;
  int32_t No = 0;
  Opt<std::string> UserID;
  Opt<std::string> PID;
  Opt<std::string> NickName;
  int32_t Score = 0, Point1 = 0, Point2 = 0, Count1 = 0, Count2 = 0, State = 0;
  bool Complete = false;
  static constexpr auto JsonFields() {
    using R = UserRankBoard;
    return std::make_tuple(Field("BID", &R::BID), Field("No", &R::No), Field("UserID", &R::UserID),
                           Field("PID", &R::PID), Field("NickName", &R::NickName), Field("Score", &R::Score),
                           Field("Point1", &R::Point1), Field("Point2", &R::Point2), Field("Count1", &R::Count1),
                           Field("Count2", &R::Count2), Field("State", &R::State), Field("Complete", &R::Complete));
  }
};

struct RankBoard {
  Opt<std::string> BID;
  int32_t Round = 0;
  static constexpr auto JsonFields() { return std::make_tuple(Field("BID", &RankBoard::BID), Field("Round", &RankBoard::Round)); }
};

struct RankBoardCount : RankBoard {
  int32_t Count = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("BID", &RankBoardCount::BID), Field("Round", &RankBoardCount::Round),
                           Field("Count", &RankBoardCount::Count));
  }
};

struct SolitaireRecordData {
  Opt<std::string> Mode;
  int32_t GameNo = 0;
  bool Win = false;
  int32_t Retry = 0, Score = 0, Move = 0, Time = 0, Ext = 0;
  static constexpr auto JsonFields() {
    using R = SolitaireRecordData;
    return std::make_tuple(Field("Mode", &R::Mode), Field("GameNo", &R::GameNo), Field("Win", &R::Win),
                           Field("Retry", &R::Retry), Field("Score", &R::Score), Field("Move", &R::Move),
                           Field("Time", &R::Time), Field("Ext", &R::Ext));
  }
};

struct CouponRewardItem {
  int32_t ItemType = 0;
  int32_t ItemCount = 0;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("ItemType", &CouponRewardItem::ItemType), Field("ItemCount", &CouponRewardItem::ItemCount));
  }
};

struct UserMailBoxReward {
  int32_t ItemType = 0, ItemKind = 0, ItemValue = 0;
  static constexpr auto JsonFields() {
    using R = UserMailBoxReward;
    return std::make_tuple(Field("ItemType", &R::ItemType), Field("ItemKind", &R::ItemKind), Field("ItemValue", &R::ItemValue));
  }
};

struct UserMailBoxData {
  int32_t MID = 0;
  STORE_TYPE StoreType = STORE_TYPE::NONE;
  MAILBOX_TYPE MailType = MAILBOX_TYPE::REWARD;
  Opt<std::string> MailValue, StartDate, EndDate;
  Opt<std::vector<UserMailBoxReward>> RewardList = std::vector<UserMailBoxReward>{};
  static constexpr auto JsonFields() {
    using R = UserMailBoxData;
    return std::make_tuple(Field("MID", &R::MID), Field("StoreType", &R::StoreType), Field("MailType", &R::MailType),
                           Field("MailValue", &R::MailValue), Field("StartDate", &R::StartDate),
                           Field("EndDate", &R::EndDate), Field("RewardList", &R::RewardList));
  }
};

// A log parameter's value: an int or a text.
using LogParamValue = Json;

struct AccountEventLogData {
  DateTime date = DateTime::UtcNow();
  Opt<std::string> gameId, eventName, action;
  Opt<OrderedMap<std::string, Json>> param;
  AccountEventLogData() = default;
  AccountEventLogData(std::string game_id, std::string event_name, std::string event_action)
      : gameId(std::move(game_id)), eventName(std::move(event_name)), action(std::move(event_action)) {}
  AccountEventLogData& InitParam() {
    if (!param) param.emplace();
    return *this;
  }
  AccountEventLogData& AddParam(const std::string& key, int32_t val) {
    InitParam().param->Set(key, Json(val));
    return *this;
  }
  AccountEventLogData& AddParam(const std::string& key, const std::string& val) {
    InitParam().param->Set(key, Json(val));
    return *this;
  }
  static constexpr auto JsonFields() {
    using R = AccountEventLogData;
    return std::make_tuple(Field("date", &R::date), Field("gameId", &R::gameId), Field("eventName", &R::eventName),
                           Field("action", &R::action), Field("param", &R::param));
  }
};

struct AppSystemLogData {
  LOG_TYPE type = LOG_TYPE::INFO;
  Opt<std::string> msg, trace;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("type", &AppSystemLogData::type), Field("msg", &AppSystemLogData::msg),
                           Field("trace", &AppSystemLogData::trace));
  }
};

struct MaintenanceData {
  static constexpr auto JsonFields() { return std::make_tuple(); }
};

// Commands whose records carry no members: an empty request and an empty reply.
#define CARDSTEAD_EMPTY_COMMAND(Name)                         \
  struct Api##Name##Notify : BaseNotify {};                    \
  struct Api##Name##Request : BaseRequest {                    \
    static constexpr const char* kCommand = #Name;             \
    using Notify = Api##Name##Notify;                          \
  }

CARDSTEAD_EMPTY_COMMAND(UserAnalytics);
CARDSTEAD_EMPTY_COMMAND(DataPush);
CARDSTEAD_EMPTY_COMMAND(DataPull);
CARDSTEAD_EMPTY_COMMAND(UserDataUpload);
CARDSTEAD_EMPTY_COMMAND(UserDataDownload);
CARDSTEAD_EMPTY_COMMAND(SolitaireBatch);
CARDSTEAD_EMPTY_COMMAND(BoardMyRankPage);
CARDSTEAD_EMPTY_COMMAND(BoardScoreRankPage);
CARDSTEAD_EMPTY_COMMAND(BoardMyFriendRank);
CARDSTEAD_EMPTY_COMMAND(BoardSetUserInfo);
CARDSTEAD_EMPTY_COMMAND(BoardRankTopList);
CARDSTEAD_EMPTY_COMMAND(AccountCreate);
CARDSTEAD_EMPTY_COMMAND(AccountLogin);
CARDSTEAD_EMPTY_COMMAND(AccountDelete);
CARDSTEAD_EMPTY_COMMAND(AccountPlatformSync);
CARDSTEAD_EMPTY_COMMAND(AccountPlatformReset);
CARDSTEAD_EMPTY_COMMAND(AccountPlatformDataList);
CARDSTEAD_EMPTY_COMMAND(AccountDataUpdate);
CARDSTEAD_EMPTY_COMMAND(AccountDataListUpdate);
CARDSTEAD_EMPTY_COMMAND(AccountPostBox);
CARDSTEAD_EMPTY_COMMAND(AccountPostBoxReward);
CARDSTEAD_EMPTY_COMMAND(RankBoardInfo);
CARDSTEAD_EMPTY_COMMAND(RankBoardGroup);
CARDSTEAD_EMPTY_COMMAND(RankBoardSetUser);
CARDSTEAD_EMPTY_COMMAND(RankBoardSetPoint);
CARDSTEAD_EMPTY_COMMAND(RankBoardSetPointList);
CARDSTEAD_EMPTY_COMMAND(RankBoardSetState);
CARDSTEAD_EMPTY_COMMAND(RankBoardSetLeave);
CARDSTEAD_EMPTY_COMMAND(AppNotice);
CARDSTEAD_EMPTY_COMMAND(AppBoard);
CARDSTEAD_EMPTY_COMMAND(GoodsOrder);
CARDSTEAD_EMPTY_COMMAND(AppConfig);
CARDSTEAD_EMPTY_COMMAND(AppTokenGenerate);
CARDSTEAD_EMPTY_COMMAND(PushToken);
#undef CARDSTEAD_EMPTY_COMMAND

struct ApiUserDataUpdateNotify : BaseNotify {
  bool update = false;
  int64_t sid = 0;
  Opt<std::string> base64;
  static constexpr auto JsonFields() {
    using R = ApiUserDataUpdateNotify;
    return std::make_tuple(Field("Now", &R::Now), Field("update", &R::update), Field("sid", &R::sid),
                           Field("base64", &R::base64));
  }
};
struct ApiUserDataUpdateRequest : BaseRequest {
  static constexpr const char* kCommand = "UserDataUpdate";
  using Notify = ApiUserDataUpdateNotify;
  int64_t sid = 0;
  Opt<std::string> uid, fid, base64;
  static constexpr auto JsonFields() {
    using R = ApiUserDataUpdateRequest;
    return std::make_tuple(Field("sid", &R::sid), Field("uid", &R::uid), Field("fid", &R::fid),
                           Field("base64", &R::base64));
  }
};

struct ApiUserDataDeleteRequest : BaseRequest {
  static constexpr const char* kCommand = "UserDataDelete";
  using Notify = BaseNotify;
  Opt<std::string> uid;
  static constexpr auto JsonFields() { return std::make_tuple(Field("uid", &ApiUserDataDeleteRequest::uid)); }
};

struct ApiLogMessageRequest : BaseRequest {
  static constexpr const char* kCommand = "LogMessage";
  using Notify = BaseNotify;
  Opt<std::string> message;
  static constexpr auto JsonFields() { return std::make_tuple(Field("message", &ApiLogMessageRequest::message)); }
};

struct ApiCouponRewardNotify : BaseNotify {
  Opt<std::vector<CouponRewardItem>> reward;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("Now", &ApiCouponRewardNotify::Now), Field("reward", &ApiCouponRewardNotify::reward));
  }
};
struct ApiCouponRewardRequest : BaseRequest {
  static constexpr const char* kCommand = "CouponReward";
  using Notify = ApiCouponRewardNotify;
  Opt<std::string> uid, cpno, key;
  int32_t val = 0;
  static constexpr auto JsonFields() {
    using R = ApiCouponRewardRequest;
    return std::make_tuple(Field("uid", &R::uid), Field("cpno", &R::cpno), Field("key", &R::key), Field("val", &R::val));
  }
};

struct ApiSolitaireRecordRequest : BaseRequest {
  static constexpr const char* kCommand = "SolitaireRecord";
  using Notify = BaseNotify;
  Opt<std::vector<SolitaireRecordData>> recordList;
  static constexpr auto JsonFields() { return std::make_tuple(Field("recordList", &ApiSolitaireRecordRequest::recordList)); }
};

struct ApiBoardMyRankNotify : BaseNotify {
  int32_t Round = 0, TotalCount = 0;
  Opt<UserRankBoard> UserRank;
  Opt<std::vector<UserRankBoard>> TopList;
  int64_t StartDate = 0, EndDate = 0;
  static constexpr auto JsonFields() {
    using R = ApiBoardMyRankNotify;
    return std::make_tuple(Field("Now", &R::Now), Field("Round", &R::Round), Field("TotalCount", &R::TotalCount),
                           Field("UserRank", &R::UserRank), Field("TopList", &R::TopList),
                           Field("StartDate", &R::StartDate), Field("EndDate", &R::EndDate));
  }
};
struct ApiBoardMyRankRequest : BaseRequest {
  static constexpr const char* kCommand = "BoardMyRank";
  using Notify = ApiBoardMyRankNotify;
  int32_t Round = 0;
  Opt<std::string> BID, UserID;
  int32_t TopCount = 0;
  static constexpr auto JsonFields() {
    using R = ApiBoardMyRankRequest;
    return std::make_tuple(Field("Round", &R::Round), Field("BID", &R::BID), Field("UserID", &R::UserID),
                           Field("TopCount", &R::TopCount));
  }
};

struct ApiBoardScoreUpdateNotify : BaseNotify {
  int32_t TotalCount = 0;
  Opt<UserRankBoard> UserRank;
  static constexpr auto JsonFields() {
    using R = ApiBoardScoreUpdateNotify;
    return std::make_tuple(Field("Now", &R::Now), Field("TotalCount", &R::TotalCount), Field("UserRank", &R::UserRank));
  }
};
struct ApiBoardScoreUpdateRequest : BaseRequest {
  static constexpr const char* kCommand = "BoardScoreUpdate";
  using Notify = ApiBoardScoreUpdateNotify;
  int32_t Round = 0;
  Opt<std::string> BID, UserID;
  int32_t Point1 = 0, Point2 = 0;
  static constexpr auto JsonFields() {
    using R = ApiBoardScoreUpdateRequest;
    return std::make_tuple(Field("Round", &R::Round), Field("BID", &R::BID), Field("UserID", &R::UserID),
                           Field("Point1", &R::Point1), Field("Point2", &R::Point2));
  }
};

struct ApiBoardRankCompleteRequest : BaseRequest {
  static constexpr const char* kCommand = "BoardRankComplete";
  using Notify = BaseNotify;
  int32_t Round = 0;
  Opt<std::string> BID, UserID;
  bool Complete = false;
  static constexpr auto JsonFields() {
    using R = ApiBoardRankCompleteRequest;
    return std::make_tuple(Field("Round", &R::Round), Field("BID", &R::BID), Field("UserID", &R::UserID),
                           Field("Complete", &R::Complete));
  }
};

struct ApiBoardRankCountNotify : BaseNotify {
  Opt<std::vector<RankBoardCount>> boardList;
  static constexpr auto JsonFields() {
    return std::make_tuple(Field("Now", &ApiBoardRankCountNotify::Now), Field("boardList", &ApiBoardRankCountNotify::boardList));
  }
};
struct ApiBoardRankCountRequest : BaseRequest {
  static constexpr const char* kCommand = "BoardRankCount";
  using Notify = ApiBoardRankCountNotify;
  Opt<std::vector<RankBoard>> boardList;
  static constexpr auto JsonFields() { return std::make_tuple(Field("boardList", &ApiBoardRankCountRequest::boardList)); }
};

struct ApiUserMailBoxListNotify : BaseNotify {
  int32_t MID = 0;
  Opt<std::vector<UserMailBoxData>> userMailBoxList;
  static constexpr auto JsonFields() {
    using R = ApiUserMailBoxListNotify;
    return std::make_tuple(Field("Now", &R::Now), Field("MID", &R::MID), Field("userMailBoxList", &R::userMailBoxList));
  }
};
struct ApiUserMailBoxListRequest : BaseRequest {
  static constexpr const char* kCommand = "UserMailBoxList";
  using Notify = ApiUserMailBoxListNotify;
  STORE_TYPE StoreType = STORE_TYPE::NONE;
  Opt<std::string> UserId;
  int32_t MID = 0, GMT = 0;
  static constexpr auto JsonFields() {
    using R = ApiUserMailBoxListRequest;
    return std::make_tuple(Field("StoreType", &R::StoreType), Field("UserId", &R::UserId), Field("MID", &R::MID),
                           Field("GMT", &R::GMT));
  }
};

struct ApiMailBoxRewardNotify : BaseNotify {};
struct ApiMailBoxRewardRequest : BaseRequest {
  static constexpr const char* kCommand = "MailBoxReward";
  using Notify = ApiMailBoxRewardNotify;
  STORE_TYPE StoreType = STORE_TYPE::NONE;
  Opt<std::string> GameID;
  int32_t GMT = 0;
  static constexpr auto JsonFields() {
    using R = ApiMailBoxRewardRequest;
    return std::make_tuple(Field("StoreType", &R::StoreType), Field("GameID", &R::GameID), Field("GMT", &R::GMT));
  }
};

struct ApiAccountEventLogRequest : BaseRequest {
  static constexpr const char* kCommand = "AccountEventLog";
  using Notify = BaseNotify;
  Opt<std::vector<AccountEventLogData>> LogList;
  static constexpr auto JsonFields() { return std::make_tuple(Field("LogList", &ApiAccountEventLogRequest::LogList)); }
};

struct ApiAppSystemLogRequest : BaseRequest {
  static constexpr const char* kCommand = "AppSystemLog";
  using Notify = BaseNotify;
  Opt<std::vector<AppSystemLogData>> logList;
  static constexpr auto JsonFields() { return std::make_tuple(Field("logList", &ApiAppSystemLogRequest::logList)); }
};

// Sent by name with an empty request; answers a BaseNotify.
inline constexpr const char* kGameDateTimeCommand = "GameDateTime";

}  // namespace cardstead
