#pragma once
#include <cstdint>

namespace engine {
// Creation order shared by panels and widgets: the last tie-breaker of the draw order.
inline uint64_t NextUISerial() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace engine
