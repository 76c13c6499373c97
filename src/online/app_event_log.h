#pragma once

namespace cardstead {

// The attribution sender. Least body until attribution is built: the start is counted.
class AppEventLog {
 public:
  static void InitAppEvent() { ++initAppEventCount; }
  static inline int initAppEventCount = 0;
};

}  // namespace cardstead
