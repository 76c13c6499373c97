#include "platform/device_platform.h"

namespace platform {

DevicePlatform DevicePlatform::Desktop(const std::filesystem::path& dataDir) {
  DevicePlatform p;
  p.notifications = std::make_shared<DesktopNotifications>(dataDir / "local_notifications.json");
  p.haptics = std::make_shared<DesktopHaptics>();
  p.share = std::make_shared<DesktopShare>();
  p.info = std::make_shared<DesktopDeviceInfo>();
  return p;
}

}  // namespace platform
