/*
 * Builds a fresh list of the recorded events' names, leaving out their parameters.
 */
#include "platform/analytics.h"

namespace platform {

std::vector<std::string> FakeAnalytics::Names() const {
  std::vector<std::string> names;
  names.reserve(events.size());
  for (const Event& e : events) names.push_back(e.name);
  return names;
}

}  // namespace platform
