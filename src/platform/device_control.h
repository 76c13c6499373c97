#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/process_runner.h"

namespace platform {

// Links the system may open for the app: http, https and mailto addresses with no spaces or
// control characters. Anything else (files, other schemes, option-like text) is refused.
bool IsOpenableUrl(const std::string& url);

// Device switches and questions of the app shell: screen sleep, links, network reachability.
class IDeviceControl {
 public:
  virtual ~IDeviceControl() = default;
  // true: the screen dims by the system setting; false: it stays on.
  virtual void SetScreenSleep(bool allowSleep) = 0;
  // Hands a link to the system; false when it is refused or could not be handed over.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Whether any network interface other than loopback is up with an address.
  virtual bool IsNetworkReachable() const = 0;
};

// Desktop: the screen saver through SDL, links through xdg-open (spawned without a shell), the
// network from the interface list.
class DesktopDeviceControl : public IDeviceControl {
 public:
  explicit DesktopDeviceControl(ProcessRunner runner = SpawnDetached) : runner_(std::move(runner)) {}
  void SetScreenSleep(bool allowSleep) override;
  bool OpenUrl(const std::string& url) override;
  // Cached for a second: callers ask on every settlement and request, and listing the
  // interfaces costs more than the answer is worth at that rate.
  bool IsNetworkReachable() const override;

 private:
  bool ListInterfacesForReachable() const;

  ProcessRunner runner_;
  mutable bool reachable_ = false;
  mutable std::chrono::steady_clock::time_point checkedAt_{};
  mutable bool checked_ = false;
};

class FakeDeviceControl : public IDeviceControl {
 public:
  void SetScreenSleep(bool allowSleep) override { sleepCalls.push_back(allowSleep); }
  bool OpenUrl(const std::string& url) override {
    if (!IsOpenableUrl(url)) return false;
    opened.push_back(url);
    return true;
  }
  bool IsNetworkReachable() const override { return reachable; }

  std::vector<bool> sleepCalls;
  std::vector<std::string> opened;
  bool reachable = true;
};

}  // namespace platform
