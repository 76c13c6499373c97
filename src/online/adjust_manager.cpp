/*
 * Builds the list of tracked event names and pairs each with its token from the settings. Init
 * fills the shared token map from EventNames, and FindEventToken then answers from that map alone.
 * Before Init has run, lookups therefore find nothing.
 */
#include "online/adjust_manager.h"

#include "foundation/game_settings.h"
#include "foundation/records_events.h"
#include "online/app_event_log.h"

namespace cardstead {

// Built once, on the first call; later calls return the same list. Fixed names come first, then
// the tutorial events, then the app events.
const std::vector<std::string>& AdjustManager::EventNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list = {"first_open",         "af_app_open",        "klondike_play",
                                     "spider_play",        "pyramid_play",       "freecell_play",
                                     "klondike_clear",     "spider_clear",       "pyramid_clear",
                                     "freecell_clear",     "play_count_24h_01",  "play_count_24h_05",
                                     "play_count_24h_10",  "play_count_7d_20",   "play_count_7d_50",
                                     "play_count_7d_70",   "stage_clear_24h_01", "stage_clear_24h_03",
                                     "stage_clear_24h_05", "stage_clear_7d_10",  "stage_clear_7d_30",
                                     "stage_clear_7d_50"};
    for (const auto& [value, name] : EnumNameTable<AppsFlyerTutorialEvent>::names) list.emplace_back(name);
    // App events use the name AppEventLog gives them, not the one in the enum table.
    for (const auto& [value, name] : EnumNameTable<APP_EVENT>::names) list.push_back(AppEventLog::AppEventName(value));
    return list;
  }();
  return names;
}

void AdjustManager::Init() {
  const GameSettings& settings = GameSettings::Current();
  // The settings stand for the service's own configuration; without an app token there is none.
  if (!settings.AttributionAppToken.empty())
    _adjust = platform::AttributionConfig{settings.AttributionAppToken, settings.AttributionEnvironment};
  if (_adjust) {
    _appToken = _adjust->appToken;
    _environment = _adjust->environment;
  }
  // Cleared first because the map is static and could still hold earlier tokens.
  _dictEventToken.clear();
  for (const std::string& name : EventNames()) {
    auto it = settings.AttributionEventTokens.find(name);
    // A name without a configured token still gets an entry, with an empty token. FindEventToken
    // can so tell it from an untracked name, which yields nullopt.
    _dictEventToken[name] = it != settings.AttributionEventTokens.end() ? it->second : std::string();
  }
}

std::optional<std::string> AdjustManager::FindEventToken(const std::string& name) {
  auto it = _dictEventToken.find(name);
  if (it == _dictEventToken.end()) return std::nullopt;
  return it->second;
}

}  // namespace cardstead
