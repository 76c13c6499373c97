#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events_log.h"

namespace platform {

// The analytics service: named events with ordered parameters, each a text, a whole number or a
// real. Events are handed over whether or not collection has been switched on; what the service
// does with them then is its own affair.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
};

// The crash reporter: the app only marks it initialised.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void MarkInitialised() = 0;
};

// Desktop: every event becomes a line of the run's events log, sink "analytics".
class DesktopAnalytics : public IAnalytics {
 public:
  explicit DesktopAnalytics(EventsLog& log = EventsLog::Shared()) : log_(log) {}
  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  void LogEvent(std::string_view name, const EventParams& params) override { log_.Write("analytics", name, params); }
  bool CollectionEnabled() const { return enabled_; }

 private:
  EventsLog& log_;
  bool enabled_ = false;
};

// Desktop: the initialisation is one line of the events log, sink "crash".
class DesktopCrashReporter : public ICrashReporter {
 public:
  explicit DesktopCrashReporter(EventsLog& log = EventsLog::Shared()) : log_(log) {}
  void MarkInitialised() override { log_.Write("crash", "initialised"); }

 private:
  EventsLog& log_;
};

// Tests: keeps every event in memory.
class FakeAnalytics : public IAnalytics {
 public:
  struct Event {
    std::string name;
    EventParams params;
  };
  void SetCollectionEnabled(bool enabled) override {
    collectionEnabled = enabled;
    ++collectionCalls;
  }
  void LogEvent(std::string_view name, const EventParams& params) override {
    events.push_back({std::string(name), params});
  }
  // The names of the events logged, in order.
  std::vector<std::string> Names() const;

  std::vector<Event> events;
  bool collectionEnabled = false;
  int collectionCalls = 0;
};

class FakeCrashReporter : public ICrashReporter {
 public:
  void MarkInitialised() override { ++initialised; }
  int initialised = 0;
};

}  // namespace platform
