#pragma once

#include "foundation/event_broadcast.h"

// What the animal farms' record asks of the layers above it. The hub registers the host at start
// (without one nothing is saved); the lobby registers for the badge while it is enabled.
namespace cardstead {

struct UserFarmZoo;
struct ZooData;

class IZooHost {
 public:
  virtual ~IZooHost() = default;
  // Save the root record when the record is part of the one the hub holds (a copy being
  // repaired or tested is not).
  virtual void Save(const UserFarmZoo& record) = 0;
  virtual void Save(const ZooData& farm) = 0;
};

IZooHost* ZooHost();
// Registers `host` (none to clear); answers the previous one.
IZooHost* SetZooHost(IZooHost* host);

// The lobby's farm-manage badge follows the adoption missions.
class IZooNoticeHandler : public IEventHandler {
 public:
  virtual void CheckDeliveryIcon() = 0;
};

}  // namespace cardstead
