/*
 * Supplies the default hooks through which the hub reaches the network and the message boxes, and
 * keeps the one shared set of them. The upload hook turns the network manager's result into a
 * NetReply, while both box hooks go through OpenMessageBox and differ in layout, back key and what
 * counts as an answer. Replies may arrive before the hook returns, when there is no network
 * manager or no box, so callers must be ready for that.
 */
#include "app/hub/hub_seams.h"

#include "app/app_manager.h"
#include "online/network_manager.h"
#include "engine/core/log.h"
#include "foundation/date_time.h"
#include "ui/ui_popup_base.h"

namespace cardstead {
namespace {

// Opens the message box with `text` and hands its answer (true for OK) to `onAnswer` once it has
// closed. Without a box (no template), the question counts as declined. A message's callback runs
// however the box was closed: it was seen either way.
void OpenMessageBox(UIPopupPrefab layout, const std::string& text, bool backKeyCloses,
                    std::function<void(bool ok)> onAnswer) {
  UIPopupBase* box = UIPopupBase::Push(layout);
  if (!box) {
    engine::Log::Warning("message box could not open: " + text);
    if (onAnswer) onAnswer(false);
    return;
  }
  box->SetPopupTitle("");
  box->SetPopupText(text);
  box->SetIsKeyBackUsed(backKeyCloses);
  box->onPopupMessage = [onAnswer](UIPopupBase* closed) {
    // The answer is read before Pop, because the box may not be usable afterwards, and the
    // callback runs last so that it can push another popup.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (onAnswer) onAnswer(ok);
  };
}

}  // namespace

void HubSeams::Reset() {
  isNetworkReachable = [] { return AppManager::CheckNetowrkConnect(); };
  userInfoUpdate = [](const std::string& syncID, const UserInfoData& record, std::function<void(NetReply)> reply) {
    NetworkManager* net = NetworkManager::Instance();
    if (!net) {
      NetReply r;
      // The failure goes through the same reply callback as a server error, so the caller needs
      // only one path.
      r.error = CError::Fail(-1001, "Fail Network Connection");
      if (reply) reply(r);
      return;
    }
    net->UserInfoUpdate(syncID, record,
                        [reply](const ApiResult& result, const std::optional<ApiUserDataUpdateNotify>& notify) {
                          if (reply) reply(NetworkManager::ToNetReply(result, notify));
                        });
  };
  askOkCancel = [](const std::string& text, std::function<void(bool)> answer) {
    OpenMessageBox(UIPopupPrefab::OkCancel, text, false, [answer](bool ok) {
      if (answer) answer(ok);
    });
  };
  showOk = [](const std::string& text, std::function<void()> ok) {
    // The bool is dropped on purpose: the callback runs after OK, after the back key and also when
    // the box could not open.
    OpenMessageBox(UIPopupPrefab::Ok, text, true, [ok](bool) {
      if (ok) ok();
    });
  };
}

HubSeams& AppManager::Seams() {
  // Built with its defaults on first use and then shared, so a replaced hook stays in place until
  // Reset or another assignment.
  static HubSeams seams = [] {
    HubSeams s;
    s.Reset();
    return s;
  }();
  return seams;
}

namespace {
std::string ShortDate(int64_t ticks) {
  // Zero or negative ticks mean no save date, shown as a dash instead of a date in year 1.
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
