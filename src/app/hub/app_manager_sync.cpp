// Cloud sync of the root record: upload when enough saves have piled up, offer the server's copy.
#include "app/app_manager.h"
#include "app/device/native_manager.h"
#include "engine/core/log.h"
#include "foundation/crypt_util.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_settings.h"
#include "online/network_manager.h"
#include "online/social_manager.h"
#include "ui/ui_message_box.h"

namespace cardstead {
namespace {

// The account the platform's service is signed in with; none while it is signed out.
std::optional<std::string> SignedInUserId(PLATFORM_KIND platform) {
  // Facebook has a manager of its own, while Apple and all remaining platforms go through
  // SocialManager. No manager and no login give the same empty result.
  if (platform == PLATFORM_KIND::FACEBOOK) {
    FacebookManager* social = FacebookManager::Instance();
    if (!social || !social->_isFacebookLogedIn()) return std::nullopt;
    return social->_userId;
  }
  SocialManager* games = SocialManager::Instance();
  if (!games) return std::nullopt;
  if (platform == PLATFORM_KIND::Apple) {
    if (!games->IsAppleLogin()) return std::nullopt;
    return games->AppleUserID();
  }
  if (!games->IsLogin()) return std::nullopt;
  return games->UserID();
}

// The server's copy, deciphered with the record key; none when it is absent or unreadable.
std::optional<UserInfoData> ServerCopy(const std::optional<std::string>& base64) {
  if (!base64 || base64->empty()) return std::nullopt;
  auto text = CryptUtil::AesDecryptBase64(base64, GameSettings::Current().CryptDataKey);
  // Two outcomes count as unreadable: an error from the decryption, and a success that holds no
  // text. Both are logged and treated as no copy.
  if (!text || !text.value()) {
    engine::Log::Warning("cloud copy is not readable: " + (text ? std::string("empty") : text.error()));
    return std::nullopt;
  }
  auto record = JsonHelper::DeserializeObject<UserInfoData>(*text.value());
  if (!record) {
    engine::Log::Warning("cloud copy is not a record: " + record.error());
    return std::nullopt;
  }
  return std::move(record).value();
}
}  // namespace

// Returns true when a sync was attempted, not when it succeeded; the outcome arrives in the
// callback.
bool AppManager::AppDataSyncExecute() {
  // If GetSyncCountExecute gives 40, a record with sid 40 does nothing and one with sid 41 starts
  // a sync.
  if (userSystem.GetSyncCountExecute() >= userInfo.sid) return false;
  UserDataSyncExecute([](CError error, bool is_change) {
    AppManager* app = AppManager::Instance();
    if (!app) return;
    // -1009 is the code UserDataSyncExecute gives when the linked account is no longer the one
    // signed in. Other failures show the player nothing here.
    if (!error.success && error.code == -1009) {
      UIMessageBox::ShowOk(FoundationTables::GameText().TextOrKey("datasync_expire"), nullptr);
    } else if (error.success && is_change) {
      UIMessageBox::ShowOk(FoundationTables::GameText().TextOrKey("datasync_change"), [] {
        // The restart has to save: accepting the server's copy replaces userInfo in memory only,
        // and OnSyncReply stores just the system record.
        if (AppManager* a = AppManager::Instance()) a->AppRestart(true);
      });
    }
  });
  return true;
}

// Checks for a running sync, the network, a linked account and a matching login, in that order.
// Each failure reports through onComplete before this call returns and leaves is_syncing as it
// was.
void AppManager::UserDataSyncExecute(SyncComplete onComplete) {
  auto fail = [&](int code, const char* message) {
    if (onComplete) onComplete(CError::Fail(code, message), false);
  };
  if (is_syncing) return fail(-1000, "Already data syncing");
  if (!CheckNetowrkConnect()) {
    engine::Log::Warning("cloud sync: no network");
    return fail(-1001, "Fail Network Connection");
  }
  const PLATFORM_KIND platform = userSystem.syncPlatform;
  if (platform == PLATFORM_KIND::NONE || !userSystem.syncID || userSystem.syncID->empty())
    return fail(-1002, "None Platform Info");
  const std::optional<std::string> signedIn = SignedInUserId(platform);
  // syncID is known to be set here, so being signed out counts as a mismatch just like another
  // account. The link is then cleared and saved, so the next attempt stops at -1002.
  if (signedIn != userSystem.syncID) {
    userSystem.syncID.reset();
    userSystem.syncPlatform = PLATFORM_KIND::NONE;
    UserSystemSave();
    const bool social = platform == PLATFORM_KIND::Apple || platform == PLATFORM_KIND::FACEBOOK;
    return fail(-1009, social ? "Expire Certification" : "Expire certification");
  }
  // Only OnSyncReply clears this flag, so every path from here on must end there, or later syncs
  // would be refused with -1000.
  is_syncing = true;
  userInfo.pid = userSystem.syncID;
  userInfo.version = AppBuildVersion();
  const NativeManager* native = NativeManager::Instance();
  userInfo.model = native ? native->GetDeviceModel() : "";
  userInfo.os = native ? native->GetOSVersion() : "";
  NetworkManager* net = NetworkManager::Instance();
  // Even without a network manager the failure goes through OnSyncReply, so that the flag is
  // cleared.
  if (!net) {
    NetReply none;
    none.error = CError::Fail(-1001, "Fail Network Connection");
    return OnSyncReply(none, onComplete);
  }
  net->UserInfoUpdate(*userSystem.syncID, userInfo,
                      [onComplete](const ApiResult& result, const std::optional<ApiUserDataUpdateNotify>& notify) {
                        // The hub is looked up again when the reply arrives, since it may have
                        // been destroyed by a restart in the meantime.
                        if (AppManager* app = AppManager::Instance())
                          app->OnSyncReply(NetworkManager::ToNetReply(result, notify), onComplete);
                      });
}

void AppManager::OnSyncReply(const NetReply& reply, SyncComplete onComplete) {
  is_syncing = false;
  if (!reply.error.success) {
    if (onComplete) onComplete(reply.error, false);
    return;
  }
  std::optional<UserInfoData> copy;
  // The server's copy is deciphered only when the reply does not report an update.
  if (!reply.update) copy = ServerCopy(reply.base64);
  // A nonzero reply sid offers any readable copy. With 0, the copy must be at least as advanced as
  // the local record: against a local sid of 10, a copy with 12 is offered and one with 9 is not.
  const bool offer = copy && (reply.sid != 0 || copy->sid >= userInfo.sid);
  if (!offer) return FinishSync(false, onComplete);

  const std::string question =
      DataSyncQuestionText(FoundationTables::GameText().TextOrKey("datasync_ask"), userInfo.sid, userSystem.syncDate, copy->sid, copy->fbLastUpdateTime);
  const int64_t replySid = reply.sid;
  // The question is answered after this function has returned, so the lambda owns the copy and the
  // sid instead of referring to the reply. It is mutable because the copy is altered and moved
  // out.
  UIMessageBox::AskOkCancel(question, [copy = std::move(*copy), replySid, onComplete](bool ok) mutable {
    AppManager* app = AppManager::Instance();
    if (!app) return;
    if (ok) {
      // The local uid is carried over and the version check runs before the copy replaces the live
      // record.
      copy.uid = app->userInfo.uid;
      copy.VersionCheck();
      app->userInfo = std::move(copy);
    }
    // Runs for both answers, so the new sid is above the server's and the current one: reply 30
    // with an accepted copy at 25 gives 31, and reply 30 with a refused copy and a local 40 gives
    // 41.
    app->userInfo.sid = std::max(replySid, app->userInfo.sid) + 1;
    app->userSystem.syncCount = 0;
    app->userSystem.syncDate = Now();
    app->UserSystemSave();
    // Refusing the copy is still a success; only the second argument tells that nothing was
    // replaced.
    if (onComplete) onComplete(CError::Success(CError::SUCCESS_CODE), ok);
  });
}

// Ends a sync that offered no copy, taking the current sid as the new sync count, whereas an
// answered question sets that count to 0.
void AppManager::FinishSync(bool is_change, const SyncComplete& onComplete) {
  userSystem.syncCount = userInfo.sid;
  userSystem.syncDate = Now();
  UserSystemSave();
  if (onComplete) onComplete(CError::Success(CError::SUCCESS_CODE), is_change);
}

}  // namespace cardstead
