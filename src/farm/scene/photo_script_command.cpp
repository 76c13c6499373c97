// The script driver's `farmphoto`: takes the farm's photo as the lobby's camera button does, so the
// shutter, the picture and the share sheet can be played and looked at.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/farm_manager.h"

namespace cardstead {
namespace {

std::optional<std::string> FarmPhotoCommand(const std::vector<std::string>& args) {
  if (!args.empty()) return "farmphoto takes nothing";
  FarmManager* farm = FarmManager::Instance();
  if (!farm || !farm->cameraFarm) return "the farm has no camera";
  farm->ScreenCapture();
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("farmphoto", &FarmPhotoCommand));

}  // namespace cardstead
