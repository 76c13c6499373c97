#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/hub/data_sync.h"
#include "engine/core/object.h"
#include "foundation/shared_records.h"
#include "foundation/singleton.h"
#include "online/protocol/api_message_handler.h"

namespace cardstead {

struct UserInfoData;

// The app's game-server service: creates and configures the protocol client and offers the calls
// the rest of the app makes.
class NetworkManager : public ComponentSingleton<NetworkManager> {
 public:
  static constexpr int HTTP_REQUEST_TIMEOUT = 45;
  static constexpr const char* AppID = "Cloverdale";
  static constexpr const char* BOARD_ID1 = "GSUVAHGJ";
  static constexpr const char* BOARD_ID2 = "RYZJKBPV";
  static constexpr const char* kProtocolPath = "/Protocol.aspx";

  std::vector<UserMailBoxData> userMailBoxList;
  std::optional<ApiBoardMyRankNotify> myBoardRankNotify;

  // --offline: the device reads as unreachable for the whole run.
  static void SetOffline(bool offline);
  static bool IsOffline();
  // The endpoint for a server address from the settings; empty stays empty (nothing is sent).
  static std::string EndpointFor(const std::string& serverAddress);

  ApiMessageHandler* GetApiHandler() const { return apiMessageHandler.get(); }

  void UserInfoUpdate(const std::string& user_id, const UserInfoData& userinfo,
                      ApiCallback<ApiUserDataUpdateNotify> onComplete);
  // The upload's outcome in the hub's terms.
  static NetReply ToNetReply(const ApiResult& result, const std::optional<ApiUserDataUpdateNotify>& reply);
  void ApiUserDataDelete(const std::string& user_id, ApiCallback<BaseNotify> onComplete);
  void ApiCouponReward(const ApiCouponRewardRequest& request, ApiCallback<ApiCouponRewardNotify> onComplete);
  void SolitaireRecordAdd(const SolitaireRecordData& recode);
  void ApiBoardScoreUpdate(const ApiBoardScoreUpdateRequest& request, ApiCallback<ApiBoardScoreUpdateNotify> onComplete);
  void ApiBoardRankComplete(const ApiBoardRankCompleteRequest& request, ApiCallback<BaseNotify> onComplete);
  using BoardChoice =
      std::function<void(const ApiResult&, const std::optional<ApiBoardMyRankNotify>&, const std::string& boardId)>;
  void GetMyBoardId4Init(BoardChoice onComplete);
  void GetMyBoardId(ApiCallback<ApiBoardMyRankNotify> onComplete, bool isNow, int topList);
  void GetMyEventBoardRound(const std::string& bid, ApiCallback<ApiBoardRankCountNotify> comp);
  void GetMyEventBoardID(const std::string& bid, ApiCallback<ApiBoardMyRankNotify> onComplete, bool isNow, int round);

  // Pass-throughs to the client.
  void ApiBoardMyRank(const ApiBoardMyRankRequest& r, ApiCallback<ApiBoardMyRankNotify> c);
  void ApiBoardRankTopList(const ApiBoardRankTopListRequest& r, ApiCallback<ApiBoardRankTopListNotify> c);
  void ApiBoardRankCount(const ApiBoardRankCountRequest& r, ApiCallback<ApiBoardRankCountNotify> c);
  void ApiUserDataUpload(const ApiUserDataUploadRequest& r, ApiCallback<ApiUserDataUploadNotify> c);
  void ApiUserDataDownload(const ApiUserDataDownloadRequest& r, ApiCallback<ApiUserDataDownloadNotify> c);
  void ApiUserDataUpdate(const ApiUserDataUpdateRequest& r, ApiCallback<ApiUserDataUpdateNotify> c);

  // The game server's mailbox (nothing in the app reads it).
  void ApiUserMailBoxList(std::function<void(bool)> onComplete);
  const std::vector<UserMailBoxData>& UserMailBoxList() const { return userMailBoxList; }
  std::optional<CRecieveItem> GetMailBoxRecieveItem();

  // Log hooks: they record nothing.
  void LogMessageWrite(const std::string&, const std::string&, const std::string&) {}
  void LogMessageFlush(std::function<void(const ApiResult&)>) {}
  void SolitaireRecordFlush(std::function<void(const ApiResult&)>) {}

 protected:
  void Init() override;

 private:
  static std::string SyncId();
  engine::Ref<ApiMessageHandler> apiMessageHandler;
};

}  // namespace cardstead
