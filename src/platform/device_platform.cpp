#include "platform/device_platform.h"

namespace platform {

DevicePlatform DevicePlatform::Desktop(const std::filesystem::path& dataDir) {
  DevicePlatform p;
  // With no data folder the schedule stays in memory rather than landing in the working folder.
  p.notifications = std::make_shared<DesktopNotifications>(dataDir.empty() ? std::filesystem::path()
                                                                           : dataDir / "local_notifications.json");
  p.haptics = std::make_shared<DesktopHaptics>();
  p.share = std::make_shared<DesktopShare>();
  p.info = std::make_shared<DesktopDeviceInfo>();
  p.control = std::make_shared<DesktopDeviceControl>();
  return p;
}

}  // namespace platform
