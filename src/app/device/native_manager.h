#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/shared_records.h"
#include "foundation/singleton.h"
#include "foundation/user_system_data.h"
#include "platform/device_platform.h"

namespace engine {
class Texture;
}

namespace cardstead {

enum class HapticType : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7
};

// The app's bridge to the device: local notifications, haptics, sharing and device questions,
// all through the platform layer.
class NativeManager : public ComponentSingleton<NativeManager> {
 public:
  static constexpr const char* ChannelID = "default";
  using ShareCallback = std::function<void(CError)>;

  // The facilities to use from the next first use on; the desktop set when none was given.
  static void UsePlatform(std::optional<platform::DevicePlatform> devices);
  const platform::DevicePlatform& devicePlatform() const { return devices; }
  // The player's options (the vibration switch), owned by the hub, which hands them over at its
  // start and takes them back when it goes; without them a new player's options apply.
  static void UseOptions(const UserOptionData* options) { playerOptions = options; }

  void SetLocalNotification(int32_t noti_id, const std::string& title, const std::string& message,
                            int64_t after_sec);
  void LocalNotificationCancelAll();
  void HapticVibrate(HapticType haptic_type);
  void Vibrate(bool strong, int duration);

  std::string GetCountry() const;
  std::string GetDeviceID();
  std::string GetPlatformID() { return GetDeviceID(); }
  std::string GetOSVersion() const;
  std::string GetDeviceModel() const;
  void SetPushToken(const std::string& token) { push_token = token; }
  const std::string& GetPushToken() const { return push_token; }
  bool IsBackgroundMusicPlaying() const;
  bool AppInstalled(const std::string& scheme_uri) const;
  void RunOnUiThread(const std::function<void()>& runnable);
  void GameRunOnClickNoti() {}

  void ShareEmail(const std::string& email_reciever, const std::string& subject, const std::string& body,
                  const engine::Texture* add_texture);
  void ShareFacebook(const std::string& message, const engine::Texture* texture, const ShareCallback& callback);
  void ShareInstagram(const std::string& message, const engine::Texture* texture, const ShareCallback& callback);
  void ShareTwitter(const std::string& message, const engine::Texture* texture, const ShareCallback& callback);

  // Questions only another phone system answers; fixed values here.
  float GetiOSUIScaleFactor() const { return 0; }
  float GetiOSNativeScaleFactor() const { return 0; }
  int GetIOSATTrackingAuthorizationStatus() const { return -1; }
  bool IsIOSATTrackingAuthorization() const { return false; }
  bool IsIOSATTrackingTarget() const { return false; }
  void IOSATTrackingAuthorizationRequest(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
  }

 protected:
  void Init() override;
  void Update() override;

 private:
  void Share(platform::ShareTarget target, const std::string& message, const engine::Texture* texture,
             const ShareCallback& callback);

  platform::DevicePlatform devices;
  std::string device_id;
  std::string push_token;
  static inline std::optional<platform::DevicePlatform> installed;
  static inline const UserOptionData* playerOptions = nullptr;
  static const UserOptionData& Options() {
    static const UserOptionData fresh;
    return playerOptions ? *playerOptions : fresh;
  }
};

}  // namespace cardstead
