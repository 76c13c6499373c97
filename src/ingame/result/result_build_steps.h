#pragma once
#include <optional>

#include "foundation/event_broadcast.h"
#include "foundation/farm_table_rows.h"

namespace cardstead {

// What the result asks of the farm's construction line: the next build its coins go to, none once
// every quest is built. The farm registers while its scene service lives; with no farm there is
// no next build.
class IResultBuildSteps : public IEventHandler {
 public:
  virtual std::optional<ExportFarmStep> NextBuildStep() const = 0;
};

// The next build of the registered farm.
inline std::optional<ExportFarmStep> NextFarmBuildStep() {
  std::optional<ExportFarmStep> next;
  EventBroadcast::Execute<IResultBuildSteps>([&next](IResultBuildSteps& farm) { next = farm.NextBuildStep(); });
  return next;
}

}  // namespace cardstead
