/*
 * Falls back to a desktop crash reporter when none was set before the first initialising call.
 */
#include "online/firebase_crashlytics_manager.h"

namespace cardstead {

void FirebaseCrashlyticsManager::FirebaseCrashlyticsInit() {
  if (_isInit) return;
  _isInit = true;
  if (!_reporter) _reporter = std::make_shared<platform::DesktopCrashReporter>();
  _reporter->MarkInitialised();
}

}  // namespace cardstead
