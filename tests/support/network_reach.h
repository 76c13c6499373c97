#pragma once
#include "foundation/game_settings.h"
#include "online/network_manager.h"

namespace testing_support {

// While it lives, the hub's network check answers as set: online is the setting that the network
// is always there, offline the run's offline switch. Set it once the hub has started, which reads
// the settings again. Both come back when it goes.
class NetworkReach {
 public:
  explicit NetworkReach(bool online = true)
      : shippedAlways_(cardstead::GameSettings::Current().NetworkAlwaysReachable),
        shippedOffline_(cardstead::NetworkManager::IsOffline()) {
    Set(online);
  }
  ~NetworkReach() {
    SetAlways(shippedAlways_);
    cardstead::NetworkManager::SetOffline(shippedOffline_);
  }
  NetworkReach(const NetworkReach&) = delete;
  NetworkReach& operator=(const NetworkReach&) = delete;

  void Set(bool online) {
    SetAlways(online);
    cardstead::NetworkManager::SetOffline(!online);
  }

 private:
  static void SetAlways(bool always) {
    cardstead::GameSettings settings = cardstead::GameSettings::Current();
    settings.NetworkAlwaysReachable = always;
    cardstead::GameSettings::SetCurrent(std::move(settings));
  }
  bool shippedAlways_;
  bool shippedOffline_;
};

}  // namespace testing_support
