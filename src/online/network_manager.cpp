/*
 * Turns the game's online calls into requests for one ApiMessageHandler, which Init creates and
 * sets up; the request methods use it unchecked, so Init must come first. Most calls fill in a
 * request and pass the caller's callback along. The board calls that show progress switch it off
 * again after the callback. Server mail takes two steps: ApiUserMailBoxList collects it in a list,
 * and GetMailBoxRecieveItem empties that list into a single reward.
 */
#include "online/network_manager.h"

#include "app/app_manager.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "foundation/crypt_util.h"
#include "foundation/game_settings.h"
#include "foundation/user_info_data.h"

namespace cardstead {
namespace {
// Kept outside the component, so the setting does not depend on an instance.
bool offlineRun = false;

// The hub's progress indicator, when the hub is up; the network calls never create it.
void Progress(bool on) {
  // FindObjectOfType only looks for an existing hub, whereas asking for the singleton could create
  // one.
  if (AppManager* app = engine::FindObjectOfType<AppManager>()) app->SetShowProgress(on);
}
}  // namespace

void NetworkManager::SetOffline(bool offline) { offlineRun = offline; }
bool NetworkManager::IsOffline() { return offlineRun; }

// An empty address stays empty instead of becoming a bare path. Trailing slashes are removed
// first, so an address gives the same endpoint with or without them.
std::string NetworkManager::EndpointFor(const std::string& serverAddress) {
  if (serverAddress.empty()) return {};
  std::string base = serverAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kProtocolPath;
}

void NetworkManager::Init() {
  // The address, key, version and time limit are all set before the handler's own Init is called
  // at the end.
  apiMessageHandler = gameObject()->AddComponent<ApiMessageHandler>();
  const GameSettings& settings = GameSettings::Current();
  apiMessageHandler->SetAppKey(STORE_TYPE::GOOGLE, AppID, settings.AppKey);
  apiMessageHandler->SetAppVersion(AppManager::AppBuildVersion());
  apiMessageHandler->ApiServerUrl = EndpointFor(settings.GameServerUrl);
  apiMessageHandler->HTTP_REQUEST_TIMEOUT = HTTP_REQUEST_TIMEOUT;
  apiMessageHandler->Init();
}

// Empty when there is no hub or the player has no sync id; the requests below are sent with the
// empty id in that case.
std::string NetworkManager::SyncId() {
  AppManager* app = engine::FindObjectOfType<AppManager>();
  if (!app) return {};
  return app->UserSystem().syncID.value_or("");
}

void NetworkManager::UserInfoUpdate(const std::string& user_id, const UserInfoData& userinfo,
                                    ApiCallback<ApiUserDataUpdateNotify> onComplete) {
  ApiUserDataUpdateRequest req;
  req.sid = userinfo.sid;
  req.uid = user_id;
  // The record becomes JSON, is encrypted with the key from the settings and is then encoded as
  // Base64 text. The receiver has to undo these steps in reverse order with the same key. The two
  // ids travel beside it, outside the encrypted part.
  req.base64 = CryptUtil::AesEncryptBase64(JsonHelper::SerializeObject(userinfo), GameSettings::Current().CryptDataKey);
  apiMessageHandler->ApiUserDataUpdate(req, std::move(onComplete));
}

// A failed call keeps its code and message, with empty text if there was none. The reply's fields
// are copied only on success with a reply present; a success without one leaves them at their
// defaults.
NetReply NetworkManager::ToNetReply(const ApiResult& result, const std::optional<ApiUserDataUpdateNotify>& reply) {
  NetReply out;
  out.error = result.success ? CError::Success(CError::SUCCESS_CODE)
                             : CError::Fail(result.code, result.message.value_or(""));
  if (result.success && reply) {
    out.update = reply->update;
    out.sid = reply->sid;
    out.base64 = reply->base64;
  }
  return out;
}

void NetworkManager::ApiUserDataDelete(const std::string& user_id, ApiCallback<BaseNotify> onComplete) {
  ApiUserDataDeleteRequest req;
  req.uid = user_id;
  apiMessageHandler->ApiUserDataDelete(req, std::move(onComplete));
}

void NetworkManager::ApiCouponReward(const ApiCouponRewardRequest& request, ApiCallback<ApiCouponRewardNotify> onComplete) {
  apiMessageHandler->ApiCouponReward(request, std::move(onComplete));
}

// The request takes a list, so the single record is wrapped in one. No callback is given, so the
// caller does not learn whether it arrived.
void NetworkManager::SolitaireRecordAdd(const SolitaireRecordData& recode) {
  ApiSolitaireRecordRequest req;
  req.recordList = std::vector<SolitaireRecordData>{recode};
  apiMessageHandler->ApiSolitaireRecord(req, nullptr);
}

void NetworkManager::ApiBoardScoreUpdate(const ApiBoardScoreUpdateRequest& request,
                                         ApiCallback<ApiBoardScoreUpdateNotify> onComplete) {
  apiMessageHandler->ApiBoardScoreUpdate(request, std::move(onComplete));
}

void NetworkManager::ApiBoardRankComplete(const ApiBoardRankCompleteRequest& request, ApiCallback<BaseNotify> onComplete) {
  apiMessageHandler->ApiBoardRankComplete(request, std::move(onComplete));
}

// Chooses a board for a player by asking for both in turn, the second request being sent only from
// the first one's reply. Both must succeed; a failure of either is reported with no rank and an
// empty board id.
void NetworkManager::GetMyBoardId4Init(BoardChoice onComplete) {
  Progress(true);
  ApiBoardMyRankRequest first;
  first.BID = BOARD_ID1;
  first.Round = 0;
  first.UserID = SyncId();
  first.TopCount = 0;
  apiMessageHandler->ApiBoardMyRank(first, [this, first, onComplete](const ApiResult& r1,
                                                                      const std::optional<ApiBoardMyRankNotify>& n1) {
    if (!r1.success || !n1) {
      if (onComplete) onComplete(r1, std::nullopt, "");
      Progress(false);
      return;
    }
    // Stored before the second answer is known, so if that request fails the first board's reply
    // stays here although the caller is told of a failure.
    myBoardRankNotify = n1;
    // A copy of the first request, so the two differ only in the board and their totals can be
    // compared.
    ApiBoardMyRankRequest second = first;
    second.BID = BOARD_ID2;
    apiMessageHandler->ApiBoardMyRank(second, [this, n1, onComplete](const ApiResult& r2,
                                                                      const std::optional<ApiBoardMyRankNotify>& n2) {
      if (!r2.success || !n2) {
        if (onComplete) onComplete(r2, std::nullopt, "");
        Progress(false);
        return;
      }
      // A new player joins the emptier board; on a tie either, evenly.
      const bool takeSecond =
          n2->TotalCount < n1->TotalCount || (n2->TotalCount == n1->TotalCount && engine::Random::Range(0, 2) == 1);
      // With totals of 120 and 80 the second board is taken. With 80 on both, Range(0, 2) gives 0
      // or 1, and 1 takes the second. The stored reply and the id passed on always belong to the
      // same board.
      myBoardRankNotify = takeSecond ? n2 : n1;
      if (onComplete) onComplete(r2, myBoardRankNotify, takeSecond ? BOARD_ID2 : BOARD_ID1);
      Progress(false);
    });
  });
}

void NetworkManager::GetMyBoardId(ApiCallback<ApiBoardMyRankNotify> onComplete, bool isNow, int topList) {
  Progress(true);
  ApiBoardMyRankRequest req;
  AppManager* app = engine::FindObjectOfType<AppManager>();
  // Without a hub the request still goes out, with no board id; unlike the event calls below,
  // nothing is answered locally.
  req.BID = app ? app->UserInfo().userChallenge.myBoardId : std::nullopt;
  req.Round = isNow ? 0 : -1;
  req.TopCount = topList;
  req.UserID = SyncId();
  apiMessageHandler->ApiBoardMyRank(req, [onComplete](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
    // The callback runs first, so the progress indicator is still on while the caller handles the
    // reply.
    if (onComplete) onComplete(r, n);
    Progress(false);
  });
}

void NetworkManager::GetMyEventBoardRound(const std::string& bid, ApiCallback<ApiBoardRankCountNotify> comp) {
  if (bid.empty()) {
    // Answered here like the other board call without a board: a failure that says why.
    if (comp) comp(ApiResult(ErrorType::NotTargetData, "no board id"), std::nullopt);
    return;
  }
  ApiBoardRankCountRequest req;
  // The list is optional and starts out absent, so it has to be created before the rounds are
  // added.
  req.boardList.emplace();
  // One request covers rounds 0 to 14 of the same board, instead of fifteen separate calls.
  for (int round = 0; round < 15; ++round) {
    RankBoard board;
    board.BID = bid;
    board.Round = round;
    req.boardList->push_back(board);
  }
  apiMessageHandler->ApiBoardRankCount(req, std::move(comp));
}

void NetworkManager::GetMyEventBoardID(const std::string& bid, ApiCallback<ApiBoardMyRankNotify> onComplete, bool,
                                       int round) {
  // Tested before the progress indicator is switched on; returning after that would leave it
  // showing with no reply to end it.
  if (bid.empty()) {
    if (onComplete) onComplete(ApiResult(ErrorType::NotTargetData, "no board id"), std::nullopt);
    return;
  }
  Progress(true);
  ApiBoardMyRankRequest req;
  req.BID = bid;
  // The round is passed on as given, where GetMyBoardId picks 0 or -1 from a flag. The unnamed
  // bool has no effect.
  req.Round = round;
  req.TopCount = 0;
  req.UserID = SyncId();
  apiMessageHandler->ApiBoardMyRank(req, [onComplete](const ApiResult& r, const std::optional<ApiBoardMyRankNotify>& n) {
    if (onComplete) onComplete(r, n);
    Progress(false);
  });
}

// This and the plain calls after it send the request as it is: the caller fills in the user id,
// and no progress is shown.
void NetworkManager::ApiBoardMyRank(const ApiBoardMyRankRequest& r, ApiCallback<ApiBoardMyRankNotify> c) {
  apiMessageHandler->ApiBoardMyRank(r, std::move(c));
}
void NetworkManager::ApiBoardRankTopList(const ApiBoardRankTopListRequest& r, ApiCallback<ApiBoardRankTopListNotify> c) {
  apiMessageHandler->ApiBoardRankTopList(r, std::move(c));
}
void NetworkManager::ApiBoardRankCount(const ApiBoardRankCountRequest& r, ApiCallback<ApiBoardRankCountNotify> c) {
  apiMessageHandler->ApiBoardRankCount(r, std::move(c));
}
void NetworkManager::ApiUserDataUpload(const ApiUserDataUploadRequest& r, ApiCallback<ApiUserDataUploadNotify> c) {
  apiMessageHandler->ApiUserDataUpload(r, std::move(c));
}
void NetworkManager::ApiUserDataDownload(const ApiUserDataDownloadRequest& r, ApiCallback<ApiUserDataDownloadNotify> c) {
  apiMessageHandler->ApiUserDataDownload(r, std::move(c));
}
// Expects data that is already encoded; UserInfoUpdate is the call that encrypts a player record
// first.
void NetworkManager::ApiUserDataUpdate(const ApiUserDataUpdateRequest& r, ApiCallback<ApiUserDataUpdateNotify> c) {
  apiMessageHandler->ApiUserDataUpdate(r, std::move(c));
}

void NetworkManager::ApiUserMailBoxList(std::function<void(bool)> onComplete) {
  apiMessageHandler->ApiUserMailBoxList(SyncId(), [this, onComplete](const ApiResult& r,
                                                                    const std::optional<ApiUserMailBoxListNotify>& n) {
    // New mail is added behind what is already waiting, so two fetches before a collection keep
    // both results. An empty mailbox still reports success, as the callback is told only whether
    // the call worked.
    if (r.success && n && n->userMailBoxList && !n->userMailBoxList->empty())
      userMailBoxList.insert(userMailBoxList.end(), n->userMailBoxList->begin(), n->userMailBoxList->end());
    if (onComplete) onComplete(r.success);
  });
}

// Gathers the waiting mail into one reward and uses it up: a second call returns nothing until
// another fetch adds mail.
std::optional<CRecieveItem> NetworkManager::GetMailBoxRecieveItem() {
  if (userMailBoxList.empty()) return std::nullopt;
  CRecieveItem item;
  for (const UserMailBoxData& mail : userMailBoxList) {
    // Mail without a reward list is treated as having an empty one; it still sets the reward kind
    // below and is removed with the rest.
    for (const UserMailBoxReward& reward : mail.RewardList.value_or(std::vector<UserMailBoxReward>{})) {
      // The server sends the item type as a number; one that matches no case is skipped, and the
      // other rewards still count.
      switch (static_cast<MAILBOX_ITEM>(reward.ItemType)) {
        case MAILBOX_ITEM::COIN: item.SetCoin(reward.ItemValue); break;
        case MAILBOX_ITEM::STAR: item.SetStar(reward.ItemValue); break;
        case MAILBOX_ITEM::UNDO: item.SetUndo(reward.ItemValue); break;
        case MAILBOX_ITEM::HINT: item.SetHint(reward.ItemValue); break;
        case MAILBOX_ITEM::MAGIC: item.SetMagic(reward.ItemValue); break;
        case MAILBOX_ITEM::EVENTCOIN: item.SetEventCoint(reward.ItemValue); break;
        case MAILBOX_ITEM::CARD: item.SetCardID(reward.ItemValue); break;
        case MAILBOX_ITEM::TABLE: item.SetTableID(reward.ItemValue); break;
        default: break;
      }
    }
    // There is one kind for the whole reward, so the last mail decides: an ERROR mail followed by
    // a GIFT mail is shown as a present.
    switch (mail.MailType) {
      case MAILBOX_TYPE::ERROR: item.rewardKind = REWARD_KIND::COMPENSATION; break;
      case MAILBOX_TYPE::GIFT: item.rewardKind = REWARD_KIND::PRESENT; break;
      case MAILBOX_TYPE::REWARD: item.rewardKind = REWARD_KIND::REWARD; break;
    }
  }
  userMailBoxList.clear();
  return item;
}

CARDSTEAD_REGISTER(engine::Register<NetworkManager>("NetworkManager"));

}  // namespace cardstead
