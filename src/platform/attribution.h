#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events_log.h"

namespace platform {

// What the attribution service is started with.
struct AttributionConfig {
  std::string appToken;
  std::string environment;
};

// Text parameters of one tracked event, in the order they were added.
using AttributionParams = std::vector<std::pair<std::string, std::string>>;

// The install-attribution service: started once, then tracks events by their account token. The
// event's name travels beside its token so a stand-in can show what was tracked.
class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(std::string_view name, std::string_view token, const AttributionParams& callbackParams) = 0;
};

// Desktop: the start and every tracked event become lines of the run's events log, sink
// "attribution". The app token is a key and stays out of the log.
class DesktopAttribution : public IAttribution {
 public:
  explicit DesktopAttribution(EventsLog& log = EventsLog::Shared()) : log_(log) {}
  void Start(const AttributionConfig& config) override;
  void TrackEvent(std::string_view name, std::string_view token, const AttributionParams& callbackParams) override;

 private:
  EventsLog& log_;
};

// Tests: keeps the start and every tracked event in memory.
class FakeAttribution : public IAttribution {
 public:
  struct Tracked {
    std::string name;
    std::string token;
    AttributionParams params;
  };
  void Start(const AttributionConfig& config) override { starts.push_back(config); }
  void TrackEvent(std::string_view name, std::string_view token, const AttributionParams& callbackParams) override {
    tracked.push_back({std::string(name), std::string(token), callbackParams});
  }
  std::vector<std::string> Names() const;

  std::vector<AttributionConfig> starts;
  std::vector<Tracked> tracked;
};

}  // namespace platform
