/*
 * Turns attribution starts and events into events log lines, and lists the names that the
 * in-memory version tracked.
 */
#include "platform/attribution.h"

namespace platform {

void DesktopAttribution::Start(const AttributionConfig& config) {
  log_.Write("attribution", "start", {{"environment", config.environment}});
}

void DesktopAttribution::TrackEvent(std::string_view name, std::string_view token,
                                    const AttributionParams& callbackParams) {
  EventParams params;
  params.reserve(callbackParams.size());
  // Copies the text pairs in order into the log's parameter type; the token travels as its own
  // argument.
  for (const auto& [key, value] : callbackParams) params.emplace_back(key, value);
  log_.Write("attribution", name, params, token);
}

std::vector<std::string> FakeAttribution::Names() const {
  std::vector<std::string> names;
  names.reserve(tracked.size());
  for (const Tracked& t : tracked) names.push_back(t.name);
  return names;
}

}  // namespace platform
