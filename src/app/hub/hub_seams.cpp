#include "app/hub/hub_seams.h"

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "foundation/date_time.h"

namespace cardstead {

void HubSeams::Reset() {
  // No network manager yet: the device reads as offline and an upload answers the same.
  isNetworkReachable = [] { return false; };
  userInfoUpdate = [](const std::string&, const UserInfoData&, std::function<void(NetReply)> reply) {
    engine::Log::Warning("cloud upload: no network manager, answering no network");
    NetReply r;
    r.error = CError::Fail(-1001, "Fail Network Connection");
    if (reply) reply(r);
  };
  signedInUserId = [](PLATFORM_KIND) { return std::optional<std::string>{}; };
  // No popup stack yet: a question is declined and a message closes at once.
  askOkCancel = [](const std::string& text, std::function<void(bool)> answer) {
    engine::Log::Warning("popup seam: question declined: " + text);
    if (answer) answer(false);
  };
  showOk = [](const std::string& text, std::function<void()> ok) {
    engine::Log::Info("popup seam: message: " + text);
    if (ok) ok();
  };
  deviceModel = [] { return std::string("desktop"); };
  operatingSystem = [] { return std::string("linux"); };
  zooAddStar = [](int) {};
  starBankAdd = [](int) {};
  playSuperLuckyEffect = [] {};
}

HubSeams& AppManager::Seams() {
  static HubSeams seams = [] {
    HubSeams s;
    s.Reset();
    return s;
  }();
  return seams;
}

namespace {
std::string ShortDate(int64_t ticks) {
  if (ticks <= 0) return "-";
  std::string iso = DateTime{ticks, DateTimeKind::Unspecified}.ToIso();
  if (iso.size() > 16) iso.resize(16);
  for (char& c : iso)
    if (c == 'T') c = ' ';
  return iso;
}
}  // namespace

std::string DataSyncQuestionText(const std::string& askText, int64_t localSid, int64_t localDate, int64_t cloudSid,
                                 int64_t cloudDate) {
  return askText + "\n" + std::to_string(localSid) + " (" + ShortDate(localDate) + ") / " + std::to_string(cloudSid) +
         " (" + ShortDate(cloudDate) + ")";
}

}  // namespace cardstead
