#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "platform/attribution.h"

namespace cardstead {

// The attribution account's configuration: the app token, the environment, and the account's
// token of every event name the app tracks.
class AdjustManager : public ComponentSingleton<AdjustManager> {
 public:
  // The service's own configuration, from the settings; absent when they name no app token.
  std::optional<platform::AttributionConfig> _adjust;
  std::string _appToken;
  std::string _environment;

  const std::string& GetAppToken() const { return _appToken; }
  const std::string& GetAdjustEnvironment() const { return _environment; }
  // The token of an event name the app tracks; none for any other name.
  static std::optional<std::string> FindEventToken(const std::string& name);
  // Every event name the app tracks, in a fixed order.
  static const std::vector<std::string>& EventNames();

  // Event name to token, for every name of EventNames; filled from the settings at start.
  static inline std::map<std::string, std::string> _dictEventToken;

 protected:
  void Init() override;
};

}  // namespace cardstead
