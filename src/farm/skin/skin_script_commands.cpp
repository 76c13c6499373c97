// The script driver's `skinring OID`: opens the skin ring on farm object OID as a held press on it
// does, so the ring and a choice on it can be played and looked at.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/farm_manager.h"
#include "farm/skin/ag_skin_select.h"

namespace cardstead {
namespace {

std::optional<std::string> SkinRingCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "skinring takes a farm object id";
  int oid = 0;
  try {
    size_t used = 0;
    oid = std::stoi(args[0], &used);
    if (used != args[0].size()) return "skinring takes a whole number";
  } catch (...) {
    return "skinring takes a whole number";
  }
  FarmManager* farm = FarmManager::Instance();
  AgSkinSelect* ring = farm ? farm->skinSelectUI.get() : nullptr;
  if (!ring) return "the farm has no skin ring";
  if (!ring->Open(oid)) return "object " + args[0] + " is not on the map or takes no skins";
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("skinring", &SkinRingCommand));

}  // namespace cardstead
