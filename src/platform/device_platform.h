#pragma once
#include <filesystem>
#include <memory>

#include "platform/device_control.h"
#include "platform/device_info.h"
#include "platform/haptics.h"
#include "platform/notifications.h"
#include "platform/share.h"

namespace platform {

// The device facilities the app's bridge stands on.
struct DevicePlatform {
  std::shared_ptr<INotifications> notifications;
  std::shared_ptr<IHaptics> haptics;
  std::shared_ptr<IShare> share;
  std::shared_ptr<IDeviceInfo> info;
  std::shared_ptr<IDeviceControl> control;

  // The desktop set; the notification schedule lives in `dataDir` (in memory when it is empty).
  static DevicePlatform Desktop(const std::filesystem::path& dataDir);
};

}  // namespace platform
