#pragma once
#include <memory>
#include <utility>

#include "foundation/singleton.h"
#include "platform/analytics.h"

namespace cardstead {

// Stands for the crash reporter: the app only marks it initialised, once; it sends nothing.
class FirebaseCrashlyticsManager : public ComponentSingleton<FirebaseCrashlyticsManager> {
 public:
  void SetCrashReporter(std::shared_ptr<platform::ICrashReporter> reporter) { _reporter = std::move(reporter); }
  void FirebaseCrashlyticsInit();
  bool _isInit = false;

 protected:
  void Init() override {}

 private:
  std::shared_ptr<platform::ICrashReporter> _reporter;
};

}  // namespace cardstead
