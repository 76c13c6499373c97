/*
 * Switches the screen saver, passes accepted links to a process runner and answers from the
 * interface list whether a network is up. Links go through one filter before anything is started,
 * and the network answer is cached between listings.
 */
#include "platform/device_control.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
    return p == static_cast<char>(std::tolower(static_cast<unsigned char>(t)));
  });
}
}  // namespace

bool IsOpenableUrl(const std::string& url) {
  std::string rest;
  for (const char* scheme : {"https://", "http://", "mailto:"})
    if (StartsWithNoCase(url, scheme)) {
      rest = url.substr(std::string(scheme).size());
      break;
    }
  if (rest.empty()) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes above 0x7f would be negative where char is signed and would be
    // refused as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

void DesktopDeviceControl::SetScreenSleep(bool allowSleep) {
  if (allowSleep)
    SDL_EnableScreenSaver();
  else
    SDL_DisableScreenSaver();
}

bool DesktopDeviceControl::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url) || !runner_) return false;
  return runner_({"xdg-open", url});
}

bool DesktopDeviceControl::IsNetworkReachable() const {
  const auto now = std::chrono::steady_clock::now();
  // `checked_` forces the first listing, as the default time may lie less than a second back. A
  // failed listing is cached as false too.
  if (!checked_ || now - checkedAt_ >= std::chrono::seconds(1)) {
    reachable_ = ListInterfacesForReachable();
    checkedAt_ = now;
    checked_ = true;
  }
  return reachable_;
}

bool DesktopDeviceControl::ListInterfacesForReachable() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* a = list; a && !reachable; a = a->ifa_next) {
    // An entry may have no address, so the pointer is tested before its family is read below.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING))
      continue;
    const int family = a->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return reachable;
}

}  // namespace platform
