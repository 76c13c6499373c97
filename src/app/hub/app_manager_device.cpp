// Input switch, busy overlay, device switches and the culture-free number readers of the hub.
#include <charconv>
#include <string_view>

#include "app/app_manager.h"
#include "online/network_manager.h"
#include "app/device/native_manager.h"
#include "ui/ui_popup_push.h"
#include "ui/ui_popup_progress.h"
#include "engine/core/log.h"
#include "foundation/game_settings.h"
#include "engine/core/world.h"
#include "engine/ui/ui_event_system.h"

namespace cardstead {
namespace {

// The pointer is borrowed from the native manager and is null while that manager or its control
// object is absent, so callers test it before use.
platform::IDeviceControl* DeviceControl() {
  NativeManager* native = NativeManager::Instance();
  return native ? native->devicePlatform().control.get() : nullptr;
}

// The result is a view into the caller's text and lives no longer than that text; text made up
// only of blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The whole text as one number of type T (an optional leading '+'), else 0.
template <class T>
T ParseInvariant(const std::string& text) {
  std::string_view t = Trimmed(text);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its
  // plus and therefore fails to parse instead of reading as -5.
  if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Anything short of a full match gives 0: " +7 " reads as 7, while "12abc", a value out of
  // range, or "3.5" read as an integer all give 0. A caller cannot tell such a 0 from a real one.
  if (t.empty() || error != std::errc() || end != t.data() + t.size()) return T{};
  return value;
}

}  // namespace

void AppManager::SetIsTouchUsed(bool value) {
  is_touch_used = value;
  engine::UIEventSystem* events = engine::UIEventSystem::current();
  if (!events) events = engine::FindObjectOfType<engine::UIEventSystem>(true);
  if (events) events->SetEnabled(value);
}

void AppManager::SetShowProgress(bool value) {
  show_progress = value;
  if (value) {
    // Calls are not counted: a second true keeps the overlay that is up, and a single false takes
    // it down.
    if (popupProgress) return;
    // Blur is switched off before the push and back on in the hide path, so both branches must
    // keep this flag in step.
    UIPopupBase::UsedPopupBlur = false;
    UIPopupProgress* overlay = PushAppPopup<UIPopupProgress>("ui_popup_progress");
    if (overlay) overlay->popupTween = UIPopupTween::None;
    popupProgress = overlay;
    return;
  }
  if (UIPopupBase* overlay = popupProgress.get()) UIPopupBase::Pop(overlay);
  popupProgress = nullptr;
  UIPopupBase::UsedPopupBlur = true;
}

float AppManager::ProgressAlpha() const { return popupProgress ? popupProgress->BGAlpha() : 1.0f; }

void AppManager::SetProgressAlpha(float alpha) {
  if (UIPopupBase* overlay = popupProgress.get()) overlay->SetBGAlpha(alpha);
}

void AppManager::SetScreenSleepMode(bool is_on) {
  if (platform::IDeviceControl* control = DeviceControl()) control->SetScreenSleep(is_on);
}

bool AppManager::OpenURL(const std::string& url) {
  platform::IDeviceControl* control = DeviceControl();
  if (control && control->OpenUrl(url)) return true;
  engine::Log::Warning("link not opened: " + url);
  return false;
}

bool AppManager::CheckNetowrkConnect() {
  // Offline mode is tested first, so it wins even over the setting that treats the network as
  // always reachable.
  if (NetworkManager::IsOffline()) return false;
  if (GameSettings::Current().NetworkAlwaysReachable) return true;
  platform::IDeviceControl* control = DeviceControl();
  return control && control->IsNetworkReachable();
}

float AppManager::CultureNumericFloat(const std::string& text) { return ParseInvariant<float>(text); }
int64_t AppManager::CultureNumericLong(const std::string& text) { return ParseInvariant<int64_t>(text); }
int32_t AppManager::CultureNumericInt(const std::string& text) { return ParseInvariant<int32_t>(text); }
double AppManager::CultureNumericDouble(const std::string& text) { return ParseInvariant<double>(text); }

DateTime AppManager::CultureNumericDateTime(const std::string& text) {
  // Text that does not parse as a table date gives a default DateTime rather than an error.
  return DateTime::ParseTableDate(text).value_or(DateTime{});
}

void AppManager::InitThaiCalendarCrashFix() {
  // rfind with position 0 is a prefix test, so "th" and "th-TH" both match; the flag is only set
  // here, never cleared.
  if (currentCulture.rfind("th", 0) == 0) thaiCalendarReady = true;
}

}  // namespace cardstead
