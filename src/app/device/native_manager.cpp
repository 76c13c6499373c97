/*
 * Passes the app's device requests on to the interfaces held in a DevicePlatform: notifications,
 * haptics, sharing and device info. Init chooses that set, so it has to run before any call that
 * reaches through devices; a set given to UsePlatform later waits in installed until the next
 * Init. Update hands out notifications that have come due. The device id is kept across runs
 * through engine::Prefs.
 */
#include "app/device/native_manager.h"

#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "foundation/date_time.h"

namespace cardstead {
namespace {

constexpr const char* kDeviceIdKey = "native_device_id";

// Builds 32 lower-case hex digits, using the low four bits of a new generator output for each. Two
// random_device draws make up the seed, one shifted up by 32 bits and the other mixed in below it.
std::string NewDeviceId() {
  std::random_device device;
  std::mt19937_64 gen((static_cast<uint64_t>(device()) << 32) ^ device());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += kHex[gen() & 15];
  return id;
}

}  // namespace

void NativeManager::UsePlatform(std::optional<platform::DevicePlatform> devices) { installed = std::move(devices); }

void NativeManager::Init() {
  // installed is copied rather than moved out, so a later Init can use the same set again.
  devices = installed ? *installed : platform::DevicePlatform::Desktop(engine::Application::persistentDataPath());
  devices.notifications->RegisterChannel(ChannelID, "Default Channel", "Generic notifications", 4);
}

void NativeManager::Update() {
  // Desktops have no system scheduler: due notifications are shown while the app runs.
  devices.notifications->DeliverDue(Clock::LocalNowTicks());
}

void NativeManager::SetLocalNotification(int32_t noti_id, const std::string& title, const std::string& message,
                                         int64_t after_sec) {
  platform::LocalNotification n;
  n.id = noti_id;
  // The delay becomes an absolute time on the local clock, the clock Update passes to DeliverDue.
  // An after_sec of 90 fires 90 * kTicksPerSecond ticks from now.
  n.fireTime = Clock::LocalNowTicks() + after_sec * kTicksPerSecond;
  n.title = title;
  n.text = message;
  devices.notifications->Schedule(n);
}

void NativeManager::LocalNotificationCancelAll() { devices.notifications->CancelAll(); }

void NativeManager::HapticVibrate(HapticType haptic_type) {
  if (!Options().vibrate) return;
  devices.haptics->Play(static_cast<int>(haptic_type));
}

void NativeManager::Vibrate(bool, int) { devices.haptics->Play(platform::IHaptics::kDefaultVibration); }

std::string NativeManager::GetCountry() const { return devices.info->Country(); }

std::string NativeManager::GetDeviceID() {
  // The cached id comes first, then the stored one. Only when both are empty is a new id made, and
  // it is saved at once so that the next start finds the same one.
  if (!device_id.empty()) return device_id;
  device_id = engine::Prefs::GetString(kDeviceIdKey);
  if (device_id.empty()) {
    device_id = NewDeviceId();
    engine::Prefs::SetString(kDeviceIdKey, device_id);
    engine::Prefs::Save();
  }
  return device_id;
}

std::string NativeManager::GetOSVersion() const { return devices.info->OsVersion(); }
std::string NativeManager::GetDeviceModel() const { return devices.info->Model(); }
bool NativeManager::IsBackgroundMusicPlaying() const { return devices.info->IsOtherMusicPlaying(); }
bool NativeManager::AppInstalled(const std::string& scheme_uri) const { return devices.info->IsAppInstalled(scheme_uri); }

// The desktop's one thread is its UI thread.
void NativeManager::RunOnUiThread(const std::function<void()>& runnable) {
  if (runnable) runnable();
}

void NativeManager::ShareEmail(const std::string& email_reciever, const std::string& subject, const std::string& body,
                               const engine::Texture* add_texture) {
  devices.share->ComposeEmail(email_reciever, subject, body, add_texture);
}

void NativeManager::Share(platform::ShareTarget target, const std::string& message, const engine::Texture* texture,
                          const ShareCallback& callback) {
  if (!devices.share->IsInstalled(target)) {
    // A missing target ends here, so ShareTo is not tried. The callback is optional; without it
    // the result is dropped.
    if (callback) callback(CError::Fail(-1, "Not installed"));
    return;
  }
  const bool shown = devices.share->ShareTo(target, message, texture);
  if (!callback) return;
  // The callback runs before Share returns, once ShareTo has said whether it worked.
  callback(shown ? CError::Success(CError::SUCCESS_CODE) : CError::Fail(-1, "Share failed"));
}

// Only the short-message target takes the text; the picture targets share the image alone.
void NativeManager::ShareFacebook(const std::string&, const engine::Texture* texture, const ShareCallback& callback) {
  Share(platform::ShareTarget::Facebook, "", texture, callback);
}
void NativeManager::ShareInstagram(const std::string&, const engine::Texture* texture, const ShareCallback& callback) {
  Share(platform::ShareTarget::Instagram, "", texture, callback);
}
void NativeManager::ShareTwitter(const std::string& message, const engine::Texture* texture,
                                 const ShareCallback& callback) {
  Share(platform::ShareTarget::Twitter, message, texture, callback);
}

}  // namespace cardstead
